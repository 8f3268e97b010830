-- host: model Item.ItemModel.17
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (17, 5, '01-04-17', '安装工程 清理', 'm3', '10m3', 6288.42);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (13, 5, '50013', '风机', NULL, '台', 5, 10952.86, 0.0309, 0.0077),
  (31, 1, '10031', '技工', NULL, '工日', 1, 153.36, 0.0379, 0.0214),
  (33, 3, '30033', '塔式起重机 6t', NULL, '台班', 3, 1448.86, 0.021, 0.0048),
  (48, 5, '50048', '离心水泵-48', NULL, '台', 5, 525.08, 0.0197, 0.0009),
  (51, 3, '30051', '履带式挖掘机 1m3-51', NULL, '台班', 3, 544.92, 0.0245, 0.0296);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (60, 17, 31, 1, 4.6545, 1),
  (61, 17, 33, 3, 4.9331, 1),
  (62, 17, 51, 3, 8.1649, 1),
  (63, 17, 48, 5, 17.7572, 1),
  (64, 17, 13, 5, 19.0163, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
