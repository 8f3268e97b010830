-- host: model Item.ItemModel.8
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (8, 4, '01-03-8', '道路工程 浇捣', 'm3', '10m3', 7791.66),
  (9, 4, '01-03-9', '道路工程 安装', 'm3', '10m3', 8832.95),
  (10, 4, '01-03-10', '道路工程 回填', 'm3', '10m3', 3437.36);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (2, 2, 'CLFBC', '材料费调整', NULL, '元', 2, 1.0, 0.0, 0.0),
  (8, 2, '20008', '石灰膏', NULL, 't', 2, 117.09, 0.0067, 0.0241),
  (14, 1, '10014', '高级技工', NULL, '工日', 1, 107.55, 0.0133, 0.0134),
  (15, 3, '30015', '交流弧焊机 32kVA', NULL, '台班', 3, 1153.47, 0.0403, 0.0249),
  (16, 2, '20016', '钢模板', NULL, 't', 2, 136.5, 0.0195, 0.0251),
  (30, 5, '50030', '配电箱', NULL, '台', 5, 12116.71, 0.0136, 0.0271),
  (31, 1, '10031', '技工', NULL, '工日', 1, 177.23, 0.0293, 0.0051),
  (32, 2, '20032', '汽油', NULL, 't', 2, 322.14, 0.0262, 0.01),
  (34, 1, '10034', '综合工日', NULL, '工日', 1, 109.42, 0.0362, 0.0058),
  (35, 2, '20035', '沥青', NULL, 't', 2, 509.13, 0.0142, 0.0179);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (28, 8, 34, 1, 13.8877, 1),
  (29, 8, 32, 2, 13.9195, 1),
  (30, 8, 16, 2, 7.7804, 1),
  (31, 8, 35, 2, 2.1298, 1),
  (32, 9, 31, 1, 18.8413, 1),
  (33, 9, 2, 2, 11.4385, 1),
  (34, 9, 8, 2, 17.7829, 1),
  (35, 9, 14, 1, 11.8162, 1),
  (36, 9, 15, 3, 16.9741, 1),
  (37, 10, 14, 1, 0.8824, 1),
  (38, 10, 32, 2, 18.5227, 1),
  (39, 10, 31, 1, 8.3421, 1),
  (40, 10, 30, 5, 4.1958, 1),
  (41, 10, 8, 2, 9.0631, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
CREATE TABLE CompositeNormItemDetail(CompositeNormItemDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, MasterNormItemID INTEGER, Usage REAL);
INSERT INTO CompositeNormItemDetail VALUES
  (3, 9, 8, 2.315),
  (4, 10, 8, 0.774);
