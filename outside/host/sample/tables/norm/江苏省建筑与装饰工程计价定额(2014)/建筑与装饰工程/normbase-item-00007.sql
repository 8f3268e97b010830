-- host: model Item.ItemModel.7
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (7, 3, '01-02-7', '轨道工程 运土', 'm3', '10m3', 8847.94);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (5, 3, 'JXFBC', '机械费调整(二)', NULL, '元', 3, 1.0, 0.0, 0.0),
  (7, 4, '40007', '钢筋 HPB300', NULL, 't', 4, 3121.72, 0.0128, 0.0296),
  (33, 1, '10033', '综合工日', NULL, '工日', 1, 129.71, 0.0077, 0.0061),
  (38, 1, '10038', '技工', NULL, '工日', 1, 170.98, 0.0411, 0.0166);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (25, 7, 33, 1, 18.3946, 1),
  (26, 7, 7, 4, 7.1438, 1),
  (27, 7, 5, 3, 7.0196, 1),
  (28, 7, 38, 1, 13.2108, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
