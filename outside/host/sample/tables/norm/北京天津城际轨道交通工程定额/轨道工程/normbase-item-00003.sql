-- host: model Item.ItemModel.3
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (3, 2, '01-01-3', '路基工程 浇捣', 'm3', '10m3', 2074.83);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (5, 1, '10005', '普工', NULL, '工日', 1, 138.07, 0.0146, 0.0255),
  (15, 3, '30015', '自卸汽车 8t', NULL, '台班', 3, 1319.25, 0.0022, 0.0264),
  (16, 2, '20016', '水', NULL, 't', 2, 112.03, 0.0415, 0.0083),
  (43, 2, '20043', '中砂-43', NULL, 't', 2, 508.38, 0.0421, 0.0265);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (9, 3, 5, 1, 15.3427, 1),
  (10, 3, 43, 2, 13.9907, 1),
  (11, 3, 16, 2, 16.1013, 1),
  (12, 3, 15, 3, 19.8774, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
