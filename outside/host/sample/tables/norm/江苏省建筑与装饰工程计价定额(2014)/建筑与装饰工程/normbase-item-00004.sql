-- host: model Item.ItemModel.4
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (4, 2, '01-01-4', '桥涵工程 清理', 'm3', '10m3', 673.36);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (5, 3, 'JXFBC', '机械费调整(二)', NULL, '元', 3, 1.0, 0.0, 0.0),
  (33, 1, '10033', '综合工日', NULL, '工日', 1, 129.71, 0.0077, 0.0061),
  (36, 4, '40036', '钢筋 HPB300', NULL, 't', 4, 4953.27, 0.0326, 0.0094),
  (38, 1, '10038', '技工', NULL, '工日', 1, 170.98, 0.0411, 0.0166);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (14, 4, 33, 1, 15.4869, 1),
  (15, 4, 38, 1, 1.1823, 1),
  (16, 4, 36, 4, 11.3862, 1),
  (17, 4, 5, 3, 19.4426, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
