-- host: model Item.ItemModel.4
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (4, 2, '01-01-4', '土石方工程 清理', 'm3', '10m3', 5124.6);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (3, 3, 'JXFBC', '机械费调整', NULL, '元', 3, 1.0, 0.0, 0.0),
  (6, 1, '10006', '高级技工', NULL, '工日', 1, 116.39, 0.0139, 0.0145),
  (27, 2, '20027', '钢模板', NULL, 't', 2, 389.77, 0.0282, 0.0107),
  (35, 1, '10035', '综合工日', NULL, '工日', 1, 175.73, 0.0017, 0.0285),
  (36, 2, '20036', '镀锌铁丝', NULL, 't', 2, 163.34, 0.0121, 0.0277);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (15, 4, 35, 1, 7.4427, 1),
  (16, 4, 36, 2, 18.3956, 1),
  (17, 4, 27, 2, 19.9896, 1),
  (18, 4, 6, 1, 14.8, 1),
  (19, 4, 3, 3, 17.943, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
