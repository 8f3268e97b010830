-- host: model Item.ItemModel.9
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (9, 3, '01-02-9', '砌筑工程 安装', 'm3', '10m3', 6951.32);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (5, 1, '10005', '技工', NULL, '工日', 1, 141.98, 0.0478, 0.0127),
  (19, 2, '20019', '镀锌铁丝', NULL, 't', 2, 95.85, 0.046, 0.0235),
  (40, 2, '20040', '水泥 42.5', NULL, 't', 2, 29.13, 0.0356, 0.0235),
  (42, 4, '40042', '钢管-42', NULL, 't', 4, 3873.88, 0.0004, 0.0248);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (30, 9, 5, 1, 12.4592, 1),
  (31, 9, 42, 4, 11.6622, 1),
  (32, 9, 40, 2, 19.7023, 1),
  (33, 9, 19, 2, 10.3696, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
