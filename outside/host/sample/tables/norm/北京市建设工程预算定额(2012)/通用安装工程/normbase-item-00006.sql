-- host: model Item.ItemModel.6
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (6, 3, '01-02-6', '轨道工程 铺设', 'm3', '10m3', 1223.57);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (6, 2, '20006', '钢模板', NULL, 't', 2, 263.07, 0.0269, 0.0057),
  (8, 3, '30008', '塔式起重机 6t', NULL, '台班', 3, 721.01, 0.0003, 0.0139),
  (9, 2, '20009', '防水卷材', NULL, 't', 2, 222.86, 0.0493, 0.013),
  (13, 2, '20013', '砂浆 M5', NULL, 't', 2, 533.8, 0.0169, 0.002),
  (16, 2, '20016', '混凝土 C30', NULL, 't', 2, 341.84, 0.033, 0.0166),
  (23, 1, '10023', '普工', NULL, '工日', 1, 140.45, 0.026, 0.0022),
  (28, 2, '20028', '标准砖', NULL, 't', 2, 70.3, 0.0144, 0.005);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (21, 6, 23, 1, 1.0231, 1),
  (22, 6, 16, 2, 3.755, 1),
  (23, 6, 6, 2, 9.5269, 1),
  (24, 6, 13, 2, 12.1212, 1),
  (25, 6, 9, 2, 9.6453, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
INSERT INTO MixResLMMDetail VALUES
  (4, 6, 8, 1.5925),
  (5, 6, 13, 1.4566),
  (6, 6, 28, 0.5466);
