-- host: model Item.ItemModel.5
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (5, 3, '01-02-5', '管道工程 砌筑', 'm3', '10m3', 6529.0);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (6, 3, '30006', '混凝土搅拌机 500L', NULL, '台班', 3, 456.23, 0.0345, 0.0183),
  (19, 1, '10019', '技工', NULL, '工日', 1, 146.92, 0.037, 0.0022),
  (23, 5, '50023', '离心水泵', NULL, '台', 5, 13322.44, 0.046, 0.0233),
  (25, 2, '20025', '柴油', NULL, 't', 2, 236.25, 0.0268, 0.0217);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (15, 5, 19, 1, 15.0229, 1),
  (16, 5, 23, 5, 6.7094, 1),
  (17, 5, 25, 2, 2.6117, 1),
  (18, 5, 6, 3, 11.0225, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
