-- host: model Item.ItemModel.22
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (22, 6, '01-05-22', '拆除工程 砌筑', 'm3', '10m3', 6495.7),
  (23, 6, '01-05-23', '拆除工程 清理', 'm3', '10m3', 7790.61),
  (24, 6, '01-05-24', '拆除工程 回填', 'm3', '10m3', 2965.36);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (1, 1, 'RGFBC', '人工费调整', NULL, '元', 1, 1.0, 0.0, 0.0),
  (5, 1, '10005', '技工', NULL, '工日', 1, 141.98, 0.0478, 0.0127),
  (6, 1, '10006', '综合工日', NULL, '工日', 1, 105.01, 0.0157, 0.0056),
  (7, 2, '20007', '混凝土 C20', NULL, 't', 2, 92.41, 0.0478, 0.0019),
  (8, 2, '20008', '钢模板', NULL, 't', 2, 162.71, 0.0118, 0.0184),
  (11, 4, '40011', '钢筋 HRB400', NULL, 't', 4, 4596.06, 0.0256, 0.0103),
  (13, 5, '50013', '风机', NULL, '台', 5, 10952.86, 0.0309, 0.0077),
  (20, 2, '20020', '防水卷材', NULL, 't', 2, 401.82, 0.0068, 0.0245),
  (21, 3, '30021', '灰浆搅拌机 200L', NULL, '台班', 3, 1004.95, 0.003, 0.0154),
  (26, 2, '20026', '汽油', NULL, 't', 2, 259.21, 0.0204, 0.0242),
  (27, 3, '30027', '混凝土搅拌机 500L', NULL, '台班', 3, 1268.37, 0.0004, 0.0256),
  (31, 1, '10031', '技工', NULL, '工日', 1, 153.36, 0.0379, 0.0214),
  (49, 2, '20049', '油漆-49', NULL, 't', 2, 309.78, 0.0325, 0.0061),
  (51, 3, '30051', '履带式挖掘机 1m3-51', NULL, '台班', 3, 544.92, 0.0245, 0.0296);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (80, 22, 6, 1, 19.6172, 1),
  (81, 22, 11, 4, 10.3394, 1),
  (82, 22, 51, 3, 9.0824, 1),
  (83, 22, 8, 2, 15.0433, 1),
  (84, 23, 31, 1, 16.7127, 1),
  (85, 23, 21, 3, 14.4581, 1),
  (86, 23, 20, 2, 6.2636, 1),
  (87, 24, 5, 1, 14.5708, 1),
  (88, 24, 49, 2, 19.3396, 1),
  (89, 24, 13, 5, 7.7018, 1),
  (90, 24, 26, 2, 14.4372, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
INSERT INTO MixResLMMDetail VALUES
  (4, 8, 1, 0.0839),
  (5, 8, 7, 1.4133),
  (6, 8, 27, 0.9462);
CREATE TABLE CompositeNormItemDetail(CompositeNormItemDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, MasterNormItemID INTEGER, Usage REAL);
INSERT INTO CompositeNormItemDetail VALUES
  (7, 23, 22, 2.535),
  (8, 24, 22, 1.561);
