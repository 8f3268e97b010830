-- Norm base tables of the specialty 通用安装工程 of 北京市建设工程预算定额(2012).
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
  (1, '北京市建设工程预算定额(2012)', '1.0', '北京', '北京市建设工程预算定额(2012) 通用安装工程');
CREATE TABLE Trade(TradeID INTEGER PRIMARY KEY, Code VARCHAR(20), Name VARCHAR(50), SortNo INTEGER);
INSERT INTO Trade VALUES
  (1, '01', '通用安装工程', 1);
CREATE TABLE Section(SectionID INTEGER PRIMARY KEY, ParentID INTEGER, TradeID INTEGER, Code VARCHAR(20), Name VARCHAR(100), SortNo INTEGER);
INSERT INTO Section VALUES
  (1, 0, 1, '01', '通用安装工程', 1),
  (2, 1, 1, '01-01', '桥涵工程', 1),
  (3, 1, 1, '01-02', '轨道工程', 2),
  (4, 1, 1, '01-03', '土石方工程', 3),
  (5, 1, 1, '01-04', '砌筑工程', 4);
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
  (5, 2, '20005', '钢模板', NULL, 't', 2, 323.77, 0.0301, 0.0275),
  (6, 2, '20006', '钢模板', NULL, 't', 2, 263.07, 0.0269, 0.0057),
  (7, 3, '30007', '灰浆搅拌机 200L', NULL, '台班', 3, 431.16, 0.0055, 0.0247),
  (8, 3, '30008', '塔式起重机 6t', NULL, '台班', 3, 721.01, 0.0003, 0.0139),
  (9, 2, '20009', '防水卷材', NULL, 't', 2, 222.86, 0.0493, 0.013),
  (10, 2, '20010', '标准砖', NULL, 't', 2, 594.54, 0.0083, 0.0253),
  (11, 2, '20011', '木模板', NULL, 't', 2, 410.23, 0.0173, 0.0284),
  (12, 4, '40012', '钢筋 HPB300', NULL, 't', 4, 3921.24, 0.0343, 0.0277),
  (13, 2, '20013', '砂浆 M5', NULL, 't', 2, 533.8, 0.0169, 0.002),
  (14, 2, '20014', '防水卷材', NULL, 't', 2, 115.91, 0.0077, 0.014),
  (15, 2, '20015', '汽油', NULL, 't', 2, 540.68, 0.0444, 0.0004),
  (16, 2, '20016', '混凝土 C30', NULL, 't', 2, 341.84, 0.033, 0.0166),
  (17, 2, '20017', '石灰膏', NULL, 't', 2, 80.68, 0.0319, 0.0224),
  (18, 2, '20018', '钢模板', NULL, 't', 2, 72.71, 0.0333, 0.0203),
  (19, 3, '30019', '电动夯实机', NULL, '台班', 3, 432.05, 0.015, 0.009),
  (20, 2, '20020', '油漆', NULL, 't', 2, 584.51, 0.0171, 0.0264),
  (21, 2, '20021', '中砂', NULL, 't', 2, 426.37, 0.0492, 0.0277),
  (22, 1, '10022', '高级技工', NULL, '工日', 1, 172.75, 0.0403, 0.0191),
  (23, 1, '10023', '普工', NULL, '工日', 1, 140.45, 0.026, 0.0022),
  (24, 2, '20024', '油漆', NULL, 't', 2, 4.33, 0.0491, 0.022),
  (25, 3, '30025', '混凝土搅拌机 500L', NULL, '台班', 3, 1047.47, 0.0019, 0.0057),
  (26, 2, '20026', '汽油', NULL, 't', 2, 63.46, 0.0254, 0.0038),
  (27, 3, '30027', '混凝土搅拌机 500L', NULL, '台班', 3, 755.28, 0.0307, 0.0027),
  (28, 2, '20028', '标准砖', NULL, 't', 2, 70.3, 0.0144, 0.005),
  (29, 4, '40029', '铸铁管', NULL, 't', 4, 4417.17, 0.0317, 0.0209),
  (30, 2, '20030', '沥青', NULL, 't', 2, 281.93, 0.022, 0.0278),
  (31, 4, '40031', '钢筋 HPB300', NULL, 't', 4, 3448.04, 0.0017, 0.0268),
  (32, 2, '20032', '混凝土 C20', NULL, 't', 2, 433.82, 0.0451, 0.0137),
  (33, 5, '50033', '风机', NULL, '台', 5, 13394.67, 0.0186, 0.0256);
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (1, 2, '01-01-1', '桥涵工程 砌筑', 'm3', '10m3', 6190.55),
  (2, 2, '01-01-2', '桥涵工程 挖土', 'm3', '10m3', 4821.04),
  (3, 2, '01-01-3', '桥涵工程 调试', 'm3', '10m3', 6710.54),
  (4, 3, '01-02-4', '轨道工程 浇捣', 'm3', '10m3', 7348.67),
  (5, 3, '01-02-5', '轨道工程 铺设', 'm3', '10m3', 6917.97),
  (6, 3, '01-02-6', '轨道工程 铺设', 'm3', '10m3', 1223.57),
  (7, 4, '01-03-7', '土石方工程 浇捣', 'm3', '10m3', 1736.89),
  (8, 4, '01-03-8', '土石方工程 运土', 'm3', '10m3', 5168.23),
  (9, 4, '01-03-9', '土石方工程 安装', 'm3', '10m3', 2290.01),
  (10, 5, '01-04-10', '砌筑工程 浇捣', 'm3', '10m3', 2720.38),
  (11, 5, '01-04-11', '砌筑工程 砌筑', 'm3', '10m3', 4064.9),
  (12, 5, '01-04-12', '砌筑工程 挖土', 'm3', '10m3', 2798.43);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (1, 1, 23, 1, 5.9451, 1),
  (2, 1, 9, 2, 4.6248, 1),
  (3, 1, 11, 2, 17.5622, 1),
  (4, 1, 33, 5, 10.5119, 1),
  (5, 2, 22, 1, 12.4658, 1),
  (6, 2, 33, 5, 2.7294, 1),
  (7, 2, 19, 3, 18.8755, 1),
  (8, 2, 31, 4, 4.8527, 1),
  (9, 2, 25, 3, 2.7298, 1),
  (10, 3, 23, 1, 19.95, 1),
  (11, 3, 32, 2, 1.2258, 1),
  (12, 3, 7, 3, 13.5401, 1),
  (13, 4, 23, 1, 17.3273, 1),
  (14, 4, 5, 2, 17.0593, 1),
  (15, 4, 15, 2, 14.2849, 1),
  (16, 5, 23, 1, 14.8242, 1),
  (17, 5, 28, 2, 11.6853, 1),
  (18, 5, 12, 4, 0.255, 1),
  (19, 5, 4, 2, 5.108, 1),
  (20, 5, 25, 3, 14.3206, 1),
  (21, 6, 23, 1, 1.0231, 1),
  (22, 6, 16, 2, 3.755, 1),
  (23, 6, 6, 2, 9.5269, 1),
  (24, 6, 13, 2, 12.1212, 1),
  (25, 6, 9, 2, 9.6453, 1),
  (26, 7, 22, 1, 9.6198, 1),
  (27, 7, 33, 5, 1.1922, 1),
  (28, 7, 29, 4, 7.17, 1),
  (29, 8, 22, 1, 5.3397, 1),
  (30, 8, 1, 1, 18.6993, 1),
  (31, 8, 21, 2, 12.6723, 1),
  (32, 8, 3, 3, 19.8861, 1),
  (33, 8, 10, 2, 17.271, 1),
  (34, 9, 22, 1, 18.796, 1),
  (35, 9, 10, 2, 17.0725, 1),
  (36, 9, 23, 1, 7.6918, 1),
  (37, 9, 24, 2, 4.5211, 1),
  (38, 10, 23, 1, 7.5538, 1),
  (39, 10, 29, 4, 10.5558, 1),
  (40, 10, 11, 2, 16.4765, 1),
  (41, 10, 10, 2, 15.6036, 1),
  (42, 10, 1, 1, 3.6129, 1),
  (43, 11, 22, 1, 8.299, 1),
  (44, 11, 7, 3, 13.6139, 1),
  (45, 11, 6, 2, 17.4549, 1),
  (46, 12, 22, 1, 13.7404, 1),
  (47, 12, 27, 3, 4.0985, 1),
  (48, 12, 4, 2, 17.898, 1),
  (49, 12, 24, 2, 17.2232, 1),
  (50, 12, 6, 2, 16.451, 1);
