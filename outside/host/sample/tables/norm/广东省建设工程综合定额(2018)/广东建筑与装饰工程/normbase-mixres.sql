-- The specialty's mixtures and what they are made of.
-- host: model Resource.MixResModel
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (7, 2, '20007', '铁钉', NULL, 't', 2, 415.03, 0.043, 0.0174),
  (8, 2, '20008', '油漆', NULL, 't', 2, 394.52, 0.0101, 0.0066);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
INSERT INTO MixResLMMDetail VALUES
  (1, 7, 1, 0.234),
  (2, 7, 21, 1.1388),
  (3, 7, 11, 1.616),
  (4, 8, 39, 1.3743),
  (5, 8, 2, 1.0025),
  (6, 8, 6, 0.0564);
