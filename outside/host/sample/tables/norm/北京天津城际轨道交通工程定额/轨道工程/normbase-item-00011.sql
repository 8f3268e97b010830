-- host: model Item.ItemModel.11
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (11, 5, '01-04-11', '混凝土及钢筋混凝土工程 安装', 'm3', '10m3', 1676.31);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (12, 3, '30012', '混凝土搅拌机 500L', NULL, '台班', 3, 1007.21, 0.0134, 0.0073),
  (19, 3, '30019', '自卸汽车 8t', NULL, '台班', 3, 1271.48, 0.0238, 0.0143),
  (20, 1, '10020', '技工', NULL, '工日', 1, 110.21, 0.0015, 0.0063),
  (35, 2, '20035', '混凝土 C30', NULL, 't', 2, 390.1, 0.0376, 0.0213);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (36, 11, 20, 1, 19.6067, 1),
  (37, 11, 19, 3, 9.297, 1),
  (38, 11, 35, 2, 7.2807, 1),
  (39, 11, 12, 3, 5.5772, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
