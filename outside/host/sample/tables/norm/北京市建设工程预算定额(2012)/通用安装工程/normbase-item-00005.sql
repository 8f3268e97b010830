-- host: model Item.ItemModel.5
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (5, 3, '01-02-5', '轨道工程 铺设', 'm3', '10m3', 6917.97);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (4, 2, 'GLFY', '管理费', NULL, '元', 2, 1.0, 0.0, 0.0),
  (12, 4, '40012', '钢筋 HPB300', NULL, 't', 4, 3921.24, 0.0343, 0.0277),
  (23, 1, '10023', '普工', NULL, '工日', 1, 140.45, 0.026, 0.0022),
  (25, 3, '30025', '混凝土搅拌机 500L', NULL, '台班', 3, 1047.47, 0.0019, 0.0057),
  (28, 2, '20028', '标准砖', NULL, 't', 2, 70.3, 0.0144, 0.005);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (16, 5, 23, 1, 14.8242, 1),
  (17, 5, 28, 2, 11.6853, 1),
  (18, 5, 12, 4, 0.255, 1),
  (19, 5, 4, 2, 5.108, 1),
  (20, 5, 25, 3, 14.3206, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
