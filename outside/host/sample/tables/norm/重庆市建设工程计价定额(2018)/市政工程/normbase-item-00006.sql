-- host: model Item.ItemModel.6
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (6, 3, '01-02-6', '管道工程 运土', 'm3', '10m3', 586.64);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (1, 1, 'RGFBC', '人工费调整', NULL, '元', 1, 1.0, 0.0, 0.0),
  (7, 2, '20007', '汽油', NULL, 't', 2, 428.71, 0.0239, 0.0021),
  (12, 5, '50012', '配电箱', NULL, '台', 5, 14661.96, 0.0208, 0.0266),
  (20, 3, '30020', '混凝土搅拌机 500L', NULL, '台班', 3, 1070.09, 0.013, 0.0294),
  (22, 1, '10022', '高级技工', NULL, '工日', 1, 135.64, 0.0439, 0.021),
  (23, 5, '50023', '离心水泵', NULL, '台', 5, 13322.44, 0.046, 0.0233),
  (25, 2, '20025', '柴油', NULL, 't', 2, 236.25, 0.0268, 0.0217),
  (26, 2, '20026', '电', NULL, 't', 2, 11.58, 0.0495, 0.0159);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (19, 6, 22, 1, 16.5421, 1),
  (20, 6, 26, 2, 12.2624, 1),
  (21, 6, 20, 3, 4.8384, 1),
  (22, 6, 7, 2, 12.8567, 1),
  (23, 6, 23, 5, 12.7465, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
INSERT INTO MixResLMMDetail VALUES
  (4, 7, 1, 0.77),
  (5, 7, 12, 1.295),
  (6, 7, 25, 0.3704);
