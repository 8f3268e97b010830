-- host: model Item.ItemModel.7
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (7, 4, '01-03-7', '给排水、采暖、燃气工程 铺设', 'm3', '10m3', 1223.57);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (6, 1, '10006', '高级技工', NULL, '工日', 1, 149.24, 0.0044, 0.0231),
  (7, 2, '20007', '防水卷材', NULL, 't', 2, 471.87, 0.0031, 0.014),
  (10, 3, '30010', '电动夯实机', NULL, '台班', 3, 911.95, 0.009, 0.002),
  (14, 5, '50014', '变压器', NULL, '台', 5, 14895.22, 0.0446, 0.0134),
  (17, 5, '50017', '风机', NULL, '台', 5, 775.82, 0.0198, 0.0184),
  (18, 3, '30018', '履带式挖掘机 1m3', NULL, '台班', 3, 518.88, 0.0268, 0.01),
  (25, 2, '20025', '水', NULL, 't', 2, 586.02, 0.0073, 0.0214);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (28, 7, 6, 1, 1.0231, 1),
  (29, 7, 17, 5, 3.755, 1),
  (30, 7, 7, 2, 9.5269, 1),
  (31, 7, 14, 5, 12.1212, 1),
  (32, 7, 10, 3, 9.6453, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
INSERT INTO MixResLMMDetail VALUES
  (1, 7, 10, 1.8031),
  (2, 7, 18, 0.9216),
  (3, 7, 25, 1.8681);
