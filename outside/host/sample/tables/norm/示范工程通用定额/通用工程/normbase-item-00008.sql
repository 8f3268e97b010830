-- host: model Item.ItemModel.8
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (8, 3, '01-02-8', '砌筑工程 养护', 'm3', '10m3', 7343.68),
  (9, 3, '01-02-9', '砌筑工程 砌筑', 'm3', '10m3', 8518.07),
  (10, 4, '01-03-10', '混凝土工程 浇捣', 'm3', '10m3', 939.97);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (6, 1, '10006', '高级技工', NULL, '工日', 1, 116.39, 0.0139, 0.0145),
  (17, 1, '10017', '技工', NULL, '工日', 1, 145.93, 0.0061, 0.0292),
  (18, 1, '10018', '普工', NULL, '工日', 1, 133.54, 0.0277, 0.0183),
  (35, 1, '10035', '综合工日', NULL, '工日', 1, 175.73, 0.0017, 0.0285),
  (39, 1, '10039', '高级技工', NULL, '工日', 1, 158.71, 0.0032, 0.0224),
  (41, 4, '40041', '型钢-41', NULL, 't', 4, 4663.57, 0.0112, 0.0021),
  (42, 5, '50042', '变压器-42', NULL, '台', 5, 11584.36, 0.0006, 0.0002),
  (43, 2, '20043', '混凝土 C30-43', NULL, 't', 2, 342.1, 0.0242, 0.0225),
  (44, 1, '10044', '普工-44', NULL, '工日', 1, 144.76, 0.0278, 0.0125),
  (45, 3, '30045', '自卸汽车 8t-45', NULL, '台班', 3, 1219.14, 0.0272, 0.0033);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (33, 8, 18, 1, 14.1781, 1),
  (34, 8, 39, 1, 8.8126, 1),
  (35, 8, 35, 1, 18.897, 1),
  (36, 9, 44, 1, 13.1924, 1),
  (37, 9, 43, 2, 12.8324, 1),
  (38, 9, 41, 4, 7.8104, 1),
  (39, 9, 6, 1, 15.9818, 1),
  (40, 10, 17, 1, 2.4101, 1),
  (41, 10, 45, 3, 7.3742, 1),
  (42, 10, 42, 5, 14.4374, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
CREATE TABLE CompositeNormItemDetail(CompositeNormItemDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, MasterNormItemID INTEGER, Usage REAL);
INSERT INTO CompositeNormItemDetail VALUES
  (3, 9, 8, 1.028),
  (4, 10, 8, 2.296);
