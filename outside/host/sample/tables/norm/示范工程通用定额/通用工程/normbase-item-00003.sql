-- host: model Item.ItemModel.3
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (3, 2, '01-01-3', '土石方工程 挖土', 'm3', '10m3', 5366.48);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (14, 5, '50014', '离心水泵', NULL, '台', 5, 15827.56, 0.0319, 0.002),
  (27, 2, '20027', '钢模板', NULL, 't', 2, 389.77, 0.0282, 0.0107),
  (28, 2, '20028', '中砂', NULL, 't', 2, 69.38, 0.0309, 0.0016),
  (46, 1, '10046', '普工-46', NULL, '工日', 1, 104.75, 0.0289, 0.0067),
  (47, 3, '30047', '自卸汽车 8t-47', NULL, '台班', 3, 196.33, 0.0345, 0.0039);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (10, 3, 46, 1, 1.3921, 1),
  (11, 3, 47, 3, 12.8403, 1),
  (12, 3, 27, 2, 17.9859, 1),
  (13, 3, 28, 2, 9.3633, 1),
  (14, 3, 14, 5, 5.1292, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
