-- host: model Item.ItemModel.2
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (2, 2, '01-01-2', '机械设备安装工程 安装', 'm3', '10m3', 7533.44);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (5, 1, '10005', '技工', NULL, '工日', 1, 170.84, 0.0301, 0.0275),
  (19, 5, '50019', '风机', NULL, '台', 5, 15028.03, 0.0258, 0.0065),
  (25, 2, '20025', '水', NULL, 't', 2, 586.02, 0.0073, 0.0214),
  (30, 2, '20030', '标准砖', NULL, 't', 2, 70.3, 0.0144, 0.005);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (4, 2, 5, 1, 19.4173, 1),
  (5, 2, 30, 2, 14.5663, 1),
  (6, 2, 19, 5, 13.687, 1),
  (7, 2, 25, 2, 5.6916, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
