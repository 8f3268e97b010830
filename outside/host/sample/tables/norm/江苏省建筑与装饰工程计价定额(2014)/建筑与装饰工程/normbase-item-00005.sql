-- host: model Item.ItemModel.5
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (5, 3, '01-02-5', '轨道工程 铺设', 'm3', '10m3', 4569.53);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (5, 3, 'JXFBC', '机械费调整(二)', NULL, '元', 3, 1.0, 0.0, 0.0),
  (21, 1, '10021', '普工', NULL, '工日', 1, 132.79, 0.0062, 0.0219),
  (42, 2, '20042', '铁钉-42', NULL, 't', 2, 492.52, 0.0179, 0.0006);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (18, 5, 21, 1, 19.1104, 1),
  (19, 5, 42, 2, 19.2841, 1),
  (20, 5, 5, 3, 13.8294, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
