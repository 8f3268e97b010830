-- host: model Item.ItemModel.8
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (8, 4, '01-03-8', '桥涵工程 浇捣', 'm3', '10m3', 2168.45),
  (9, 4, '01-03-9', '桥涵工程 浇捣', 'm3', '10m3', 7791.66),
  (10, 4, '01-03-10', '桥涵工程 安装', 'm3', '10m3', 8832.95);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (2, 2, 'CLFBC', '材料费调整', NULL, '元', 2, 1.0, 0.0, 0.0),
  (6, 1, '10006', '综合工日', NULL, '工日', 1, 152.43, 0.0395, 0.0132),
  (9, 3, '30009', '交流弧焊机 32kVA', NULL, '台班', 3, 1159.27, 0.0454, 0.005),
  (10, 3, '30010', '灰浆搅拌机 200L', NULL, '台班', 3, 548.08, 0.0482, 0.023),
  (15, 2, '20015', '标准砖', NULL, 't', 2, 288.08, 0.0075, 0.0036),
  (16, 2, '20016', '油漆', NULL, 't', 2, 160.44, 0.0343, 0.025),
  (20, 2, '20020', '木模板', NULL, 't', 2, 467.2, 0.0094, 0.0285),
  (29, 1, '10029', '高级技工', NULL, '工日', 1, 176.57, 0.0491, 0.0285),
  (33, 5, '50033', '变压器', NULL, '台', 5, 14123.5, 0.0363, 0.0147),
  (35, 5, '50035', '离心水泵', NULL, '台', 5, 19129.68, 0.0007, 0.0206);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (33, 8, 6, 1, 12.3593, 1),
  (34, 8, 10, 3, 1.8521, 1),
  (35, 8, 15, 2, 8.0085, 1),
  (36, 8, 20, 2, 6.8451, 1),
  (37, 9, 29, 1, 13.8877, 1),
  (38, 9, 33, 5, 13.9195, 1),
  (39, 9, 16, 2, 7.7804, 1),
  (40, 9, 35, 5, 2.1298, 1),
  (41, 10, 6, 1, 18.8413, 1),
  (42, 10, 2, 2, 11.4385, 1),
  (43, 10, 9, 3, 17.7829, 1),
  (44, 10, 15, 2, 11.8162, 1),
  (45, 10, 16, 2, 16.9741, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
CREATE TABLE CompositeNormItemDetail(CompositeNormItemDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, MasterNormItemID INTEGER, Usage REAL);
INSERT INTO CompositeNormItemDetail VALUES
  (3, 9, 8, 1.794),
  (4, 10, 8, 2.997);
