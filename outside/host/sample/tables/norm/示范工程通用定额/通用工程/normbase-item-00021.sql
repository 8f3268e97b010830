-- host: model Item.ItemModel.21
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (21, 6, '01-05-21', '拆除工程 挖土', 'm3', '10m3', 4534.07);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (9, 3, '30009', '塔式起重机 6t', NULL, '台班', 3, 357.16, 0.0122, 0.0096),
  (12, 4, '40012', '钢管', NULL, 't', 4, 4186.95, 0.0269, 0.002),
  (15, 3, '30015', '塔式起重机 6t', NULL, '台班', 3, 1378.87, 0.0001, 0.0155),
  (24, 2, '20024', '沥青', NULL, 't', 2, 129.58, 0.0489, 0.0185),
  (39, 1, '10039', '高级技工', NULL, '工日', 1, 158.71, 0.0032, 0.0224);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (84, 21, 39, 1, 2.001, 1),
  (85, 21, 24, 2, 11.9393, 1),
  (86, 21, 9, 3, 2.952, 1),
  (87, 21, 12, 4, 14.8304, 1),
  (88, 21, 15, 3, 11.3843, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
