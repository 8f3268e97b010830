-- host: model Item.ItemModel.19
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (19, 6, '01-05-19', '管道工程 养护', 'm3', '10m3', 8257.3);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (5, 3, '30005', '木工圆锯机', NULL, '台班', 3, 1258.35, 0.0402, 0.0056),
  (7, 2, '20007', '防水卷材', NULL, 't', 2, 45.17, 0.0217, 0.0011),
  (34, 2, '20034', '镀锌铁丝', NULL, 't', 2, 163.34, 0.0121, 0.0277),
  (37, 1, '10037', '高级技工', NULL, '工日', 1, 158.71, 0.0032, 0.0224),
  (41, 2, '20041', '混凝土 C30-41', NULL, 't', 2, 342.1, 0.0242, 0.0225),
  (45, 3, '30045', '自卸汽车 8t-45', NULL, '台班', 3, 196.33, 0.0345, 0.0039);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (76, 19, 37, 1, 10.3422, 1),
  (77, 19, 41, 2, 3.8256, 1),
  (78, 19, 34, 2, 17.6415, 1),
  (79, 19, 45, 3, 17.5524, 1),
  (80, 19, 7, 2, 2.9991, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
INSERT INTO MixResLMMDetail VALUES
  (1, 7, 37, 0.277),
  (2, 7, 34, 0.5154),
  (3, 7, 5, 1.2612);
