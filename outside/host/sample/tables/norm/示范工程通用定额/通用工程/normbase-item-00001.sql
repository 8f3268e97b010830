-- host: model Item.ItemModel.1
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (1, 2, '01-01-1', '混凝土及钢筋混凝土工程 清理', 'm3', '10m3', 245.1),
  (2, 2, '01-01-2', '混凝土及钢筋混凝土工程 砌筑', 'm3', '10m3', 120.44),
  (3, 2, '01-01-3', '混凝土及钢筋混凝土工程 清理', 'm3', '10m3', 5124.6);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (3, 3, 'JXFBC', '机械费调整', NULL, '元', 3, 1.0, 0.0, 0.0),
  (6, 5, '50006', '风机', NULL, '台', 5, 9628.45, 0.0356, 0.0195),
  (10, 5, '50010', '风机', NULL, '台', 5, 5168.89, 0.0262, 0.0117),
  (14, 5, '50014', '风机', NULL, '台', 5, 6391.11, 0.0419, 0.0087),
  (15, 1, '10015', '技工', NULL, '工日', 1, 108.65, 0.0334, 0.0158),
  (27, 2, '20027', '柴油', NULL, 't', 2, 199.89, 0.0497, 0.0183),
  (28, 3, '30028', '交流弧焊机 32kVA', NULL, '台班', 3, 782.8, 0.0245, 0.0166),
  (35, 2, '20035', '砂浆 M5', NULL, 't', 2, 122.24, 0.0225, 0.02),
  (37, 1, '10037', '高级技工', NULL, '工日', 1, 158.71, 0.0032, 0.0224),
  (42, 1, '10042', '普工-42', NULL, '工日', 1, 144.76, 0.0278, 0.0125),
  (47, 4, '40047', '钢筋 HRB400-47', NULL, 't', 4, 4967.47, 0.0072, 0.0216);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (1, 1, 15, 1, 0.1265, 1),
  (2, 1, 10, 5, 8.4231, 1),
  (3, 1, 28, 3, 7.5675, 1),
  (4, 2, 42, 1, 1.3921, 1),
  (5, 2, 47, 4, 12.8403, 1),
  (6, 2, 27, 2, 17.9859, 1),
  (7, 2, 28, 3, 9.3633, 1),
  (8, 2, 14, 5, 5.1292, 1),
  (9, 3, 37, 1, 7.4427, 1),
  (10, 3, 35, 2, 18.3956, 1),
  (11, 3, 27, 2, 19.9896, 1),
  (12, 3, 6, 5, 14.8, 1),
  (13, 3, 3, 3, 17.943, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
CREATE TABLE CompositeNormItemDetail(CompositeNormItemDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, MasterNormItemID INTEGER, Usage REAL);
INSERT INTO CompositeNormItemDetail VALUES
  (1, 2, 1, 2.385),
  (2, 3, 1, 0.236);
