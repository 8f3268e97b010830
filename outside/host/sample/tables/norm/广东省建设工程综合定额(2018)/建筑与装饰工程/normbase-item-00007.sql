-- host: model Item.ItemModel.7
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (7, 3, '01-02-7', '轨道工程 挖土', 'm3', '10m3', 1018.23);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (2, 2, 'CLFBC', '材料费调整', NULL, '元', 2, 1.0, 0.0, 0.0),
  (4, 2, 'GLFY', '管理费', NULL, '元', 2, 1.0, 0.0, 0.0),
  (5, 5, '50005', '变压器', NULL, '台', 5, 18291.14, 0.037, 0.0196),
  (11, 3, '30011', '自卸汽车 8t', NULL, '台班', 3, 1191.94, 0.0275, 0.0179),
  (18, 1, '10018', '高级技工', NULL, '工日', 1, 112.82, 0.0448, 0.0204);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (26, 7, 18, 1, 10.7516, 1),
  (27, 7, 11, 3, 11.5994, 1),
  (28, 7, 5, 5, 7.43, 1),
  (29, 7, 2, 2, 12.7106, 1),
  (30, 7, 4, 2, 2.9518, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
