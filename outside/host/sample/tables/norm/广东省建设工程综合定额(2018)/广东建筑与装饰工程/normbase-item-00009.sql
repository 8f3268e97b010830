-- host: model Item.ItemModel.9
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (9, 4, '01-03-9', '混凝土及钢筋混凝土工程 浇捣', 'm3', '10m3', 8425.75);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (4, 2, 'GLFY', '管理费', NULL, '元', 2, 1.0, 0.0, 0.0),
  (9, 3, '30009', '木工圆锯机', NULL, '台班', 3, 1374.12, 0.0402, 0.0138),
  (21, 2, '20021', '电', NULL, 't', 2, 226.29, 0.0298, 0.0206),
  (31, 1, '10031', '综合工日', NULL, '工日', 1, 163.83, 0.0053, 0.0111),
  (36, 1, '10036', '技工', NULL, '工日', 1, 119.9, 0.0463, 0.0274);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (36, 9, 31, 1, 10.4015, 1),
  (37, 9, 21, 2, 10.8979, 1),
  (38, 9, 4, 2, 0.2855, 1),
  (39, 9, 9, 3, 17.5005, 1),
  (40, 9, 36, 1, 13.5956, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
