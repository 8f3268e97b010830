-- host: model Item.ItemModel.14
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (14, 6, '01-05-14', '楼地面装饰工程 回填', 'm3', '10m3', 4686.03);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (6, 1, '10006', '高级技工', NULL, '工日', 1, 168.97, 0.0414, 0.0007),
  (16, 2, '20016', '沥青', NULL, 't', 2, 109.55, 0.0307, 0.0261),
  (33, 3, '30033', '木工圆锯机', NULL, '台班', 3, 378.39, 0.0093, 0.0201),
  (34, 3, '30034', '塔式起重机 6t', NULL, '台班', 3, 1154.34, 0.0355, 0.007);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (60, 14, 6, 1, 19.2476, 1),
  (61, 14, 33, 3, 6.0991, 1),
  (62, 14, 34, 3, 17.0753, 1),
  (63, 14, 16, 2, 7.4491, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
