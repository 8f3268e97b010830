-- host: model Item.ItemModel.3
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (3, 2, '01-01-3', '土石方工程 砌筑', 'm3', '10m3', 8828.43);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (5, 3, 'JXFBC', '机械费调整(二)', NULL, '元', 3, 1.0, 0.0, 0.0),
  (24, 4, '40024', '钢筋 HPB300', NULL, 't', 4, 3943.57, 0.0358, 0.015),
  (25, 4, '40025', '钢筋 HRB400', NULL, 't', 4, 3319.88, 0.0071, 0.0279),
  (28, 2, '20028', '砂浆 M5', NULL, 't', 2, 172.6, 0.0273, 0.0011),
  (33, 1, '10033', '综合工日', NULL, '工日', 1, 129.04, 0.0438, 0.0264);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (9, 3, 33, 1, 6.8924, 1),
  (10, 3, 5, 3, 3.1665, 1),
  (11, 3, 25, 4, 1.6072, 1),
  (12, 3, 24, 4, 13.7994, 1),
  (13, 3, 28, 2, 17.4276, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
