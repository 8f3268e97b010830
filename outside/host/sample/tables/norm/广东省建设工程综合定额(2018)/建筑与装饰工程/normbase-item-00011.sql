-- host: model Item.ItemModel.11
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (11, 5, '01-04-11', '砌筑工程 调试', 'm3', '10m3', 5820.25);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (10, 2, '20010', '电焊条', NULL, 't', 2, 288.99, 0.041, 0.0092),
  (12, 2, '20012', '电', NULL, 't', 2, 533.5, 0.0148, 0.0003),
  (24, 2, '20024', '中砂', NULL, 't', 2, 292.03, 0.0051, 0.0072),
  (31, 2, '20031', '标准砖', NULL, 't', 2, 181.39, 0.0109, 0.026),
  (35, 1, '10035', '技工', NULL, '工日', 1, 119.9, 0.0463, 0.0274);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (45, 11, 35, 1, 15.9578, 1),
  (46, 11, 12, 2, 17.8258, 1),
  (47, 11, 10, 2, 7.8387, 1),
  (48, 11, 24, 2, 17.5329, 1),
  (49, 11, 31, 2, 4.2644, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
