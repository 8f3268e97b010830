-- Norm base tables of the specialty 建筑与装饰工程 of 广东省建设工程综合定额(2018).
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
  (1, '广东省建设工程综合定额(2018)', '1.0', '广东', '广东省建设工程综合定额(2018) 建筑与装饰工程');
CREATE TABLE Trade(TradeID INTEGER PRIMARY KEY, Code VARCHAR(20), Name VARCHAR(50), SortNo INTEGER);
INSERT INTO Trade VALUES
  (1, '01', '建筑与装饰工程', 1);
CREATE TABLE Section(SectionID INTEGER PRIMARY KEY, ParentID INTEGER, TradeID INTEGER, Code VARCHAR(20), Name VARCHAR(100), SortNo INTEGER);
INSERT INTO Section VALUES
  (1, 0, 1, '01', '建筑与装饰工程', 1),
  (2, 1, 1, '01-01', '桥涵工程', 1),
  (3, 1, 1, '01-02', '轨道工程', 2),
  (4, 1, 1, '01-03', '土石方工程', 3),
  (5, 1, 1, '01-04', '砌筑工程', 4),
  (6, 1, 1, '01-05', '混凝土及钢筋混凝土工程', 5);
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
  (5, 5, '50005', '变压器', NULL, '台', 5, 18291.14, 0.037, 0.0196),
  (6, 2, '20006', '石灰膏', NULL, 't', 2, 71.65, 0.0012, 0.0068),
  (7, 2, '20007', '标准砖', NULL, 't', 2, 176.56, 0.0336, 0.0068),
  (8, 3, '30008', '灰浆搅拌机 200L', NULL, '台班', 3, 445.03, 0.0413, 0.0214),
  (9, 4, '40009', '铸铁管', NULL, 't', 4, 4416.77, 0.0241, 0.0044),
  (10, 2, '20010', '电焊条', NULL, 't', 2, 288.99, 0.041, 0.0092),
  (11, 3, '30011', '自卸汽车 8t', NULL, '台班', 3, 1191.94, 0.0275, 0.0179),
  (12, 2, '20012', '电', NULL, 't', 2, 533.5, 0.0148, 0.0003),
  (13, 2, '20013', '铁钉', NULL, 't', 2, 137.82, 0.019, 0.0143),
  (14, 2, '20014', '砂浆 M5', NULL, 't', 2, 21.63, 0.0047, 0.0137),
  (15, 2, '20015', '木模板', NULL, 't', 2, 218.38, 0.0436, 0.0283),
  (16, 3, '30016', '电动夯实机', NULL, '台班', 3, 1160.29, 0.0192, 0.022),
  (17, 2, '20017', '镀锌铁丝', NULL, 't', 2, 487.24, 0.0207, 0.008),
  (18, 1, '10018', '高级技工', NULL, '工日', 1, 112.82, 0.0448, 0.0204),
  (19, 2, '20019', '混凝土 C20', NULL, 't', 2, 292.87, 0.0231, 0.0203),
  (20, 4, '40020', '型钢', NULL, 't', 4, 4374.82, 0.0307, 0.0041),
  (21, 2, '20021', '防水卷材', NULL, 't', 2, 470.31, 0.0123, 0.013),
  (22, 3, '30022', '塔式起重机 6t', NULL, '台班', 3, 793.6, 0.0327, 0.0154),
  (23, 3, '30023', '灰浆搅拌机 200L', NULL, '台班', 3, 538.07, 0.0142, 0.0279),
  (24, 2, '20024', '中砂', NULL, 't', 2, 292.03, 0.0051, 0.0072),
  (25, 2, '20025', '沥青', NULL, 't', 2, 75.39, 0.0413, 0.0278),
  (26, 2, '20026', '石灰膏', NULL, 't', 2, 429.58, 0.015, 0.0298),
  (27, 2, '20027', '柴油', NULL, 't', 2, 446.52, 0.0135, 0.0211),
  (28, 2, '20028', '木模板', NULL, 't', 2, 585.41, 0.0482, 0.0197),
  (29, 5, '50029', '变压器', NULL, '台', 5, 11235.23, 0.049, 0.0202),
  (30, 4, '40030', '铸铁管', NULL, 't', 4, 3213.0, 0.0004, 0.0185),
  (31, 2, '20031', '标准砖', NULL, 't', 2, 181.39, 0.0109, 0.026),
  (32, 3, '30032', '木工圆锯机', NULL, '台班', 3, 378.39, 0.0093, 0.0201),
  (33, 3, '30033', '塔式起重机 6t', NULL, '台班', 3, 1154.34, 0.0355, 0.007),
  (34, 2, '20034', '电', NULL, 't', 2, 469.72, 0.0109, 0.0211),
  (35, 1, '10035', '技工', NULL, '工日', 1, 119.9, 0.0463, 0.0274),
  (36, 2, '20036', '标准砖', NULL, 't', 2, 599.38, 0.012, 0.0029),
  (37, 2, '20037', '防水卷材', NULL, 't', 2, 360.77, 0.0189, 0.0192),
  (38, 2, '20038', '电', NULL, 't', 2, 221.79, 0.0137, 0.0219),
  (39, 1, '10039', '技工', NULL, '工日', 1, 149.24, 0.0346, 0.0005);
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (1, 2, '01-01-1', '桥涵工程 安装', 'm3', '10m3', 6448.57),
  (2, 2, '01-01-2', '桥涵工程 调试', 'm3', '10m3', 6297.65),
  (3, 2, '01-01-3', '桥涵工程 安装', 'm3', '10m3', 6159.05),
  (4, 2, '01-01-4', '桥涵工程 安装', 'm3', '10m3', 8113.97),
  (5, 3, '01-02-5', '轨道工程 安装', 'm3', '10m3', 6257.78),
  (6, 3, '01-02-6', '轨道工程 养护', 'm3', '10m3', 7349.42),
  (7, 3, '01-02-7', '轨道工程 挖土', 'm3', '10m3', 1018.23),
  (8, 4, '01-03-8', '土石方工程 浇捣', 'm3', '10m3', 8425.75),
  (9, 4, '01-03-9', '土石方工程 养护', 'm3', '10m3', 4102.4),
  (10, 4, '01-03-10', '土石方工程 清理', 'm3', '10m3', 7710.44),
  (11, 5, '01-04-11', '砌筑工程 调试', 'm3', '10m3', 5820.25),
  (12, 5, '01-04-12', '砌筑工程 铺设', 'm3', '10m3', 4728.52),
  (13, 5, '01-04-13', '砌筑工程 回填', 'm3', '10m3', 4686.03),
  (14, 6, '01-05-14', '混凝土及钢筋混凝土工程 浇捣', 'm3', '10m3', 5819.12),
  (15, 6, '01-05-15', '混凝土及钢筋混凝土工程 铺设', 'm3', '10m3', 5066.93),
  (16, 6, '01-05-16', '混凝土及钢筋混凝土工程 浇捣', 'm3', '10m3', 3721.81);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (1, 1, 18, 1, 14.9864, 1),
  (2, 1, 34, 2, 8.0978, 1),
  (3, 1, 12, 2, 2.6472, 1),
  (4, 1, 6, 2, 6.9335, 1),
  (5, 1, 14, 2, 9.2578, 1),
  (6, 2, 39, 1, 9.275, 1),
  (7, 2, 22, 3, 18.6701, 1),
  (8, 2, 8, 3, 8.5966, 1),
  (9, 2, 10, 2, 14.557, 1),
  (10, 3, 39, 1, 17.4991, 1),
  (11, 3, 11, 3, 13.3998, 1),
  (12, 3, 3, 3, 6.3368, 1),
  (13, 3, 38, 2, 11.6498, 1),
  (14, 4, 18, 1, 10.8172, 1),
  (15, 4, 2, 2, 17.6086, 1),
  (16, 4, 31, 2, 3.2759, 1),
  (17, 4, 26, 2, 2.4718, 1),
  (18, 5, 35, 1, 12.3635, 1),
  (19, 5, 23, 3, 7.5245, 1),
  (20, 5, 34, 2, 18.8566, 1),
  (21, 6, 39, 1, 0.9532, 1),
  (22, 6, 23, 3, 11.911, 1),
  (23, 6, 12, 2, 7.7042, 1),
  (24, 6, 34, 2, 16.9578, 1),
  (25, 6, 33, 3, 9.2448, 1),
  (26, 7, 18, 1, 10.7516, 1),
  (27, 7, 11, 3, 11.5994, 1),
  (28, 7, 5, 5, 7.43, 1),
  (29, 7, 2, 2, 12.7106, 1),
  (30, 7, 4, 2, 2.9518, 1),
  (31, 8, 35, 1, 10.4015, 1),
  (32, 8, 21, 2, 10.8979, 1),
  (33, 8, 4, 2, 0.2855, 1),
  (34, 8, 9, 4, 17.5005, 1),
  (35, 8, 36, 2, 13.5956, 1),
  (36, 9, 18, 1, 10.0982, 1),
  (37, 9, 37, 2, 1.8016, 1),
  (38, 9, 8, 3, 15.2603, 1),
  (39, 9, 36, 2, 4.6129, 1),
  (40, 10, 35, 1, 9.2927, 1),
  (41, 10, 30, 4, 5.0938, 1),
  (42, 10, 5, 5, 9.2706, 1),
  (43, 10, 28, 2, 10.6348, 1),
  (44, 10, 13, 2, 0.9289, 1),
  (45, 11, 35, 1, 15.9578, 1),
  (46, 11, 12, 2, 17.8258, 1),
  (47, 11, 10, 2, 7.8387, 1),
  (48, 11, 24, 2, 17.5329, 1),
  (49, 11, 31, 2, 4.2644, 1),
  (50, 12, 35, 1, 10.6864, 1),
  (51, 12, 21, 2, 17.6433, 1),
  (52, 12, 28, 2, 8.9347, 1),
  (53, 12, 39, 1, 11.4912, 1),
  (54, 12, 5, 5, 14.5493, 1),
  (55, 13, 18, 1, 19.2476, 1),
  (56, 13, 33, 3, 6.0991, 1),
  (57, 13, 34, 2, 17.0753, 1),
  (58, 13, 15, 2, 7.4491, 1),
  (59, 14, 35, 1, 0.6391, 1),
  (60, 14, 34, 2, 19.6882, 1),
  (61, 14, 38, 2, 17.7698, 1),
  (62, 14, 2, 2, 2.7553, 1),
  (63, 15, 18, 1, 3.4549, 1),
  (64, 15, 34, 2, 16.0908, 1),
  (65, 15, 1, 1, 3.1431, 1),
  (66, 16, 35, 1, 4.3734, 1),
  (67, 16, 31, 2, 12.9981, 1),
  (68, 16, 18, 1, 14.5047, 1),
  (69, 16, 36, 2, 2.8935, 1),
  (70, 16, 26, 2, 17.5704, 1);
