-- host: model Item.ItemModel.14
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (14, 5, '01-04-14', '桥涵工程 清理', 'm3', '10m3', 1794.11);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (12, 5, '50012', '配电箱', NULL, '台', 5, 14661.96, 0.0208, 0.0266),
  (22, 1, '10022', '高级技工', NULL, '工日', 1, 135.64, 0.0439, 0.021),
  (28, 5, '50028', '配电箱', NULL, '台', 5, 13914.13, 0.0458, 0.0059),
  (34, 1, '10034', '综合工日', NULL, '工日', 1, 109.42, 0.0362, 0.0058),
  (35, 2, '20035', '沥青', NULL, 't', 2, 509.13, 0.0142, 0.0179);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (54, 14, 34, 1, 8.0825, 1),
  (55, 14, 22, 1, 12.5675, 1),
  (56, 14, 12, 5, 5.5035, 1),
  (57, 14, 35, 2, 19.6941, 1),
  (58, 14, 28, 5, 14.4694, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
