-- host: model Item.ItemModel.13
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (13, 5, '01-04-13', '桥涵工程 砌筑', 'm3', '10m3', 8476.74);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (3, 3, 'JXFBC', '机械费调整', NULL, '元', 3, 1.0, 0.0, 0.0),
  (6, 3, '30006', '混凝土搅拌机 500L', NULL, '台班', 3, 456.23, 0.0345, 0.0183),
  (19, 1, '10019', '技工', NULL, '工日', 1, 146.92, 0.037, 0.0022),
  (33, 2, '20033', '沥青', NULL, 't', 2, 576.53, 0.0117, 0.0287);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (50, 13, 19, 1, 16.5581, 1),
  (51, 13, 3, 3, 13.7201, 1),
  (52, 13, 33, 2, 16.0829, 1),
  (53, 13, 6, 3, 4.6595, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
