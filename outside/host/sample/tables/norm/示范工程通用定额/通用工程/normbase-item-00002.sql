-- host: model Item.ItemModel.2
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (2, 2, '01-01-2', '混凝土及钢筋混凝土工程 砌筑', 'm3', '10m3', 120.44);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (14, 5, '50014', '风机', NULL, '台', 5, 6391.11, 0.0419, 0.0087),
  (27, 2, '20027', '柴油', NULL, 't', 2, 199.89, 0.0497, 0.0183),
  (28, 3, '30028', '交流弧焊机 32kVA', NULL, '台班', 3, 782.8, 0.0245, 0.0166),
  (42, 1, '10042', '普工-42', NULL, '工日', 1, 144.76, 0.0278, 0.0125),
  (47, 4, '40047', '钢筋 HRB400-47', NULL, 't', 4, 4967.47, 0.0072, 0.0216);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (4, 2, 42, 1, 1.3921, 1),
  (5, 2, 47, 4, 12.8403, 1),
  (6, 2, 27, 2, 17.9859, 1),
  (7, 2, 28, 3, 9.3633, 1),
  (8, 2, 14, 5, 5.1292, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
