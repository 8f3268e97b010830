-- host: model Item.ItemModel.2
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (2, 2, '01-01-2', '土石方工程 养护', 'm3', '10m3', 8632.49);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (8, 2, '20008', '电焊条', NULL, 't', 2, 193.73, 0.0233, 0.0161),
  (10, 3, '30010', '交流弧焊机 32kVA', NULL, '台班', 3, 991.21, 0.0047, 0.0217),
  (16, 2, '20016', '混凝土 C20', NULL, 't', 2, 533.91, 0.0084, 0.0022),
  (21, 2, '20021', '汽油', NULL, 't', 2, 465.78, 0.028, 0.0128),
  (22, 1, '10022', '普工', NULL, '工日', 1, 132.79, 0.0062, 0.0219),
  (27, 2, '20027', '中砂', NULL, 't', 2, 198.94, 0.0339, 0.0139);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (6, 2, 22, 1, 2.7607, 1),
  (7, 2, 10, 3, 15.5318, 1),
  (8, 2, 8, 2, 6.5454, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
INSERT INTO MixResLMMDetail VALUES
  (1, 8, 21, 1.6432),
  (2, 8, 27, 1.1537),
  (3, 8, 16, 0.574);
