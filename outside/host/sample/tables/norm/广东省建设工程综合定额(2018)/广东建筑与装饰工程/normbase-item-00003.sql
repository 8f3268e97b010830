-- host: model Item.ItemModel.3
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (3, 2, '01-01-3', '土石方工程 调试', 'm3', '10m3', 6297.65);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (2, 2, 'CLFBC', '材料费调整', NULL, '元', 2, 1.0, 0.0, 0.0),
  (6, 1, '10006', '高级技工', NULL, '工日', 1, 168.97, 0.0414, 0.0007),
  (8, 2, '20008', '油漆', NULL, 't', 2, 394.52, 0.0101, 0.0066),
  (10, 3, '30010', '灰浆搅拌机 200L', NULL, '台班', 3, 800.12, 0.0126, 0.003),
  (30, 4, '40030', '型钢', NULL, 't', 4, 3220.41, 0.0447, 0.0197),
  (31, 1, '10031', '综合工日', NULL, '工日', 1, 163.83, 0.0053, 0.0111),
  (39, 2, '20039', '电', NULL, 't', 2, 221.79, 0.0137, 0.0219);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (11, 3, 31, 1, 13.9079, 1),
  (12, 3, 8, 2, 13.8971, 1),
  (13, 3, 10, 3, 17.3958, 1),
  (14, 3, 30, 4, 15.4585, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
INSERT INTO MixResLMMDetail VALUES
  (4, 8, 39, 1.3743),
  (5, 8, 2, 1.0025),
  (6, 8, 6, 0.0564);
