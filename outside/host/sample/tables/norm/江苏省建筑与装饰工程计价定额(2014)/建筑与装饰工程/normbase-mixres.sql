-- The specialty's mixtures and what they are made of.
-- host: model Resource.MixResModel
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (9, 2, '20009', '混凝土 C30', NULL, 't', 2, 74.8, 0.0036, 0.0187),
  (10, 2, '20010', '水', NULL, 't', 2, 400.71, 0.0457, 0.0299);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
INSERT INTO MixResLMMDetail VALUES
  (1, 9, 2, 1.3106),
  (2, 9, 10, 1.6506),
  (3, 9, 27, 0.0891),
  (4, 10, 1, 1.2159),
  (5, 10, 21, 1.0969),
  (6, 10, 25, 0.949);
