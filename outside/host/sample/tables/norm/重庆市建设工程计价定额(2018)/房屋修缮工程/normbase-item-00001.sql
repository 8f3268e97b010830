-- host: model Item.ItemModel.1
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (1, 2, '01-01-1', '土石方工程 铺设', 'm3', '10m3', 2272.71),
  (2, 2, '01-01-2', '土石方工程 砌筑', 'm3', '10m3', 1519.34),
  (3, 2, '01-01-3', '土石方工程 清理', 'm3', '10m3', 6091.68);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (1, 1, 'RGFBC', '人工费调整', NULL, '元', 1, 1.0, 0.0, 0.0),
  (3, 3, 'JXFBC', '机械费调整', NULL, '元', 3, 1.0, 0.0, 0.0),
  (5, 1, '10005', '技工', NULL, '工日', 1, 141.98, 0.0478, 0.0127),
  (7, 2, '20007', '混凝土 C20', NULL, 't', 2, 92.41, 0.0478, 0.0019),
  (8, 2, '20008', '钢模板', NULL, 't', 2, 162.71, 0.0118, 0.0184),
  (14, 5, '50014', '变压器', NULL, '台', 5, 11585.73, 0.0256, 0.0072),
  (25, 2, '20025', '标准砖', NULL, 't', 2, 226.45, 0.0077, 0.0094),
  (26, 2, '20026', '汽油', NULL, 't', 2, 259.21, 0.0204, 0.0242),
  (27, 3, '30027', '混凝土搅拌机 500L', NULL, '台班', 3, 1268.37, 0.0004, 0.0256),
  (30, 3, '30030', '混凝土搅拌机 500L', NULL, '台班', 3, 1082.28, 0.03, 0.0014),
  (31, 1, '10031', '技工', NULL, '工日', 1, 153.36, 0.0379, 0.0214),
  (37, 2, '20037', '沥青', NULL, 't', 2, 135.4, 0.0217, 0.0038),
  (38, 5, '50038', '配电箱', NULL, '台', 5, 16796.66, 0.0389, 0.0064),
  (44, 2, '20044', '柴油-44', NULL, 't', 2, 571.91, 0.0252, 0.0145);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (1, 1, 5, 1, 10.2768, 1),
  (2, 1, 26, 2, 6.8544, 1),
  (3, 1, 25, 2, 10.2521, 1),
  (4, 2, 5, 1, 3.6944, 1),
  (5, 2, 38, 5, 16.2352, 1),
  (6, 2, 8, 2, 4.5027, 1),
  (7, 3, 31, 1, 8.0381, 1),
  (8, 3, 37, 2, 1.9668, 1),
  (9, 3, 7, 2, 18.4562, 1),
  (10, 3, 44, 2, 15.6944, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
INSERT INTO MixResLMMDetail VALUES
  (1, 7, 14, 1.6113),
  (2, 7, 30, 1.0178),
  (3, 7, 3, 1.6906),
  (4, 8, 1, 0.0839),
  (5, 8, 7, 1.4133),
  (6, 8, 27, 0.9462);
CREATE TABLE CompositeNormItemDetail(CompositeNormItemDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, MasterNormItemID INTEGER, Usage REAL);
INSERT INTO CompositeNormItemDetail VALUES
  (1, 2, 1, 1.353),
  (2, 3, 1, 1.32);
