-- host: model Item.ItemModel.6
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (6, 3, '01-02-6', '道路工程 砌筑', 'm3', '10m3', 6529.0);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (12, 4, '40012', '钢筋 HRB400', NULL, 't', 4, 4829.99, 0.0267, 0.0292),
  (22, 3, '30022', '灰浆搅拌机 200L', NULL, '台班', 3, 502.08, 0.0075, 0.03),
  (24, 2, '20024', '柴油', NULL, 't', 2, 60.0, 0.013, 0.0272),
  (29, 1, '10029', '高级技工', NULL, '工日', 1, 176.57, 0.0491, 0.0285),
  (31, 2, '20031', '镀锌铁丝', NULL, 't', 2, 68.82, 0.0145, 0.0154);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (23, 6, 29, 1, 1.7844, 1),
  (24, 6, 12, 4, 10.4645, 1),
  (25, 6, 31, 2, 9.5912, 1),
  (26, 6, 22, 3, 3.5236, 1),
  (27, 6, 24, 2, 1.4853, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
