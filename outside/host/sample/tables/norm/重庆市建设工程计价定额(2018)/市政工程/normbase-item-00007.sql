-- host: model Item.ItemModel.7
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (7, 3, '01-02-7', '管道工程 浇捣', 'm3', '10m3', 2168.45);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (9, 2, '20009', '碎石 5-40', NULL, 't', 2, 379.02, 0.0334, 0.0267),
  (14, 1, '10014', '高级技工', NULL, '工日', 1, 107.55, 0.0133, 0.0134),
  (19, 1, '10019', '技工', NULL, '工日', 1, 146.92, 0.037, 0.0022),
  (31, 1, '10031', '技工', NULL, '工日', 1, 177.23, 0.0293, 0.0051);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (24, 7, 31, 1, 12.3593, 1),
  (25, 7, 9, 2, 1.8521, 1),
  (26, 7, 14, 1, 8.0085, 1),
  (27, 7, 19, 1, 6.8451, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
