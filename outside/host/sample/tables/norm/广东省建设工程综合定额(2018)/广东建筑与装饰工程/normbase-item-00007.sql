-- host: model Item.ItemModel.7
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (7, 3, '01-02-7', '砌筑工程 养护', 'm3', '10m3', 7349.42);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (12, 4, '40012', '铸铁管', NULL, 't', 4, 3040.01, 0.031, 0.0114),
  (23, 2, '20023', '铁钉', NULL, 't', 2, 592.18, 0.0389, 0.0089),
  (33, 3, '30033', '木工圆锯机', NULL, '台班', 3, 378.39, 0.0093, 0.0201),
  (34, 3, '30034', '塔式起重机 6t', NULL, '台班', 3, 1154.34, 0.0355, 0.007),
  (36, 1, '10036', '技工', NULL, '工日', 1, 119.9, 0.0463, 0.0274);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (26, 7, 36, 1, 0.9532, 1),
  (27, 7, 23, 2, 11.911, 1),
  (28, 7, 12, 4, 7.7042, 1),
  (29, 7, 34, 3, 16.9578, 1),
  (30, 7, 33, 3, 9.2448, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
