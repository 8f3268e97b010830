-- host: model Item.ItemModel.18
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (18, 6, '01-05-18', '混凝土及钢筋混凝土工程 挖土', 'm3', '10m3', 6000.72);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (11, 2, '20011', '汽油', NULL, 't', 2, 323.06, 0.0221, 0.0019),
  (12, 1, '10012', '技工', NULL, '工日', 1, 161.35, 0.0315, 0.0164),
  (21, 1, '10021', '普工', NULL, '工日', 1, 132.79, 0.0062, 0.0219),
  (30, 3, '30030', '木工圆锯机', NULL, '台班', 3, 949.16, 0.0336, 0.0151);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (72, 18, 12, 1, 10.9233, 1),
  (73, 18, 11, 2, 13.1437, 1),
  (74, 18, 30, 3, 5.1103, 1),
  (75, 18, 21, 1, 11.8947, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
