-- host: model Item.ItemModel.8
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (8, 3, '01-02-8', '轨道工程 挖土', 'm3', '10m3', 5777.54),
  (9, 4, '01-03-9', '土石方工程 铺设', 'm3', '10m3', 1186.65),
  (10, 4, '01-03-10', '土石方工程 养护', 'm3', '10m3', 7661.99);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (1, 1, 'RGFBC', '人工费调整', NULL, '元', 1, 1.0, 0.0, 0.0),
  (6, 5, '50006', '配电箱', NULL, '台', 5, 16230.83, 0.0008, 0.005),
  (7, 4, '40007', '钢筋 HPB300', NULL, 't', 4, 3121.72, 0.0128, 0.0296),
  (10, 2, '20010', '水', NULL, 't', 2, 400.71, 0.0457, 0.0299),
  (12, 1, '10012', '技工', NULL, '工日', 1, 161.35, 0.0315, 0.0164),
  (13, 2, '20013', '油漆', NULL, 't', 2, 505.65, 0.042, 0.0156),
  (16, 3, '30016', '交流弧焊机 32kVA', NULL, '台班', 3, 369.79, 0.0043, 0.0063),
  (17, 2, '20017', '铁钉', NULL, 't', 2, 412.87, 0.0353, 0.0153),
  (21, 1, '10021', '普工', NULL, '工日', 1, 132.79, 0.0062, 0.0219),
  (22, 1, '10022', '普工', NULL, '工日', 1, 81.21, 0.0184, 0.0244),
  (23, 4, '40023', '钢筋 HPB300', NULL, 't', 4, 3943.57, 0.0358, 0.015),
  (25, 2, '20025', '铁钉', NULL, 't', 2, 572.18, 0.0181, 0.0247),
  (31, 3, '30031', '混凝土搅拌机 500L', NULL, '台班', 3, 1295.24, 0.0321, 0.004),
  (32, 1, '10032', '综合工日', NULL, '工日', 1, 129.04, 0.0438, 0.0264),
  (33, 1, '10033', '综合工日', NULL, '工日', 1, 129.71, 0.0077, 0.0061);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (29, 8, 12, 1, 14.8423, 1),
  (30, 8, 10, 2, 7.6557, 1),
  (31, 8, 31, 3, 7.0689, 1),
  (32, 8, 13, 2, 16.9306, 1),
  (33, 9, 32, 1, 4.0702, 1),
  (34, 9, 7, 4, 13.5837, 1),
  (35, 9, 6, 5, 9.6333, 1),
  (36, 9, 16, 3, 4.8148, 1),
  (37, 10, 33, 1, 16.6063, 1),
  (38, 10, 22, 1, 0.3911, 1),
  (39, 10, 23, 4, 3.2647, 1),
  (40, 10, 17, 2, 8.9098, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
INSERT INTO MixResLMMDetail VALUES
  (4, 10, 1, 1.2159),
  (5, 10, 21, 1.0969),
  (6, 10, 25, 0.949);
CREATE TABLE CompositeNormItemDetail(CompositeNormItemDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, MasterNormItemID INTEGER, Usage REAL);
INSERT INTO CompositeNormItemDetail VALUES
  (3, 9, 8, 1.853),
  (4, 10, 8, 2.785);
