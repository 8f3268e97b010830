-- host: model Item.ItemModel.4
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (4, 3, '01-02-4', '电气设备安装工程 调试', 'm3', '10m3', 2645.61);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (6, 1, '10006', '高级技工', NULL, '工日', 1, 149.24, 0.0044, 0.0231),
  (10, 3, '30010', '电动夯实机', NULL, '台班', 3, 911.95, 0.009, 0.002),
  (20, 3, '30020', '混凝土搅拌机 500L', NULL, '台班', 3, 753.97, 0.0344, 0.0109),
  (25, 2, '20025', '水', NULL, 't', 2, 586.02, 0.0073, 0.0214),
  (32, 2, '20032', '沥青', NULL, 't', 2, 281.93, 0.022, 0.0278);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (13, 4, 6, 1, 4.8527, 1),
  (14, 4, 20, 3, 2.7298, 1),
  (15, 4, 10, 3, 8.8545, 1),
  (16, 4, 25, 2, 1.2803, 1),
  (17, 4, 32, 2, 2.0264, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
