-- host: model Item.ItemModel.6
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (6, 3, '01-02-6', '轨道工程 养护', 'm3', '10m3', 7349.42);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (12, 2, '20012', '电', NULL, 't', 2, 533.5, 0.0148, 0.0003),
  (23, 3, '30023', '灰浆搅拌机 200L', NULL, '台班', 3, 538.07, 0.0142, 0.0279),
  (33, 3, '30033', '塔式起重机 6t', NULL, '台班', 3, 1154.34, 0.0355, 0.007),
  (34, 2, '20034', '电', NULL, 't', 2, 469.72, 0.0109, 0.0211),
  (39, 1, '10039', '技工', NULL, '工日', 1, 149.24, 0.0346, 0.0005);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (21, 6, 39, 1, 0.9532, 1),
  (22, 6, 23, 3, 11.911, 1),
  (23, 6, 12, 2, 7.7042, 1),
  (24, 6, 34, 2, 16.9578, 1),
  (25, 6, 33, 3, 9.2448, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
