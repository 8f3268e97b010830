-- host: model Item.ItemModel.3
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (3, 2, '01-01-3', '安装工程 砌筑', 'm3', '10m3', 7259.78);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (10, 4, '40010', '钢管', NULL, 't', 4, 4980.09, 0.0104, 0.0073),
  (14, 1, '10014', '高级技工', NULL, '工日', 1, 107.55, 0.0133, 0.0134),
  (31, 1, '10031', '技工', NULL, '工日', 1, 177.23, 0.0293, 0.0051),
  (35, 2, '20035', '沥青', NULL, 't', 2, 509.13, 0.0142, 0.0179);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (8, 3, 14, 1, 17.7525, 1),
  (9, 3, 31, 1, 2.1675, 1),
  (10, 3, 10, 4, 10.9225, 1),
  (11, 3, 35, 2, 2.918, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
