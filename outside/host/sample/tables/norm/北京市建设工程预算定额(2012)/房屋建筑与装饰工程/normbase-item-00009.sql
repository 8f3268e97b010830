-- host: model Item.ItemModel.9
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (9, 4, '01-03-9', '混凝土及钢筋混凝土工程 挖土', 'm3', '10m3', 8375.56);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (7, 1, '10007', '综合工日', NULL, '工日', 1, 88.02, 0.0168, 0.0093),
  (16, 3, '30016', '电动夯实机', NULL, '台班', 3, 303.94, 0.036, 0.0063),
  (20, 2, '20020', '电焊条', NULL, 't', 2, 495.95, 0.0134, 0.0297),
  (21, 4, '40021', '钢筋 HPB300', NULL, 't', 4, 3542.81, 0.0152, 0.0281),
  (25, 2, '20025', '电', NULL, 't', 2, 545.72, 0.0037, 0.0137);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (33, 9, 7, 1, 16.814, 1),
  (34, 9, 16, 3, 10.6767, 1),
  (35, 9, 20, 2, 7.276, 1),
  (36, 9, 21, 4, 3.1476, 1),
  (37, 9, 25, 2, 2.5238, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
