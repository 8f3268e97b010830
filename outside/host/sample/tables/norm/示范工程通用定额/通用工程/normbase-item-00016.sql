-- host: model Item.ItemModel.16
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (16, 6, '01-05-16', '管道工程 运土', 'm3', '10m3', 3079.71);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (2, 2, 'CLFBC', '材料费调整', NULL, '元', 2, 1.0, 0.0, 0.0),
  (5, 3, '30005', '木工圆锯机', NULL, '台班', 3, 1258.35, 0.0402, 0.0056),
  (7, 2, '20007', '防水卷材', NULL, 't', 2, 45.17, 0.0217, 0.0011),
  (8, 3, '30008', '自卸汽车 8t', NULL, '台班', 3, 654.17, 0.0126, 0.0134),
  (9, 2, '20009', '标准砖', NULL, 't', 2, 93.82, 0.0492, 0.0095),
  (28, 3, '30028', '交流弧焊机 32kVA', NULL, '台班', 3, 782.8, 0.0245, 0.0166),
  (31, 2, '20031', '电', NULL, 't', 2, 537.38, 0.0228, 0.0045),
  (34, 2, '20034', '镀锌铁丝', NULL, 't', 2, 163.34, 0.0121, 0.0277),
  (37, 1, '10037', '高级技工', NULL, '工日', 1, 158.71, 0.0032, 0.0224),
  (42, 1, '10042', '普工-42', NULL, '工日', 1, 144.76, 0.0278, 0.0125),
  (44, 1, '10044', '普工-44', NULL, '工日', 1, 104.75, 0.0289, 0.0067);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (62, 16, 42, 1, 12.4544, 1),
  (63, 16, 9, 2, 16.999, 1),
  (64, 16, 44, 1, 12.981, 1),
  (65, 16, 7, 2, 12.6491, 1),
  (66, 16, 31, 2, 11.7569, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
INSERT INTO MixResLMMDetail VALUES
  (1, 7, 37, 0.277),
  (2, 7, 34, 0.5154),
  (3, 7, 5, 1.2612),
  (4, 9, 2, 0.1686),
  (5, 9, 8, 1.5075),
  (6, 9, 28, 0.2492);
