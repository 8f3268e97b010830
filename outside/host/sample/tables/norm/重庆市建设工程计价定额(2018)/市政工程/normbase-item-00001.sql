-- host: model Item.ItemModel.1
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (1, 2, '01-01-1', '土石方工程 调试', 'm3', '10m3', 3187.31),
  (2, 2, '01-01-2', '土石方工程 安装', 'm3', '10m3', 8455.65),
  (3, 2, '01-01-3', '土石方工程 安装', 'm3', '10m3', 4215.01);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (1, 1, 'RGFBC', '人工费调整', NULL, '元', 1, 1.0, 0.0, 0.0),
  (5, 1, '10005', '技工', NULL, '工日', 1, 147.63, 0.0146, 0.0129),
  (6, 1, '10006', '综合工日', NULL, '工日', 1, 152.43, 0.0395, 0.0132),
  (7, 2, '20007', '汽油', NULL, 't', 2, 486.22, 0.0251, 0.0067),
  (13, 5, '50013', '离心水泵', NULL, '台', 5, 1912.18, 0.0429, 0.0265),
  (17, 3, '30017', '履带式挖掘机 1m3', NULL, '台班', 3, 1270.15, 0.0321, 0.0068),
  (18, 2, '20018', '木模板', NULL, 't', 2, 428.94, 0.0341, 0.0042),
  (19, 2, '20019', '油漆', NULL, 't', 2, 389.61, 0.048, 0.0191),
  (22, 3, '30022', '灰浆搅拌机 200L', NULL, '台班', 3, 502.08, 0.0075, 0.03),
  (23, 5, '50023', '配电箱', NULL, '台', 5, 1103.66, 0.0253, 0.0167),
  (24, 2, '20024', '柴油', NULL, 't', 2, 60.0, 0.013, 0.0272),
  (25, 3, '30025', '自卸汽车 8t', NULL, '台班', 3, 1037.71, 0.0351, 0.026),
  (26, 2, '20026', '油漆', NULL, 't', 2, 203.5, 0.012, 0.0145),
  (28, 2, '20028', '钢模板', NULL, 't', 2, 271.61, 0.0265, 0.0292),
  (29, 1, '10029', '高级技工', NULL, '工日', 1, 176.57, 0.0491, 0.0285),
  (36, 2, '20036', '水泥 42.5', NULL, 't', 2, 494.98, 0.0096, 0.0115);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (1, 1, 29, 1, 17.9258, 1),
  (2, 1, 24, 2, 4.8385, 1),
  (3, 1, 18, 2, 7.1179, 1),
  (4, 1, 19, 2, 3.1658, 1),
  (5, 1, 7, 2, 7.3034, 1),
  (6, 2, 6, 1, 14.6805, 1),
  (7, 2, 24, 2, 19.5932, 1),
  (8, 2, 13, 5, 3.3835, 1),
  (9, 2, 17, 3, 7.4065, 1),
  (10, 2, 28, 2, 19.4299, 1),
  (11, 3, 5, 1, 0.712, 1),
  (12, 3, 1, 1, 2.4088, 1),
  (13, 3, 22, 3, 18.5158, 1),
  (14, 3, 25, 3, 19.7442, 1),
  (15, 3, 13, 5, 17.3056, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
INSERT INTO MixResLMMDetail VALUES
  (1, 7, 26, 0.3179),
  (2, 7, 23, 0.0381),
  (3, 7, 36, 1.0099);
CREATE TABLE CompositeNormItemDetail(CompositeNormItemDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, MasterNormItemID INTEGER, Usage REAL);
INSERT INTO CompositeNormItemDetail VALUES
  (1, 2, 1, 2.938),
  (2, 3, 1, 0.652);
