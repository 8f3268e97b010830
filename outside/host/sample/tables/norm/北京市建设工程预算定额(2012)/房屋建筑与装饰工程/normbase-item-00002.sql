-- host: model Item.ItemModel.2
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (2, 2, '01-01-2', '土石方工程 运土', 'm3', '10m3', 5682.88);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (6, 1, '10006', '技工', NULL, '工日', 1, 125.95, 0.0253, 0.0033),
  (11, 3, '30011', '交流弧焊机 32kVA', NULL, '台班', 3, 1457.51, 0.0387, 0.0152),
  (29, 2, '20029', '防水卷材', NULL, 't', 2, 227.96, 0.0421, 0.0035),
  (30, 5, '50030', '变压器', NULL, '台', 5, 7291.79, 0.0018, 0.0004);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (6, 2, 6, 1, 13.9248, 1),
  (7, 2, 11, 3, 18.6788, 1),
  (8, 2, 30, 5, 3.8407, 1),
  (9, 2, 29, 2, 1.7663, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
