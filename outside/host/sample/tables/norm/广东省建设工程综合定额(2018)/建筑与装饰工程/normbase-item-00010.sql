-- host: model Item.ItemModel.10
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (10, 4, '01-03-10', '土石方工程 清理', 'm3', '10m3', 7710.44);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (5, 5, '50005', '变压器', NULL, '台', 5, 18291.14, 0.037, 0.0196),
  (13, 2, '20013', '铁钉', NULL, 't', 2, 137.82, 0.019, 0.0143),
  (28, 2, '20028', '木模板', NULL, 't', 2, 585.41, 0.0482, 0.0197),
  (30, 4, '40030', '铸铁管', NULL, 't', 4, 3213.0, 0.0004, 0.0185),
  (35, 1, '10035', '技工', NULL, '工日', 1, 119.9, 0.0463, 0.0274);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (40, 10, 35, 1, 9.2927, 1),
  (41, 10, 30, 4, 5.0938, 1),
  (42, 10, 5, 5, 9.2706, 1),
  (43, 10, 28, 2, 10.6348, 1),
  (44, 10, 13, 2, 0.9289, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
