-- host: model Item.ItemModel.10
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (10, 4, '01-03-10', '桥涵工程 安装', 'm3', '10m3', 8832.95);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (2, 2, 'CLFBC', '材料费调整', NULL, '元', 2, 1.0, 0.0, 0.0),
  (6, 1, '10006', '综合工日', NULL, '工日', 1, 152.43, 0.0395, 0.0132),
  (9, 3, '30009', '交流弧焊机 32kVA', NULL, '台班', 3, 1159.27, 0.0454, 0.005),
  (15, 2, '20015', '标准砖', NULL, 't', 2, 288.08, 0.0075, 0.0036),
  (16, 2, '20016', '油漆', NULL, 't', 2, 160.44, 0.0343, 0.025);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (41, 10, 6, 1, 18.8413, 1),
  (42, 10, 2, 2, 11.4385, 1),
  (43, 10, 9, 3, 17.7829, 1),
  (44, 10, 15, 2, 11.8162, 1),
  (45, 10, 16, 2, 16.9741, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
