-- host: model Item.ItemModel.1
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (1, 2, '01-01-1', '机械设备安装工程 挖土', 'm3', '10m3', 7684.44),
  (2, 2, '01-01-2', '机械设备安装工程 安装', 'm3', '10m3', 7533.44),
  (3, 2, '01-01-3', '机械设备安装工程 安装', 'm3', '10m3', 1329.01);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (4, 2, 'GLFY', '管理费', NULL, '元', 2, 1.0, 0.0, 0.0),
  (5, 1, '10005', '技工', NULL, '工日', 1, 170.84, 0.0301, 0.0275),
  (6, 1, '10006', '高级技工', NULL, '工日', 1, 149.24, 0.0044, 0.0231),
  (16, 2, '20016', '钢模板', NULL, 't', 2, 494.79, 0.0102, 0.0034),
  (19, 5, '50019', '风机', NULL, '台', 5, 15028.03, 0.0258, 0.0065),
  (21, 3, '30021', '灰浆搅拌机 200L', NULL, '台班', 3, 579.77, 0.012, 0.0131),
  (24, 2, '20024', '电焊条', NULL, 't', 2, 572.67, 0.0018, 0.0261),
  (25, 2, '20025', '水', NULL, 't', 2, 586.02, 0.0073, 0.0214),
  (28, 3, '30028', '灰浆搅拌机 200L', NULL, '台班', 3, 166.67, 0.0064, 0.0198),
  (30, 2, '20030', '标准砖', NULL, 't', 2, 70.3, 0.0144, 0.005),
  (33, 4, '40033', '钢筋 HPB300', NULL, 't', 4, 3448.04, 0.0017, 0.0268);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (1, 1, 6, 1, 4.6364, 1),
  (2, 1, 24, 2, 7.5984, 1),
  (3, 1, 4, 2, 9.7782, 1),
  (4, 2, 5, 1, 19.4173, 1),
  (5, 2, 30, 2, 14.5663, 1),
  (6, 2, 19, 5, 13.687, 1),
  (7, 2, 25, 2, 5.6916, 1),
  (8, 3, 5, 1, 17.5622, 1),
  (9, 3, 33, 4, 10.5119, 1),
  (10, 3, 21, 3, 1.0781, 1),
  (11, 3, 16, 2, 2.1478, 1),
  (12, 3, 28, 3, 14.1603, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
CREATE TABLE CompositeNormItemDetail(CompositeNormItemDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, MasterNormItemID INTEGER, Usage REAL);
INSERT INTO CompositeNormItemDetail VALUES
  (1, 2, 1, 2.643),
  (2, 3, 1, 0.134);
