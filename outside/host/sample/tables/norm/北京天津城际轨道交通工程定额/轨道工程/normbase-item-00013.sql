-- host: model Item.ItemModel.13
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (13, 4, '01-03-13', '通信信号工程 安装', 'm3', '10m3', 1676.31);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (6, 1, '10006', '技工', NULL, '工日', 1, 155.12, 0.0215, 0.0116),
  (13, 5, '50013', '风机', NULL, '台', 5, 3755.4, 0.0016, 0.0209),
  (20, 2, '20020', '中砂', NULL, 't', 2, 19.98, 0.0418, 0.0228),
  (35, 2, '20035', '水', NULL, 't', 2, 202.54, 0.0065, 0.0039);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (46, 13, 6, 1, 19.6067, 1),
  (47, 13, 20, 2, 9.297, 1),
  (48, 13, 35, 2, 7.2807, 1),
  (49, 13, 13, 5, 5.5772, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
