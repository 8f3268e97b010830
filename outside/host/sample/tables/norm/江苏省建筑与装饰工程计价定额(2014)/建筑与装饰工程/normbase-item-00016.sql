-- host: model Item.ItemModel.16
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (16, 6, '01-05-16', '混凝土及钢筋混凝土工程 砌筑', 'm3', '10m3', 8621.27);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (25, 2, '20025', '铁钉', NULL, 't', 2, 572.18, 0.0181, 0.0247),
  (32, 1, '10032', '综合工日', NULL, '工日', 1, 129.04, 0.0438, 0.0264),
  (33, 1, '10033', '综合工日', NULL, '工日', 1, 129.71, 0.0077, 0.0061),
  (36, 4, '40036', '钢筋 HPB300', NULL, 't', 4, 4953.27, 0.0326, 0.0094),
  (37, 3, '30037', '自卸汽车 8t', NULL, '台班', 3, 400.67, 0.0247, 0.0149);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (64, 16, 32, 1, 17.5583, 1),
  (65, 16, 25, 2, 2.6293, 1),
  (66, 16, 33, 1, 15.7781, 1),
  (67, 16, 37, 3, 8.5937, 1),
  (68, 16, 36, 4, 9.5326, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
