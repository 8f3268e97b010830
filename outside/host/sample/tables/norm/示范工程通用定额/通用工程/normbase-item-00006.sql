-- host: model Item.ItemModel.6
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (6, 3, '01-02-6', '砌筑工程 铺设', 'm3', '10m3', 8841.53);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (6, 1, '10006', '高级技工', NULL, '工日', 1, 116.39, 0.0139, 0.0145),
  (15, 3, '30015', '塔式起重机 6t', NULL, '台班', 3, 1378.87, 0.0001, 0.0155),
  (22, 2, '20022', '中砂', NULL, 't', 2, 219.5, 0.0281, 0.0266),
  (25, 3, '30025', '履带式挖掘机 1m3', NULL, '台班', 3, 819.28, 0.0034, 0.026),
  (45, 3, '30045', '自卸汽车 8t-45', NULL, '台班', 3, 1219.14, 0.0272, 0.0033);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (23, 6, 6, 1, 5.3689, 1),
  (24, 6, 25, 3, 19.056, 1),
  (25, 6, 45, 3, 19.9599, 1),
  (26, 6, 15, 3, 8.855, 1),
  (27, 6, 22, 2, 13.3968, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