CREATE TABLE CompositeNormItemDetail(CompositeNormItemDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, MasterNormItemID INTEGER, Usage REAL);
INSERT INTO CompositeNormItemDetail VALUES
  (1, 2, 1, 2.369),
  (2, 3, 1, 0.6),
  (3, 9, 8, 0.254),
  (4, 10, 8, 1.158);
CREATE TABLE WorkScope(WorkScopeID INTEGER PRIMARY KEY, SectionID INTEGER, Content MEMO);
INSERT INTO WorkScope VALUES
  (1, 2, '桥涵工程：回填、养护、清理场地'),
  (2, 3, '轨道工程：砌筑、安装、清理场地'),
  (3, 4, '土石方工程：浇捣、调试、清理场地'),
  (4, 5, '砌筑工程：养护、铺设、清理场地');
CREATE TABLE Annotation(AnnotationID INTEGER PRIMARY KEY, SectionID INTEGER, Content MEMO);
INSERT INTO Annotation VALUES
  (1, 2, '本章定额不包括场外运输，发生时另行计算。');
CREATE TABLE PriceFile(PriceFileID INTEGER PRIMARY KEY, Name VARCHAR(100), Period VARCHAR(20), Kind SMALLINT);
INSERT INTO PriceFile VALUES
  (2, '北京价格文件2', '2024-01', 1);
