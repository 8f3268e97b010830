-- host: model Item.ItemModel.2
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (2, 2, '01-01-2', '桥涵工程 铺设', 'm3', '10m3', 1924.13);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (5, 3, 'JXFBC', '机械费调整(二)', NULL, '元', 3, 1.0, 0.0, 0.0),
  (24, 4, '40024', '钢筋 HRB400', NULL, 't', 4, 3319.88, 0.0071, 0.0279),
  (25, 2, '20025', '铁钉', NULL, 't', 2, 572.18, 0.0181, 0.0247),
  (28, 2, '20028', '混凝土 C30', NULL, 't', 2, 54.3, 0.041, 0.0049),
  (33, 1, '10033', '综合工日', NULL, '工日', 1, 129.71, 0.0077, 0.0061);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (5, 2, 33, 1, 6.8924, 1),
  (6, 2, 5, 3, 3.1665, 1),
  (7, 2, 25, 2, 1.6072, 1),
  (8, 2, 24, 4, 13.7994, 1),
  (9, 2, 28, 2, 17.4276, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
