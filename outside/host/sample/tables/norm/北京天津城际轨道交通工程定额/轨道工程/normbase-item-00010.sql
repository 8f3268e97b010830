-- host: model Item.ItemModel.10
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (10, 3, '01-02-10', '轨道工程 回填', 'm3', '10m3', 3926.39);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (9, 3, '30009', '混凝土搅拌机 500L', NULL, '台班', 3, 1143.85, 0.0252, 0.0228),
  (24, 3, '30024', '木工圆锯机', NULL, '台班', 3, 1015.96, 0.0006, 0.0281),
  (27, 1, '10027', '普工', NULL, '工日', 1, 100.85, 0.0209, 0.0097),
  (43, 2, '20043', '中砂-43', NULL, 't', 2, 508.38, 0.0421, 0.0265);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (35, 10, 27, 1, 4.6069, 1),
  (36, 10, 24, 3, 16.3234, 1),
  (37, 10, 9, 3, 8.7433, 1),
  (38, 10, 43, 2, 2.7156, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
