-- host: model Item.ItemModel.6
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (6, 3, '01-02-6', '电气设备安装工程 铺设', 'm3', '10m3', 4638.07);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (4, 2, 'GLFY', '管理费', NULL, '元', 2, 1.0, 0.0, 0.0),
  (6, 1, '10006', '高级技工', NULL, '工日', 1, 149.24, 0.0044, 0.0231),
  (13, 5, '50013', '风机', NULL, '台', 5, 13678.61, 0.0305, 0.0182),
  (25, 2, '20025', '水', NULL, 't', 2, 586.02, 0.0073, 0.0214),
  (28, 3, '30028', '灰浆搅拌机 200L', NULL, '台班', 3, 166.67, 0.0064, 0.0198);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (23, 6, 6, 1, 14.8242, 1),
  (24, 6, 28, 3, 11.6853, 1),
  (25, 6, 13, 5, 0.255, 1),
  (26, 6, 4, 2, 5.108, 1),
  (27, 6, 25, 2, 14.3206, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
