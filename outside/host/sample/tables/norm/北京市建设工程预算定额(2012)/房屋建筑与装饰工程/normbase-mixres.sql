-- The specialty's mixtures and what they are made of.
-- host: model Resource.MixResModel
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (8, 2, '20008', '钢模板', NULL, 't', 2, 84.93, 0.0417, 0.0121),
  (9, 2, '20009', '电', NULL, 't', 2, 540.74, 0.0062, 0.0002);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
INSERT INTO MixResLMMDetail VALUES
  (1, 8, 2, 1.2656),
  (2, 8, 4, 0.1137),
  (3, 8, 19, 0.9614),
  (4, 9, 3, 1.7064),
  (5, 9, 17, 1.1804),
  (6, 9, 7, 0.0684);
