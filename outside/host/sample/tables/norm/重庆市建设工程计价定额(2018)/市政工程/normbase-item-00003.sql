-- host: model Item.ItemModel.3
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (3, 2, '01-01-3', '土石方工程 安装', 'm3', '10m3', 4215.01);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (1, 1, 'RGFBC', '人工费调整', NULL, '元', 1, 1.0, 0.0, 0.0),
  (5, 1, '10005', '技工', NULL, '工日', 1, 147.63, 0.0146, 0.0129),
  (13, 5, '50013', '离心水泵', NULL, '台', 5, 1912.18, 0.0429, 0.0265),
  (22, 3, '30022', '灰浆搅拌机 200L', NULL, '台班', 3, 502.08, 0.0075, 0.03),
  (25, 3, '30025', '自卸汽车 8t', NULL, '台班', 3, 1037.71, 0.0351, 0.026);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (11, 3, 5, 1, 0.712, 1),
  (12, 3, 1, 1, 2.4088, 1),
  (13, 3, 22, 3, 18.5158, 1),
  (14, 3, 25, 3, 19.7442, 1),
  (15, 3, 13, 5, 17.3056, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
