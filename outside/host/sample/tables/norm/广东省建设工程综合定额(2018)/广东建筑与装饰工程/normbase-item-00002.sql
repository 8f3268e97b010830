-- host: model Item.ItemModel.2
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (2, 2, '01-01-2', '土石方工程 安装', 'm3', '10m3', 6448.57);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (1, 1, 'RGFBC', '人工费调整', NULL, '元', 1, 1.0, 0.0, 0.0),
  (6, 1, '10006', '高级技工', NULL, '工日', 1, 168.97, 0.0414, 0.0007),
  (7, 2, '20007', '铁钉', NULL, 't', 2, 415.03, 0.043, 0.0174),
  (11, 4, '40011', '型钢', NULL, 't', 4, 3180.11, 0.0498, 0.0296),
  (13, 5, '50013', '变压器', NULL, '台', 5, 6832.39, 0.0148, 0.0003),
  (15, 2, '20015', '石灰膏', NULL, 't', 2, 87.66, 0.0116, 0.0028),
  (21, 2, '20021', '电', NULL, 't', 2, 226.29, 0.0298, 0.0206),
  (34, 3, '30034', '塔式起重机 6t', NULL, '台班', 3, 1154.34, 0.0355, 0.007);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (6, 2, 6, 1, 14.9864, 1),
  (7, 2, 34, 3, 8.0978, 1),
  (8, 2, 13, 5, 2.6472, 1),
  (9, 2, 7, 2, 6.9335, 1),
  (10, 2, 15, 2, 9.2578, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
INSERT INTO MixResLMMDetail VALUES
  (1, 7, 1, 0.234),
  (2, 7, 21, 1.1388),
  (3, 7, 11, 1.616);
