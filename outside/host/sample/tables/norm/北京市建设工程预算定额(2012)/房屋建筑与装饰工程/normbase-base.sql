-- Norm base tables of the specialty 房屋建筑与装饰工程 of 北京市建设工程预算定额(2012).
-- host: table DBInfoTable NormDBInfo
-- host: table TradeTable Trade
-- host: table SectionTable Section
-- host: table ResCatalogTable ResCatalog
-- host: table WorkScopeTable WorkScope
-- host: table AnnotationTable Annotation
-- host: table PriceFileTable PriceFile
-- host: table Item.NormItemTable NormItem
-- host: table Item.LMMDetailTable LMMDetail
-- host: view Resource.ResourcesByCode.RGFBC Resource Code = 'RGFBC'
-- host: view Resource.ResourcesByCode.CLFBC Resource Code = 'CLFBC'
-- host: view Resource.ResourcesByCode.JXFBC Resource Code = 'JXFBC'
-- host: view Resource.ResourcesByCode.GLFY Resource Code = 'GLFY'
-- host: export Resource Resource
-- host: export Item LMMDetail
-- host: export ItemEx CompositeNormItemDetail
CREATE TABLE NormDBInfo(DBInfoID INTEGER PRIMARY KEY, DBName VARCHAR(100), Version VARCHAR(20), Region VARCHAR(20), Remark MEMO);
INSERT INTO NormDBInfo VALUES
  (1, '北京市建设工程预算定额(2012)', '1.0', '北京', '北京市建设工程预算定额(2012) 房屋建筑与装饰工程');
CREATE TABLE Trade(TradeID INTEGER PRIMARY KEY, Code VARCHAR(20), Name VARCHAR(50), SortNo INTEGER);
INSERT INTO Trade VALUES
  (1, '01', '房屋建筑与装饰工程', 1);
CREATE TABLE Section(SectionID INTEGER PRIMARY KEY, ParentID INTEGER, TradeID INTEGER, Code VARCHAR(20), Name VARCHAR(100), SortNo INTEGER);
INSERT INTO Section VALUES
  (1, 0, 1, '01', '房屋建筑与装饰工程', 1),
  (2, 1, 1, '01-01', '土石方工程', 1),
  (3, 1, 1, '01-02', '砌筑工程', 2),
  (4, 1, 1, '01-03', '混凝土及钢筋混凝土工程', 3);
