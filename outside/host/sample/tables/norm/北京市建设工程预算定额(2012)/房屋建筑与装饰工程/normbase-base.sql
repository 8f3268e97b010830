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
  (2, 1, 1, '01-01', '管道工程', 1),
  (3, 1, 1, '01-02', '道路工程', 2),
  (4, 1, 1, '01-03', '桥涵工程', 3);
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
  (6, 2, '20006', '电', NULL, 't', 2, 105.26, 0.0055, 0.0036),
  (7, 3, '30007', '塔式起重机 6t', NULL, '台班', 3, 1428.56, 0.0384, 0.0061),
  (8, 2, '20008', '钢模板', NULL, 't', 2, 222.35, 0.0231, 0.0083),
  (9, 3, '30009', '交流弧焊机 32kVA', NULL, '台班', 3, 317.53, 0.0387, 0.017),
  (10, 2, '20010', '水泥 42.5', NULL, 't', 2, 142.72, 0.0063, 0.0166),
  (11, 5, '50011', '配电箱', NULL, '台', 5, 12012.3, 0.0264, 0.0103),
  (12, 4, '40012', '型钢', NULL, 't', 4, 3202.65, 0.0217, 0.0072),
  (13, 4, '40013', '钢管', NULL, 't', 4, 4165.37, 0.0338, 0.0258),
  (14, 2, '20014', '电焊条', NULL, 't', 2, 73.04, 0.0155, 0.0186),
  (15, 3, '30015', '电动夯实机', NULL, '台班', 3, 303.94, 0.036, 0.0063),
  (16, 2, '20016', '水', NULL, 't', 2, 428.07, 0.0273, 0.021),
  (17, 2, '20017', '柴油', NULL, 't', 2, 28.74, 0.007, 0.0192),
  (18, 2, '20018', '碎石 5-40', NULL, 't', 2, 440.07, 0.0348, 0.0157),
  (19, 2, '20019', '电焊条', NULL, 't', 2, 495.95, 0.0134, 0.0297),
  (20, 4, '40020', '钢筋 HPB300', NULL, 't', 4, 3542.81, 0.0152, 0.0281),
  (21, 5, '50021', '风机', NULL, '台', 5, 13034.1, 0.0313, 0.0256),
  (22, 4, '40022', '型钢', NULL, 't', 4, 4540.76, 0.0042, 0.0208),
  (23, 4, '40023', '铸铁管', NULL, 't', 4, 4470.42, 0.0254, 0.0052),
  (24, 2, '20024', '电', NULL, 't', 2, 545.72, 0.0037, 0.0137),
  (25, 3, '30025', '交流弧焊机 32kVA', NULL, '台班', 3, 299.91, 0.029, 0.0067),
  (26, 2, '20026', '电', NULL, 't', 2, 211.19, 0.0208, 0.017),
  (27, 2, '20027', '碎石 5-40', NULL, 't', 2, 403.91, 0.0482, 0.0166),
  (28, 2, '20028', '防水卷材', NULL, 't', 2, 227.96, 0.0421, 0.0035),
  (29, 5, '50029', '变压器', NULL, '台', 5, 7291.79, 0.0018, 0.0004),
  (30, 2, '20030', '砂浆 M5', NULL, 't', 2, 281.91, 0.0239, 0.0148);
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (1, 2, '01-01-1', '管道工程 运土', 'm3', '10m3', 2082.44),
  (2, 2, '01-01-2', '管道工程 调试', 'm3', '10m3', 8412.02),
  (3, 2, '01-01-3', '管道工程 清理', 'm3', '10m3', 1465.64),
  (4, 2, '01-01-4', '管道工程 砌筑', 'm3', '10m3', 2898.63),
  (5, 3, '01-02-5', '道路工程 挖土', 'm3', '10m3', 1920.78),
  (6, 3, '01-02-6', '道路工程 挖土', 'm3', '10m3', 839.9),
  (7, 3, '01-02-7', '道路工程 砌筑', 'm3', '10m3', 2467.04),
  (8, 4, '01-03-8', '桥涵工程 浇捣', 'm3', '10m3', 3071.96),
  (9, 4, '01-03-9', '桥涵工程 回填', 'm3', '10m3', 7108.8),
  (10, 4, '01-03-10', '桥涵工程 调试', 'm3', '10m3', 7563.73);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (1, 1, 4, 2, 2.0757, 1),
  (2, 1, 21, 5, 6.0998, 1),
  (3, 1, 10, 2, 17.3426, 1),
  (4, 2, 11, 5, 3.1331, 1),
  (5, 2, 3, 3, 11.9369, 1),
  (6, 3, 23, 4, 1.6389, 1),
  (7, 3, 14, 2, 6.3026, 1),
  (8, 4, 22, 4, 8.8737, 1),
  (9, 4, 4, 2, 15.1319, 1),
  (10, 5, 6, 2, 16.8877, 1),
  (11, 5, 16, 2, 0.8444, 1),
  (12, 5, 24, 2, 10.8477, 1),
  (13, 5, 20, 4, 19.5009, 1),
  (14, 6, 14, 2, 3.1031, 1),
  (15, 6, 13, 4, 8.7183, 1),
  (16, 7, 10, 2, 18.0367, 1),
  (17, 7, 13, 4, 18.9803, 1),
  (18, 8, 9, 3, 3.5216, 1),
  (19, 8, 8, 2, 13.2401, 1),
  (20, 8, 28, 2, 1.8578, 1),
  (21, 8, 17, 2, 7.0489, 1),
  (22, 9, 12, 4, 13.2295, 1),
  (23, 9, 7, 3, 4.7719, 1),
  (24, 9, 25, 3, 18.977, 1),
  (25, 10, 9, 3, 11.9328, 1),
  (26, 10, 16, 2, 0.9889, 1);
CREATE TABLE CompositeNormItemDetail(CompositeNormItemDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, MasterNormItemID INTEGER, Usage REAL);
INSERT INTO CompositeNormItemDetail VALUES
  (1, 2, 1, 0.315),
  (2, 3, 1, 0.22),
  (3, 9, 8, 2.002),
  (4, 10, 8, 2.35);
CREATE TABLE WorkScope(WorkScopeID INTEGER PRIMARY KEY, SectionID INTEGER, Content MEMO);
INSERT INTO WorkScope VALUES
  (1, 2, '管道工程：回填、养护、清理场地'),
  (2, 3, '道路工程：砌筑、安装、清理场地'),
  (3, 4, '桥涵工程：浇捣、调试、清理场地');
CREATE TABLE Annotation(AnnotationID INTEGER PRIMARY KEY, SectionID INTEGER, Content MEMO);
INSERT INTO Annotation VALUES
  (1, 2, '本章定额不包括场外运输，发生时另行计算。');
CREATE TABLE PriceFile(PriceFileID INTEGER PRIMARY KEY, Name VARCHAR(100), Period VARCHAR(20), Kind SMALLINT);
INSERT INTO PriceFile VALUES
  (3, '北京价格文件3', '2024-01', 1),
  (7, '北京价格文件7', '2024-02', 2),
  (12, '北京价格文件12', '2024-03', 1);
