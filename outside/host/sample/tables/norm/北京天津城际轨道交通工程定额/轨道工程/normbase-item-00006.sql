-- host: model Item.ItemModel.6
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (6, 3, '01-02-6', '土石方工程 浇捣', 'm3', '10m3', 2457.52);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (10, 2, '20010', '油漆', NULL, 't', 2, 423.83, 0.0426, 0.0117),
  (11, 2, '20011', '混凝土 C20', NULL, 't', 2, 328.94, 0.0379, 0.0128),
  (20, 1, '10020', '技工', NULL, '工日', 1, 110.21, 0.0015, 0.0063),
  (26, 2, '20026', '油漆', NULL, 't', 2, 523.34, 0.0151, 0.0233);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (17, 6, 20, 1, 18.3003, 1),
  (18, 6, 26, 2, 18.4638, 1),
  (19, 6, 10, 2, 5.9093, 1),
  (20, 6, 11, 2, 1.1475, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
