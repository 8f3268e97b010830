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
  (5, 1, '10005', '高级技工', NULL, '工日', 1, 173.42, 0.037, 0.0196),
  (6, 1, '10006', '高级技工', NULL, '工日', 1, 168.97, 0.0414, 0.0007),
  (7, 2, '20007', '铁钉', NULL, 't', 2, 415.03, 0.043, 0.0174),
  (8, 2, '20008', '油漆', NULL, 't', 2, 394.52, 0.0101, 0.0066),
  (9, 3, '30009', '木工圆锯机', NULL, '台班', 3, 1374.12, 0.0402, 0.0138),
  (10, 3, '30010', '灰浆搅拌机 200L', NULL, '台班', 3, 800.12, 0.0126, 0.003),
  (11, 4, '40011', '型钢', NULL, 't', 4, 3180.11, 0.0498, 0.0296),
  (12, 4, '40012', '铸铁管', NULL, 't', 4, 3040.01, 0.031, 0.0114),
  (13, 5, '50013', '变压器', NULL, '台', 5, 6832.39, 0.0148, 0.0003),
  (14, 5, '50014', '配电箱', NULL, '台', 5, 11781.11, 0.0323, 0.0114),
  (15, 2, '20015', '石灰膏', NULL, 't', 2, 87.66, 0.0116, 0.0028),
  (16, 2, '20016', '沥青', NULL, 't', 2, 109.55, 0.0307, 0.0261),
  (17, 5, '50017', '变压器', NULL, '台', 5, 1048.61, 0.0441, 0.0188),
  (18, 2, '20018', '油漆', NULL, 't', 2, 462.95, 0.027, 0.0124),
  (19, 2, '20019', '中砂', NULL, 't', 2, 356.59, 0.0068, 0.0232),
  (20, 4, '40020', '铸铁管', NULL, 't', 4, 3018.53, 0.0009, 0.01),
  (21, 2, '20021', '电', NULL, 't', 2, 226.29, 0.0298, 0.0206),
  (22, 2, '20022', '混凝土 C30', NULL, 't', 2, 560.51, 0.0376, 0.0242),
  (23, 2, '20023', '铁钉', NULL, 't', 2, 592.18, 0.0389, 0.0089),
  (24, 2, '20024', '混凝土 C20', NULL, 't', 2, 436.2, 0.0144, 0.0184),
  (25, 3, '30025', '塔式起重机 6t', NULL, '台班', 3, 690.13, 0.0243, 0.004),
  (26, 2, '20026', '水', NULL, 't', 2, 195.35, 0.0054, 0.0195),
  (27, 2, '20027', '电', NULL, 't', 2, 555.17, 0.0358, 0.0082),
  (28, 2, '20028', '水', NULL, 't', 2, 596.52, 0.0372, 0.0096),
  (29, 2, '20029', '砂浆 M5', NULL, 't', 2, 19.71, 0.0488, 0.0191),
  (30, 4, '40030', '型钢', NULL, 't', 4, 3220.41, 0.0447, 0.0197),
  (31, 1, '10031', '综合工日', NULL, '工日', 1, 163.83, 0.0053, 0.0111),
  (32, 1, '10032', '普工', NULL, '工日', 1, 115.03, 0.0352, 0.0175),
  (33, 3, '30033', '木工圆锯机', NULL, '台班', 3, 378.39, 0.0093, 0.0201),
  (34, 3, '30034', '塔式起重机 6t', NULL, '台班', 3, 1154.34, 0.0355, 0.007),
  (35, 2, '20035', '电', NULL, 't', 2, 469.72, 0.0109, 0.0211),
  (36, 1, '10036', '技工', NULL, '工日', 1, 119.9, 0.0463, 0.0274),
  (37, 2, '20037', '标准砖', NULL, 't', 2, 599.38, 0.012, 0.0029),
  (38, 2, '20038', '防水卷材', NULL, 't', 2, 360.77, 0.0189, 0.0192),
  (39, 2, '20039', '电', NULL, 't', 2, 221.79, 0.0137, 0.0219);
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (1, 2, '01-01-1', '土石方工程 铺设', 'm3', '10m3', 3388.58),
  (2, 2, '01-01-2', '土石方工程 安装', 'm3', '10m3', 6448.57),
  (3, 2, '01-01-3', '土石方工程 调试', 'm3', '10m3', 6297.65),
  (4, 2, '01-01-4', '土石方工程 安装', 'm3', '10m3', 6159.05),
  (5, 3, '01-02-5', '砌筑工程 清理', 'm3', '10m3', 6340.1),
  (6, 3, '01-02-6', '砌筑工程 运土', 'm3', '10m3', 1012.28),
  (7, 3, '01-02-7', '砌筑工程 养护', 'm3', '10m3', 7349.42),
  (8, 4, '01-03-8', '混凝土及钢筋混凝土工程 挖土', 'm3', '10m3', 1018.23),
  (9, 4, '01-03-9', '混凝土及钢筋混凝土工程 浇捣', 'm3', '10m3', 8425.75),
  (10, 4, '01-03-10', '混凝土及钢筋混凝土工程 养护', 'm3', '10m3', 4102.4),
  (11, 5, '01-04-11', '屋面及防水工程 清理', 'm3', '10m3', 7710.44),
  (12, 5, '01-04-12', '屋面及防水工程 调试', 'm3', '10m3', 5820.25),
  (13, 5, '01-04-13', '屋面及防水工程 铺设', 'm3', '10m3', 4728.52),
  (14, 6, '01-05-14', '楼地面装饰工程 回填', 'm3', '10m3', 4686.03),
  (15, 6, '01-05-15', '楼地面装饰工程 浇捣', 'm3', '10m3', 5819.12),
  (16, 6, '01-05-16', '楼地面装饰工程 铺设', 'm3', '10m3', 5066.93);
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
  (14, 3, 30, 4, 15.4585, 1),
  (15, 4, 32, 1, 17.4991, 1),
  (16, 4, 3, 3, 13.3998, 1),
  (17, 4, 39, 2, 6.3368, 1),
  (18, 5, 32, 1, 12.1585, 1),
  (19, 5, 16, 2, 18.3376, 1),
  (20, 5, 22, 2, 7.6518, 1),
  (21, 5, 2, 2, 17.5877, 1),
  (22, 5, 30, 4, 16.6048, 1),
  (23, 6, 31, 1, 12.3635, 1),
  (24, 6, 23, 2, 7.5245, 1),
  (25, 6, 35, 2, 18.8566, 1),
  (26, 7, 36, 1, 0.9532, 1),
  (27, 7, 23, 2, 11.911, 1),
  (28, 7, 12, 4, 7.7042, 1),
  (29, 7, 34, 3, 16.9578, 1),
  (30, 7, 33, 3, 9.2448, 1),
  (31, 8, 6, 1, 10.7516, 1),
  (32, 8, 12, 4, 11.5994, 1),
  (33, 8, 5, 1, 7.43, 1),
  (34, 8, 2, 2, 12.7106, 1),
  (35, 8, 4, 2, 2.9518, 1),
  (36, 9, 31, 1, 10.4015, 1),
  (37, 9, 21, 2, 10.8979, 1),
  (38, 9, 4, 2, 0.2855, 1),
  (39, 9, 9, 3, 17.5005, 1),
  (40, 9, 36, 1, 13.5956, 1),
  (41, 10, 6, 1, 10.0982, 1),
  (42, 10, 37, 2, 1.8016, 1),
  (43, 10, 9, 3, 15.2603, 1),
  (44, 10, 36, 1, 4.6129, 1),
  (45, 11, 31, 1, 9.2927, 1),
  (46, 11, 30, 4, 5.0938, 1),
  (47, 11, 5, 1, 9.2706, 1),
  (48, 11, 28, 2, 10.6348, 1),
  (49, 11, 13, 5, 0.9289, 1),
  (50, 12, 32, 1, 15.9578, 1),
  (51, 12, 12, 4, 17.8258, 1),
  (52, 12, 10, 3, 7.8387, 1),
  (53, 12, 24, 2, 17.5329, 1),
  (54, 12, 31, 1, 4.2644, 1),
  (55, 13, 32, 1, 10.6864, 1),
  (56, 13, 21, 2, 17.6433, 1),
  (57, 13, 28, 2, 8.9347, 1),
  (58, 13, 39, 2, 11.4912, 1),
  (59, 13, 5, 1, 14.5493, 1),
  (60, 14, 6, 1, 19.2476, 1),
  (61, 14, 33, 3, 6.0991, 1),
  (62, 14, 34, 3, 17.0753, 1),
  (63, 14, 16, 2, 7.4491, 1),
  (64, 15, 32, 1, 0.6391, 1),
  (65, 15, 35, 2, 19.6882, 1),
  (66, 15, 38, 2, 17.7698, 1),
  (67, 15, 2, 2, 2.7553, 1),
  (68, 16, 6, 1, 3.4549, 1),
  (69, 16, 34, 3, 16.0908, 1),
  (70, 16, 1, 1, 3.1431, 1);
CREATE TABLE CompositeNormItemDetail(CompositeNormItemDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, MasterNormItemID INTEGER, Usage REAL);
INSERT INTO CompositeNormItemDetail VALUES
  (1, 2, 1, 0.89),
  (2, 3, 1, 2.036),
  (3, 9, 8, 1.602),
  (4, 10, 8, 0.894);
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
  (5, '广东价格文件5', '2024-01', 1),
  (9, '广东价格文件9', '2024-02', 2);
