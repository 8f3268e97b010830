-- host: model Item.ItemModel.11
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (11, 4, '01-03-11', '桥涵工程 回填', 'm3', '10m3', 3437.36);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (5, 1, '10005', '技工', NULL, '工日', 1, 147.63, 0.0146, 0.0129),
  (9, 3, '30009', '交流弧焊机 32kVA', NULL, '台班', 3, 1159.27, 0.0454, 0.005),
  (30, 3, '30030', '塔式起重机 6t', NULL, '台班', 3, 1154.31, 0.0457, 0.0253),
  (31, 2, '20031', '镀锌铁丝', NULL, 't', 2, 68.82, 0.0145, 0.0154),
  (32, 2, '20032', '碎石 5-40', NULL, 't', 2, 104.83, 0.0409, 0.0207);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (46, 11, 5, 1, 0.8824, 1),
  (47, 11, 32, 2, 18.5227, 1),
  (48, 11, 31, 2, 8.3421, 1),
  (49, 11, 30, 3, 4.1958, 1),
  (50, 11, 9, 3, 9.0631, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
