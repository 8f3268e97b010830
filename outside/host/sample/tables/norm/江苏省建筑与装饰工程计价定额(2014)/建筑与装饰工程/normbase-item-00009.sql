-- host: model Item.ItemModel.9
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (9, 4, '01-03-9', '混凝土及钢筋混凝土工程 挖土', 'm3', '10m3', 5777.54);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (6, 1, '10006', '综合工日', NULL, '工日', 1, 167.19, 0.0403, 0.0005),
  (11, 3, '30011', '木工圆锯机', NULL, '台班', 3, 1004.16, 0.009, 0.0157),
  (13, 4, '40013', '钢筋 HRB400', NULL, 't', 4, 4242.04, 0.0315, 0.0164),
  (31, 3, '30031', '木工圆锯机', NULL, '台班', 3, 949.16, 0.0336, 0.0151);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (33, 9, 6, 1, 14.8423, 1),
  (34, 9, 11, 3, 7.6557, 1),
  (35, 9, 31, 3, 7.0689, 1),
  (36, 9, 13, 4, 16.9306, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
