-- host: model Item.ItemModel.2
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (2, 2, '01-01-2', '土石方工程 安装', 'm3', '10m3', 8455.65);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (6, 1, '10006', '综合工日', NULL, '工日', 1, 152.43, 0.0395, 0.0132),
  (13, 5, '50013', '离心水泵', NULL, '台', 5, 1912.18, 0.0429, 0.0265),
  (17, 3, '30017', '履带式挖掘机 1m3', NULL, '台班', 3, 1270.15, 0.0321, 0.0068),
  (24, 2, '20024', '柴油', NULL, 't', 2, 60.0, 0.013, 0.0272),
  (28, 2, '20028', '钢模板', NULL, 't', 2, 271.61, 0.0265, 0.0292);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (6, 2, 6, 1, 14.6805, 1),
  (7, 2, 24, 2, 19.5932, 1),
  (8, 2, 13, 5, 3.3835, 1),
  (9, 2, 17, 3, 7.4065, 1),
  (10, 2, 28, 2, 19.4299, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
