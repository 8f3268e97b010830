-- host: model Item.ItemModel.13
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (13, 5, '01-04-13', '砌筑工程 回填', 'm3', '10m3', 4686.03);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (15, 2, '20015', '木模板', NULL, 't', 2, 218.38, 0.0436, 0.0283),
  (18, 1, '10018', '高级技工', NULL, '工日', 1, 112.82, 0.0448, 0.0204),
  (33, 3, '30033', '塔式起重机 6t', NULL, '台班', 3, 1154.34, 0.0355, 0.007),
  (34, 2, '20034', '电', NULL, 't', 2, 469.72, 0.0109, 0.0211);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (55, 13, 18, 1, 19.2476, 1),
  (56, 13, 33, 3, 6.0991, 1),
  (57, 13, 34, 2, 17.0753, 1),
  (58, 13, 15, 2, 7.4491, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
