-- host: model Item.ItemModel.11
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (11, 5, '01-04-11', '砌筑工程 砌筑', 'm3', '10m3', 4064.9);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (6, 2, '20006', '钢模板', NULL, 't', 2, 263.07, 0.0269, 0.0057),
  (7, 3, '30007', '灰浆搅拌机 200L', NULL, '台班', 3, 431.16, 0.0055, 0.0247),
  (8, 3, '30008', '塔式起重机 6t', NULL, '台班', 3, 721.01, 0.0003, 0.0139),
  (13, 2, '20013', '砂浆 M5', NULL, 't', 2, 533.8, 0.0169, 0.002),
  (22, 1, '10022', '高级技工', NULL, '工日', 1, 172.75, 0.0403, 0.0191),
  (28, 2, '20028', '标准砖', NULL, 't', 2, 70.3, 0.0144, 0.005);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (43, 11, 22, 1, 8.299, 1),
  (44, 11, 7, 3, 13.6139, 1),
  (45, 11, 6, 2, 17.4549, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
INSERT INTO MixResLMMDetail VALUES
  (4, 6, 8, 1.5925),
  (5, 6, 13, 1.4566),
  (6, 6, 28, 0.5466);
