-- host: model Item.ItemModel.12
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (12, 5, '01-04-12', '通风空调工程 砌筑', 'm3', '10m3', 4064.9);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (4, 2, 'GLFY', '管理费', NULL, '元', 2, 1.0, 0.0, 0.0),
  (5, 1, '10005', '技工', NULL, '工日', 1, 170.84, 0.0301, 0.0275),
  (7, 2, '20007', '防水卷材', NULL, 't', 2, 471.87, 0.0031, 0.014),
  (8, 2, '20008', '钢模板', NULL, 't', 2, 494.12, 0.0197, 0.0114),
  (10, 3, '30010', '电动夯实机', NULL, '台班', 3, 911.95, 0.009, 0.002),
  (18, 3, '30018', '履带式挖掘机 1m3', NULL, '台班', 3, 518.88, 0.0268, 0.01),
  (25, 2, '20025', '水', NULL, 't', 2, 586.02, 0.0073, 0.0214),
  (31, 4, '40031', '铸铁管', NULL, 't', 4, 4417.17, 0.0317, 0.0209);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (50, 12, 5, 1, 8.299, 1),
  (51, 12, 8, 2, 13.6139, 1),
  (52, 12, 7, 2, 17.4549, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
INSERT INTO MixResLMMDetail VALUES
  (1, 7, 10, 1.8031),
  (2, 7, 18, 0.9216),
  (3, 7, 25, 1.8681),
  (4, 8, 18, 0.192),
  (5, 8, 4, 1.3259),
  (6, 8, 31, 0.7489);
