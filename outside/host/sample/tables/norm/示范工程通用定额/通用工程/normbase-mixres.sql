-- The specialty's mixtures and what they are made of.
-- host: model Resource.MixResModel
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (7, 2, '20007', '标准砖', NULL, 't', 2, 219.19, 0.0433, 0.0042),
  (8, 2, '20008', '碎石 5-40', NULL, 't', 2, 442.64, 0.0221, 0.0166);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
INSERT INTO MixResLMMDetail VALUES
  (1, 7, 2, 1.6758),
  (2, 7, 15, 0.2955),
  (3, 7, 30, 1.4422),
  (4, 8, 1, 0.5341),
  (5, 8, 35, 0.2782),
  (6, 8, 37, 0.6758);
