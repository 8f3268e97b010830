-- host: model Item.ItemModel.6
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (6, 3, '01-02-6', '砌筑工程 砌筑', 'm3', '10m3', 2467.04);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (6, 1, '10006', '技工', NULL, '工日', 1, 125.95, 0.0253, 0.0033),
  (10, 3, '30010', '交流弧焊机 32kVA', NULL, '台班', 3, 369.43, 0.0333, 0.0291),
  (14, 5, '50014', '变压器', NULL, '台', 5, 6871.79, 0.0027, 0.0083),
  (30, 5, '50030', '变压器', NULL, '台', 5, 7291.79, 0.0018, 0.0004);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (21, 6, 6, 1, 6.6792, 1),
  (22, 6, 14, 5, 14.5455, 1),
  (23, 6, 30, 5, 4.8176, 1),
  (24, 6, 10, 3, 10.3881, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
