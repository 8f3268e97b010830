-- Norm specialty tables of 广东省建设工程综合定额(2018) / 建筑与装饰工程: dictionaries, custom types, norm-item
-- information, resource sub-tables, ratios and norm-item relations.
-- host: table TradeSummaryDict TradeSummaryDict
-- host: table BQTradeSummaryDict BQTradeSummaryDict
-- host: table CostFileDict CostFileDict
-- host: view TypeDefineView.1 CustomTypeDefine1
-- host: view TypeDefineView.2 CustomTypeDefine2
-- host: view TypeValueView.1 CustomTypeValue1
-- host: view TypeValueView.2 CustomTypeValue2
-- host: table Item.NormItemInfoTable NormItemInfo
-- host: table Resource.SWCTable SWC
-- host: table Resource.SWCDetailTable SWCDetail
-- host: table Resource.PrimaryMaterialTable PrimaryMaterial
-- host: table Resource.PrimaryMaterialDetailTable PrimaryMaterialDetail
-- host: table RatioCatalogTable RatioCatalog
-- host: view RatioTable.1 Ratio CatalogID = 1
-- host: view RatioTable.2 Ratio CatalogID = 2
-- host: view RatioTable.4 Ratio CatalogID = 4
-- host: table NormItemRelationTable NormItemRelation

