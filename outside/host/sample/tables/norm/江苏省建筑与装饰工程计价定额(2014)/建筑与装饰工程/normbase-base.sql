-- Norm base tables of the specialty 建筑与装饰工程 of 江苏省建筑与装饰工程计价定额(2014).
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
  (1, '江苏省建筑与装饰工程计价定额(2014)', '1.0', '江苏', '江苏省建筑与装饰工程计价定额(2014) 建筑与装饰工程');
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
  (5, 3, 'JXFBC', '机械费调整(二)', NULL, '元', 3, 1.0, 0.0, 0.0),
  (6, 5, '50006', '配电箱', NULL, '台', 5, 16230.83, 0.0008, 0.005),
  (7, 4, '40007', '钢筋 HPB300', NULL, 't', 4, 3121.72, 0.0128, 0.0296),
  (8, 5, '50008', '配电箱', NULL, '台', 5, 5537.71, 0.009, 0.0171),
  (9, 2, '20009', '混凝土 C30', NULL, 't', 2, 74.8, 0.0036, 0.0187),
  (10, 2, '20010', '水', NULL, 't', 2, 400.71, 0.0457, 0.0299),
  (11, 2, '20011', '汽油', NULL, 't', 2, 323.06, 0.0221, 0.0019),
  (12, 1, '10012', '技工', NULL, '工日', 1, 161.35, 0.0315, 0.0164),
  (13, 2, '20013', '油漆', NULL, 't', 2, 505.65, 0.042, 0.0156),
  (14, 2, '20014', '水泥 42.5', NULL, 't', 2, 17.24, 0.0226, 0.0028),
  (15, 2, '20015', '混凝土 C20', NULL, 't', 2, 533.91, 0.0084, 0.0022),
  (16, 3, '30016', '交流弧焊机 32kVA', NULL, '台班', 3, 369.79, 0.0043, 0.0063),
  (17, 2, '20017', '铁钉', NULL, 't', 2, 412.87, 0.0353, 0.0153),
  (18, 5, '50018', '变压器', NULL, '台', 5, 11470.12, 0.0198, 0.0165),
  (19, 5, '50019', '变压器', NULL, '台', 5, 18337.5, 0.0221, 0.0022),
  (20, 2, '20020', '汽油', NULL, 't', 2, 465.78, 0.028, 0.0128),
  (21, 1, '10021', '普工', NULL, '工日', 1, 132.79, 0.0062, 0.0219),
  (22, 1, '10022', '普工', NULL, '工日', 1, 81.21, 0.0184, 0.0244),
  (23, 4, '40023', '钢筋 HPB300', NULL, 't', 4, 3943.57, 0.0358, 0.015),
  (24, 4, '40024', '钢筋 HRB400', NULL, 't', 4, 3319.88, 0.0071, 0.0279),
  (25, 2, '20025', '铁钉', NULL, 't', 2, 572.18, 0.0181, 0.0247),
  (26, 2, '20026', '中砂', NULL, 't', 2, 198.94, 0.0339, 0.0139),
  (27, 2, '20027', '砂浆 M5', NULL, 't', 2, 172.6, 0.0273, 0.0011),
  (28, 2, '20028', '混凝土 C30', NULL, 't', 2, 54.3, 0.041, 0.0049),
  (29, 2, '20029', '水', NULL, 't', 2, 544.02, 0.0342, 0.0097),
  (30, 3, '30030', '木工圆锯机', NULL, '台班', 3, 949.16, 0.0336, 0.0151),
  (31, 3, '30031', '混凝土搅拌机 500L', NULL, '台班', 3, 1295.24, 0.0321, 0.004),
  (32, 1, '10032', '综合工日', NULL, '工日', 1, 129.04, 0.0438, 0.0264),
  (33, 1, '10033', '综合工日', NULL, '工日', 1, 129.71, 0.0077, 0.0061),
  (34, 2, '20034', '水泥 42.5', NULL, 't', 2, 216.23, 0.0042, 0.0036),
  (35, 2, '20035', '沥青', NULL, 't', 2, 317.89, 0.0038, 0.015),
  (36, 4, '40036', '钢筋 HPB300', NULL, 't', 4, 4953.27, 0.0326, 0.0094),
  (37, 3, '30037', '自卸汽车 8t', NULL, '台班', 3, 400.67, 0.0247, 0.0149),
  (38, 1, '10038', '技工', NULL, '工日', 1, 170.98, 0.0411, 0.0166),
  (39, 2, '20039', '中砂', NULL, 't', 2, 135.85, 0.0147, 0.0059),
  (40, 4, '40040', '钢筋 HPB300', NULL, 't', 4, 3428.93, 0.0249, 0.018),
  (41, 4, '40041', '铸铁管-41', NULL, 't', 4, 3125.4, 0.0154, 0.0218),
  (42, 2, '20042', '铁钉-42', NULL, 't', 2, 492.52, 0.0179, 0.0006);
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (1, 2, '01-01-1', '桥涵工程 调试', 'm3', '10m3', 5139.94),
  (2, 2, '01-01-2', '桥涵工程 铺设', 'm3', '10m3', 1924.13),
  (3, 2, '01-01-3', '桥涵工程 砌筑', 'm3', '10m3', 4420.5),
  (4, 2, '01-01-4', '桥涵工程 清理', 'm3', '10m3', 673.36),
  (5, 3, '01-02-5', '轨道工程 铺设', 'm3', '10m3', 4569.53),
  (6, 3, '01-02-6', '轨道工程 调试', 'm3', '10m3', 7374.54),
  (7, 3, '01-02-7', '轨道工程 运土', 'm3', '10m3', 8847.94),
  (8, 3, '01-02-8', '轨道工程 挖土', 'm3', '10m3', 5777.54),
  (9, 4, '01-03-9', '土石方工程 铺设', 'm3', '10m3', 1186.65),
  (10, 4, '01-03-10', '土石方工程 养护', 'm3', '10m3', 7661.99),
  (11, 4, '01-03-11', '土石方工程 回填', 'm3', '10m3', 1677.63),
  (12, 5, '01-04-12', '砌筑工程 清理', 'm3', '10m3', 4634.64),
  (13, 5, '01-04-13', '砌筑工程 挖土', 'm3', '10m3', 7120.9),
  (14, 5, '01-04-14', '砌筑工程 回填', 'm3', '10m3', 8261.31),
  (15, 5, '01-04-15', '砌筑工程 挖土', 'm3', '10m3', 5786.09),
  (16, 6, '01-05-16', '混凝土及钢筋混凝土工程 砌筑', 'm3', '10m3', 8621.27),
  (17, 6, '01-05-17', '混凝土及钢筋混凝土工程 挖土', 'm3', '10m3', 5186.29),
  (18, 6, '01-05-18', '混凝土及钢筋混凝土工程 挖土', 'm3', '10m3', 6000.72);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (1, 1, 22, 1, 2.8212, 1),
  (2, 1, 31, 3, 2.48, 1),
  (3, 1, 19, 5, 0.472, 1),
  (4, 1, 3, 3, 18.3158, 1),
  (5, 2, 33, 1, 6.8924, 1),
  (6, 2, 5, 3, 3.1665, 1),
  (7, 2, 25, 2, 1.6072, 1),
  (8, 2, 24, 4, 13.7994, 1),
  (9, 2, 28, 2, 17.4276, 1),
  (10, 3, 22, 1, 15.4593, 1),
  (11, 3, 37, 3, 15.4551, 1),
  (12, 3, 3, 3, 6.0513, 1),
  (13, 3, 1, 1, 14.475, 1),
  (14, 4, 33, 1, 15.4869, 1),
  (15, 4, 38, 1, 1.1823, 1),
  (16, 4, 36, 4, 11.3862, 1),
  (17, 4, 5, 3, 19.4426, 1),
  (18, 5, 21, 1, 19.1104, 1),
  (19, 5, 42, 2, 19.2841, 1),
  (20, 5, 5, 3, 13.8294, 1),
  (21, 6, 38, 1, 12.0548, 1),
  (22, 6, 3, 3, 7.5916, 1),
  (23, 6, 18, 5, 8.6772, 1),
  (24, 6, 11, 2, 18.3693, 1),
  (25, 7, 33, 1, 18.3946, 1),
  (26, 7, 7, 4, 7.1438, 1),
  (27, 7, 5, 3, 7.0196, 1),
  (28, 7, 38, 1, 13.2108, 1),
  (29, 8, 12, 1, 14.8423, 1),
  (30, 8, 10, 2, 7.6557, 1),
  (31, 8, 31, 3, 7.0689, 1),
  (32, 8, 13, 2, 16.9306, 1),
  (33, 9, 32, 1, 4.0702, 1),
  (34, 9, 7, 4, 13.5837, 1),
  (35, 9, 6, 5, 9.6333, 1),
  (36, 9, 16, 3, 4.8148, 1),
  (37, 10, 33, 1, 16.6063, 1),
  (38, 10, 22, 1, 0.3911, 1),
  (39, 10, 23, 4, 3.2647, 1),
  (40, 10, 17, 2, 8.9098, 1),
  (41, 11, 21, 1, 0.0355, 1),
  (42, 11, 9, 2, 2.1585, 1),
  (43, 11, 10, 2, 2.9313, 1),
  (44, 11, 27, 2, 15.6737, 1),
  (45, 11, 37, 3, 5.5191, 1),
  (46, 12, 33, 1, 11.8804, 1),
  (47, 12, 11, 2, 10.8646, 1),
  (48, 12, 26, 2, 2.7153, 1),
  (49, 12, 37, 3, 19.4106, 1),
  (50, 12, 31, 3, 14.5326, 1),
  (51, 13, 21, 1, 18.8639, 1),
  (52, 13, 30, 3, 11.1688, 1),
  (53, 13, 35, 2, 1.1833, 1),
  (54, 13, 40, 4, 3.0182, 1),
  (55, 14, 22, 1, 0.3375, 1),
  (56, 14, 23, 4, 19.2068, 1),
  (57, 14, 30, 3, 18.2776, 1),
  (58, 14, 40, 4, 2.0534, 1),
  (59, 15, 38, 1, 19.0026, 1),
  (60, 15, 21, 1, 12.2806, 1),
  (61, 15, 33, 1, 12.1386, 1),
  (62, 15, 24, 4, 8.5705, 1),
  (63, 15, 11, 2, 18.0743, 1),
  (64, 16, 32, 1, 17.5583, 1),
  (65, 16, 25, 2, 2.6293, 1),
  (66, 16, 33, 1, 15.7781, 1),
  (67, 16, 37, 3, 8.5937, 1),
  (68, 16, 36, 4, 9.5326, 1),
  (69, 17, 38, 1, 12.6636, 1),
  (70, 17, 20, 2, 13.6188, 1),
  (71, 17, 21, 1, 9.6332, 1),
  (72, 18, 12, 1, 10.9233, 1),
  (73, 18, 11, 2, 13.1437, 1),
  (74, 18, 30, 3, 5.1103, 1),
  (75, 18, 21, 1, 11.8947, 1);
CREATE TABLE CompositeNormItemDetail(CompositeNormItemDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, MasterNormItemID INTEGER, Usage REAL);
INSERT INTO CompositeNormItemDetail VALUES
  (1, 2, 1, 0.921),
  (2, 3, 1, 0.507),
  (3, 9, 8, 1.853),
  (4, 10, 8, 2.785),
  (5, 16, 15, 1.461),
  (6, 17, 15, 0.579);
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
  (4, '江苏价格文件4', '2024-01', 1);
