-- host: model Item.ItemModel.14
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (14, 6, '01-05-14', '混凝土及钢筋混凝土工程 浇捣', 'm3', '10m3', 5819.12);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (2, 2, 'CLFBC', '材料费调整', NULL, '元', 2, 1.0, 0.0, 0.0),
  (34, 2, '20034', '电', NULL, 't', 2, 469.72, 0.0109, 0.0211),
  (35, 1, '10035', '技工', NULL, '工日', 1, 119.9, 0.0463, 0.0274),
  (38, 2, '20038', '电', NULL, 't', 2, 221.79, 0.0137, 0.0219);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (59, 14, 35, 1, 0.6391, 1),
  (60, 14, 34, 2, 19.6882, 1),
  (61, 14, 38, 2, 17.7698, 1),
  (62, 14, 2, 2, 2.7553, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
