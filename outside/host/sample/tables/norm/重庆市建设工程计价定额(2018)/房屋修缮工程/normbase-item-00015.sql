-- host: model Item.ItemModel.15
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (15, 4, '01-03-15', '混凝土工程 浇捣', 'm3', '10m3', 808.01),
  (16, 5, '01-04-16', '安装工程 铺设', 'm3', '10m3', 4726.65),
  (17, 5, '01-04-17', '安装工程 清理', 'm3', '10m3', 6288.42);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (3, 3, 'JXFBC', '机械费调整', NULL, '元', 3, 1.0, 0.0, 0.0),
  (5, 1, '10005', '技工', NULL, '工日', 1, 141.98, 0.0478, 0.0127),
  (6, 1, '10006', '综合工日', NULL, '工日', 1, 105.01, 0.0157, 0.0056),
  (13, 5, '50013', '风机', NULL, '台', 5, 10952.86, 0.0309, 0.0077),
  (29, 2, '20029', '油漆', NULL, 't', 2, 165.41, 0.0424, 0.0051),
  (31, 1, '10031', '技工', NULL, '工日', 1, 153.36, 0.0379, 0.0214),
  (33, 3, '30033', '塔式起重机 6t', NULL, '台班', 3, 1448.86, 0.021, 0.0048),
  (43, 2, '20043', '石灰膏-43', NULL, 't', 2, 131.41, 0.0204, 0.0067),
  (48, 5, '50048', '离心水泵-48', NULL, '台', 5, 525.08, 0.0197, 0.0009),
  (51, 3, '30051', '履带式挖掘机 1m3-51', NULL, '台班', 3, 544.92, 0.0245, 0.0296);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (52, 15, 31, 1, 5.2819, 1),
  (53, 15, 29, 2, 14.5042, 1),
  (54, 15, 43, 2, 8.2895, 1),
  (55, 15, 6, 1, 3.6134, 1),
  (56, 16, 6, 1, 2.3335, 1),
  (57, 16, 3, 3, 2.2122, 1),
  (58, 16, 5, 1, 0.2077, 1),
  (59, 16, 13, 5, 8.4671, 1),
  (60, 17, 31, 1, 4.6545, 1),
  (61, 17, 33, 3, 4.9331, 1),
  (62, 17, 51, 3, 8.1649, 1),
  (63, 17, 48, 5, 17.7572, 1),
  (64, 17, 13, 5, 19.0163, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
CREATE TABLE CompositeNormItemDetail(CompositeNormItemDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, MasterNormItemID INTEGER, Usage REAL);
INSERT INTO CompositeNormItemDetail VALUES
  (5, 16, 15, 1.754),
  (6, 17, 15, 1.952);
