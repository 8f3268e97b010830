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
  (2, 1, 1, '01-01', '土石方工程', 1),
  (3, 1, 1, '01-02', '砌筑工程', 2),
  (4, 1, 1, '01-03', '混凝土及钢筋混凝土工程', 3),
  (5, 1, 1, '01-04', '屋面及防水工程', 4),
  (6, 1, 1, '01-05', '楼地面装饰工程', 5);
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
  (6, 1, '10006', '综合工日', NULL, '工日', 1, 167.19, 0.0403, 0.0005),
  (7, 1, '10007', '技工', NULL, '工日', 1, 90.49, 0.003, 0.0061),
  (8, 2, '20008', '电焊条', NULL, 't', 2, 193.73, 0.0233, 0.0161),
  (9, 2, '20009', '电焊条', NULL, 't', 2, 517.12, 0.0062, 0.0049),
  (10, 3, '30010', '交流弧焊机 32kVA', NULL, '台班', 3, 991.21, 0.0047, 0.0217),
  (11, 3, '30011', '木工圆锯机', NULL, '台班', 3, 1004.16, 0.009, 0.0157),
  (12, 4, '40012', '钢筋 HPB300', NULL, 't', 4, 3424.16, 0.0031, 0.0022),
  (13, 4, '40013', '钢筋 HRB400', NULL, 't', 4, 4242.04, 0.0315, 0.0164),
  (14, 5, '50014', '配电箱', NULL, '台', 5, 17234.64, 0.0445, 0.0252),
  (15, 5, '50015', '离心水泵', NULL, '台', 5, 9946.15, 0.0226, 0.0028),
  (16, 2, '20016', '混凝土 C20', NULL, 't', 2, 533.91, 0.0084, 0.0022),
  (17, 3, '30017', '交流弧焊机 32kVA', NULL, '台班', 3, 369.79, 0.0043, 0.0063),
  (18, 2, '20018', '铁钉', NULL, 't', 2, 412.87, 0.0353, 0.0153),
  (19, 5, '50019', '变压器', NULL, '台', 5, 11470.12, 0.0198, 0.0165),
  (20, 5, '50020', '变压器', NULL, '台', 5, 18337.5, 0.0221, 0.0022),
  (21, 2, '20021', '汽油', NULL, 't', 2, 465.78, 0.028, 0.0128),
  (22, 1, '10022', '普工', NULL, '工日', 1, 132.79, 0.0062, 0.0219),
  (23, 1, '10023', '普工', NULL, '工日', 1, 81.21, 0.0184, 0.0244),
  (24, 4, '40024', '钢筋 HPB300', NULL, 't', 4, 3943.57, 0.0358, 0.015),
  (25, 4, '40025', '钢筋 HRB400', NULL, 't', 4, 3319.88, 0.0071, 0.0279),
  (26, 2, '20026', '铁钉', NULL, 't', 2, 572.18, 0.0181, 0.0247),
  (27, 2, '20027', '中砂', NULL, 't', 2, 198.94, 0.0339, 0.0139),
  (28, 2, '20028', '砂浆 M5', NULL, 't', 2, 172.6, 0.0273, 0.0011),
  (29, 2, '20029', '混凝土 C30', NULL, 't', 2, 54.3, 0.041, 0.0049),
  (30, 2, '20030', '水', NULL, 't', 2, 544.02, 0.0342, 0.0097),
  (31, 3, '30031', '木工圆锯机', NULL, '台班', 3, 949.16, 0.0336, 0.0151),
  (32, 3, '30032', '混凝土搅拌机 500L', NULL, '台班', 3, 1295.24, 0.0321, 0.004),
  (33, 1, '10033', '综合工日', NULL, '工日', 1, 129.04, 0.0438, 0.0264),
  (34, 1, '10034', '综合工日', NULL, '工日', 1, 129.71, 0.0077, 0.0061),
  (35, 2, '20035', '水泥 42.5', NULL, 't', 2, 216.23, 0.0042, 0.0036),
  (36, 2, '20036', '沥青', NULL, 't', 2, 317.89, 0.0038, 0.015),
  (37, 4, '40037', '钢筋 HPB300', NULL, 't', 4, 4953.27, 0.0326, 0.0094),
  (38, 3, '30038', '自卸汽车 8t', NULL, '台班', 3, 400.67, 0.0247, 0.0149),
  (39, 1, '10039', '技工', NULL, '工日', 1, 170.98, 0.0411, 0.0166),
  (40, 2, '20040', '中砂', NULL, 't', 2, 135.85, 0.0147, 0.0059),
  (41, 4, '40041', '钢筋 HPB300-41', NULL, 't', 4, 3428.93, 0.0249, 0.018),
  (42, 4, '40042', '铸铁管-42', NULL, 't', 4, 3125.4, 0.0154, 0.0218);
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (1, 2, '01-01-1', '土石方工程 养护', 'm3', '10m3', 453.56),
  (2, 2, '01-01-2', '土石方工程 养护', 'm3', '10m3', 8632.49),
  (3, 2, '01-01-3', '土石方工程 砌筑', 'm3', '10m3', 8828.43),
  (4, 2, '01-01-4', '土石方工程 砌筑', 'm3', '10m3', 4420.5),
  (5, 3, '01-02-5', '砌筑工程 清理', 'm3', '10m3', 673.36),
  (6, 3, '01-02-6', '砌筑工程 铺设', 'm3', '10m3', 4569.53),
  (7, 3, '01-02-7', '砌筑工程 调试', 'm3', '10m3', 7374.54),
  (8, 3, '01-02-8', '砌筑工程 运土', 'm3', '10m3', 8847.94),
  (9, 4, '01-03-9', '混凝土及钢筋混凝土工程 挖土', 'm3', '10m3', 5777.54),
  (10, 4, '01-03-10', '混凝土及钢筋混凝土工程 铺设', 'm3', '10m3', 1186.65),
  (11, 4, '01-03-11', '混凝土及钢筋混凝土工程 养护', 'm3', '10m3', 7661.99),
  (12, 5, '01-04-12', '屋面及防水工程 回填', 'm3', '10m3', 1677.63),
  (13, 5, '01-04-13', '屋面及防水工程 挖土', 'm3', '10m3', 4345.51),
  (14, 5, '01-04-14', '屋面及防水工程 铺设', 'm3', '10m3', 8672.07),
  (15, 5, '01-04-15', '屋面及防水工程 回填', 'm3', '10m3', 5069.93),
  (16, 6, '01-05-16', '楼地面装饰工程 浇捣', 'm3', '10m3', 8233.47),
  (17, 6, '01-05-17', '楼地面装饰工程 养护', 'm3', '10m3', 1607.8),
  (18, 6, '01-05-18', '楼地面装饰工程 铺设', 'm3', '10m3', 4841.98);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (1, 1, 6, 1, 12.1203, 1),
  (2, 1, 21, 2, 10.9246, 1),
  (3, 1, 25, 4, 9.4377, 1),
  (4, 1, 38, 3, 9.7421, 1),
  (5, 1, 9, 2, 15.9161, 1),
  (6, 2, 22, 1, 2.7607, 1),
  (7, 2, 10, 3, 15.5318, 1),
  (8, 2, 8, 2, 6.5454, 1),
  (9, 3, 33, 1, 6.8924, 1),
  (10, 3, 5, 3, 3.1665, 1),
  (11, 3, 25, 4, 1.6072, 1),
  (12, 3, 24, 4, 13.7994, 1),
  (13, 3, 28, 2, 17.4276, 1),
  (14, 4, 22, 1, 15.4593, 1),
  (15, 4, 37, 4, 15.4551, 1),
  (16, 4, 3, 3, 6.0513, 1),
  (17, 4, 1, 1, 14.475, 1),
  (18, 5, 33, 1, 15.4869, 1),
  (19, 5, 38, 3, 1.1823, 1),
  (20, 5, 36, 2, 11.3862, 1),
  (21, 5, 5, 3, 19.4426, 1),
  (22, 6, 7, 1, 19.1104, 1),
  (23, 6, 42, 4, 19.2841, 1),
  (24, 6, 5, 3, 13.8294, 1),
  (25, 7, 34, 1, 12.0548, 1),
  (26, 7, 3, 3, 7.5916, 1),
  (27, 7, 18, 2, 8.6772, 1),
  (28, 7, 11, 3, 18.3693, 1),
  (29, 8, 33, 1, 18.3946, 1),
  (30, 8, 7, 1, 7.1438, 1),
  (31, 8, 5, 3, 7.0196, 1),
  (32, 8, 38, 3, 13.2108, 1),
  (33, 9, 6, 1, 14.8423, 1),
  (34, 9, 11, 3, 7.6557, 1),
  (35, 9, 31, 3, 7.0689, 1),
  (36, 9, 13, 4, 16.9306, 1),
  (37, 10, 23, 1, 4.0702, 1),
  (38, 10, 7, 1, 13.5837, 1),
  (39, 10, 6, 1, 9.6333, 1),
  (40, 10, 16, 2, 4.8148, 1),
  (41, 11, 33, 1, 16.6063, 1),
  (42, 11, 22, 1, 0.3911, 1),
  (43, 11, 23, 1, 3.2647, 1),
  (44, 11, 17, 3, 8.9098, 1),
  (45, 12, 39, 1, 17.3363, 1),
  (46, 12, 41, 4, 7.8313, 1),
  (47, 12, 9, 2, 15.4536, 1),
  (48, 13, 22, 1, 10.1907, 1),
  (49, 13, 18, 2, 10.3998, 1),
  (50, 13, 38, 3, 3.1359, 1),
  (51, 14, 23, 1, 17.5892, 1),
  (52, 14, 18, 2, 15.7775, 1),
  (53, 14, 36, 2, 4.4077, 1),
  (54, 14, 9, 2, 8.8669, 1),
  (55, 14, 24, 4, 11.9564, 1),
  (56, 15, 6, 1, 6.3539, 1),
  (57, 15, 11, 3, 6.7814, 1),
  (58, 15, 39, 1, 11.899, 1),
  (59, 15, 35, 2, 2.0356, 1),
  (60, 16, 6, 1, 15.9564, 1),
  (61, 16, 42, 4, 12.7388, 1),
  (62, 16, 34, 1, 6.39, 1),
  (63, 17, 7, 1, 19.149, 1),
  (64, 17, 41, 4, 9.0984, 1),
  (65, 17, 40, 2, 17.7629, 1),
  (66, 17, 29, 2, 14.6238, 1),
  (67, 17, 16, 2, 7.6374, 1),
  (68, 18, 23, 1, 4.6275, 1),
  (69, 18, 29, 2, 16.1967, 1),
  (70, 18, 32, 3, 0.6538, 1);
