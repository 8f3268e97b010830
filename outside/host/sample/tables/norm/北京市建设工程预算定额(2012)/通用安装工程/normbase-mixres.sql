-- The specialty's mixtures and what they are made of.
-- host: model Resource.MixResModel
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (7, 2, '20007', '防水卷材', NULL, 't', 2, 471.87, 0.0031, 0.014),
  (8, 2, '20008', '钢模板', NULL, 't', 2, 494.12, 0.0197, 0.0114);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
INSERT INTO MixResLMMDetail VALUES
  (1, 7, 10, 1.8031),
  (2, 7, 18, 0.9216),
  (3, 7, 25, 1.8681),
  (4, 8, 18, 0.192),
  (5, 8, 4, 1.3259),
  (6, 8, 31, 0.7489);
