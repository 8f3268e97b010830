-- host: model Item.ItemModel.2
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (2, 2, '01-01-2', '土石方工程 运土', 'm3', '10m3', 2146.95);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (2, 2, 'CLFBC', '材料费调整', NULL, '元', 2, 1.0, 0.0, 0.0),
  (5, 1, '10005', '高级技工', NULL, '工日', 1, 81.68, 0.0402, 0.0056),
  (7, 2, '20007', '标准砖', NULL, 't', 2, 219.19, 0.0433, 0.0042),
  (11, 4, '40011', '型钢', NULL, 't', 4, 4305.16, 0.0262, 0.0117),
  (15, 3, '30015', '塔式起重机 6t', NULL, '台班', 3, 1378.87, 0.0001, 0.0155),
  (30, 3, '30030', '交流弧焊机 32kVA', NULL, '台班', 3, 782.8, 0.0245, 0.0166);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (6, 2, 5, 1, 8.3332, 1),
  (7, 2, 7, 2, 19.9379, 1),
  (8, 2, 15, 3, 11.85, 1),
  (9, 2, 11, 4, 14.3512, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
INSERT INTO MixResLMMDetail VALUES
  (1, 7, 2, 1.6758),
  (2, 7, 15, 0.2955),
  (3, 7, 30, 1.4422);
