-- host: model Item.ItemModel.3
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (3, 2, '01-01-3', '桥涵工程 砌筑', 'm3', '10m3', 4420.5);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (1, 1, 'RGFBC', '人工费调整', NULL, '元', 1, 1.0, 0.0, 0.0),
  (3, 3, 'JXFBC', '机械费调整', NULL, '元', 3, 1.0, 0.0, 0.0),
  (22, 1, '10022', '普工', NULL, '工日', 1, 81.21, 0.0184, 0.0244),
  (37, 3, '30037', '自卸汽车 8t', NULL, '台班', 3, 400.67, 0.0247, 0.0149);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (10, 3, 22, 1, 15.4593, 1),
  (11, 3, 37, 3, 15.4551, 1),
  (12, 3, 3, 3, 6.0513, 1),
  (13, 3, 1, 1, 14.475, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