CREATE TABLE ResCatalog(ResCatalogID INTEGER PRIMARY KEY, ParentID INTEGER, Code VARCHAR(20), Name VARCHAR(50), ResType SMALLINT);
INSERT INTO ResCatalog VALUES
  (1, 0, '01', '人工', 1),
  (2, 0, '02', '材料', 2),
  (3, 0, '03', '机械', 3),
  (4, 0, '04', '主材', 4),
  (5, 0, '05', '设备', 5);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (1, 1, 'RGFBC', '人工费调整', NULL, '元', 1, 1.0, 0.0, 0.0),
  (2, 2, 'CLFBC', '材料费调整', NULL, '元', 2, 1.0, 0.0, 0.0),
  (3, 3, 'JXFBC', '机械费调整', NULL, '元', 3, 1.0, 0.0, 0.0),
  (4, 2, 'GLFY', '管理费', NULL, '元', 2, 1.0, 0.0, 0.0),
  (5, 3, 'JXFBC', '机械费调整(二)', NULL, '元', 3, 1.0, 0.0, 0.0),
  (6, 1, '10006', '技工', NULL, '工日', 1, 125.95, 0.0253, 0.0033),
  (7, 1, '10007', '综合工日', NULL, '工日', 1, 88.02, 0.0168, 0.0093),
  (8, 2, '20008', '钢模板', NULL, 't', 2, 84.93, 0.0417, 0.0121),
  (9, 2, '20009', '电', NULL, 't', 2, 540.74, 0.0062, 0.0002),
  (10, 3, '30010', '交流弧焊机 32kVA', NULL, '台班', 3, 369.43, 0.0333, 0.0291),
  (11, 3, '30011', '交流弧焊机 32kVA', NULL, '台班', 3, 1457.51, 0.0387, 0.0152),
  (12, 4, '40012', '型钢', NULL, 't', 4, 4084.96, 0.0499, 0.0121),
  (13, 4, '40013', '钢筋 HPB300', NULL, 't', 4, 3505.07, 0.0455, 0.0214),
  (14, 5, '50014', '变压器', NULL, '台', 5, 6871.79, 0.0027, 0.0083),
  (15, 5, '50015', '离心水泵', NULL, '台', 5, 10728.07, 0.0108, 0.0241),
  (16, 3, '30016', '电动夯实机', NULL, '台班', 3, 303.94, 0.036, 0.0063),
  (17, 2, '20017', '水', NULL, 't', 2, 428.07, 0.0273, 0.021),
  (18, 2, '20018', '柴油', NULL, 't', 2, 28.74, 0.007, 0.0192),
  (19, 2, '20019', '碎石 5-40', NULL, 't', 2, 440.07, 0.0348, 0.0157),
  (20, 2, '20020', '电焊条', NULL, 't', 2, 495.95, 0.0134, 0.0297),
  (21, 4, '40021', '钢筋 HPB300', NULL, 't', 4, 3542.81, 0.0152, 0.0281),
  (22, 5, '50022', '风机', NULL, '台', 5, 13034.1, 0.0313, 0.0256),
  (23, 4, '40023', '型钢', NULL, 't', 4, 4540.76, 0.0042, 0.0208),
  (24, 4, '40024', '铸铁管', NULL, 't', 4, 4470.42, 0.0254, 0.0052),
  (25, 2, '20025', '电', NULL, 't', 2, 545.72, 0.0037, 0.0137),
  (26, 3, '30026', '交流弧焊机 32kVA', NULL, '台班', 3, 299.91, 0.029, 0.0067),
  (27, 2, '20027', '电', NULL, 't', 2, 211.19, 0.0208, 0.017),
  (28, 2, '20028', '碎石 5-40', NULL, 't', 2, 403.91, 0.0482, 0.0166),
  (29, 2, '20029', '防水卷材', NULL, 't', 2, 227.96, 0.0421, 0.0035),
  (30, 5, '50030', '变压器', NULL, '台', 5, 7291.79, 0.0018, 0.0004);
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (1, 2, '01-01-1', '土石方工程 铺设', 'm3', '10m3', 4764.14),
  (2, 2, '01-01-2', '土石方工程 运土', 'm3', '10m3', 5682.88),
  (3, 2, '01-01-3', '土石方工程 养护', 'm3', '10m3', 5411.76),
  (4, 2, '01-01-4', '土石方工程 浇捣', 'm3', '10m3', 1456.99),
  (5, 3, '01-02-5', '砌筑工程 挖土', 'm3', '10m3', 7517.5),
  (6, 3, '01-02-6', '砌筑工程 砌筑', 'm3', '10m3', 2467.04),
  (7, 3, '01-02-7', '砌筑工程 挖土', 'm3', '10m3', 5991.68),
  (8, 4, '01-03-8', '混凝土及钢筋混凝土工程 挖土', 'm3', '10m3', 4250.76),
  (9, 4, '01-03-9', '混凝土及钢筋混凝土工程 挖土', 'm3', '10m3', 8375.56),
  (10, 4, '01-03-10', '混凝土及钢筋混凝土工程 回填', 'm3', '10m3', 3125.12);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (1, 1, 6, 1, 4.6542, 1),
  (2, 1, 7, 1, 19.7303, 1),
  (3, 1, 2, 2, 0.2199, 1),
  (4, 1, 20, 2, 4.4557, 1),
  (5, 1, 24, 4, 17.5994, 1),
  (6, 2, 6, 1, 13.9248, 1),
  (7, 2, 11, 3, 18.6788, 1),
  (8, 2, 30, 5, 3.8407, 1),
  (9, 2, 29, 2, 1.7663, 1),
  (10, 3, 6, 1, 1.6389, 1),
  (11, 3, 24, 4, 6.3026, 1),
  (12, 3, 15, 5, 4.075, 1),
  (13, 4, 6, 1, 4.0924, 1),
  (14, 4, 26, 3, 10.3849, 1),
  (15, 4, 30, 5, 9.4468, 1),
  (16, 4, 1, 1, 11.9921, 1),
  (17, 5, 7, 1, 1.2157, 1),
  (18, 5, 1, 1, 19.7682, 1),
  (19, 5, 3, 3, 3.1031, 1),
  (20, 5, 17, 2, 8.7183, 1),
  (21, 6, 6, 1, 6.6792, 1),
  (22, 6, 14, 5, 14.5455, 1),
  (23, 6, 30, 5, 4.8176, 1),
  (24, 6, 10, 3, 10.3881, 1),
  (25, 7, 6, 1, 12.3292, 1),
  (26, 7, 13, 4, 7.4058, 1),
  (27, 7, 4, 2, 15.4769, 1),
  (28, 7, 7, 1, 10.3642, 1),
  (29, 7, 27, 2, 8.076, 1),
  (30, 8, 7, 1, 11.9328, 1),
  (31, 8, 10, 3, 0.9889, 1),
  (32, 8, 17, 2, 1.4862, 1),
  (33, 9, 7, 1, 16.814, 1),
  (34, 9, 16, 3, 10.6767, 1),
  (35, 9, 20, 2, 7.276, 1),
  (36, 9, 21, 4, 3.1476, 1),
  (37, 9, 25, 2, 2.5238, 1),
  (38, 10, 7, 1, 14.8939, 1),
  (39, 10, 15, 5, 10.6126, 1),
  (40, 10, 9, 2, 3.5333, 1),
  (41, 10, 26, 3, 4.9138, 1),
  (42, 10, 17, 2, 0.3798, 1);
CREATE TABLE CompositeNormItemDetail(CompositeNormItemDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, MasterNormItemID INTEGER, Usage REAL);
INSERT INTO CompositeNormItemDetail VALUES
  (1, 2, 1, 2.4),
  (2, 3, 1, 0.912),
  (3, 9, 8, 1.499),
  (4, 10, 8, 2.834);
CREATE TABLE WorkScope(WorkScopeID INTEGER PRIMARY KEY, SectionID INTEGER, Content MEMO);
INSERT INTO WorkScope VALUES
  (1, 2, '土石方工程：回填、养护、清理场地'),
  (2, 3, '砌筑工程：砌筑、安装、清理场地'),
  (3, 4, '混凝土及钢筋混凝土工程：浇捣、调试、清理场地');
CREATE TABLE Annotation(AnnotationID INTEGER PRIMARY KEY, SectionID INTEGER, Content MEMO);
INSERT INTO Annotation VALUES
  (1, 2, '本章定额不包括场外运输，发生时另行计算。');
CREATE TABLE PriceFile(PriceFileID INTEGER PRIMARY KEY, Name VARCHAR(100), Period VARCHAR(20), Kind SMALLINT);
INSERT INTO PriceFile VALUES
  (3, '北京价格文件3', '2024-01', 1),
  (7, '北京价格文件7', '2024-02', 2),
  (12, '北京价格文件12', '2024-03', 1);
