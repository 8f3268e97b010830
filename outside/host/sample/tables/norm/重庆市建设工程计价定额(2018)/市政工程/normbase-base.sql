-- Norm base tables of the specialty 市政工程 of 重庆市建设工程计价定额(2018).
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
  (1, '重庆市建设工程计价定额(2018)', '1.0', '重庆', '重庆市建设工程计价定额(2018) 市政工程');
CREATE TABLE Trade(TradeID INTEGER PRIMARY KEY, Code VARCHAR(20), Name VARCHAR(50), SortNo INTEGER);
INSERT INTO Trade VALUES
  (1, '01', '市政工程', 1);
CREATE TABLE Section(SectionID INTEGER PRIMARY KEY, ParentID INTEGER, TradeID INTEGER, Code VARCHAR(20), Name VARCHAR(100), SortNo INTEGER);
INSERT INTO Section VALUES
  (1, 0, 1, '01', '市政工程', 1),
  (2, 1, 1, '01-01', '土石方工程', 1),
  (3, 1, 1, '01-02', '道路工程', 2),
  (4, 1, 1, '01-03', '桥涵工程', 3),
  (5, 1, 1, '01-04', '管网工程', 4);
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
  (5, 1, '10005', '技工', NULL, '工日', 1, 147.63, 0.0146, 0.0129),
  (6, 1, '10006', '综合工日', NULL, '工日', 1, 152.43, 0.0395, 0.0132),
  (7, 2, '20007', '汽油', NULL, 't', 2, 486.22, 0.0251, 0.0067),
  (8, 2, '20008', '汽油', NULL, 't', 2, 294.72, 0.0306, 0.0249),
  (9, 3, '30009', '交流弧焊机 32kVA', NULL, '台班', 3, 1159.27, 0.0454, 0.005),
  (10, 3, '30010', '灰浆搅拌机 200L', NULL, '台班', 3, 548.08, 0.0482, 0.023),
  (11, 4, '40011', '型钢', NULL, 't', 4, 4895.1, 0.0313, 0.0261),
  (12, 4, '40012', '钢筋 HRB400', NULL, 't', 4, 4829.99, 0.0267, 0.0292),
  (13, 5, '50013', '离心水泵', NULL, '台', 5, 1912.18, 0.0429, 0.0265),
  (14, 5, '50014', '变压器', NULL, '台', 5, 6638.46, 0.0096, 0.0047),
  (15, 2, '20015', '标准砖', NULL, 't', 2, 288.08, 0.0075, 0.0036),
  (16, 2, '20016', '油漆', NULL, 't', 2, 160.44, 0.0343, 0.025),
  (17, 3, '30017', '履带式挖掘机 1m3', NULL, '台班', 3, 1270.15, 0.0321, 0.0068),
  (18, 2, '20018', '木模板', NULL, 't', 2, 428.94, 0.0341, 0.0042),
  (19, 2, '20019', '油漆', NULL, 't', 2, 389.61, 0.048, 0.0191),
  (20, 2, '20020', '木模板', NULL, 't', 2, 467.2, 0.0094, 0.0285),
  (21, 2, '20021', '电', NULL, 't', 2, 242.06, 0.0272, 0.0141),
  (22, 3, '30022', '灰浆搅拌机 200L', NULL, '台班', 3, 502.08, 0.0075, 0.03),
  (23, 5, '50023', '配电箱', NULL, '台', 5, 1103.66, 0.0253, 0.0167),
  (24, 2, '20024', '柴油', NULL, 't', 2, 60.0, 0.013, 0.0272),
  (25, 3, '30025', '自卸汽车 8t', NULL, '台班', 3, 1037.71, 0.0351, 0.026),
  (26, 2, '20026', '油漆', NULL, 't', 2, 203.5, 0.012, 0.0145),
  (27, 2, '20027', '水', NULL, 't', 2, 397.87, 0.0298, 0.0231),
  (28, 2, '20028', '钢模板', NULL, 't', 2, 271.61, 0.0265, 0.0292),
  (29, 1, '10029', '高级技工', NULL, '工日', 1, 176.57, 0.0491, 0.0285),
  (30, 3, '30030', '塔式起重机 6t', NULL, '台班', 3, 1154.31, 0.0457, 0.0253),
  (31, 2, '20031', '镀锌铁丝', NULL, 't', 2, 68.82, 0.0145, 0.0154),
  (32, 2, '20032', '碎石 5-40', NULL, 't', 2, 104.83, 0.0409, 0.0207),
  (33, 5, '50033', '变压器', NULL, '台', 5, 14123.5, 0.0363, 0.0147),
  (34, 2, '20034', '砂浆 M5', NULL, 't', 2, 537.97, 0.021, 0.0235),
  (35, 5, '50035', '离心水泵', NULL, '台', 5, 19129.68, 0.0007, 0.0206),
  (36, 2, '20036', '水泥 42.5', NULL, 't', 2, 494.98, 0.0096, 0.0115);
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (1, 2, '01-01-1', '土石方工程 调试', 'm3', '10m3', 3187.31),
  (2, 2, '01-01-2', '土石方工程 安装', 'm3', '10m3', 8455.65),
  (3, 2, '01-01-3', '土石方工程 安装', 'm3', '10m3', 4215.01),
  (4, 2, '01-01-4', '土石方工程 砌筑', 'm3', '10m3', 7259.78),
  (5, 3, '01-02-5', '道路工程 调试', 'm3', '10m3', 7031.83),
  (6, 3, '01-02-6', '道路工程 砌筑', 'm3', '10m3', 6529.0),
  (7, 3, '01-02-7', '道路工程 运土', 'm3', '10m3', 586.64),
  (8, 4, '01-03-8', '桥涵工程 浇捣', 'm3', '10m3', 2168.45),
  (9, 4, '01-03-9', '桥涵工程 浇捣', 'm3', '10m3', 7791.66),
  (10, 4, '01-03-10', '桥涵工程 安装', 'm3', '10m3', 8832.95),
  (11, 4, '01-03-11', '桥涵工程 回填', 'm3', '10m3', 3437.36),
  (12, 5, '01-04-12', '管网工程 安装', 'm3', '10m3', 4107.27),
  (13, 5, '01-04-13', '管网工程 铺设', 'm3', '10m3', 4380.43),
  (14, 5, '01-04-14', '管网工程 砌筑', 'm3', '10m3', 8476.74);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (1, 1, 29, 1, 17.9258, 1),
  (2, 1, 24, 2, 4.8385, 1),
  (3, 1, 18, 2, 7.1179, 1),
  (4, 1, 19, 2, 3.1658, 1),
  (5, 1, 7, 2, 7.3034, 1),
  (6, 2, 6, 1, 14.6805, 1),
  (7, 2, 24, 2, 19.5932, 1),
  (8, 2, 13, 5, 3.3835, 1),
  (9, 2, 17, 3, 7.4065, 1),
  (10, 2, 28, 2, 19.4299, 1),
  (11, 3, 5, 1, 0.712, 1),
  (12, 3, 1, 1, 2.4088, 1),
  (13, 3, 22, 3, 18.5158, 1),
  (14, 3, 25, 3, 19.7442, 1),
  (15, 3, 13, 5, 17.3056, 1),
  (16, 4, 5, 1, 17.7525, 1),
  (17, 4, 31, 2, 2.1675, 1),
  (18, 4, 11, 4, 10.9225, 1),
  (19, 4, 35, 5, 2.918, 1),
  (20, 5, 6, 1, 16.4176, 1),
  (21, 5, 12, 4, 3.3766, 1),
  (22, 5, 15, 2, 18.1117, 1),
  (23, 6, 29, 1, 1.7844, 1),
  (24, 6, 12, 4, 10.4645, 1),
  (25, 6, 31, 2, 9.5912, 1),
  (26, 6, 22, 3, 3.5236, 1),
  (27, 6, 24, 2, 1.4853, 1),
  (28, 7, 6, 1, 16.5421, 1),
  (29, 7, 26, 2, 12.2624, 1),
  (30, 7, 21, 2, 4.8384, 1),
  (31, 7, 8, 2, 12.8567, 1),
  (32, 7, 23, 5, 12.7465, 1),
  (33, 8, 6, 1, 12.3593, 1),
  (34, 8, 10, 3, 1.8521, 1),
  (35, 8, 15, 2, 8.0085, 1),
  (36, 8, 20, 2, 6.8451, 1),
  (37, 9, 29, 1, 13.8877, 1),
  (38, 9, 33, 5, 13.9195, 1),
  (39, 9, 16, 2, 7.7804, 1),
  (40, 9, 35, 5, 2.1298, 1),
  (41, 10, 6, 1, 18.8413, 1),
  (42, 10, 2, 2, 11.4385, 1),
  (43, 10, 9, 3, 17.7829, 1),
  (44, 10, 15, 2, 11.8162, 1),
  (45, 10, 16, 2, 16.9741, 1),
  (46, 11, 5, 1, 0.8824, 1),
  (47, 11, 32, 2, 18.5227, 1),
  (48, 11, 31, 2, 8.3421, 1),
  (49, 11, 30, 3, 4.1958, 1),
  (50, 11, 9, 3, 9.0631, 1),
  (51, 12, 6, 1, 6.603, 1),
  (52, 12, 20, 2, 1.4598, 1),
  (53, 12, 32, 2, 4.3244, 1),
  (54, 13, 6, 1, 11.3936, 1),
  (55, 13, 8, 2, 12.0355, 1),
  (56, 13, 32, 2, 14.097, 1),
  (57, 13, 17, 3, 10.0551, 1),
  (58, 13, 21, 2, 8.013, 1),
  (59, 14, 5, 1, 16.5581, 1),
  (60, 14, 3, 3, 13.7201, 1),
  (61, 14, 33, 5, 16.0829, 1),
  (62, 14, 7, 2, 4.6595, 1);
CREATE TABLE CompositeNormItemDetail(CompositeNormItemDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, MasterNormItemID INTEGER, Usage REAL);
INSERT INTO CompositeNormItemDetail VALUES
  (1, 2, 1, 2.938),
  (2, 3, 1, 0.652),
  (3, 9, 8, 1.794),
  (4, 10, 8, 2.997);
CREATE TABLE WorkScope(WorkScopeID INTEGER PRIMARY KEY, SectionID INTEGER, Content MEMO);
INSERT INTO WorkScope VALUES
  (1, 2, '土石方工程：回填、养护、清理场地'),
  (2, 3, '道路工程：砌筑、安装、清理场地'),
  (3, 4, '桥涵工程：浇捣、调试、清理场地'),
  (4, 5, '管网工程：养护、铺设、清理场地');
CREATE TABLE Annotation(AnnotationID INTEGER PRIMARY KEY, SectionID INTEGER, Content MEMO);
INSERT INTO Annotation VALUES
  (1, 2, '本章定额不包括场外运输，发生时另行计算。');
CREATE TABLE PriceFile(PriceFileID INTEGER PRIMARY KEY, Name VARCHAR(100), Period VARCHAR(20), Kind SMALLINT);
