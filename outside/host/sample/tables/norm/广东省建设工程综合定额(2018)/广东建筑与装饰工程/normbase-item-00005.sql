-- host: model Item.ItemModel.5
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (5, 3, '01-02-5', '砌筑工程 清理', 'm3', '10m3', 6340.1);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (2, 2, 'CLFBC', '材料费调整', NULL, '元', 2, 1.0, 0.0, 0.0),
  (16, 2, '20016', '沥青', NULL, 't', 2, 109.55, 0.0307, 0.0261),
  (22, 2, '20022', '混凝土 C30', NULL, 't', 2, 560.51, 0.0376, 0.0242),
  (30, 4, '40030', '型钢', NULL, 't', 4, 3220.41, 0.0447, 0.0197),
  (32, 1, '10032', '普工', NULL, '工日', 1, 115.03, 0.0352, 0.0175);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (18, 5, 32, 1, 12.1585, 1),
  (19, 5, 16, 2, 18.3376, 1),
  (20, 5, 22, 2, 7.6518, 1),
  (21, 5, 2, 2, 17.5877, 1),
  (22, 5, 30, 4, 16.6048, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
