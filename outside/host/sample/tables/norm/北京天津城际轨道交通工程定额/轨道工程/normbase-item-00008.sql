-- host: model Item.ItemModel.8
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (8, 3, '01-02-8', '轨道工程 回填', 'm3', '10m3', 1544.76),
  (9, 3, '01-02-9', '轨道工程 运土', 'm3', '10m3', 2756.68),
  (10, 3, '01-02-10', '轨道工程 回填', 'm3', '10m3', 3926.39);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (4, 2, 'GLFY', '管理费', NULL, '元', 2, 1.0, 0.0, 0.0),
  (5, 1, '10005', '普工', NULL, '工日', 1, 138.07, 0.0146, 0.0255),
  (9, 3, '30009', '混凝土搅拌机 500L', NULL, '台班', 3, 1143.85, 0.0252, 0.0228),
  (16, 2, '20016', '水', NULL, 't', 2, 112.03, 0.0415, 0.0083),
  (24, 3, '30024', '木工圆锯机', NULL, '台班', 3, 1015.96, 0.0006, 0.0281),
  (27, 1, '10027', '普工', NULL, '工日', 1, 100.85, 0.0209, 0.0097),
  (37, 2, '20037', '标准砖', NULL, 't', 2, 469.57, 0.0039, 0.0086),
  (43, 2, '20043', '中砂-43', NULL, 't', 2, 508.38, 0.0421, 0.0265),
  (45, 3, '30045', '自卸汽车 8t-45', NULL, '台班', 3, 324.28, 0.0371, 0.0267);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (28, 8, 27, 1, 19.9927, 1),
  (29, 8, 4, 2, 17.1882, 1),
  (30, 8, 37, 2, 18.3546, 1),
  (31, 8, 16, 2, 15.6182, 1),
  (32, 9, 27, 1, 19.531, 1),
  (33, 9, 45, 3, 9.2314, 1),
  (34, 9, 5, 1, 19.1408, 1),
  (35, 10, 27, 1, 4.6069, 1),
  (36, 10, 24, 3, 16.3234, 1),
  (37, 10, 9, 3, 8.7433, 1),
  (38, 10, 43, 2, 2.7156, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
CREATE TABLE CompositeNormItemDetail(CompositeNormItemDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, MasterNormItemID INTEGER, Usage REAL);
INSERT INTO CompositeNormItemDetail VALUES
  (3, 9, 8, 0.988),
  (4, 10, 8, 2.063);