CREATE TABLE TradeSummaryDict (ID INTEGER PRIMARY KEY, Code VARCHAR(20), Name VARCHAR(100), SortNo INTEGER);
INSERT INTO TradeSummaryDict VALUES (1, '01', '建筑与装饰工程', 1);
INSERT INTO TradeSummaryDict VALUES (2, '02', '建筑与装饰工程(补充)', 2);
CREATE TABLE BQTradeSummaryDict (ID INTEGER PRIMARY KEY, Code VARCHAR(20), Name VARCHAR(100), SortNo INTEGER);
INSERT INTO BQTradeSummaryDict VALUES (1, '0101', '土石方工程', 1);
INSERT INTO BQTradeSummaryDict VALUES (2, '0104', '砌筑工程', 2);
INSERT INTO BQTradeSummaryDict VALUES (3, '0105', '混凝土及钢筋混凝土工程', 3);
CREATE TABLE CostFileDict (ID INTEGER PRIMARY KEY, Code VARCHAR(20), Name VARCHAR(100), FileName VARCHAR(100));
INSERT INTO CostFileDict VALUES (1, 'QF01', '一般计税法', '一般计税.fee');
INSERT INTO CostFileDict VALUES (2, 'QF02', '简易计税法', '简易计税.fee');
CREATE TABLE CustomTypeDefine1 (TypeID INTEGER PRIMARY KEY, TypeCode VARCHAR(20), TypeName VARCHAR(50));
INSERT INTO CustomTypeDefine1 VALUES (1, 'CL', '材料分类');
INSERT INTO CustomTypeDefine1 VALUES (2, 'JX', '机械分类');
INSERT INTO CustomTypeDefine1 VALUES (3, 'RG', '人工分类');
CREATE TABLE CustomTypeDefine2 (TypeID INTEGER PRIMARY KEY, TypeCode VARCHAR(20), TypeName VARCHAR(50));
INSERT INTO CustomTypeDefine2 VALUES (1, 'ZJ', '造价分析类别');
INSERT INTO CustomTypeDefine2 VALUES (2, 'GC', '工程特征');
CREATE TABLE CustomTypeValue1 (ValueID INTEGER PRIMARY KEY, Type INTEGER, TypeID INTEGER, Value VARCHAR(100), SortNo INTEGER);
INSERT INTO CustomTypeValue1 VALUES (1, 1, 1, '钢材', 1);
INSERT INTO CustomTypeValue1 VALUES (2, 1, 1, '水泥', 2);
INSERT INTO CustomTypeValue1 VALUES (3, 1, 2, '土石方机械', 1);
CREATE TABLE CustomTypeValue2 (ValueID INTEGER PRIMARY KEY, Type INTEGER, TypeID INTEGER, Value VARCHAR(100), SortNo INTEGER);
INSERT INTO CustomTypeValue2 VALUES (1, 2, 1, '建安工程费', 1);
INSERT INTO CustomTypeValue2 VALUES (2, 2, 2, '结构类型', 1);
CREATE TABLE NormItemInfo (NormItemID INTEGER PRIMARY KEY, Code VARCHAR(20), Name VARCHAR(100), Unit VARCHAR(20), WorkContent MEMO, BasePrice DOUBLE, IsSupplement BOOLEAN);
INSERT INTO NormItemInfo VALUES (4001, 'A1-1', '人工挖土方', 'm3', '工作内容：人工挖土方，清理现场。', 100.5, 0);
INSERT INTO NormItemInfo VALUES (4002, 'A3-5', '砖墙砌筑', 'm3', '工作内容：砖墙砌筑，清理现场。', 137.75, 0);
INSERT INTO NormItemInfo VALUES (4003, 'A4-18', '现浇混凝土柱', 'm3', '工作内容：现浇混凝土柱，清理现场。', 175.0, 0);
INSERT INTO NormItemInfo VALUES (4004, 'A9-2', '墙面抹灰', 'm2', '工作内容：墙面抹灰，清理现场。', 212.25, 0);
INSERT INTO NormItemInfo VALUES (4005, 'A12-7', '木门安装', '樘', '工作内容：木门安装，清理现场。', 249.5, 1);
CREATE TABLE SWC (SWCID INTEGER PRIMARY KEY, Code VARCHAR(20), Name VARCHAR(100), Unit VARCHAR(20));
INSERT INTO SWC VALUES (1, 'G', '钢材', 't');
INSERT INTO SWC VALUES (2, 'M', '木材', 'm3');
INSERT INTO SWC VALUES (3, 'S', '水泥', 't');
CREATE TABLE SWCDetail (DetailID INTEGER PRIMARY KEY, SWCID INTEGER, ResID INTEGER, Rate DOUBLE);
INSERT INTO SWCDetail VALUES (1, 1, 101, 1.0);
INSERT INTO SWCDetail VALUES (2, 1, 102, 1.0);
INSERT INTO SWCDetail VALUES (3, 2, 201, 1.0);
INSERT INTO SWCDetail VALUES (4, 3, 301, 0.001);
CREATE TABLE PrimaryMaterial (PMID INTEGER PRIMARY KEY, Code VARCHAR(20), Name VARCHAR(100), Unit VARCHAR(20));
INSERT INTO PrimaryMaterial VALUES (1, 'ZC01', '商品混凝土', 'm3');
INSERT INTO PrimaryMaterial VALUES (2, 'ZC02', '预拌砂浆', 'm3');
CREATE TABLE PrimaryMaterialDetail (DetailID INTEGER PRIMARY KEY, PMID INTEGER, ResID INTEGER, Rate DOUBLE);
INSERT INTO PrimaryMaterialDetail VALUES (1, 1, 401, 1.0);
INSERT INTO PrimaryMaterialDetail VALUES (2, 1, 402, 1.0);
INSERT INTO PrimaryMaterialDetail VALUES (3, 2, 501, 1.0);
CREATE TABLE RatioCatalog (CatalogID INTEGER PRIMARY KEY, ParentID INTEGER, Name VARCHAR(100), SortNo INTEGER);
INSERT INTO RatioCatalog VALUES (1, 0, '措施费率', 1);
INSERT INTO RatioCatalog VALUES (2, 0, '规费费率', 2);
INSERT INTO RatioCatalog VALUES (3, 0, '税率', 3);
INSERT INTO RatioCatalog VALUES (4, 0, '其他费率', 4);
-- Catalog 3 has no ratios; catalog 2's view is given but empty.
CREATE TABLE Ratio (RatioID INTEGER PRIMARY KEY, CatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Rate DOUBLE, Basis VARCHAR(50));
INSERT INTO Ratio VALUES (1, 1, 'CS01', '安全文明施工费', 3.8, '分部分项工程费');
INSERT INTO Ratio VALUES (2, 1, 'CS02', '夜间施工增加费', 0.5, '人工费');
INSERT INTO Ratio VALUES (3, 4, 'QT01', '工程排污费', 0.1, '直接费');
INSERT INTO Ratio VALUES (4, 4, 'QT02', '总承包服务费', 1.5, '分包工程造价');
CREATE TABLE NormItemRelation (RelationID INTEGER PRIMARY KEY, NormItemID INTEGER, RelNormItemID INTEGER, RelationType INTEGER);
INSERT INTO NormItemRelation VALUES (1, 4001, 4002, 1);
INSERT INTO NormItemRelation VALUES (2, 4002, 4003, 2);
INSERT INTO NormItemRelation VALUES (3, 4003, 4001, 1);
