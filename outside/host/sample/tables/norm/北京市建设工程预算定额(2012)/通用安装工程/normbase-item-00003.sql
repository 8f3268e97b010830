-- host: model Item.ItemModel.3
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (3, 2, '01-01-3', '机械设备安装工程 安装', 'm3', '10m3', 1329.01);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (5, 1, '10005', '技工', NULL, '工日', 1, 170.84, 0.0301, 0.0275),
  (16, 2, '20016', '钢模板', NULL, 't', 2, 494.79, 0.0102, 0.0034),
  (21, 3, '30021', '灰浆搅拌机 200L', NULL, '台班', 3, 579.77, 0.012, 0.0131),
  (28, 3, '30028', '灰浆搅拌机 200L', NULL, '台班', 3, 166.67, 0.0064, 0.0198),
  (33, 4, '40033', '钢筋 HPB300', NULL, 't', 4, 3448.04, 0.0017, 0.0268);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (8, 3, 5, 1, 17.5622, 1),
  (9, 3, 33, 4, 10.5119, 1),
  (10, 3, 21, 3, 1.0781, 1),
  (11, 3, 16, 2, 2.1478, 1),
  (12, 3, 28, 3, 14.1603, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
