-- host: model Item.ItemModel.2
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (2, 2, '01-01-2', '土石方工程 砌筑', 'm3', '10m3', 1519.34);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (1, 1, 'RGFBC', '人工费调整', NULL, '元', 1, 1.0, 0.0, 0.0),
  (5, 1, '10005', '技工', NULL, '工日', 1, 141.98, 0.0478, 0.0127),
  (7, 2, '20007', '混凝土 C20', NULL, 't', 2, 92.41, 0.0478, 0.0019),
  (8, 2, '20008', '钢模板', NULL, 't', 2, 162.71, 0.0118, 0.0184),
  (27, 3, '30027', '混凝土搅拌机 500L', NULL, '台班', 3, 1268.37, 0.0004, 0.0256),
  (38, 5, '50038', '配电箱', NULL, '台', 5, 16796.66, 0.0389, 0.0064);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (4, 2, 5, 1, 3.6944, 1),
  (5, 2, 38, 5, 16.2352, 1),
  (6, 2, 8, 2, 4.5027, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
INSERT INTO MixResLMMDetail VALUES
  (4, 8, 1, 0.0839),
  (5, 8, 7, 1.4133),
  (6, 8, 27, 0.9462);
