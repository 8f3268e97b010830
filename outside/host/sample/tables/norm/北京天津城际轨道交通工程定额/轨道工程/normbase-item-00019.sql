-- host: model Item.ItemModel.19
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (19, 7, '01-06-19', '装饰工程 砌筑', 'm3', '10m3', 5739.83);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (16, 2, '20016', '标准砖', NULL, 't', 2, 346.84, 0.0428, 0.0225),
  (24, 2, '20024', '电焊条', NULL, 't', 2, 278.66, 0.0346, 0.0293),
  (31, 1, '10031', '技工', NULL, '工日', 1, 113.58, 0.0356, 0.0087),
  (43, 2, '20043', '混凝土 C30-43', NULL, 't', 2, 437.08, 0.0065, 0.0143),
  (45, 1, '10045', '综合工日-45', NULL, '工日', 1, 133.41, 0.0069, 0.0007);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (64, 19, 31, 1, 2.8213, 1),
  (65, 19, 45, 1, 4.31, 1),
  (66, 19, 16, 2, 8.277, 1),
  (67, 19, 24, 2, 6.6668, 1),
  (68, 19, 43, 2, 6.3587, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
