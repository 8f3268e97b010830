-- The specialty's mixtures and what they are made of.
-- host: model Resource.MixResModel
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (7, 2, '20007', '电', NULL, 't', 2, 523.2, 0.0155, 0.0274),
  (8, 2, '20008', '汽油', NULL, 't', 2, 37.17, 0.0179, 0.0218);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
INSERT INTO MixResLMMDetail VALUES
  (1, 7, 1, 1.6071),
  (2, 7, 11, 0.4086),
  (3, 7, 28, 0.743),
  (4, 8, 3, 1.0126),
  (5, 8, 36, 1.5402),
  (6, 8, 16, 1.2384);
