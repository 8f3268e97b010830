-- host: model Item.ItemModel.10
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (10, 4, '01-03-10', '混凝土及钢筋混凝土工程 养护', 'm3', '10m3', 4102.4);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (6, 1, '10006', '高级技工', NULL, '工日', 1, 168.97, 0.0414, 0.0007),
  (9, 3, '30009', '木工圆锯机', NULL, '台班', 3, 1374.12, 0.0402, 0.0138),
  (36, 1, '10036', '技工', NULL, '工日', 1, 119.9, 0.0463, 0.0274),
  (37, 2, '20037', '标准砖', NULL, 't', 2, 599.38, 0.012, 0.0029);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (41, 10, 6, 1, 10.0982, 1),
  (42, 10, 37, 2, 1.8016, 1),
  (43, 10, 9, 3, 15.2603, 1),
  (44, 10, 36, 1, 4.6129, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
