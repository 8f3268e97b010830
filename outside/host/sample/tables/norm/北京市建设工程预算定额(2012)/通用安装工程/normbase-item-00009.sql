-- host: model Item.ItemModel.9
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (9, 4, '01-03-9', '土石方工程 安装', 'm3', '10m3', 2290.01);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (10, 2, '20010', '标准砖', NULL, 't', 2, 594.54, 0.0083, 0.0253),
  (22, 1, '10022', '高级技工', NULL, '工日', 1, 172.75, 0.0403, 0.0191),
  (23, 1, '10023', '普工', NULL, '工日', 1, 140.45, 0.026, 0.0022),
  (24, 2, '20024', '油漆', NULL, 't', 2, 4.33, 0.0491, 0.022);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (34, 9, 22, 1, 18.796, 1),
  (35, 9, 10, 2, 17.0725, 1),
  (36, 9, 23, 1, 7.6918, 1),
  (37, 9, 24, 2, 4.5211, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
