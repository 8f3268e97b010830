-- host: model Item.ItemModel.2
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (2, 2, '01-01-2', '安装工程 回填', 'm3', '10m3', 4642.3);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (3, 3, 'JXFBC', '机械费调整', NULL, '元', 3, 1.0, 0.0, 0.0),
  (12, 5, '50012', '配电箱', NULL, '台', 5, 14661.96, 0.0208, 0.0266),
  (14, 1, '10014', '高级技工', NULL, '工日', 1, 107.55, 0.0133, 0.0134),
  (25, 2, '20025', '柴油', NULL, 't', 2, 236.25, 0.0268, 0.0217);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (4, 2, 14, 1, 19.8547, 1),
  (5, 2, 25, 2, 18.0105, 1),
  (6, 2, 12, 5, 14.975, 1),
  (7, 2, 3, 3, 12.0278, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
