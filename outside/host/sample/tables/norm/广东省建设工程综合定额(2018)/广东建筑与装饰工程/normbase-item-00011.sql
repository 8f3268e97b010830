-- host: model Item.ItemModel.11
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (11, 5, '01-04-11', '屋面及防水工程 清理', 'm3', '10m3', 7710.44);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (5, 1, '10005', '高级技工', NULL, '工日', 1, 173.42, 0.037, 0.0196),
  (13, 5, '50013', '变压器', NULL, '台', 5, 6832.39, 0.0148, 0.0003),
  (28, 2, '20028', '水', NULL, 't', 2, 596.52, 0.0372, 0.0096),
  (30, 4, '40030', '型钢', NULL, 't', 4, 3220.41, 0.0447, 0.0197),
  (31, 1, '10031', '综合工日', NULL, '工日', 1, 163.83, 0.0053, 0.0111);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (45, 11, 31, 1, 9.2927, 1),
  (46, 11, 30, 4, 5.0938, 1),
  (47, 11, 5, 1, 9.2706, 1),
  (48, 11, 28, 2, 10.6348, 1),
  (49, 11, 13, 5, 0.9289, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
