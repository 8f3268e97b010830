-- host: model Item.ItemModel.2
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (2, 2, '01-01-2', '轨道工程 调试', 'm3', '10m3', 7264.98);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (19, 3, '30019', '自卸汽车 8t', NULL, '台班', 3, 1271.48, 0.0238, 0.0143),
  (31, 1, '10031', '技工', NULL, '工日', 1, 113.58, 0.0356, 0.0087),
  (34, 2, '20034', '标准砖', NULL, 't', 2, 71.02, 0.0194, 0.0085),
  (40, 2, '20040', '沥青', NULL, 't', 2, 167.4, 0.0352, 0.0233);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (4, 2, 31, 1, 1.5723, 1),
  (5, 2, 19, 3, 13.2014, 1),
  (6, 2, 40, 2, 16.4377, 1),
  (7, 2, 34, 2, 8.3871, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
