-- host: model Item.ItemModel.1
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (1, 2, '01-01-1', '土石方工程 铺设', 'm3', '10m3', 3388.58),
  (2, 2, '01-01-2', '土石方工程 安装', 'm3', '10m3', 6448.57),
  (3, 2, '01-01-3', '土石方工程 调试', 'm3', '10m3', 6297.65);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (1, 1, 'RGFBC', '人工费调整', NULL, '元', 1, 1.0, 0.0, 0.0),
  (2, 2, 'CLFBC', '材料费调整', NULL, '元', 2, 1.0, 0.0, 0.0),
  (6, 1, '10006', '高级技工', NULL, '工日', 1, 168.97, 0.0414, 0.0007),
  (7, 2, '20007', '铁钉', NULL, 't', 2, 415.03, 0.043, 0.0174),
  (8, 2, '20008', '油漆', NULL, 't', 2, 394.52, 0.0101, 0.0066),
  (10, 3, '30010', '灰浆搅拌机 200L', NULL, '台班', 3, 800.12, 0.0126, 0.003),
  (11, 4, '40011', '型钢', NULL, 't', 4, 3180.11, 0.0498, 0.0296),
  (13, 5, '50013', '变压器', NULL, '台', 5, 6832.39, 0.0148, 0.0003),
  (15, 2, '20015', '石灰膏', NULL, 't', 2, 87.66, 0.0116, 0.0028),
  (20, 4, '40020', '铸铁管', NULL, 't', 4, 3018.53, 0.0009, 0.01),
  (21, 2, '20021', '电', NULL, 't', 2, 226.29, 0.0298, 0.0206),
  (25, 3, '30025', '塔式起重机 6t', NULL, '台班', 3, 690.13, 0.0243, 0.004),
  (27, 2, '20027', '电', NULL, 't', 2, 555.17, 0.0358, 0.0082),
  (30, 4, '40030', '型钢', NULL, 't', 4, 3220.41, 0.0447, 0.0197),
  (31, 1, '10031', '综合工日', NULL, '工日', 1, 163.83, 0.0053, 0.0111),
  (34, 3, '30034', '塔式起重机 6t', NULL, '台班', 3, 1154.34, 0.0355, 0.007),
  (36, 1, '10036', '技工', NULL, '工日', 1, 119.9, 0.0463, 0.0274),
  (39, 2, '20039', '电', NULL, 't', 2, 221.79, 0.0137, 0.0219);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (1, 1, 36, 1, 0.421, 1),
  (2, 1, 27, 2, 6.7039, 1),
  (3, 1, 39, 2, 10.3657, 1),
  (4, 1, 25, 3, 5.3517, 1),
  (5, 1, 20, 4, 16.9522, 1),
  (6, 2, 6, 1, 14.9864, 1),
  (7, 2, 34, 3, 8.0978, 1),
  (8, 2, 13, 5, 2.6472, 1),
  (9, 2, 7, 2, 6.9335, 1),
  (10, 2, 15, 2, 9.2578, 1),
  (11, 3, 31, 1, 13.9079, 1),
  (12, 3, 8, 2, 13.8971, 1),
  (13, 3, 10, 3, 17.3958, 1),
  (14, 3, 30, 4, 15.4585, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
INSERT INTO MixResLMMDetail VALUES
  (1, 7, 1, 0.234),
  (2, 7, 21, 1.1388),
  (3, 7, 11, 1.616),
  (4, 8, 39, 1.3743),
  (5, 8, 2, 1.0025),
  (6, 8, 6, 0.0564);
CREATE TABLE CompositeNormItemDetail(CompositeNormItemDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, MasterNormItemID INTEGER, Usage REAL);
INSERT INTO CompositeNormItemDetail VALUES
  (1, 2, 1, 0.89),
  (2, 3, 1, 2.036);
