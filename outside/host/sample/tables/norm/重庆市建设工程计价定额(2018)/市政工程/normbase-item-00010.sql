-- host: model Item.ItemModel.10
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (10, 4, '01-03-10', '道路工程 回填', 'm3', '10m3', 3437.36);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (8, 2, '20008', '石灰膏', NULL, 't', 2, 117.09, 0.0067, 0.0241),
  (14, 1, '10014', '高级技工', NULL, '工日', 1, 107.55, 0.0133, 0.0134),
  (30, 5, '50030', '配电箱', NULL, '台', 5, 12116.71, 0.0136, 0.0271),
  (31, 1, '10031', '技工', NULL, '工日', 1, 177.23, 0.0293, 0.0051),
  (32, 2, '20032', '汽油', NULL, 't', 2, 322.14, 0.0262, 0.01);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (37, 10, 14, 1, 0.8824, 1),
  (38, 10, 32, 2, 18.5227, 1),
  (39, 10, 31, 1, 8.3421, 1),
  (40, 10, 30, 5, 4.1958, 1),
  (41, 10, 8, 2, 9.0631, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
