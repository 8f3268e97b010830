-- host: model Item.ItemModel.1
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (1, 2, '01-01-1', '桥涵工程 调试', 'm3', '10m3', 5139.94),
  (2, 2, '01-01-2', '桥涵工程 铺设', 'm3', '10m3', 1924.13),
  (3, 2, '01-01-3', '桥涵工程 砌筑', 'm3', '10m3', 4420.5);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (1, 1, 'RGFBC', '人工费调整', NULL, '元', 1, 1.0, 0.0, 0.0),
  (3, 3, 'JXFBC', '机械费调整', NULL, '元', 3, 1.0, 0.0, 0.0),
  (5, 3, 'JXFBC', '机械费调整(二)', NULL, '元', 3, 1.0, 0.0, 0.0),
  (19, 5, '50019', '变压器', NULL, '台', 5, 18337.5, 0.0221, 0.0022),
  (22, 1, '10022', '普工', NULL, '工日', 1, 81.21, 0.0184, 0.0244),
  (24, 4, '40024', '钢筋 HRB400', NULL, 't', 4, 3319.88, 0.0071, 0.0279),
  (25, 2, '20025', '铁钉', NULL, 't', 2, 572.18, 0.0181, 0.0247),
  (28, 2, '20028', '混凝土 C30', NULL, 't', 2, 54.3, 0.041, 0.0049),
  (31, 3, '30031', '混凝土搅拌机 500L', NULL, '台班', 3, 1295.24, 0.0321, 0.004),
  (33, 1, '10033', '综合工日', NULL, '工日', 1, 129.71, 0.0077, 0.0061),
  (37, 3, '30037', '自卸汽车 8t', NULL, '台班', 3, 400.67, 0.0247, 0.0149);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (1, 1, 22, 1, 2.8212, 1),
  (2, 1, 31, 3, 2.48, 1),
  (3, 1, 19, 5, 0.472, 1),
  (4, 1, 3, 3, 18.3158, 1),
  (5, 2, 33, 1, 6.8924, 1),
  (6, 2, 5, 3, 3.1665, 1),
  (7, 2, 25, 2, 1.6072, 1),
  (8, 2, 24, 4, 13.7994, 1),
  (9, 2, 28, 2, 17.4276, 1),
  (10, 3, 22, 1, 15.4593, 1),
  (11, 3, 37, 3, 15.4551, 1),
  (12, 3, 3, 3, 6.0513, 1),
  (13, 3, 1, 1, 14.475, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
CREATE TABLE CompositeNormItemDetail(CompositeNormItemDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, MasterNormItemID INTEGER, Usage REAL);
INSERT INTO CompositeNormItemDetail VALUES
  (1, 2, 1, 0.921),
  (2, 3, 1, 0.507);
