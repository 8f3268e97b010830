-- host: model Item.ItemModel.1
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (1, 2, '01-01-1', '桥涵工程 安装', 'm3', '10m3', 6448.57),
  (2, 2, '01-01-2', '桥涵工程 调试', 'm3', '10m3', 6297.65),
  (3, 2, '01-01-3', '桥涵工程 安装', 'm3', '10m3', 6159.05);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (3, 3, 'JXFBC', '机械费调整', NULL, '元', 3, 1.0, 0.0, 0.0),
  (6, 2, '20006', '石灰膏', NULL, 't', 2, 71.65, 0.0012, 0.0068),
  (8, 3, '30008', '灰浆搅拌机 200L', NULL, '台班', 3, 445.03, 0.0413, 0.0214),
  (10, 2, '20010', '电焊条', NULL, 't', 2, 288.99, 0.041, 0.0092),
  (11, 3, '30011', '自卸汽车 8t', NULL, '台班', 3, 1191.94, 0.0275, 0.0179),
  (12, 2, '20012', '电', NULL, 't', 2, 533.5, 0.0148, 0.0003),
  (14, 2, '20014', '砂浆 M5', NULL, 't', 2, 21.63, 0.0047, 0.0137),
  (18, 1, '10018', '高级技工', NULL, '工日', 1, 112.82, 0.0448, 0.0204),
  (21, 2, '20021', '防水卷材', NULL, 't', 2, 470.31, 0.0123, 0.013),
  (22, 3, '30022', '塔式起重机 6t', NULL, '台班', 3, 793.6, 0.0327, 0.0154),
  (33, 3, '30033', '塔式起重机 6t', NULL, '台班', 3, 1154.34, 0.0355, 0.007),
  (34, 2, '20034', '电', NULL, 't', 2, 469.72, 0.0109, 0.0211),
  (38, 2, '20038', '电', NULL, 't', 2, 221.79, 0.0137, 0.0219),
  (39, 1, '10039', '技工', NULL, '工日', 1, 149.24, 0.0346, 0.0005);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (1, 1, 18, 1, 14.9864, 1),
  (2, 1, 34, 2, 8.0978, 1),
  (3, 1, 12, 2, 2.6472, 1),
  (4, 1, 6, 2, 6.9335, 1),
  (5, 1, 14, 2, 9.2578, 1),
  (6, 2, 39, 1, 9.275, 1),
  (7, 2, 22, 3, 18.6701, 1),
  (8, 2, 8, 3, 8.5966, 1),
  (9, 2, 10, 2, 14.557, 1),
  (10, 3, 39, 1, 17.4991, 1),
  (11, 3, 11, 3, 13.3998, 1),
  (12, 3, 3, 3, 6.3368, 1),
  (13, 3, 38, 2, 11.6498, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
INSERT INTO MixResLMMDetail VALUES
  (1, 6, 3, 0.7453),
  (2, 6, 33, 1.1593),
  (3, 6, 21, 0.8335);
CREATE TABLE CompositeNormItemDetail(CompositeNormItemDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, MasterNormItemID INTEGER, Usage REAL);
INSERT INTO CompositeNormItemDetail VALUES
  (1, 2, 1, 0.402),
  (2, 3, 1, 0.938);
