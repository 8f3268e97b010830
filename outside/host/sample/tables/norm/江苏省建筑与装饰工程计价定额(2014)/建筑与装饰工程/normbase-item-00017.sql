-- host: model Item.ItemModel.17
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (17, 6, '01-05-17', '楼地面装饰工程 养护', 'm3', '10m3', 1607.8);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (7, 1, '10007', '技工', NULL, '工日', 1, 90.49, 0.003, 0.0061),
  (16, 2, '20016', '混凝土 C20', NULL, 't', 2, 533.91, 0.0084, 0.0022),
  (29, 2, '20029', '混凝土 C30', NULL, 't', 2, 54.3, 0.041, 0.0049),
  (40, 2, '20040', '中砂', NULL, 't', 2, 135.85, 0.0147, 0.0059),
  (41, 4, '40041', '钢筋 HPB300-41', NULL, 't', 4, 3428.93, 0.0249, 0.018);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (63, 17, 7, 1, 19.149, 1),
  (64, 17, 41, 4, 9.0984, 1),
  (65, 17, 40, 2, 17.7629, 1),
  (66, 17, 29, 2, 14.6238, 1),
  (67, 17, 16, 2, 7.6374, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
