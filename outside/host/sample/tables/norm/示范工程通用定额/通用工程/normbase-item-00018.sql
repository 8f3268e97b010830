-- host: model Item.ItemModel.18
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (18, 6, '01-05-18', '管道工程 浇捣', 'm3', '10m3', 3996.71);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (15, 1, '10015', '技工', NULL, '工日', 1, 108.65, 0.0334, 0.0158),
  (18, 3, '30018', '电动夯实机', NULL, '台班', 3, 1350.26, 0.043, 0.0087),
  (30, 2, '20030', '铁钉', NULL, 't', 2, 87.91, 0.0043, 0.0181),
  (33, 1, '10033', '综合工日', NULL, '工日', 1, 175.73, 0.0017, 0.0285),
  (41, 2, '20041', '混凝土 C30-41', NULL, 't', 2, 342.1, 0.0242, 0.0225);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (71, 18, 33, 1, 12.7046, 1),
  (72, 18, 15, 1, 13.5799, 1),
  (73, 18, 30, 2, 17.9339, 1),
  (74, 18, 41, 2, 9.5458, 1),
  (75, 18, 18, 3, 5.4665, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
