-- host: model Item.ItemModel.20
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (20, 5, '01-04-20', '安装工程 铺设', 'm3', '10m3', 6054.53);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (5, 1, '10005', '技工', NULL, '工日', 1, 141.98, 0.0478, 0.0127),
  (10, 3, '30010', '塔式起重机 6t', NULL, '台班', 3, 277.24, 0.0105, 0.0188),
  (19, 2, '20019', '镀锌铁丝', NULL, 't', 2, 95.85, 0.046, 0.0235),
  (48, 5, '50048', '离心水泵-48', NULL, '台', 5, 525.08, 0.0197, 0.0009);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (73, 20, 5, 1, 6.2817, 1),
  (74, 20, 19, 2, 6.4982, 1),
  (75, 20, 48, 5, 15.0984, 1),
  (76, 20, 10, 3, 8.8815, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
