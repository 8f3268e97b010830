-- host: model Item.ItemModel.8
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (8, 4, '01-03-8', '土石方工程 浇捣', 'm3', '10m3', 8425.75),
  (9, 4, '01-03-9', '土石方工程 养护', 'm3', '10m3', 4102.4),
  (10, 4, '01-03-10', '土石方工程 清理', 'm3', '10m3', 7710.44);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (4, 2, 'GLFY', '管理费', NULL, '元', 2, 1.0, 0.0, 0.0),
  (5, 5, '50005', '变压器', NULL, '台', 5, 18291.14, 0.037, 0.0196),
  (8, 3, '30008', '灰浆搅拌机 200L', NULL, '台班', 3, 445.03, 0.0413, 0.0214),
  (9, 4, '40009', '铸铁管', NULL, 't', 4, 4416.77, 0.0241, 0.0044),
  (13, 2, '20013', '铁钉', NULL, 't', 2, 137.82, 0.019, 0.0143),
  (18, 1, '10018', '高级技工', NULL, '工日', 1, 112.82, 0.0448, 0.0204),
  (21, 2, '20021', '防水卷材', NULL, 't', 2, 470.31, 0.0123, 0.013),
  (28, 2, '20028', '木模板', NULL, 't', 2, 585.41, 0.0482, 0.0197),
  (30, 4, '40030', '铸铁管', NULL, 't', 4, 3213.0, 0.0004, 0.0185),
  (35, 1, '10035', '技工', NULL, '工日', 1, 119.9, 0.0463, 0.0274),
  (36, 2, '20036', '标准砖', NULL, 't', 2, 599.38, 0.012, 0.0029),
  (37, 2, '20037', '防水卷材', NULL, 't', 2, 360.77, 0.0189, 0.0192);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (31, 8, 35, 1, 10.4015, 1),
  (32, 8, 21, 2, 10.8979, 1),
  (33, 8, 4, 2, 0.2855, 1),
  (34, 8, 9, 4, 17.5005, 1),
  (35, 8, 36, 2, 13.5956, 1),
  (36, 9, 18, 1, 10.0982, 1),
  (37, 9, 37, 2, 1.8016, 1),
  (38, 9, 8, 3, 15.2603, 1),
  (39, 9, 36, 2, 4.6129, 1),
  (40, 10, 35, 1, 9.2927, 1),
  (41, 10, 30, 4, 5.0938, 1),
  (42, 10, 5, 5, 9.2706, 1),
  (43, 10, 28, 2, 10.6348, 1),
  (44, 10, 13, 2, 0.9289, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
CREATE TABLE CompositeNormItemDetail(CompositeNormItemDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, MasterNormItemID INTEGER, Usage REAL);
INSERT INTO CompositeNormItemDetail VALUES
  (3, 9, 8, 1.33),
  (4, 10, 8, 2.394);
