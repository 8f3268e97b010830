-- The specialty's mixtures and what they are made of.
-- host: model Resource.MixResModel
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (5, 2, '20005', '混凝土 C30', NULL, 't', 2, 332.87, 0.0215, 0.0174),
  (7, 2, '20007', '汽油', NULL, 't', 2, 428.71, 0.0239, 0.0021);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
INSERT INTO MixResLMMDetail VALUES
  (1, 5, 3, 0.2071),
  (2, 5, 25, 1.8201),
  (3, 5, 19, 0.5468),
  (4, 7, 1, 0.77),
  (5, 7, 12, 1.295),
  (6, 7, 25, 0.3704);
