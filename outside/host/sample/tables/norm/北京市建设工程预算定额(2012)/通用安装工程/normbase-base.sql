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
  (2, 1, 1, '01-01', '机械设备安装工程', 1),
  (3, 1, 1, '01-02', '电气设备安装工程', 2),
  (4, 1, 1, '01-03', '给排水、采暖、燃气工程', 3),
  (5, 1, 1, '01-04', '通风空调工程', 4);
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
  (5, 1, '10005', '技工', NULL, '工日', 1, 170.84, 0.0301, 0.0275),
  (6, 1, '10006', '高级技工', NULL, '工日', 1, 149.24, 0.0044, 0.0231),
  (7, 2, '20007', '防水卷材', NULL, 't', 2, 471.87, 0.0031, 0.014),
  (8, 2, '20008', '钢模板', NULL, 't', 2, 494.12, 0.0197, 0.0114),
  (9, 3, '30009', '交流弧焊机 32kVA', NULL, '台班', 3, 714.89, 0.0047, 0.0239),
  (10, 3, '30010', '电动夯实机', NULL, '台班', 3, 911.95, 0.009, 0.002),
  (11, 4, '40011', '钢筋 HRB400', NULL, 't', 4, 4792.83, 0.0083, 0.0253),
  (12, 4, '40012', '铸铁管', NULL, 't', 4, 4366.91, 0.0042, 0.001),
  (13, 5, '50013', '风机', NULL, '台', 5, 13678.61, 0.0305, 0.0182),
  (14, 5, '50014', '变压器', NULL, '台', 5, 14895.22, 0.0446, 0.0134),
  (15, 4, '40015', '钢筋 HRB400', NULL, 't', 4, 3750.04, 0.0275, 0.03),
  (16, 2, '20016', '钢模板', NULL, 't', 2, 494.79, 0.0102, 0.0034),
  (17, 5, '50017', '风机', NULL, '台', 5, 775.82, 0.0198, 0.0184),
  (18, 3, '30018', '履带式挖掘机 1m3', NULL, '台班', 3, 518.88, 0.0268, 0.01),
  (19, 5, '50019', '风机', NULL, '台', 5, 15028.03, 0.0258, 0.0065),
  (20, 3, '30020', '混凝土搅拌机 500L', NULL, '台班', 3, 753.97, 0.0344, 0.0109),
  (21, 3, '30021', '灰浆搅拌机 200L', NULL, '台班', 3, 579.77, 0.012, 0.0131),
  (22, 2, '20022', '镀锌铁丝', NULL, 't', 2, 148.02, 0.0219, 0.0015),
  (23, 2, '20023', '钢模板', NULL, 't', 2, 464.04, 0.0029, 0.0124),
  (24, 2, '20024', '电焊条', NULL, 't', 2, 572.67, 0.0018, 0.0261),
  (25, 2, '20025', '水', NULL, 't', 2, 586.02, 0.0073, 0.0214),
  (26, 2, '20026', '电焊条', NULL, 't', 2, 214.52, 0.0367, 0.0195),
  (27, 2, '20027', '混凝土 C20', NULL, 't', 2, 443.69, 0.0448, 0.0283),
  (28, 3, '30028', '灰浆搅拌机 200L', NULL, '台班', 3, 166.67, 0.0064, 0.0198),
  (29, 4, '40029', '钢筋 HPB300', NULL, 't', 4, 4425.4, 0.0301, 0.0298),
  (30, 2, '20030', '标准砖', NULL, 't', 2, 70.3, 0.0144, 0.005),
  (31, 4, '40031', '铸铁管', NULL, 't', 4, 4417.17, 0.0317, 0.0209),
  (32, 2, '20032', '沥青', NULL, 't', 2, 281.93, 0.022, 0.0278),
  (33, 4, '40033', '钢筋 HPB300', NULL, 't', 4, 3448.04, 0.0017, 0.0268);
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (1, 2, '01-01-1', '机械设备安装工程 挖土', 'm3', '10m3', 7684.44),
  (2, 2, '01-01-2', '机械设备安装工程 安装', 'm3', '10m3', 7533.44),
  (3, 2, '01-01-3', '机械设备安装工程 安装', 'm3', '10m3', 1329.01),
  (4, 3, '01-02-4', '电气设备安装工程 调试', 'm3', '10m3', 2645.61),
  (5, 3, '01-02-5', '电气设备安装工程 调试', 'm3', '10m3', 968.06),
  (6, 3, '01-02-6', '电气设备安装工程 铺设', 'm3', '10m3', 4638.07),
  (7, 4, '01-03-7', '给排水、采暖、燃气工程 铺设', 'm3', '10m3', 1223.57),
  (8, 4, '01-03-8', '给排水、采暖、燃气工程 浇捣', 'm3', '10m3', 1736.89),
  (9, 4, '01-03-9', '给排水、采暖、燃气工程 运土', 'm3', '10m3', 5168.23),
  (10, 5, '01-04-10', '通风空调工程 安装', 'm3', '10m3', 2290.01),
  (11, 5, '01-04-11', '通风空调工程 浇捣', 'm3', '10m3', 2720.38),
  (12, 5, '01-04-12', '通风空调工程 砌筑', 'm3', '10m3', 4064.9);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (1, 1, 6, 1, 4.6364, 1),
  (2, 1, 24, 2, 7.5984, 1),
  (3, 1, 4, 2, 9.7782, 1),
  (4, 2, 5, 1, 19.4173, 1),
  (5, 2, 30, 2, 14.5663, 1),
  (6, 2, 19, 5, 13.687, 1),
  (7, 2, 25, 2, 5.6916, 1),
  (8, 3, 5, 1, 17.5622, 1),
  (9, 3, 33, 4, 10.5119, 1),
  (10, 3, 21, 3, 1.0781, 1),
  (11, 3, 16, 2, 2.1478, 1),
  (12, 3, 28, 3, 14.1603, 1),
  (13, 4, 6, 1, 4.8527, 1),
  (14, 4, 20, 3, 2.7298, 1),
  (15, 4, 10, 3, 8.8545, 1),
  (16, 4, 25, 2, 1.2803, 1),
  (17, 4, 32, 2, 2.0264, 1),
  (18, 5, 5, 1, 3.292, 1),
  (19, 5, 31, 4, 1.5309, 1),
  (20, 5, 19, 5, 15.6845, 1),
  (21, 5, 24, 2, 17.3273, 1),
  (22, 5, 26, 2, 17.0593, 1),
  (23, 6, 6, 1, 14.8242, 1),
  (24, 6, 28, 3, 11.6853, 1),
  (25, 6, 13, 5, 0.255, 1),
  (26, 6, 4, 2, 5.108, 1),
  (27, 6, 25, 2, 14.3206, 1),
  (28, 7, 6, 1, 1.0231, 1),
  (29, 7, 17, 5, 3.755, 1),
  (30, 7, 7, 2, 9.5269, 1),
  (31, 7, 14, 5, 12.1212, 1),
  (32, 7, 10, 3, 9.6453, 1),
  (33, 8, 5, 1, 9.6198, 1),
  (34, 8, 33, 4, 1.1922, 1),
  (35, 8, 29, 4, 7.17, 1),
  (36, 9, 5, 1, 5.3397, 1),
  (37, 9, 1, 1, 18.6993, 1),
  (38, 9, 22, 2, 12.6723, 1),
  (39, 9, 3, 3, 19.8861, 1),
  (40, 9, 11, 4, 17.271, 1),
  (41, 10, 5, 1, 18.796, 1),
  (42, 10, 11, 4, 17.0725, 1),
  (43, 10, 23, 2, 7.6918, 1),
  (44, 10, 24, 2, 4.5211, 1),
  (45, 11, 6, 1, 7.5538, 1),
  (46, 11, 29, 4, 10.5558, 1),
  (47, 11, 12, 4, 16.4765, 1),
  (48, 11, 11, 4, 15.6036, 1),
  (49, 11, 1, 1, 3.6129, 1),
  (50, 12, 5, 1, 8.299, 1),
  (51, 12, 8, 2, 13.6139, 1),
  (52, 12, 7, 2, 17.4549, 1);
