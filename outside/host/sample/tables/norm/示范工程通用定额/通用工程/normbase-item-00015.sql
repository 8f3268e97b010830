-- host: model Item.ItemModel.15
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (15, 5, '01-04-15', '安装工程 调试', 'm3', '10m3', 2052.11),
  (16, 5, '01-04-16', '安装工程 浇捣', 'm3', '10m3', 1206.96),
  (17, 5, '01-04-17', '安装工程 运土', 'm3', '10m3', 4398.67);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (10, 3, '30010', '灰浆搅拌机 200L', NULL, '台班', 3, 1421.99, 0.0409, 0.0188),
  (17, 1, '10017', '技工', NULL, '工日', 1, 145.93, 0.0061, 0.0292),
  (21, 2, '20021', '水', NULL, 't', 2, 572.71, 0.01, 0.0219),
  (28, 2, '20028', '中砂', NULL, 't', 2, 69.38, 0.0309, 0.0016),
  (35, 1, '10035', '综合工日', NULL, '工日', 1, 175.73, 0.0017, 0.0285),
  (37, 2, '20037', '砂浆 M5', NULL, 't', 2, 122.24, 0.0225, 0.02),
  (39, 1, '10039', '高级技工', NULL, '工日', 1, 158.71, 0.0032, 0.0224),
  (40, 2, '20040', '电焊条', NULL, 't', 2, 259.1, 0.0329, 0.0194),
  (42, 5, '50042', '变压器-42', NULL, '台', 5, 11584.36, 0.0006, 0.0002);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (60, 15, 35, 1, 18.3663, 1),
  (61, 15, 10, 3, 11.9776, 1),
  (62, 15, 37, 2, 17.627, 1),
  (63, 16, 17, 1, 15.4069, 1),
  (64, 16, 40, 2, 6.6966, 1),
  (65, 16, 21, 2, 8.8757, 1),
  (66, 16, 42, 5, 14.4411, 1),
  (67, 17, 17, 1, 1.726, 1),
  (68, 17, 42, 5, 12.1702, 1),
  (69, 17, 40, 2, 9.0796, 1),
  (70, 17, 39, 1, 1.0385, 1),
  (71, 17, 28, 2, 4.4881, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
CREATE TABLE CompositeNormItemDetail(CompositeNormItemDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, MasterNormItemID INTEGER, Usage REAL);
INSERT INTO CompositeNormItemDetail VALUES
  (5, 16, 15, 2.774),
  (6, 17, 15, 2.881);
