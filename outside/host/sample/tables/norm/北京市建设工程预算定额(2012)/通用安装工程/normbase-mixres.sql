-- The specialty's mixtures and what they are made of.
-- host: model Resource.MixResModel
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (5, 2, '20005', '钢模板', NULL, 't', 2, 323.77, 0.0301, 0.0275),
  (6, 2, '20006', '钢模板', NULL, 't', 2, 263.07, 0.0269, 0.0057);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
INSERT INTO MixResLMMDetail VALUES
  (1, 5, 1, 0.766),
  (2, 5, 26, 0.9829),
  (3, 5, 24, 0.789),
  (4, 6, 8, 1.5925),
  (5, 6, 13, 1.4566),
  (6, 6, 28, 0.5466);
