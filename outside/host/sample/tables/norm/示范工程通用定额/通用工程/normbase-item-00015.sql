-- host: model Item.ItemModel.15
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (15, 5, '01-04-15', '安装工程 回填', 'm3', '10m3', 5077.79),
  (16, 6, '01-05-16', '管道工程 运土', 'm3', '10m3', 3079.71),
  (17, 6, '01-05-17', '管道工程 运土', 'm3', '10m3', 890.18);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (1, 1, 'RGFBC', '人工费调整', NULL, '元', 1, 1.0, 0.0, 0.0),
  (2, 2, 'CLFBC', '材料费调整', NULL, '元', 2, 1.0, 0.0, 0.0),
  (4, 2, 'GLFY', '管理费', NULL, '元', 2, 1.0, 0.0, 0.0),
  (5, 3, '30005', '木工圆锯机', NULL, '台班', 3, 1258.35, 0.0402, 0.0056),
  (7, 2, '20007', '防水卷材', NULL, 't', 2, 45.17, 0.0217, 0.0011),
  (8, 3, '30008', '自卸汽车 8t', NULL, '台班', 3, 654.17, 0.0126, 0.0134),
  (9, 2, '20009', '标准砖', NULL, 't', 2, 93.82, 0.0492, 0.0095),
  (12, 2, '20012', '汽油', NULL, 't', 2, 329.94, 0.0374, 0.0034),
  (15, 1, '10015', '技工', NULL, '工日', 1, 108.65, 0.0334, 0.0158),
  (20, 5, '50020', '配电箱', NULL, '台', 5, 7623.36, 0.0042, 0.0189),
  (21, 2, '20021', '混凝土 C20', NULL, 't', 2, 88.13, 0.0293, 0.0287),
  (28, 3, '30028', '交流弧焊机 32kVA', NULL, '台班', 3, 782.8, 0.0245, 0.0166),
  (31, 2, '20031', '电', NULL, 't', 2, 537.38, 0.0228, 0.0045),
  (33, 1, '10033', '综合工日', NULL, '工日', 1, 175.73, 0.0017, 0.0285),
  (34, 2, '20034', '镀锌铁丝', NULL, 't', 2, 163.34, 0.0121, 0.0277),
  (37, 1, '10037', '高级技工', NULL, '工日', 1, 158.71, 0.0032, 0.0224),
  (41, 2, '20041', '混凝土 C30-41', NULL, 't', 2, 342.1, 0.0242, 0.0225),
  (42, 1, '10042', '普工-42', NULL, '工日', 1, 144.76, 0.0278, 0.0125),
  (44, 1, '10044', '普工-44', NULL, '工日', 1, 104.75, 0.0289, 0.0067);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (57, 15, 15, 1, 15.3802, 1),
  (58, 15, 41, 2, 16.6421, 1),
  (59, 15, 21, 2, 7.4958, 1),
  (60, 15, 8, 3, 17.004, 1),
  (61, 15, 12, 2, 12.6018, 1),
  (62, 16, 42, 1, 12.4544, 1),
  (63, 16, 9, 2, 16.999, 1),
  (64, 16, 44, 1, 12.981, 1),
  (65, 16, 7, 2, 12.6491, 1),
  (66, 16, 31, 2, 11.7569, 1),
  (67, 17, 33, 1, 4.4881, 1),
  (68, 17, 20, 5, 6.5393, 1),
  (69, 17, 4, 2, 6.6603, 1),
  (70, 17, 1, 1, 2.8902, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
INSERT INTO MixResLMMDetail VALUES
  (1, 7, 37, 0.277),
  (2, 7, 34, 0.5154),
  (3, 7, 5, 1.2612),
  (4, 9, 2, 0.1686),
  (5, 9, 8, 1.5075),
  (6, 9, 28, 0.2492);
CREATE TABLE CompositeNormItemDetail(CompositeNormItemDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, MasterNormItemID INTEGER, Usage REAL);
INSERT INTO CompositeNormItemDetail VALUES
  (5, 16, 15, 1.661),
  (6, 17, 15, 1.545);
