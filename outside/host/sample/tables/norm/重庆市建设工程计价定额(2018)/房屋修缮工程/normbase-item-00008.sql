-- host: model Item.ItemModel.8
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (8, 3, '01-02-8', '砌筑工程 清理', 'm3', '10m3', 4363.75),
  (9, 3, '01-02-9', '砌筑工程 安装', 'm3', '10m3', 6951.32),
  (10, 3, '01-02-10', '砌筑工程 挖土', 'm3', '10m3', 8128.36);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (4, 2, 'GLFY', '管理费', NULL, '元', 2, 1.0, 0.0, 0.0),
  (5, 1, '10005', '技工', NULL, '工日', 1, 141.98, 0.0478, 0.0127),
  (9, 3, '30009', '交流弧焊机 32kVA', NULL, '台班', 3, 1395.0, 0.0491, 0.0296),
  (18, 2, '20018', '水', NULL, 't', 2, 92.75, 0.0103, 0.0272),
  (19, 2, '20019', '镀锌铁丝', NULL, 't', 2, 95.85, 0.046, 0.0235),
  (23, 2, '20023', '混凝土 C30', NULL, 't', 2, 35.64, 0.0394, 0.0082),
  (31, 1, '10031', '技工', NULL, '工日', 1, 153.36, 0.0379, 0.0214),
  (40, 2, '20040', '水泥 42.5', NULL, 't', 2, 29.13, 0.0356, 0.0235),
  (42, 4, '40042', '钢管-42', NULL, 't', 4, 3873.88, 0.0004, 0.0248);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (26, 8, 31, 1, 6.7367, 1),
  (27, 8, 18, 2, 2.2887, 1),
  (28, 8, 9, 3, 16.0522, 1),
  (29, 8, 23, 2, 15.2246, 1),
  (30, 9, 5, 1, 12.4592, 1),
  (31, 9, 42, 4, 11.6622, 1),
  (32, 9, 40, 2, 19.7023, 1),
  (33, 9, 19, 2, 10.3696, 1),
  (34, 10, 31, 1, 6.8024, 1),
  (35, 10, 4, 2, 1.5129, 1),
  (36, 10, 42, 4, 1.0362, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
CREATE TABLE CompositeNormItemDetail(CompositeNormItemDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, MasterNormItemID INTEGER, Usage REAL);
INSERT INTO CompositeNormItemDetail VALUES
  (3, 9, 8, 1.107),
  (4, 10, 8, 0.395);
