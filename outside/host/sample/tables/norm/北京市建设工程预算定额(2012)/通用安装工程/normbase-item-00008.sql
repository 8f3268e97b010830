-- host: model Item.ItemModel.8
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (8, 4, '01-03-8', '给排水、采暖、燃气工程 浇捣', 'm3', '10m3', 1736.89),
  (9, 4, '01-03-9', '给排水、采暖、燃气工程 运土', 'm3', '10m3', 5168.23),
  (10, 5, '01-04-10', '通风空调工程 安装', 'm3', '10m3', 2290.01);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (1, 1, 'RGFBC', '人工费调整', NULL, '元', 1, 1.0, 0.0, 0.0),
  (3, 3, 'JXFBC', '机械费调整', NULL, '元', 3, 1.0, 0.0, 0.0),
  (5, 1, '10005', '技工', NULL, '工日', 1, 170.84, 0.0301, 0.0275),
  (11, 4, '40011', '钢筋 HRB400', NULL, 't', 4, 4792.83, 0.0083, 0.0253),
  (22, 2, '20022', '镀锌铁丝', NULL, 't', 2, 148.02, 0.0219, 0.0015),
  (23, 2, '20023', '钢模板', NULL, 't', 2, 464.04, 0.0029, 0.0124),
  (24, 2, '20024', '电焊条', NULL, 't', 2, 572.67, 0.0018, 0.0261),
  (29, 4, '40029', '钢筋 HPB300', NULL, 't', 4, 4425.4, 0.0301, 0.0298),
  (33, 4, '40033', '钢筋 HPB300', NULL, 't', 4, 3448.04, 0.0017, 0.0268);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (33, 8, 5, 1, 9.6198, 1),
  (34, 8, 33, 4, 1.1922, 1),
  (35, 8, 29, 4, 7.17, 1),
  (36, 9, 5, 1, 5.3397, 1),
  (37, 9, 1, 1, 18.6993, 1),
  (38, 9, 22, 2, 12.6723, 1),
  (39, 9, 3, 3, 19.8861, 1),
  (40, 9, 11, 4, 17.271, 1),
  (41, 10, 5, 1, 18.796, 1),
  (42, 10, 11, 4, 17.0725, 1),
  (43, 10, 23, 2, 7.6918, 1),
  (44, 10, 24, 2, 4.5211, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
CREATE TABLE CompositeNormItemDetail(CompositeNormItemDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, MasterNormItemID INTEGER, Usage REAL);
INSERT INTO CompositeNormItemDetail VALUES
  (3, 9, 8, 0.609),
  (4, 10, 8, 0.472);
