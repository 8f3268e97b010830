-- host: model Item.ItemModel.9
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (9, 3, '01-02-9', '砌筑工程 砌筑', 'm3', '10m3', 8518.07);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (6, 1, '10006', '高级技工', NULL, '工日', 1, 116.39, 0.0139, 0.0145),
  (41, 4, '40041', '型钢-41', NULL, 't', 4, 4663.57, 0.0112, 0.0021),
  (43, 2, '20043', '混凝土 C30-43', NULL, 't', 2, 342.1, 0.0242, 0.0225),
  (44, 1, '10044', '普工-44', NULL, '工日', 1, 144.76, 0.0278, 0.0125);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (36, 9, 44, 1, 13.1924, 1),
  (37, 9, 43, 2, 12.8324, 1),
  (38, 9, 41, 4, 7.8104, 1),
  (39, 9, 6, 1, 15.9818, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
