-- host: model Item.ItemModel.11
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (11, 4, '01-03-11', '通信信号工程 运土', 'm3', '10m3', 6954.64);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (18, 1, '10018', '高级技工', NULL, '工日', 1, 164.91, 0.0181, 0.0057),
  (19, 3, '30019', '电动夯实机', NULL, '台班', 3, 480.06, 0.0033, 0.0198),
  (21, 3, '30021', '木工圆锯机', NULL, '台班', 3, 791.38, 0.0151, 0.0135),
  (38, 2, '20038', '水', NULL, 't', 2, 193.37, 0.0104, 0.0057);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (39, 11, 18, 1, 5.8664, 1),
  (40, 11, 21, 3, 17.2303, 1),
  (41, 11, 38, 2, 6.7337, 1),
  (42, 11, 19, 3, 12.892, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
