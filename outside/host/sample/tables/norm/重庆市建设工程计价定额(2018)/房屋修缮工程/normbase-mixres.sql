-- The specialty's mixtures and what they are made of.
-- host: model Resource.MixResModel
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (7, 2, '20007', '混凝土 C20', NULL, 't', 2, 92.41, 0.0478, 0.0019),
  (8, 2, '20008', '钢模板', NULL, 't', 2, 162.71, 0.0118, 0.0184);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
INSERT INTO MixResLMMDetail VALUES
  (1, 7, 14, 1.6113),
  (2, 7, 30, 1.0178),
  (3, 7, 3, 1.6906),
  (4, 8, 1, 0.0839),
  (5, 8, 7, 1.4133),
  (6, 8, 27, 0.9462);