CREATE TABLE CompositeNormItemDetail(CompositeNormItemDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, MasterNormItemID INTEGER, Usage REAL);
INSERT INTO CompositeNormItemDetail VALUES
  (1, 2, 1, 1.971),
  (2, 3, 1, 0.608),
  (3, 9, 8, 1.027),
  (4, 10, 8, 1.748),
  (5, 16, 15, 0.513),
  (6, 17, 15, 2.187);
CREATE TABLE WorkScope(WorkScopeID INTEGER PRIMARY KEY, SectionID INTEGER, Content MEMO);
INSERT INTO WorkScope VALUES
  (1, 2, '土石方工程：回填、养护、清理场地'),
  (2, 3, '砌筑工程：砌筑、安装、清理场地'),
  (3, 4, '混凝土及钢筋混凝土工程：浇捣、调试、清理场地'),
  (4, 5, '屋面及防水工程：养护、铺设、清理场地'),
  (5, 6, '楼地面装饰工程：安装、清理、清理场地');
CREATE TABLE Annotation(AnnotationID INTEGER PRIMARY KEY, SectionID INTEGER, Content MEMO);
INSERT INTO Annotation VALUES
  (1, 2, '本章定额不包括场外运输，发生时另行计算。');
CREATE TABLE PriceFile(PriceFileID INTEGER PRIMARY KEY, Name VARCHAR(100), Period VARCHAR(20), Kind SMALLINT);
INSERT INTO PriceFile VALUES
  (4, '江苏价格文件4', '2024-01', 1);
