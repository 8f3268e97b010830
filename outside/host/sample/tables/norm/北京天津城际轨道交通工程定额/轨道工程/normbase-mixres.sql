-- The specialty's mixtures and what they are made of.
-- host: model Resource.MixResModel
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (6, 2, '20006', '标准砖', NULL, 't', 2, 237.91, 0.0415, 0.0149),
  (8, 2, '20008', '混凝土 C30', NULL, 't', 2, 215.29, 0.042, 0.0247);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
INSERT INTO MixResLMMDetail VALUES
  (1, 6, 3, 1.598),
  (2, 6, 9, 1.6978),
  (3, 6, 10, 1.4415),
  (4, 8, 3, 0.357),
  (5, 8, 36, 0.4553),
  (6, 8, 14, 1.558);
