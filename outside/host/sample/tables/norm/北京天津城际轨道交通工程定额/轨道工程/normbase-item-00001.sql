-- host: model Item.ItemModel.1
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (1, 2, '01-01-1', '轨道工程 清理', 'm3', '10m3', 6377.57),
  (2, 2, '01-01-2', '轨道工程 调试', 'm3', '10m3', 7264.98),
  (3, 2, '01-01-3', '轨道工程 挖土', 'm3', '10m3', 8720.25);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (4, 2, 'GLFY', '管理费', NULL, '元', 2, 1.0, 0.0, 0.0),
  (13, 5, '50013', '变压器', NULL, '台', 5, 16035.66, 0.0218, 0.0187),
  (19, 3, '30019', '自卸汽车 8t', NULL, '台班', 3, 1271.48, 0.0238, 0.0143),
  (31, 1, '10031', '技工', NULL, '工日', 1, 113.58, 0.0356, 0.0087),
  (34, 2, '20034', '标准砖', NULL, 't', 2, 71.02, 0.0194, 0.0085),
  (39, 2, '20039', '水泥 42.5', NULL, 't', 2, 265.19, 0.0119, 0.01),
  (40, 2, '20040', '沥青', NULL, 't', 2, 167.4, 0.0352, 0.0233),
  (44, 2, '20044', '钢模板-44', NULL, 't', 2, 460.67, 0.0119, 0.0171),
  (45, 1, '10045', '综合工日-45', NULL, '工日', 1, 133.41, 0.0069, 0.0007);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (1, 1, 31, 1, 8.2709, 1),
  (2, 1, 44, 2, 4.4324, 1),
  (3, 1, 4, 2, 15.3427, 1),
  (4, 2, 31, 1, 1.5723, 1),
  (5, 2, 19, 3, 13.2014, 1),
  (6, 2, 40, 2, 16.4377, 1),
  (7, 2, 34, 2, 8.3871, 1),
  (8, 3, 45, 1, 15.0249, 1),
  (9, 3, 13, 5, 8.1722, 1),
  (10, 3, 39, 2, 10.1264, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
CREATE TABLE CompositeNormItemDetail(CompositeNormItemDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, MasterNormItemID INTEGER, Usage REAL);
INSERT INTO CompositeNormItemDetail VALUES
  (1, 2, 1, 1.247),
  (2, 3, 1, 2.985);
