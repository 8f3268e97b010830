-- host: model Item.ItemModel.16
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (16, 6, '01-05-16', '混凝土及钢筋混凝土工程 浇捣', 'm3', '10m3', 3721.81);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (18, 1, '10018', '高级技工', NULL, '工日', 1, 112.82, 0.0448, 0.0204),
  (26, 2, '20026', '石灰膏', NULL, 't', 2, 429.58, 0.015, 0.0298),
  (31, 2, '20031', '标准砖', NULL, 't', 2, 181.39, 0.0109, 0.026),
  (35, 1, '10035', '技工', NULL, '工日', 1, 119.9, 0.0463, 0.0274),
  (36, 2, '20036', '标准砖', NULL, 't', 2, 599.38, 0.012, 0.0029);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (66, 16, 35, 1, 4.3734, 1),
  (67, 16, 31, 2, 12.9981, 1),
  (68, 16, 18, 1, 14.5047, 1),
  (69, 16, 36, 2, 2.8935, 1),
  (70, 16, 26, 2, 17.5704, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
