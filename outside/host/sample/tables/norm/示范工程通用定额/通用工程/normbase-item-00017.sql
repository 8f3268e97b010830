-- host: model Item.ItemModel.17
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (17, 5, '01-04-17', '安装工程 运土', 'm3', '10m3', 4398.67);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (17, 1, '10017', '技工', NULL, '工日', 1, 145.93, 0.0061, 0.0292),
  (28, 2, '20028', '中砂', NULL, 't', 2, 69.38, 0.0309, 0.0016),
  (39, 1, '10039', '高级技工', NULL, '工日', 1, 158.71, 0.0032, 0.0224),
  (40, 2, '20040', '电焊条', NULL, 't', 2, 259.1, 0.0329, 0.0194),
  (42, 5, '50042', '变压器-42', NULL, '台', 5, 11584.36, 0.0006, 0.0002);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (67, 17, 17, 1, 1.726, 1),
  (68, 17, 42, 5, 12.1702, 1),
  (69, 17, 40, 2, 9.0796, 1),
  (70, 17, 39, 1, 1.0385, 1),
  (71, 17, 28, 2, 4.4881, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
