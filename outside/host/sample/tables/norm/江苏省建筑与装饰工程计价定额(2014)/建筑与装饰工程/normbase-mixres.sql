-- The specialty's mixtures and what they are made of.
-- host: model Resource.MixResModel
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (8, 2, '20008', '电焊条', NULL, 't', 2, 193.73, 0.0233, 0.0161),
  (9, 2, '20009', '电焊条', NULL, 't', 2, 517.12, 0.0062, 0.0049);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
INSERT INTO MixResLMMDetail VALUES
  (1, 8, 21, 1.6432),
  (2, 8, 27, 1.1537),
  (3, 8, 16, 0.574),
  (4, 9, 1, 0.7976),
  (5, 9, 7, 0.2579),
  (6, 9, 2, 1.3106);
