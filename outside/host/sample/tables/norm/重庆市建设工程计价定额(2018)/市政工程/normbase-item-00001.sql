-- host: model Item.ItemModel.1
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (1, 2, '01-01-1', '安装工程 砌筑', 'm3', '10m3', 3850.26),
  (2, 2, '01-01-2', '安装工程 回填', 'm3', '10m3', 4642.3),
  (3, 2, '01-01-3', '安装工程 砌筑', 'm3', '10m3', 7259.78);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (3, 3, 'JXFBC', '机械费调整', NULL, '元', 3, 1.0, 0.0, 0.0),
  (10, 4, '40010', '钢管', NULL, 't', 4, 4980.09, 0.0104, 0.0073),
  (12, 5, '50012', '配电箱', NULL, '台', 5, 14661.96, 0.0208, 0.0266),
  (14, 1, '10014', '高级技工', NULL, '工日', 1, 107.55, 0.0133, 0.0134),
  (19, 1, '10019', '技工', NULL, '工日', 1, 146.92, 0.037, 0.0022),
  (22, 1, '10022', '高级技工', NULL, '工日', 1, 135.64, 0.0439, 0.021),
  (25, 2, '20025', '柴油', NULL, 't', 2, 236.25, 0.0268, 0.0217),
  (31, 1, '10031', '技工', NULL, '工日', 1, 177.23, 0.0293, 0.0051),
  (35, 2, '20035', '沥青', NULL, 't', 2, 509.13, 0.0142, 0.0179);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (1, 1, 22, 1, 10.6935, 1),
  (2, 1, 19, 1, 16.6686, 1),
  (3, 1, 25, 2, 9.2478, 1),
  (4, 2, 14, 1, 19.8547, 1),
  (5, 2, 25, 2, 18.0105, 1),
  (6, 2, 12, 5, 14.975, 1),
  (7, 2, 3, 3, 12.0278, 1),
  (8, 3, 14, 1, 17.7525, 1),
  (9, 3, 31, 1, 2.1675, 1),
  (10, 3, 10, 4, 10.9225, 1),
  (11, 3, 35, 2, 2.918, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
CREATE TABLE CompositeNormItemDetail(CompositeNormItemDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, MasterNormItemID INTEGER, Usage REAL);
INSERT INTO CompositeNormItemDetail VALUES
  (1, 2, 1, 0.918),
  (2, 3, 1, 0.345);
