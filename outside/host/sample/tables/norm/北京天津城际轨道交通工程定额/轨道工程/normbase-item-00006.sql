-- host: model Item.ItemModel.6
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (6, 3, '01-02-6', '轨道工程 砌筑', 'm3', '10m3', 4906.43);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (13, 5, '50013', '风机', NULL, '台', 5, 3755.4, 0.0016, 0.0209),
  (18, 1, '10018', '高级技工', NULL, '工日', 1, 164.91, 0.0181, 0.0057),
  (22, 2, '20022', '混凝土 C20', NULL, 't', 2, 421.79, 0.0017, 0.0125),
  (36, 2, '20036', '水', NULL, 't', 2, 520.0, 0.0094, 0.0249);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (21, 6, 18, 1, 5.636, 1),
  (22, 6, 22, 2, 11.0568, 1),
  (23, 6, 36, 2, 19.8248, 1),
  (24, 6, 13, 5, 4.0283, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
