-- host: model Item.ItemModel.12
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (12, 5, '01-04-12', '砌筑工程 清理', 'm3', '10m3', 4634.64);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (11, 2, '20011', '汽油', NULL, 't', 2, 323.06, 0.0221, 0.0019),
  (26, 2, '20026', '中砂', NULL, 't', 2, 198.94, 0.0339, 0.0139),
  (31, 3, '30031', '混凝土搅拌机 500L', NULL, '台班', 3, 1295.24, 0.0321, 0.004),
  (33, 1, '10033', '综合工日', NULL, '工日', 1, 129.71, 0.0077, 0.0061),
  (37, 3, '30037', '自卸汽车 8t', NULL, '台班', 3, 400.67, 0.0247, 0.0149);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (46, 12, 33, 1, 11.8804, 1),
  (47, 12, 11, 2, 10.8646, 1),
  (48, 12, 26, 2, 2.7153, 1),
  (49, 12, 37, 3, 19.4106, 1),
  (50, 12, 31, 3, 14.5326, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
