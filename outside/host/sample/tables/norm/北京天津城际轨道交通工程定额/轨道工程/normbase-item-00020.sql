-- host: model Item.ItemModel.20
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (20, 7, '01-06-20', '装饰工程 铺设', 'm3', '10m3', 7074.85);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (11, 2, '20011', '混凝土 C20', NULL, 't', 2, 328.94, 0.0379, 0.0128),
  (22, 2, '20022', '混凝土 C30', NULL, 't', 2, 368.97, 0.0266, 0.0192),
  (25, 2, '20025', '钢模板', NULL, 't', 2, 176.93, 0.0128, 0.0176),
  (31, 1, '10031', '技工', NULL, '工日', 1, 113.58, 0.0356, 0.0087),
  (45, 1, '10045', '综合工日-45', NULL, '工日', 1, 133.41, 0.0069, 0.0007);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (69, 20, 45, 1, 2.9479, 1),
  (70, 20, 22, 2, 0.8378, 1),
  (71, 20, 25, 2, 12.8503, 1),
  (72, 20, 31, 1, 11.7082, 1),
  (73, 20, 11, 2, 17.5252, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
