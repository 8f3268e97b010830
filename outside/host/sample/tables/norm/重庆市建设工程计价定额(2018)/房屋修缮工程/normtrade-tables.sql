-- Norm specialty tables of 重庆市建设工程计价定额(2018) / 房屋修缮工程: dictionaries, custom types, norm-item
-- information, resource sub-tables, ratios and norm-item relations.
-- The custom types of both kinds are kept in one table of definitions and one of values,
-- the kind in their column Type; each kind's views are filters of them. A definition of
-- each kind shares its TypeID with one of the other kind.
-- host: table TradeSummaryDict TradeSummaryDict
-- host: table BQTradeSummaryDict BQTradeSummaryDict
-- host: table CostFileDict CostFileDict
-- host: view TypeDefineView.1 CustomTypeDefine Type = 1
-- host: view TypeDefineView.2 CustomTypeDefine Type = 2
-- host: view TypeValueView.1 CustomTypeValue Type = 1
-- host: view TypeValueView.2 CustomTypeValue Type = 2
-- host: table Item.NormItemInfoTable NormItemInfo
-- host: table Resource.SWCTable SWC
-- host: table Resource.SWCDetailTable SWCDetail
-- host: table Resource.PrimaryMaterialTable PrimaryMaterial
-- host: table Resource.PrimaryMaterialDetailTable PrimaryMaterialDetail
-- host: table RatioCatalogTable RatioCatalog
-- host: view RatioTable.1 Ratio CatalogID = 1
-- host: view RatioTable.2 Ratio CatalogID = 2
-- host: table NormItemRelationTable NormItemRelation

CREATE TABLE TradeSummaryDict (ID INTEGER PRIMARY KEY, Code VARCHAR(20), Name VARCHAR(100), SortNo INTEGER);
INSERT INTO TradeSummaryDict VALUES (1, '01', '房屋修缮工程', 1);
CREATE TABLE BQTradeSummaryDict (ID INTEGER PRIMARY KEY, Code VARCHAR(20), Name VARCHAR(100), SortNo INTEGER);
INSERT INTO BQTradeSummaryDict VALUES (1, '0108', '拆除工程', 1);
INSERT INTO BQTradeSummaryDict VALUES (2, '0111', '楼地面装饰工程', 2);
CREATE TABLE CostFileDict (ID INTEGER PRIMARY KEY, Code VARCHAR(20), Name VARCHAR(100), FileName VARCHAR(100));
INSERT INTO CostFileDict VALUES (1, 'QF01', '一般计税法', '一般计税.fee');
CREATE TABLE CustomTypeDefine (DefineID INTEGER PRIMARY KEY, Type INTEGER, TypeID INTEGER, TypeCode VARCHAR(20), TypeName VARCHAR(50));
INSERT INTO CustomTypeDefine VALUES (1, 1, 1, 'CL', '材料分类');
INSERT INTO CustomTypeDefine VALUES (2, 2, 1, 'XS', '修缮部位');
INSERT INTO CustomTypeDefine VALUES (3, 1, 2, 'JX', '机械分类');
INSERT INTO CustomTypeDefine VALUES (4, 2, 3, 'WS', '损坏程度');
INSERT INTO CustomTypeDefine VALUES (5, 1, 3, 'RG', '人工分类');
CREATE TABLE CustomTypeValue (ValueID INTEGER PRIMARY KEY, Type INTEGER, TypeID INTEGER, Value VARCHAR(100), SortNo INTEGER);
INSERT INTO CustomTypeValue VALUES (1, 1, 1, '钢材', 1);
INSERT INTO CustomTypeValue VALUES (2, 2, 1, '屋面', 1);
INSERT INTO CustomTypeValue VALUES (3, 2, 1, '墙体', 2);
INSERT INTO CustomTypeValue VALUES (4, 1, 2, '垂直运输机械', 1);
INSERT INTO CustomTypeValue VALUES (5, 2, 3, '局部损坏', 1);
INSERT INTO CustomTypeValue VALUES (6, 1, 3, '修缮技工', 1);
CREATE TABLE NormItemInfo (NormItemID INTEGER PRIMARY KEY, Code VARCHAR(20), Name VARCHAR(100), Unit VARCHAR(20), WorkContent MEMO, BasePrice DOUBLE, IsSupplement BOOLEAN);
INSERT INTO NormItemInfo VALUES (8001, 'XS1-2', '屋面瓦拆除', 'm2', '工作内容：屋面瓦拆除，清理现场。', 18.6, 0);
INSERT INTO NormItemInfo VALUES (8002, 'XS2-7', '墙面裂缝修补', 'm', '工作内容：凿缝、修补，清理现场。', 42.3, 0);
INSERT INTO NormItemInfo VALUES (8003, 'XS3-1', '木楼板更换', 'm2', '工作内容：拆除、更换木楼板，清理现场。', 156.0, 1);
CREATE TABLE SWC (SWCID INTEGER PRIMARY KEY, Code VARCHAR(20), Name VARCHAR(100), Unit VARCHAR(20));
INSERT INTO SWC VALUES (1, 'M', '木材', 'm3');
INSERT INTO SWC VALUES (2, 'S', '水泥', 't');
CREATE TABLE SWCDetail (DetailID INTEGER PRIMARY KEY, SWCID INTEGER, ResID INTEGER, Rate DOUBLE);
INSERT INTO SWCDetail VALUES (1, 1, 201, 1.0);
INSERT INTO SWCDetail VALUES (2, 2, 301, 0.001);
CREATE TABLE PrimaryMaterial (PMID INTEGER PRIMARY KEY, Code VARCHAR(20), Name VARCHAR(100), Unit VARCHAR(20));
INSERT INTO PrimaryMaterial VALUES (1, 'ZC01', '小青瓦', '千张');
CREATE TABLE PrimaryMaterialDetail (DetailID INTEGER PRIMARY KEY, PMID INTEGER, ResID INTEGER, Rate DOUBLE);
INSERT INTO PrimaryMaterialDetail VALUES (1, 1, 411, 1.0);
CREATE TABLE RatioCatalog (CatalogID INTEGER PRIMARY KEY, ParentID INTEGER, Name VARCHAR(100), SortNo INTEGER);
INSERT INTO RatioCatalog VALUES (1, 0, '措施费率', 1);
INSERT INTO RatioCatalog VALUES (2, 0, '规费费率', 2);
CREATE TABLE Ratio (RatioID INTEGER PRIMARY KEY, CatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Rate DOUBLE, Basis VARCHAR(50));
INSERT INTO Ratio VALUES (1, 1, 'CS01', '安全文明施工费', 3.2, '分部分项工程费');
INSERT INTO Ratio VALUES (2, 2, 'GF01', '社会保险费', 2.6, '人工费');
INSERT INTO Ratio VALUES (3, 1, 'CS02', '临时设施费', 1.1, '分部分项工程费');
CREATE TABLE NormItemRelation (RelationID INTEGER PRIMARY KEY, NormItemID INTEGER, RelNormItemID INTEGER, RelationType INTEGER);
INSERT INTO NormItemRelation VALUES (1, 8001, 8003, 1);
