-- host: model Item.ItemModel.9
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (9, 4, '01-03-9', '道路工程 安装', 'm3', '10m3', 8832.95);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (2, 2, 'CLFBC', '材料费调整', NULL, '元', 2, 1.0, 0.0, 0.0),
  (8, 2, '20008', '石灰膏', NULL, 't', 2, 117.09, 0.0067, 0.0241),
  (14, 1, '10014', '高级技工', NULL, '工日', 1, 107.55, 0.0133, 0.0134),
  (15, 3, '30015', '交流弧焊机 32kVA', NULL, '台班', 3, 1153.47, 0.0403, 0.0249),
  (31, 1, '10031', '技工', NULL, '工日', 1, 177.23, 0.0293, 0.0051);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (32, 9, 31, 1, 18.8413, 1),
  (33, 9, 2, 2, 11.4385, 1),
  (34, 9, 8, 2, 17.7829, 1),
  (35, 9, 14, 1, 11.8162, 1),
  (36, 9, 15, 3, 16.9741, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
