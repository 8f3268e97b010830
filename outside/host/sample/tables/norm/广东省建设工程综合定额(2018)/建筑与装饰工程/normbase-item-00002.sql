-- host: model Item.ItemModel.2
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (2, 2, '01-01-2', '桥涵工程 调试', 'm3', '10m3', 6297.65);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (8, 3, '30008', '灰浆搅拌机 200L', NULL, '台班', 3, 445.03, 0.0413, 0.0214),
  (10, 2, '20010', '电焊条', NULL, 't', 2, 288.99, 0.041, 0.0092),
  (22, 3, '30022', '塔式起重机 6t', NULL, '台班', 3, 793.6, 0.0327, 0.0154),
  (39, 1, '10039', '技工', NULL, '工日', 1, 149.24, 0.0346, 0.0005);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (6, 2, 39, 1, 9.275, 1),
  (7, 2, 22, 3, 18.6701, 1),
  (8, 2, 8, 3, 8.5966, 1),
  (9, 2, 10, 2, 14.557, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
