-- The specialty's mixtures and what they are made of.
-- host: model Resource.MixResModel
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (7, 2, '20007', '汽油', NULL, 't', 2, 486.22, 0.0251, 0.0067),
  (8, 2, '20008', '汽油', NULL, 't', 2, 294.72, 0.0306, 0.0249);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
INSERT INTO MixResLMMDetail VALUES
  (1, 7, 26, 0.3179),
  (2, 7, 23, 0.0381),
  (3, 7, 36, 1.0099),
  (4, 8, 2, 1.8128),
  (5, 8, 3, 1.6901),
  (6, 8, 33, 1.7704);
