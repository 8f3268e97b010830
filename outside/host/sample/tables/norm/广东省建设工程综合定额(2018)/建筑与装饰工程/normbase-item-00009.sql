-- host: model Item.ItemModel.9
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (9, 4, '01-03-9', '土石方工程 养护', 'm3', '10m3', 4102.4);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (8, 3, '30008', '灰浆搅拌机 200L', NULL, '台班', 3, 445.03, 0.0413, 0.0214),
  (18, 1, '10018', '高级技工', NULL, '工日', 1, 112.82, 0.0448, 0.0204),
  (36, 2, '20036', '标准砖', NULL, 't', 2, 599.38, 0.012, 0.0029),
  (37, 2, '20037', '防水卷材', NULL, 't', 2, 360.77, 0.0189, 0.0192);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (36, 9, 18, 1, 10.0982, 1),
  (37, 9, 37, 2, 1.8016, 1),
  (38, 9, 8, 3, 15.2603, 1),
  (39, 9, 36, 2, 4.6129, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
