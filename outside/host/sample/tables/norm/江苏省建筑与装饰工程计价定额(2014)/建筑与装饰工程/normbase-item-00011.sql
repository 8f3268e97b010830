-- host: model Item.ItemModel.11
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (11, 4, '01-03-11', '混凝土及钢筋混凝土工程 养护', 'm3', '10m3', 7661.99);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (17, 3, '30017', '交流弧焊机 32kVA', NULL, '台班', 3, 369.79, 0.0043, 0.0063),
  (22, 1, '10022', '普工', NULL, '工日', 1, 132.79, 0.0062, 0.0219),
  (23, 1, '10023', '普工', NULL, '工日', 1, 81.21, 0.0184, 0.0244),
  (33, 1, '10033', '综合工日', NULL, '工日', 1, 129.04, 0.0438, 0.0264);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (41, 11, 33, 1, 16.6063, 1),
  (42, 11, 22, 1, 0.3911, 1),
  (43, 11, 23, 1, 3.2647, 1),
  (44, 11, 17, 3, 8.9098, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
