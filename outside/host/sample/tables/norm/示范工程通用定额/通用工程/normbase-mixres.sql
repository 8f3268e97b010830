-- The specialty's mixtures and what they are made of.
-- host: model Resource.MixResModel
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (7, 2, '20007', '防水卷材', NULL, 't', 2, 45.17, 0.0217, 0.0011),
  (9, 2, '20009', '标准砖', NULL, 't', 2, 93.82, 0.0492, 0.0095);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
INSERT INTO MixResLMMDetail VALUES
  (1, 7, 37, 0.277),
  (2, 7, 34, 0.5154),
  (3, 7, 5, 1.2612),
  (4, 9, 2, 0.1686),
  (5, 9, 8, 1.5075),
  (6, 9, 28, 0.2492);
