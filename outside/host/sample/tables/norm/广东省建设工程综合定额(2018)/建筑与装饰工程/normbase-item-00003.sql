-- host: model Item.ItemModel.3
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (3, 2, '01-01-3', '桥涵工程 安装', 'm3', '10m3', 6159.05);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (3, 3, 'JXFBC', '机械费调整', NULL, '元', 3, 1.0, 0.0, 0.0),
  (11, 3, '30011', '自卸汽车 8t', NULL, '台班', 3, 1191.94, 0.0275, 0.0179),
  (38, 2, '20038', '电', NULL, 't', 2, 221.79, 0.0137, 0.0219),
  (39, 1, '10039', '技工', NULL, '工日', 1, 149.24, 0.0346, 0.0005);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (10, 3, 39, 1, 17.4991, 1),
  (11, 3, 11, 3, 13.3998, 1),
  (12, 3, 3, 3, 6.3368, 1),
  (13, 3, 38, 2, 11.6498, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
