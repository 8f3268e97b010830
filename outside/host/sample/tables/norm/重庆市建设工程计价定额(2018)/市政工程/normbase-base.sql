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
  (2, 1, 1, '01-01', '安装工程', 1),
  (3, 1, 1, '01-02', '管道工程', 2),
  (4, 1, 1, '01-03', '道路工程', 3),
  (5, 1, 1, '01-04', '桥涵工程', 4);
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
  (5, 2, '20005', '混凝土 C30', NULL, 't', 2, 332.87, 0.0215, 0.0174),
  (6, 3, '30006', '混凝土搅拌机 500L', NULL, '台班', 3, 456.23, 0.0345, 0.0183),
  (7, 2, '20007', '汽油', NULL, 't', 2, 428.71, 0.0239, 0.0021),
  (8, 2, '20008', '石灰膏', NULL, 't', 2, 117.09, 0.0067, 0.0241),
  (9, 2, '20009', '碎石 5-40', NULL, 't', 2, 379.02, 0.0334, 0.0267),
  (10, 4, '40010', '钢管', NULL, 't', 4, 4980.09, 0.0104, 0.0073),
  (11, 2, '20011', '混凝土 C20', NULL, 't', 2, 374.04, 0.0199, 0.0281),
  (12, 5, '50012', '配电箱', NULL, '台', 5, 14661.96, 0.0208, 0.0266),
  (13, 2, '20013', '石灰膏', NULL, 't', 2, 397.78, 0.024, 0.0069),
  (14, 1, '10014', '高级技工', NULL, '工日', 1, 107.55, 0.0133, 0.0134),
  (15, 3, '30015', '交流弧焊机 32kVA', NULL, '台班', 3, 1153.47, 0.0403, 0.0249),
  (16, 2, '20016', '钢模板', NULL, 't', 2, 136.5, 0.0195, 0.0251),
  (17, 5, '50017', '变压器', NULL, '台', 5, 8824.63, 0.0472, 0.0071),
  (18, 2, '20018', '碎石 5-40', NULL, 't', 2, 285.14, 0.0364, 0.026),
  (19, 1, '10019', '技工', NULL, '工日', 1, 146.92, 0.037, 0.0022),
  (20, 3, '30020', '混凝土搅拌机 500L', NULL, '台班', 3, 1070.09, 0.013, 0.0294),
  (21, 4, '40021', '钢筋 HRB400', NULL, 't', 4, 3133.6, 0.0377, 0.0288),
  (22, 1, '10022', '高级技工', NULL, '工日', 1, 135.64, 0.0439, 0.021),
  (23, 5, '50023', '离心水泵', NULL, '台', 5, 13322.44, 0.046, 0.0233),
  (24, 3, '30024', '交流弧焊机 32kVA', NULL, '台班', 3, 331.52, 0.0179, 0.0289),
  (25, 2, '20025', '柴油', NULL, 't', 2, 236.25, 0.0268, 0.0217),
  (26, 2, '20026', '电', NULL, 't', 2, 11.58, 0.0495, 0.0159),
  (27, 5, '50027', '离心水泵', NULL, '台', 5, 4341.84, 0.0365, 0.0294),
  (28, 5, '50028', '配电箱', NULL, '台', 5, 13914.13, 0.0458, 0.0059),
  (29, 2, '20029', '钢模板', NULL, 't', 2, 51.53, 0.0132, 0.0222),
  (30, 5, '50030', '配电箱', NULL, '台', 5, 12116.71, 0.0136, 0.0271),
  (31, 1, '10031', '技工', NULL, '工日', 1, 177.23, 0.0293, 0.0051),
  (32, 2, '20032', '汽油', NULL, 't', 2, 322.14, 0.0262, 0.01),
  (33, 2, '20033', '沥青', NULL, 't', 2, 576.53, 0.0117, 0.0287),
  (34, 1, '10034', '综合工日', NULL, '工日', 1, 109.42, 0.0362, 0.0058),
  (35, 2, '20035', '沥青', NULL, 't', 2, 509.13, 0.0142, 0.0179),
  (36, 3, '30036', '履带式挖掘机 1m3', NULL, '台班', 3, 720.31, 0.0014, 0.0143);
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (1, 2, '01-01-1', '安装工程 砌筑', 'm3', '10m3', 3850.26),
  (2, 2, '01-01-2', '安装工程 回填', 'm3', '10m3', 4642.3),
  (3, 2, '01-01-3', '安装工程 砌筑', 'm3', '10m3', 7259.78),
  (4, 2, '01-01-4', '安装工程 调试', 'm3', '10m3', 7031.83),
  (5, 3, '01-02-5', '管道工程 砌筑', 'm3', '10m3', 6529.0),
  (6, 3, '01-02-6', '管道工程 运土', 'm3', '10m3', 586.64),
  (7, 3, '01-02-7', '管道工程 浇捣', 'm3', '10m3', 2168.45),
  (8, 4, '01-03-8', '道路工程 浇捣', 'm3', '10m3', 7791.66),
  (9, 4, '01-03-9', '道路工程 安装', 'm3', '10m3', 8832.95),
  (10, 4, '01-03-10', '道路工程 回填', 'm3', '10m3', 3437.36),
  (11, 4, '01-03-11', '道路工程 安装', 'm3', '10m3', 4107.27),
  (12, 5, '01-04-12', '桥涵工程 铺设', 'm3', '10m3', 4380.43),
  (13, 5, '01-04-13', '桥涵工程 砌筑', 'm3', '10m3', 8476.74),
  (14, 5, '01-04-14', '桥涵工程 清理', 'm3', '10m3', 1794.11);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (1, 1, 22, 1, 10.6935, 1),
  (2, 1, 19, 1, 16.6686, 1),
  (3, 1, 25, 2, 9.2478, 1),
  (4, 2, 14, 1, 19.8547, 1),
  (5, 2, 25, 2, 18.0105, 1),
  (6, 2, 12, 5, 14.975, 1),
  (7, 2, 3, 3, 12.0278, 1),
  (8, 3, 14, 1, 17.7525, 1),
  (9, 3, 31, 1, 2.1675, 1),
  (10, 3, 10, 4, 10.9225, 1),
  (11, 3, 35, 2, 2.918, 1),
  (12, 4, 31, 1, 16.4176, 1),
  (13, 4, 11, 2, 3.3766, 1),
  (14, 4, 14, 1, 18.1117, 1),
  (15, 5, 19, 1, 15.0229, 1),
  (16, 5, 23, 5, 6.7094, 1),
  (17, 5, 25, 2, 2.6117, 1),
  (18, 5, 6, 3, 11.0225, 1),
  (19, 6, 22, 1, 16.5421, 1),
  (20, 6, 26, 2, 12.2624, 1),
  (21, 6, 20, 3, 4.8384, 1),
  (22, 6, 7, 2, 12.8567, 1),
  (23, 6, 23, 5, 12.7465, 1),
  (24, 7, 31, 1, 12.3593, 1),
  (25, 7, 9, 2, 1.8521, 1),
  (26, 7, 14, 1, 8.0085, 1),
  (27, 7, 19, 1, 6.8451, 1),
  (28, 8, 34, 1, 13.8877, 1),
  (29, 8, 32, 2, 13.9195, 1),
  (30, 8, 16, 2, 7.7804, 1),
  (31, 8, 35, 2, 2.1298, 1),
  (32, 9, 31, 1, 18.8413, 1),
  (33, 9, 2, 2, 11.4385, 1),
  (34, 9, 8, 2, 17.7829, 1),
  (35, 9, 14, 1, 11.8162, 1),
  (36, 9, 15, 3, 16.9741, 1),
  (37, 10, 14, 1, 0.8824, 1),
  (38, 10, 32, 2, 18.5227, 1),
  (39, 10, 31, 1, 8.3421, 1),
  (40, 10, 30, 5, 4.1958, 1),
  (41, 10, 8, 2, 9.0631, 1),
  (42, 11, 31, 1, 6.603, 1),
  (43, 11, 19, 1, 1.4598, 1),
  (44, 11, 32, 2, 4.3244, 1),
  (45, 12, 31, 1, 11.3936, 1),
  (46, 12, 7, 2, 12.0355, 1),
  (47, 12, 32, 2, 14.097, 1),
  (48, 12, 16, 2, 10.0551, 1),
  (49, 12, 20, 3, 8.013, 1),
  (50, 13, 19, 1, 16.5581, 1),
  (51, 13, 3, 3, 13.7201, 1),
  (52, 13, 33, 2, 16.0829, 1),
  (53, 13, 6, 3, 4.6595, 1),
  (54, 14, 34, 1, 8.0825, 1),
  (55, 14, 22, 1, 12.5675, 1),
  (56, 14, 12, 5, 5.5035, 1),
  (57, 14, 35, 2, 19.6941, 1),
  (58, 14, 28, 5, 14.4694, 1);
CREATE TABLE CompositeNormItemDetail(CompositeNormItemDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, MasterNormItemID INTEGER, Usage REAL);
INSERT INTO CompositeNormItemDetail VALUES
  (1, 2, 1, 0.918),
  (2, 3, 1, 0.345),
  (3, 9, 8, 2.315),
  (4, 10, 8, 0.774);
CREATE TABLE WorkScope(WorkScopeID INTEGER PRIMARY KEY, SectionID INTEGER, Content MEMO);
INSERT INTO WorkScope VALUES
  (1, 2, '安装工程：回填、养护、清理场地'),
  (2, 3, '管道工程：砌筑、安装、清理场地'),
  (3, 4, '道路工程：浇捣、调试、清理场地'),
  (4, 5, '桥涵工程：养护、铺设、清理场地');
CREATE TABLE Annotation(AnnotationID INTEGER PRIMARY KEY, SectionID INTEGER, Content MEMO);
INSERT INTO Annotation VALUES
  (1, 2, '本章定额不包括场外运输，发生时另行计算。');
CREATE TABLE PriceFile(PriceFileID INTEGER PRIMARY KEY, Name VARCHAR(100), Period VARCHAR(20), Kind SMALLINT);
