-- host: model Item.ItemModel.1
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (1, 2, '01-01-1', '土石方工程 调试', 'm3', '10m3', 5938.34),
  (2, 2, '01-01-2', '土石方工程 运土', 'm3', '10m3', 2146.95),
  (3, 2, '01-01-3', '土石方工程 挖土', 'm3', '10m3', 5366.48);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (2, 2, 'CLFBC', '材料费调整', NULL, '元', 2, 1.0, 0.0, 0.0),
  (5, 1, '10005', '高级技工', NULL, '工日', 1, 81.68, 0.0402, 0.0056),
  (6, 1, '10006', '高级技工', NULL, '工日', 1, 116.39, 0.0139, 0.0145),
  (7, 2, '20007', '标准砖', NULL, 't', 2, 219.19, 0.0433, 0.0042),
  (10, 3, '30010', '灰浆搅拌机 200L', NULL, '台班', 3, 1421.99, 0.0409, 0.0188),
  (11, 4, '40011', '型钢', NULL, 't', 4, 4305.16, 0.0262, 0.0117),
  (14, 5, '50014', '离心水泵', NULL, '台', 5, 15827.56, 0.0319, 0.002),
  (15, 3, '30015', '塔式起重机 6t', NULL, '台班', 3, 1378.87, 0.0001, 0.0155),
  (18, 1, '10018', '普工', NULL, '工日', 1, 133.54, 0.0277, 0.0183),
  (19, 2, '20019', '中砂', NULL, 't', 2, 578.16, 0.0158, 0.0107),
  (27, 2, '20027', '钢模板', NULL, 't', 2, 389.77, 0.0282, 0.0107),
  (28, 2, '20028', '中砂', NULL, 't', 2, 69.38, 0.0309, 0.0016),
  (30, 3, '30030', '交流弧焊机 32kVA', NULL, '台班', 3, 782.8, 0.0245, 0.0166),
  (33, 2, '20033', '电', NULL, 't', 2, 537.38, 0.0228, 0.0045),
  (46, 1, '10046', '普工-46', NULL, '工日', 1, 104.75, 0.0289, 0.0067),
  (47, 3, '30047', '自卸汽车 8t-47', NULL, '台班', 3, 196.33, 0.0345, 0.0039);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (1, 1, 6, 1, 12.5752, 1),
  (2, 1, 19, 2, 10.5968, 1),
  (3, 1, 10, 3, 8.3391, 1),
  (4, 1, 18, 1, 7.7911, 1),
  (5, 1, 33, 2, 6.0813, 1),
  (6, 2, 5, 1, 8.3332, 1),
  (7, 2, 7, 2, 19.9379, 1),
  (8, 2, 15, 3, 11.85, 1),
  (9, 2, 11, 4, 14.3512, 1),
  (10, 3, 46, 1, 1.3921, 1),
  (11, 3, 47, 3, 12.8403, 1),
  (12, 3, 27, 2, 17.9859, 1),
  (13, 3, 28, 2, 9.3633, 1),
  (14, 3, 14, 5, 5.1292, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
INSERT INTO MixResLMMDetail VALUES
  (1, 7, 2, 1.6758),
  (2, 7, 15, 0.2955),
  (3, 7, 30, 1.4422);
CREATE TABLE CompositeNormItemDetail(CompositeNormItemDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, MasterNormItemID INTEGER, Usage REAL);
INSERT INTO CompositeNormItemDetail VALUES
  (1, 2, 1, 1.324),
  (2, 3, 1, 2.404);
