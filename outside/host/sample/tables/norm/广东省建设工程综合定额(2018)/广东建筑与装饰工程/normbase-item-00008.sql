-- host: model Item.ItemModel.8
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (8, 4, '01-03-8', '混凝土及钢筋混凝土工程 挖土', 'm3', '10m3', 1018.23),
  (9, 4, '01-03-9', '混凝土及钢筋混凝土工程 浇捣', 'm3', '10m3', 8425.75),
  (10, 4, '01-03-10', '混凝土及钢筋混凝土工程 养护', 'm3', '10m3', 4102.4);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (2, 2, 'CLFBC', '材料费调整', NULL, '元', 2, 1.0, 0.0, 0.0),
  (4, 2, 'GLFY', '管理费', NULL, '元', 2, 1.0, 0.0, 0.0),
  (5, 1, '10005', '高级技工', NULL, '工日', 1, 173.42, 0.037, 0.0196),
  (6, 1, '10006', '高级技工', NULL, '工日', 1, 168.97, 0.0414, 0.0007),
  (9, 3, '30009', '木工圆锯机', NULL, '台班', 3, 1374.12, 0.0402, 0.0138),
  (12, 4, '40012', '铸铁管', NULL, 't', 4, 3040.01, 0.031, 0.0114),
  (21, 2, '20021', '电', NULL, 't', 2, 226.29, 0.0298, 0.0206),
  (31, 1, '10031', '综合工日', NULL, '工日', 1, 163.83, 0.0053, 0.0111),
  (36, 1, '10036', '技工', NULL, '工日', 1, 119.9, 0.0463, 0.0274),
  (37, 2, '20037', '标准砖', NULL, 't', 2, 599.38, 0.012, 0.0029);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (31, 8, 6, 1, 10.7516, 1),
  (32, 8, 12, 4, 11.5994, 1),
  (33, 8, 5, 1, 7.43, 1),
  (34, 8, 2, 2, 12.7106, 1),
  (35, 8, 4, 2, 2.9518, 1),
  (36, 9, 31, 1, 10.4015, 1),
  (37, 9, 21, 2, 10.8979, 1),
  (38, 9, 4, 2, 0.2855, 1),
  (39, 9, 9, 3, 17.5005, 1),
  (40, 9, 36, 1, 13.5956, 1),
  (41, 10, 6, 1, 10.0982, 1),
  (42, 10, 37, 2, 1.8016, 1),
  (43, 10, 9, 3, 15.2603, 1),
  (44, 10, 36, 1, 4.6129, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
CREATE TABLE CompositeNormItemDetail(CompositeNormItemDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, MasterNormItemID INTEGER, Usage REAL);
INSERT INTO CompositeNormItemDetail VALUES
  (3, 9, 8, 1.602),
  (4, 10, 8, 0.894);
