-- host: model Item.ItemModel.4
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (4, 2, '01-01-4', '土石方工程 铺设', 'm3', '10m3', 2498.89);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (12, 4, '40012', '钢管', NULL, 't', 4, 4791.37, 0.0057, 0.0151),
  (31, 1, '10031', '技工', NULL, '工日', 1, 153.36, 0.0379, 0.0214),
  (39, 2, '20039', '沥青', NULL, 't', 2, 440.29, 0.0116, 0.0091),
  (50, 3, '30050', '交流弧焊机 32kVA-50', NULL, '台班', 3, 1202.05, 0.0309, 0.0206);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (11, 4, 31, 1, 2.511, 1),
  (12, 4, 50, 3, 6.5743, 1),
  (13, 4, 39, 2, 14.0304, 1),
  (14, 4, 12, 4, 16.0161, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