CREATE TABLE CompositeNormItemDetail(CompositeNormItemDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, MasterNormItemID INTEGER, Usage REAL);
INSERT INTO CompositeNormItemDetail VALUES
  (1, 2, 1, 2.643),
  (2, 3, 1, 0.134),
  (3, 9, 8, 0.609),
  (4, 10, 8, 0.472);
CREATE TABLE WorkScope(WorkScopeID INTEGER PRIMARY KEY, SectionID INTEGER, Content MEMO);
INSERT INTO WorkScope VALUES
  (1, 2, '机械设备安装工程：回填、养护、清理场地'),
  (2, 3, '电气设备安装工程：砌筑、安装、清理场地'),
  (3, 4, '给排水、采暖、燃气工程：浇捣、调试、清理场地'),
  (4, 5, '通风空调工程：养护、铺设、清理场地');
CREATE TABLE Annotation(AnnotationID INTEGER PRIMARY KEY, SectionID INTEGER, Content MEMO);
INSERT INTO Annotation VALUES
  (1, 2, '本章定额不包括场外运输，发生时另行计算。');
CREATE TABLE PriceFile(PriceFileID INTEGER PRIMARY KEY, Name VARCHAR(100), Period VARCHAR(20), Kind SMALLINT);
INSERT INTO PriceFile VALUES
  (2, '北京价格文件2', '2024-01', 1);
