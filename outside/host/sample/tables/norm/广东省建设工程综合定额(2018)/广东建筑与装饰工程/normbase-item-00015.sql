-- host: model Item.ItemModel.15
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (15, 6, '01-05-15', '楼地面装饰工程 浇捣', 'm3', '10m3', 5819.12);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (2, 2, 'CLFBC', '材料费调整', NULL, '元', 2, 1.0, 0.0, 0.0),
  (32, 1, '10032', '普工', NULL, '工日', 1, 115.03, 0.0352, 0.0175),
  (35, 2, '20035', '电', NULL, 't', 2, 469.72, 0.0109, 0.0211),
  (38, 2, '20038', '防水卷材', NULL, 't', 2, 360.77, 0.0189, 0.0192);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (64, 15, 32, 1, 0.6391, 1),
  (65, 15, 35, 2, 19.6882, 1),
  (66, 15, 38, 2, 17.7698, 1),
  (67, 15, 2, 2, 2.7553, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