CREATE TABLE CompositeNormItemDetail(CompositeNormItemDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, MasterNormItemID INTEGER, Usage REAL);
INSERT INTO CompositeNormItemDetail VALUES
  (1, 2, 1, 0.402),
  (2, 3, 1, 0.938),
  (3, 9, 8, 1.33),
  (4, 10, 8, 2.394);
CREATE TABLE WorkScope(WorkScopeID INTEGER PRIMARY KEY, SectionID INTEGER, Content MEMO);
INSERT INTO WorkScope VALUES
  (1, 2, '桥涵工程：回填、养护、清理场地'),
  (2, 3, '轨道工程：砌筑、安装、清理场地'),
  (3, 4, '土石方工程：浇捣、调试、清理场地'),
  (4, 5, '砌筑工程：养护、铺设、清理场地'),
  (5, 6, '混凝土及钢筋混凝土工程：安装、清理、清理场地');
CREATE TABLE Annotation(AnnotationID INTEGER PRIMARY KEY, SectionID INTEGER, Content MEMO);
INSERT INTO Annotation VALUES
  (1, 2, '本章定额不包括场外运输，发生时另行计算。');
CREATE TABLE PriceFile(PriceFileID INTEGER PRIMARY KEY, Name VARCHAR(100), Period VARCHAR(20), Kind SMALLINT);
INSERT INTO PriceFile VALUES
  (5, '广东价格文件5', '2024-01', 1),
  (9, '广东价格文件9', '2024-02', 2);
