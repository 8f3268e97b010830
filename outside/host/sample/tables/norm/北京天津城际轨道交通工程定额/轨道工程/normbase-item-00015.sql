-- host: model Item.ItemModel.15
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (15, 4, '01-03-15', '通信信号工程 安装', 'm3', '10m3', 4768.57),
  (16, 5, '01-04-16', '供电工程 运土', 'm3', '10m3', 7062.51),
  (17, 5, '01-04-17', '供电工程 挖土', 'm3', '10m3', 4228.23);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (1, 1, 'RGFBC', '人工费调整', NULL, '元', 1, 1.0, 0.0, 0.0),
  (3, 3, 'JXFBC', '机械费调整', NULL, '元', 3, 1.0, 0.0, 0.0),
  (6, 1, '10006', '技工', NULL, '工日', 1, 155.12, 0.0215, 0.0116),
  (10, 3, '30010', '木工圆锯机', NULL, '台班', 3, 946.57, 0.0466, 0.021),
  (18, 1, '10018', '高级技工', NULL, '工日', 1, 164.91, 0.0181, 0.0057),
  (27, 1, '10027', '普工', NULL, '工日', 1, 100.85, 0.0209, 0.0097),
  (29, 2, '20029', '油漆', NULL, 't', 2, 376.5, 0.0038, 0.0144),
  (30, 3, '30030', '交流弧焊机 32kVA', NULL, '台班', 3, 1335.93, 0.0213, 0.0031),
  (42, 2, '20042', '电焊条-42', NULL, 't', 2, 42.94, 0.0423, 0.0233);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (53, 15, 6, 1, 5.2219, 1),
  (54, 15, 10, 3, 12.2134, 1),
  (55, 15, 42, 2, 9.0311, 1),
  (56, 15, 3, 3, 12.4615, 1),
  (57, 16, 27, 1, 2.4319, 1),
  (58, 16, 30, 3, 13.4636, 1),
  (59, 16, 29, 2, 12.3099, 1),
  (60, 17, 18, 1, 11.2211, 1),
  (61, 17, 1, 1, 6.8295, 1),
  (62, 17, 10, 3, 10.007, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
CREATE TABLE CompositeNormItemDetail(CompositeNormItemDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, MasterNormItemID INTEGER, Usage REAL);
INSERT INTO CompositeNormItemDetail VALUES
  (5, 16, 15, 2.811),
  (6, 17, 15, 1.142);
