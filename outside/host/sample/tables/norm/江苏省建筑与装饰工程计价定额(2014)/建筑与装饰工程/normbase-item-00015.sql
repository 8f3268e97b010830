-- host: model Item.ItemModel.15
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (15, 5, '01-04-15', '砌筑工程 挖土', 'm3', '10m3', 5786.09),
  (16, 6, '01-05-16', '混凝土及钢筋混凝土工程 砌筑', 'm3', '10m3', 8621.27),
  (17, 6, '01-05-17', '混凝土及钢筋混凝土工程 挖土', 'm3', '10m3', 5186.29);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (11, 2, '20011', '汽油', NULL, 't', 2, 323.06, 0.0221, 0.0019),
  (20, 2, '20020', '汽油', NULL, 't', 2, 465.78, 0.028, 0.0128),
  (21, 1, '10021', '普工', NULL, '工日', 1, 132.79, 0.0062, 0.0219),
  (24, 4, '40024', '钢筋 HRB400', NULL, 't', 4, 3319.88, 0.0071, 0.0279),
  (25, 2, '20025', '铁钉', NULL, 't', 2, 572.18, 0.0181, 0.0247),
  (32, 1, '10032', '综合工日', NULL, '工日', 1, 129.04, 0.0438, 0.0264),
  (33, 1, '10033', '综合工日', NULL, '工日', 1, 129.71, 0.0077, 0.0061),
  (36, 4, '40036', '钢筋 HPB300', NULL, 't', 4, 4953.27, 0.0326, 0.0094),
  (37, 3, '30037', '自卸汽车 8t', NULL, '台班', 3, 400.67, 0.0247, 0.0149),
  (38, 1, '10038', '技工', NULL, '工日', 1, 170.98, 0.0411, 0.0166);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (59, 15, 38, 1, 19.0026, 1),
  (60, 15, 21, 1, 12.2806, 1),
  (61, 15, 33, 1, 12.1386, 1),
  (62, 15, 24, 4, 8.5705, 1),
  (63, 15, 11, 2, 18.0743, 1),
  (64, 16, 32, 1, 17.5583, 1),
  (65, 16, 25, 2, 2.6293, 1),
  (66, 16, 33, 1, 15.7781, 1),
  (67, 16, 37, 3, 8.5937, 1),
  (68, 16, 36, 4, 9.5326, 1),
  (69, 17, 38, 1, 12.6636, 1),
  (70, 17, 20, 2, 13.6188, 1),
  (71, 17, 21, 1, 9.6332, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
CREATE TABLE CompositeNormItemDetail(CompositeNormItemDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, MasterNormItemID INTEGER, Usage REAL);
INSERT INTO CompositeNormItemDetail VALUES
  (5, 16, 15, 1.461),
  (6, 17, 15, 0.579);
