-- host: model Item.ItemModel.7
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (7, 3, '01-02-7', '砌筑工程 挖土', 'm3', '10m3', 5991.68);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (4, 2, 'GLFY', '管理费', NULL, '元', 2, 1.0, 0.0, 0.0),
  (6, 1, '10006', '技工', NULL, '工日', 1, 125.95, 0.0253, 0.0033),
  (7, 1, '10007', '综合工日', NULL, '工日', 1, 88.02, 0.0168, 0.0093),
  (13, 4, '40013', '钢筋 HPB300', NULL, 't', 4, 3505.07, 0.0455, 0.0214),
  (27, 2, '20027', '电', NULL, 't', 2, 211.19, 0.0208, 0.017);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (25, 7, 6, 1, 12.3292, 1),
  (26, 7, 13, 4, 7.4058, 1),
  (27, 7, 4, 2, 15.4769, 1),
  (28, 7, 7, 1, 10.3642, 1),
  (29, 7, 27, 2, 8.076, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
