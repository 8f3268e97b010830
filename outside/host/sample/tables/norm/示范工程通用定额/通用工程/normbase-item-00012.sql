-- host: model Item.ItemModel.12
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (12, 4, '01-03-12', '混凝土工程 调试', 'm3', '10m3', 2247.28);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (2, 2, 'CLFBC', '材料费调整', NULL, '元', 2, 1.0, 0.0, 0.0),
  (7, 2, '20007', '标准砖', NULL, 't', 2, 219.19, 0.0433, 0.0042),
  (11, 4, '40011', '型钢', NULL, 't', 4, 4305.16, 0.0262, 0.0117),
  (15, 3, '30015', '塔式起重机 6t', NULL, '台班', 3, 1378.87, 0.0001, 0.0155),
  (18, 1, '10018', '普工', NULL, '工日', 1, 133.54, 0.0277, 0.0183),
  (30, 3, '30030', '交流弧焊机 32kVA', NULL, '台班', 3, 782.8, 0.0245, 0.0166),
  (45, 3, '30045', '自卸汽车 8t-45', NULL, '台班', 3, 1219.14, 0.0272, 0.0033),
  (46, 1, '10046', '普工-46', NULL, '工日', 1, 104.75, 0.0289, 0.0067);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (46, 12, 46, 1, 6.8516, 1),
  (47, 12, 11, 4, 17.9838, 1),
  (48, 12, 45, 3, 18.1455, 1),
  (49, 12, 7, 2, 18.219, 1),
  (50, 12, 18, 1, 19.261, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
INSERT INTO MixResLMMDetail VALUES
  (1, 7, 2, 1.6758),
  (2, 7, 15, 0.2955),
  (3, 7, 30, 1.4422);
