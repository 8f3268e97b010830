-- host: model Item.ItemModel.17
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (17, 6, '01-05-17', '管道工程 运土', 'm3', '10m3', 890.18);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (1, 1, 'RGFBC', '人工费调整', NULL, '元', 1, 1.0, 0.0, 0.0),
  (4, 2, 'GLFY', '管理费', NULL, '元', 2, 1.0, 0.0, 0.0),
  (20, 5, '50020', '配电箱', NULL, '台', 5, 7623.36, 0.0042, 0.0189),
  (33, 1, '10033', '综合工日', NULL, '工日', 1, 175.73, 0.0017, 0.0285);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (67, 17, 33, 1, 4.4881, 1),
  (68, 17, 20, 5, 6.5393, 1),
  (69, 17, 4, 2, 6.6603, 1),
  (70, 17, 1, 1, 2.8902, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
