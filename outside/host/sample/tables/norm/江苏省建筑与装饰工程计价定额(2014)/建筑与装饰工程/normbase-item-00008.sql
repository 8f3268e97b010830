-- host: model Item.ItemModel.8
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (8, 3, '01-02-8', '砌筑工程 运土', 'm3', '10m3', 8847.94),
  (9, 4, '01-03-9', '混凝土及钢筋混凝土工程 挖土', 'm3', '10m3', 5777.54),
  (10, 4, '01-03-10', '混凝土及钢筋混凝土工程 铺设', 'm3', '10m3', 1186.65);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (5, 3, 'JXFBC', '机械费调整(二)', NULL, '元', 3, 1.0, 0.0, 0.0),
  (6, 1, '10006', '综合工日', NULL, '工日', 1, 167.19, 0.0403, 0.0005),
  (7, 1, '10007', '技工', NULL, '工日', 1, 90.49, 0.003, 0.0061),
  (11, 3, '30011', '木工圆锯机', NULL, '台班', 3, 1004.16, 0.009, 0.0157),
  (13, 4, '40013', '钢筋 HRB400', NULL, 't', 4, 4242.04, 0.0315, 0.0164),
  (16, 2, '20016', '混凝土 C20', NULL, 't', 2, 533.91, 0.0084, 0.0022),
  (23, 1, '10023', '普工', NULL, '工日', 1, 81.21, 0.0184, 0.0244),
  (31, 3, '30031', '木工圆锯机', NULL, '台班', 3, 949.16, 0.0336, 0.0151),
  (33, 1, '10033', '综合工日', NULL, '工日', 1, 129.04, 0.0438, 0.0264),
  (38, 3, '30038', '自卸汽车 8t', NULL, '台班', 3, 400.67, 0.0247, 0.0149);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (29, 8, 33, 1, 18.3946, 1),
  (30, 8, 7, 1, 7.1438, 1),
  (31, 8, 5, 3, 7.0196, 1),
  (32, 8, 38, 3, 13.2108, 1),
  (33, 9, 6, 1, 14.8423, 1),
  (34, 9, 11, 3, 7.6557, 1),
  (35, 9, 31, 3, 7.0689, 1),
  (36, 9, 13, 4, 16.9306, 1),
  (37, 10, 23, 1, 4.0702, 1),
  (38, 10, 7, 1, 13.5837, 1),
  (39, 10, 6, 1, 9.6333, 1),
  (40, 10, 16, 2, 4.8148, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
CREATE TABLE CompositeNormItemDetail(CompositeNormItemDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, MasterNormItemID INTEGER, Usage REAL);
INSERT INTO CompositeNormItemDetail VALUES
  (3, 9, 8, 1.027),
  (4, 10, 8, 1.748);
