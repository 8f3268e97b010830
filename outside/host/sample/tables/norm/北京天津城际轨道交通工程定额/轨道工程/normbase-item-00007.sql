-- host: model Item.ItemModel.7
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (7, 3, '01-02-7', '土石方工程 砌筑', 'm3', '10m3', 8996.74);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (3, 3, 'JXFBC', '机械费调整', NULL, '元', 3, 1.0, 0.0, 0.0),
  (8, 2, '20008', '混凝土 C30', NULL, 't', 2, 215.29, 0.042, 0.0247),
  (14, 1, '10014', '综合工日', NULL, '工日', 1, 108.63, 0.0497, 0.0156),
  (20, 1, '10020', '技工', NULL, '工日', 1, 110.21, 0.0015, 0.0063),
  (31, 1, '10031', '技工', NULL, '工日', 1, 113.58, 0.0356, 0.0087),
  (36, 3, '30036', '塔式起重机 6t', NULL, '台班', 3, 263.65, 0.0023, 0.0058);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (21, 7, 31, 1, 2.1831, 1),
  (22, 7, 8, 2, 19.4571, 1),
  (23, 7, 20, 1, 3.7263, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
INSERT INTO MixResLMMDetail VALUES
  (4, 8, 3, 0.357),
  (5, 8, 36, 0.4553),
  (6, 8, 14, 1.558);
