-- host: model Item.ItemModel.1
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (1, 2, '01-01-1', '土石方工程 养护', 'm3', '10m3', 453.56),
  (2, 2, '01-01-2', '土石方工程 养护', 'm3', '10m3', 8632.49),
  (3, 2, '01-01-3', '土石方工程 砌筑', 'm3', '10m3', 8828.43);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (1, 1, 'RGFBC', '人工费调整', NULL, '元', 1, 1.0, 0.0, 0.0),
  (2, 2, 'CLFBC', '材料费调整', NULL, '元', 2, 1.0, 0.0, 0.0),
  (5, 3, 'JXFBC', '机械费调整(二)', NULL, '元', 3, 1.0, 0.0, 0.0),
  (6, 1, '10006', '综合工日', NULL, '工日', 1, 167.19, 0.0403, 0.0005),
  (7, 1, '10007', '技工', NULL, '工日', 1, 90.49, 0.003, 0.0061),
  (8, 2, '20008', '电焊条', NULL, 't', 2, 193.73, 0.0233, 0.0161),
  (9, 2, '20009', '电焊条', NULL, 't', 2, 517.12, 0.0062, 0.0049),
  (10, 3, '30010', '交流弧焊机 32kVA', NULL, '台班', 3, 991.21, 0.0047, 0.0217),
  (16, 2, '20016', '混凝土 C20', NULL, 't', 2, 533.91, 0.0084, 0.0022),
  (21, 2, '20021', '汽油', NULL, 't', 2, 465.78, 0.028, 0.0128),
  (22, 1, '10022', '普工', NULL, '工日', 1, 132.79, 0.0062, 0.0219),
  (24, 4, '40024', '钢筋 HPB300', NULL, 't', 4, 3943.57, 0.0358, 0.015),
  (25, 4, '40025', '钢筋 HRB400', NULL, 't', 4, 3319.88, 0.0071, 0.0279),
  (27, 2, '20027', '中砂', NULL, 't', 2, 198.94, 0.0339, 0.0139),
  (28, 2, '20028', '砂浆 M5', NULL, 't', 2, 172.6, 0.0273, 0.0011),
  (33, 1, '10033', '综合工日', NULL, '工日', 1, 129.04, 0.0438, 0.0264),
  (38, 3, '30038', '自卸汽车 8t', NULL, '台班', 3, 400.67, 0.0247, 0.0149);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (1, 1, 6, 1, 12.1203, 1),
  (2, 1, 21, 2, 10.9246, 1),
  (3, 1, 25, 4, 9.4377, 1),
  (4, 1, 38, 3, 9.7421, 1),
  (5, 1, 9, 2, 15.9161, 1),
  (6, 2, 22, 1, 2.7607, 1),
  (7, 2, 10, 3, 15.5318, 1),
  (8, 2, 8, 2, 6.5454, 1),
  (9, 3, 33, 1, 6.8924, 1),
  (10, 3, 5, 3, 3.1665, 1),
  (11, 3, 25, 4, 1.6072, 1),
  (12, 3, 24, 4, 13.7994, 1),
  (13, 3, 28, 2, 17.4276, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
INSERT INTO MixResLMMDetail VALUES
  (1, 8, 21, 1.6432),
  (2, 8, 27, 1.1537),
  (3, 8, 16, 0.574),
  (4, 9, 1, 0.7976),
  (5, 9, 7, 0.2579),
  (6, 9, 2, 1.3106);
CREATE TABLE CompositeNormItemDetail(CompositeNormItemDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, MasterNormItemID INTEGER, Usage REAL);
INSERT INTO CompositeNormItemDetail VALUES
  (1, 2, 1, 1.971),
  (2, 3, 1, 0.608);
