-- host: model Item.ItemModel.1
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (1, 2, '01-01-1', '管道工程 运土', 'm3', '10m3', 2082.44),
  (2, 2, '01-01-2', '管道工程 调试', 'm3', '10m3', 8412.02),
  (3, 2, '01-01-3', '管道工程 清理', 'm3', '10m3', 1465.64);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (3, 3, 'JXFBC', '机械费调整', NULL, '元', 3, 1.0, 0.0, 0.0),
  (4, 2, 'GLFY', '管理费', NULL, '元', 2, 1.0, 0.0, 0.0),
  (10, 2, '20010', '水泥 42.5', NULL, 't', 2, 142.72, 0.0063, 0.0166),
  (11, 5, '50011', '配电箱', NULL, '台', 5, 12012.3, 0.0264, 0.0103),
  (14, 2, '20014', '电焊条', NULL, 't', 2, 73.04, 0.0155, 0.0186),
  (21, 5, '50021', '风机', NULL, '台', 5, 13034.1, 0.0313, 0.0256),
  (23, 4, '40023', '铸铁管', NULL, 't', 4, 4470.42, 0.0254, 0.0052);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (1, 1, 4, 2, 2.0757, 1),
  (2, 1, 21, 5, 6.0998, 1),
  (3, 1, 10, 2, 17.3426, 1),
  (4, 2, 11, 5, 3.1331, 1),
  (5, 2, 3, 3, 11.9369, 1),
  (6, 3, 23, 4, 1.6389, 1),
  (7, 3, 14, 2, 6.3026, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
CREATE TABLE CompositeNormItemDetail(CompositeNormItemDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, MasterNormItemID INTEGER, Usage REAL);
INSERT INTO CompositeNormItemDetail VALUES
  (1, 2, 1, 0.315),
  (2, 3, 1, 0.22);
