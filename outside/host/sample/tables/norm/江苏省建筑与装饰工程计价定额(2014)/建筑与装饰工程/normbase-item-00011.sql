-- host: model Item.ItemModel.11
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (11, 4, '01-03-11', '土石方工程 回填', 'm3', '10m3', 1677.63);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (1, 1, 'RGFBC', '人工费调整', NULL, '元', 1, 1.0, 0.0, 0.0),
  (2, 2, 'CLFBC', '材料费调整', NULL, '元', 2, 1.0, 0.0, 0.0),
  (9, 2, '20009', '混凝土 C30', NULL, 't', 2, 74.8, 0.0036, 0.0187),
  (10, 2, '20010', '水', NULL, 't', 2, 400.71, 0.0457, 0.0299),
  (21, 1, '10021', '普工', NULL, '工日', 1, 132.79, 0.0062, 0.0219),
  (25, 2, '20025', '铁钉', NULL, 't', 2, 572.18, 0.0181, 0.0247),
  (27, 2, '20027', '砂浆 M5', NULL, 't', 2, 172.6, 0.0273, 0.0011),
  (37, 3, '30037', '自卸汽车 8t', NULL, '台班', 3, 400.67, 0.0247, 0.0149);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (41, 11, 21, 1, 0.0355, 1),
  (42, 11, 9, 2, 2.1585, 1),
  (43, 11, 10, 2, 2.9313, 1),
  (44, 11, 27, 2, 15.6737, 1),
  (45, 11, 37, 3, 5.5191, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
INSERT INTO MixResLMMDetail VALUES
  (1, 9, 2, 1.3106),
  (2, 9, 10, 1.6506),
  (3, 9, 27, 0.0891),
  (4, 10, 1, 1.2159),
  (5, 10, 21, 1.0969),
  (6, 10, 25, 0.949);
