-- host: model Item.ItemModel.2
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (2, 2, '01-01-2', '桥涵工程 挖土', 'm3', '10m3', 4821.04);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (19, 3, '30019', '电动夯实机', NULL, '台班', 3, 432.05, 0.015, 0.009),
  (22, 1, '10022', '高级技工', NULL, '工日', 1, 172.75, 0.0403, 0.0191),
  (25, 3, '30025', '混凝土搅拌机 500L', NULL, '台班', 3, 1047.47, 0.0019, 0.0057),
  (31, 4, '40031', '钢筋 HPB300', NULL, 't', 4, 3448.04, 0.0017, 0.0268),
  (33, 5, '50033', '风机', NULL, '台', 5, 13394.67, 0.0186, 0.0256);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (5, 2, 22, 1, 12.4658, 1),
  (6, 2, 33, 5, 2.7294, 1),
  (7, 2, 19, 3, 18.8755, 1),
  (8, 2, 31, 4, 4.8527, 1),
  (9, 2, 25, 3, 2.7298, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
