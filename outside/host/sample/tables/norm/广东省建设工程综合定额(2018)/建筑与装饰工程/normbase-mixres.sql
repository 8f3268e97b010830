-- The specialty's mixtures and what they are made of.
-- host: model Resource.MixResModel
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (6, 2, '20006', '石灰膏', NULL, 't', 2, 71.65, 0.0012, 0.0068),
  (7, 2, '20007', '标准砖', NULL, 't', 2, 176.56, 0.0336, 0.0068);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
INSERT INTO MixResLMMDetail VALUES
  (1, 6, 3, 0.7453),
  (2, 6, 33, 1.1593),
  (3, 6, 21, 0.8335),
  (4, 7, 26, 1.4958),
  (5, 7, 21, 1.8875),
  (6, 7, 2, 0.3167);
