-- host: model Item.ItemModel.15
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (15, 5, '01-04-15', '屋面及防水工程 回填', 'm3', '10m3', 5069.93),
  (16, 6, '01-05-16', '楼地面装饰工程 浇捣', 'm3', '10m3', 8233.47),
  (17, 6, '01-05-17', '楼地面装饰工程 养护', 'm3', '10m3', 1607.8);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (6, 1, '10006', '综合工日', NULL, '工日', 1, 167.19, 0.0403, 0.0005),
  (7, 1, '10007', '技工', NULL, '工日', 1, 90.49, 0.003, 0.0061),
  (11, 3, '30011', '木工圆锯机', NULL, '台班', 3, 1004.16, 0.009, 0.0157),
  (16, 2, '20016', '混凝土 C20', NULL, 't', 2, 533.91, 0.0084, 0.0022),
  (29, 2, '20029', '混凝土 C30', NULL, 't', 2, 54.3, 0.041, 0.0049),
  (34, 1, '10034', '综合工日', NULL, '工日', 1, 129.71, 0.0077, 0.0061),
  (35, 2, '20035', '水泥 42.5', NULL, 't', 2, 216.23, 0.0042, 0.0036),
  (39, 1, '10039', '技工', NULL, '工日', 1, 170.98, 0.0411, 0.0166),
  (40, 2, '20040', '中砂', NULL, 't', 2, 135.85, 0.0147, 0.0059),
  (41, 4, '40041', '钢筋 HPB300-41', NULL, 't', 4, 3428.93, 0.0249, 0.018),
  (42, 4, '40042', '铸铁管-42', NULL, 't', 4, 3125.4, 0.0154, 0.0218);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (56, 15, 6, 1, 6.3539, 1),
  (57, 15, 11, 3, 6.7814, 1),
  (58, 15, 39, 1, 11.899, 1),
  (59, 15, 35, 2, 2.0356, 1),
  (60, 16, 6, 1, 15.9564, 1),
  (61, 16, 42, 4, 12.7388, 1),
  (62, 16, 34, 1, 6.39, 1),
  (63, 17, 7, 1, 19.149, 1),
  (64, 17, 41, 4, 9.0984, 1),
  (65, 17, 40, 2, 17.7629, 1),
  (66, 17, 29, 2, 14.6238, 1),
  (67, 17, 16, 2, 7.6374, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
CREATE TABLE CompositeNormItemDetail(CompositeNormItemDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, MasterNormItemID INTEGER, Usage REAL);
INSERT INTO CompositeNormItemDetail VALUES
  (5, 16, 15, 0.513),
  (6, 17, 15, 2.187);
