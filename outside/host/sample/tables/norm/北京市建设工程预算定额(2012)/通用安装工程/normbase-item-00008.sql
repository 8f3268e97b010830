-- host: model Item.ItemModel.8
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (8, 4, '01-03-8', '土石方工程 运土', 'm3', '10m3', 5168.23),
  (9, 4, '01-03-9', '土石方工程 安装', 'm3', '10m3', 2290.01),
  (10, 5, '01-04-10', '砌筑工程 浇捣', 'm3', '10m3', 2720.38);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (1, 1, 'RGFBC', '人工费调整', NULL, '元', 1, 1.0, 0.0, 0.0),
  (3, 3, 'JXFBC', '机械费调整', NULL, '元', 3, 1.0, 0.0, 0.0),
  (10, 2, '20010', '标准砖', NULL, 't', 2, 594.54, 0.0083, 0.0253),
  (11, 2, '20011', '木模板', NULL, 't', 2, 410.23, 0.0173, 0.0284),
  (21, 2, '20021', '中砂', NULL, 't', 2, 426.37, 0.0492, 0.0277),
  (22, 1, '10022', '高级技工', NULL, '工日', 1, 172.75, 0.0403, 0.0191),
  (23, 1, '10023', '普工', NULL, '工日', 1, 140.45, 0.026, 0.0022),
  (24, 2, '20024', '油漆', NULL, 't', 2, 4.33, 0.0491, 0.022),
  (29, 4, '40029', '铸铁管', NULL, 't', 4, 4417.17, 0.0317, 0.0209);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (29, 8, 22, 1, 5.3397, 1),
  (30, 8, 1, 1, 18.6993, 1),
  (31, 8, 21, 2, 12.6723, 1),
  (32, 8, 3, 3, 19.8861, 1),
  (33, 8, 10, 2, 17.271, 1),
  (34, 9, 22, 1, 18.796, 1),
  (35, 9, 10, 2, 17.0725, 1),
  (36, 9, 23, 1, 7.6918, 1),
  (37, 9, 24, 2, 4.5211, 1),
  (38, 10, 23, 1, 7.5538, 1),
  (39, 10, 29, 4, 10.5558, 1),
  (40, 10, 11, 2, 16.4765, 1),
  (41, 10, 10, 2, 15.6036, 1),
  (42, 10, 1, 1, 3.6129, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
CREATE TABLE CompositeNormItemDetail(CompositeNormItemDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, MasterNormItemID INTEGER, Usage REAL);
INSERT INTO CompositeNormItemDetail VALUES
  (3, 9, 8, 0.254),
  (4, 10, 8, 1.158);
