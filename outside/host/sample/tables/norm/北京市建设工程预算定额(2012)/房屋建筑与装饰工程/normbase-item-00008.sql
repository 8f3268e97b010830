-- host: model Item.ItemModel.8
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (8, 4, '01-03-8', '桥涵工程 浇捣', 'm3', '10m3', 3071.96),
  (9, 4, '01-03-9', '桥涵工程 回填', 'm3', '10m3', 7108.8),
  (10, 4, '01-03-10', '桥涵工程 调试', 'm3', '10m3', 7563.73);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (3, 3, 'JXFBC', '机械费调整', NULL, '元', 3, 1.0, 0.0, 0.0),
  (4, 2, 'GLFY', '管理费', NULL, '元', 2, 1.0, 0.0, 0.0),
  (7, 3, '30007', '塔式起重机 6t', NULL, '台班', 3, 1428.56, 0.0384, 0.0061),
  (8, 2, '20008', '钢模板', NULL, 't', 2, 222.35, 0.0231, 0.0083),
  (9, 3, '30009', '交流弧焊机 32kVA', NULL, '台班', 3, 317.53, 0.0387, 0.017),
  (12, 4, '40012', '型钢', NULL, 't', 4, 3202.65, 0.0217, 0.0072),
  (16, 2, '20016', '水', NULL, 't', 2, 428.07, 0.0273, 0.021),
  (17, 2, '20017', '柴油', NULL, 't', 2, 28.74, 0.007, 0.0192),
  (24, 2, '20024', '电', NULL, 't', 2, 545.72, 0.0037, 0.0137),
  (25, 3, '30025', '交流弧焊机 32kVA', NULL, '台班', 3, 299.91, 0.029, 0.0067),
  (28, 2, '20028', '防水卷材', NULL, 't', 2, 227.96, 0.0421, 0.0035);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (18, 8, 9, 3, 3.5216, 1),
  (19, 8, 8, 2, 13.2401, 1),
  (20, 8, 28, 2, 1.8578, 1),
  (21, 8, 17, 2, 7.0489, 1),
  (22, 9, 12, 4, 13.2295, 1),
  (23, 9, 7, 3, 4.7719, 1),
  (24, 9, 25, 3, 18.977, 1),
  (25, 10, 9, 3, 11.9328, 1),
  (26, 10, 16, 2, 0.9889, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
INSERT INTO MixResLMMDetail VALUES
  (4, 8, 3, 1.418),
  (5, 8, 4, 0.9314),
  (6, 8, 24, 1.3927);
CREATE TABLE CompositeNormItemDetail(CompositeNormItemDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, MasterNormItemID INTEGER, Usage REAL);
INSERT INTO CompositeNormItemDetail VALUES
  (3, 9, 8, 2.002),
  (4, 10, 8, 2.35);
