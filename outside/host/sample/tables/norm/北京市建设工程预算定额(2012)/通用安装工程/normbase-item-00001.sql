-- host: model Item.ItemModel.1
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (1, 2, '01-01-1', '桥涵工程 砌筑', 'm3', '10m3', 6190.55),
  (2, 2, '01-01-2', '桥涵工程 挖土', 'm3', '10m3', 4821.04),
  (3, 2, '01-01-3', '桥涵工程 调试', 'm3', '10m3', 6710.54);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (7, 3, '30007', '灰浆搅拌机 200L', NULL, '台班', 3, 431.16, 0.0055, 0.0247),
  (9, 2, '20009', '防水卷材', NULL, 't', 2, 222.86, 0.0493, 0.013),
  (11, 2, '20011', '木模板', NULL, 't', 2, 410.23, 0.0173, 0.0284),
  (19, 3, '30019', '电动夯实机', NULL, '台班', 3, 432.05, 0.015, 0.009),
  (22, 1, '10022', '高级技工', NULL, '工日', 1, 172.75, 0.0403, 0.0191),
  (23, 1, '10023', '普工', NULL, '工日', 1, 140.45, 0.026, 0.0022),
  (25, 3, '30025', '混凝土搅拌机 500L', NULL, '台班', 3, 1047.47, 0.0019, 0.0057),
  (31, 4, '40031', '钢筋 HPB300', NULL, 't', 4, 3448.04, 0.0017, 0.0268),
  (32, 2, '20032', '混凝土 C20', NULL, 't', 2, 433.82, 0.0451, 0.0137),
  (33, 5, '50033', '风机', NULL, '台', 5, 13394.67, 0.0186, 0.0256);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (1, 1, 23, 1, 5.9451, 1),
  (2, 1, 9, 2, 4.6248, 1),
  (3, 1, 11, 2, 17.5622, 1),
  (4, 1, 33, 5, 10.5119, 1),
  (5, 2, 22, 1, 12.4658, 1),
  (6, 2, 33, 5, 2.7294, 1),
  (7, 2, 19, 3, 18.8755, 1),
  (8, 2, 31, 4, 4.8527, 1),
  (9, 2, 25, 3, 2.7298, 1),
  (10, 3, 23, 1, 19.95, 1),
  (11, 3, 32, 2, 1.2258, 1),
  (12, 3, 7, 3, 13.5401, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
CREATE TABLE CompositeNormItemDetail(CompositeNormItemDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, MasterNormItemID INTEGER, Usage REAL);
INSERT INTO CompositeNormItemDetail VALUES
  (1, 2, 1, 2.369),
  (2, 3, 1, 0.6);
