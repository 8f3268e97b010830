-- host: model Item.ItemModel.12
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (12, 5, '01-04-12', '桥涵工程 铺设', 'm3', '10m3', 4380.43);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (1, 1, 'RGFBC', '人工费调整', NULL, '元', 1, 1.0, 0.0, 0.0),
  (7, 2, '20007', '汽油', NULL, 't', 2, 428.71, 0.0239, 0.0021),
  (12, 5, '50012', '配电箱', NULL, '台', 5, 14661.96, 0.0208, 0.0266),
  (16, 2, '20016', '钢模板', NULL, 't', 2, 136.5, 0.0195, 0.0251),
  (20, 3, '30020', '混凝土搅拌机 500L', NULL, '台班', 3, 1070.09, 0.013, 0.0294),
  (25, 2, '20025', '柴油', NULL, 't', 2, 236.25, 0.0268, 0.0217),
  (31, 1, '10031', '技工', NULL, '工日', 1, 177.23, 0.0293, 0.0051),
  (32, 2, '20032', '汽油', NULL, 't', 2, 322.14, 0.0262, 0.01);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (45, 12, 31, 1, 11.3936, 1),
  (46, 12, 7, 2, 12.0355, 1),
  (47, 12, 32, 2, 14.097, 1),
  (48, 12, 16, 2, 10.0551, 1),
  (49, 12, 20, 3, 8.013, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
INSERT INTO MixResLMMDetail VALUES
  (4, 7, 1, 0.77),
  (5, 7, 12, 1.295),
  (6, 7, 25, 0.3704);
