-- host: model Item.ItemModel.5
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (5, 2, '01-01-5', '土石方工程 回填', 'm3', '10m3', 6665.76);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (3, 3, 'JXFBC', '机械费调整', NULL, '元', 3, 1.0, 0.0, 0.0),
  (5, 1, '10005', '技工', NULL, '工日', 1, 141.98, 0.0478, 0.0127),
  (7, 2, '20007', '混凝土 C20', NULL, 't', 2, 92.41, 0.0478, 0.0019),
  (14, 5, '50014', '变压器', NULL, '台', 5, 11585.73, 0.0256, 0.0072),
  (18, 2, '20018', '水', NULL, 't', 2, 92.75, 0.0103, 0.0272),
  (29, 2, '20029', '油漆', NULL, 't', 2, 165.41, 0.0424, 0.0051),
  (30, 3, '30030', '混凝土搅拌机 500L', NULL, '台班', 3, 1082.28, 0.03, 0.0014),
  (46, 2, '20046', '中砂-46', NULL, 't', 2, 270.27, 0.042, 0.0206);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (15, 5, 5, 1, 13.8438, 1),
  (16, 5, 18, 2, 18.3482, 1),
  (17, 5, 46, 2, 14.8976, 1),
  (18, 5, 7, 2, 19.428, 1),
  (19, 5, 29, 2, 12.1742, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
INSERT INTO MixResLMMDetail VALUES
  (1, 7, 14, 1.6113),
  (2, 7, 30, 1.0178),
  (3, 7, 3, 1.6906);
