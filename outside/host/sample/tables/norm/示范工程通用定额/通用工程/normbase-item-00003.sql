-- host: model Item.ItemModel.3
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (3, 2, '01-01-3', '混凝土及钢筋混凝土工程 清理', 'm3', '10m3', 5124.6);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (3, 3, 'JXFBC', '机械费调整', NULL, '元', 3, 1.0, 0.0, 0.0),
  (6, 5, '50006', '风机', NULL, '台', 5, 9628.45, 0.0356, 0.0195),
  (27, 2, '20027', '柴油', NULL, 't', 2, 199.89, 0.0497, 0.0183),
  (35, 2, '20035', '砂浆 M5', NULL, 't', 2, 122.24, 0.0225, 0.02),
  (37, 1, '10037', '高级技工', NULL, '工日', 1, 158.71, 0.0032, 0.0224);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (9, 3, 37, 1, 7.4427, 1),
  (10, 3, 35, 2, 18.3956, 1),
  (11, 3, 27, 2, 19.9896, 1),
  (12, 3, 6, 5, 14.8, 1),
  (13, 3, 3, 3, 17.943, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
