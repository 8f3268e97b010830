-- The specialty's mixtures and what they are made of.
-- host: model Resource.MixResModel
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (6, 2, '20006', '电', NULL, 't', 2, 105.26, 0.0055, 0.0036),
  (8, 2, '20008', '钢模板', NULL, 't', 2, 222.35, 0.0231, 0.0083);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
INSERT INTO MixResLMMDetail VALUES
  (1, 6, 2, 0.0684),
  (2, 6, 23, 1.0554),
  (3, 6, 29, 1.9263),
  (4, 8, 3, 1.418),
  (5, 8, 4, 0.9314),
  (6, 8, 24, 1.3927);
