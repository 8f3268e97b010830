-- Bill-of-quantities library 北京市房屋建筑与装饰工程工程量清单(2013): its trades, sections, bill items with their specs,
-- work scopes and relations, as the host keeps them.
-- host: table TradeTable Trade
-- host: table SectionTable Section
-- host: table TradeSummaryDict TradeSummaryDict
-- host: table DBInfoTable BQDBInfo
-- host: table BQItemTable BQItem
-- host: table BQSpecTable BQSpec
-- host: table BQSpecValTable BQSpecVal
-- host: table BQWorkScopeTable BQWorkScope
-- host: table TradeRelationTable TradeRelationTable
-- host: table RelationTable Relation
CREATE TABLE Trade(TradeID INTEGER PRIMARY KEY, Code VARCHAR(20), Name VARCHAR(100), SortNo INTEGER);
INSERT INTO Trade VALUES(1, '01', '房屋建筑与装饰工程', 1);
CREATE TABLE Section(SectionID INTEGER PRIMARY KEY, TradeID INTEGER, ParentID INTEGER, Code VARCHAR(20), Name VARCHAR(100), SortNo INTEGER);
INSERT INTO Section VALUES(11, 1, 0, '0101', '土石方工程', 1);
INSERT INTO Section VALUES(12, 1, 0, '0104', '砌筑工程', 2);
INSERT INTO Section VALUES(13, 1, 0, '0105', '混凝土及钢筋混凝土工程', 3);
INSERT INTO Section VALUES(14, 1, 0, '0111', '楼地面装饰工程', 4);
CREATE TABLE TradeSummaryDict(TradeSummaryID INTEGER PRIMARY KEY, Code VARCHAR(20), Name VARCHAR(100), SortNo INTEGER);
INSERT INTO TradeSummaryDict VALUES(1, '01', '建筑工程', 1);
INSERT INTO TradeSummaryDict VALUES(2, '02', '装饰工程', 2);
INSERT INTO TradeSummaryDict VALUES(3, '03', '安装及市政工程', 3);
CREATE TABLE BQDBInfo(BQDBInfoID INTEGER PRIMARY KEY, Name VARCHAR(100), Region VARCHAR(20), Version VARCHAR(20), Publisher VARCHAR(100), IssueDate DATETIME);
INSERT INTO BQDBInfo VALUES(1, '北京市房屋建筑与装饰工程工程量清单(2013)', '北京', '2013', '北京建设工程造价管理总站', 41275.0);
CREATE TABLE BQItem(BQItemID INTEGER PRIMARY KEY, SectionID INTEGER, Code VARCHAR(20), Name VARCHAR(200), Unit VARCHAR(20), TradeSummaryID INTEGER, CalcRule MEMO, WorkContent MEMO, SortNo INTEGER);
INSERT INTO BQItem VALUES(-1, 11, '01B001', '补充项目', '项', NULL, '按设计图示尺寸以数量计算', '综合工作内容', 1);
INSERT INTO BQItem VALUES(101, 11, '010101001', '平整场地', 'm2', 1, '按设计图示尺寸以面积计算', '标准内挖填找平、场内运输', 2);
INSERT INTO BQItem VALUES(102, 11, '010101002', '挖一般土方', 'm3', 1, '按设计图示尺寸以体积计算', '排地表水、土方开挖、场内运输', 3);
INSERT INTO BQItem VALUES(103, 12, '010401001', '砖基础', 'm3', 1, '按设计图示尺寸以体积计算', '砂浆制作、运输、砌砖、防潮层铺设', 4);
INSERT INTO BQItem VALUES(104, 13, '010501001', '垫层', 'm3', 1, '按设计图示尺寸以体积计算', '模板制作、安装、混凝土浇筑、振捣、养护', 5);
INSERT INTO BQItem VALUES(105, 13, '010502001', '矩形柱', 'm3', 1, '按设计图示尺寸以体积计算', '综合工作内容', 6);
INSERT INTO BQItem VALUES(106, 14, '011101001', '水泥砂浆楼地面', 'm2', 2, '按设计图示尺寸以面积计算', '综合工作内容', 7);
CREATE TABLE BQSpec(BQSpecID INTEGER PRIMARY KEY, BQItemID INTEGER, Name VARCHAR(100), SortNo INTEGER);
INSERT INTO BQSpec VALUES(1001, -1, '规格', 1);
INSERT INTO BQSpec VALUES(1002, 101, '土壤类别', 1);
INSERT INTO BQSpec VALUES(1003, 102, '土壤类别', 1);
INSERT INTO BQSpec VALUES(1004, 102, '挖土深度', 2);
INSERT INTO BQSpec VALUES(1005, 103, '土壤类别', 1);
INSERT INTO BQSpec VALUES(1006, 103, '挖土深度', 2);
INSERT INTO BQSpec VALUES(1007, 104, '土壤类别', 1);
INSERT INTO BQSpec VALUES(1008, 104, '挖土深度', 2);
INSERT INTO BQSpec VALUES(1009, 105, '土壤类别', 1);
INSERT INTO BQSpec VALUES(1010, 105, '挖土深度', 2);
INSERT INTO BQSpec VALUES(1011, 106, '土壤类别', 1);
CREATE TABLE BQSpecVal(BQSpecValID INTEGER PRIMARY KEY, BQSpecID INTEGER, Value VARCHAR(200), SortNo INTEGER);
INSERT INTO BQSpecVal VALUES(1001, 1001, '综合', 1);
INSERT INTO BQSpecVal VALUES(1002, 1002, '一、二类土', 1);
INSERT INTO BQSpecVal VALUES(1003, 1002, '三类土', 2);
INSERT INTO BQSpecVal VALUES(1004, 1003, '一类土', 1);
INSERT INTO BQSpecVal VALUES(1005, 1003, '二类土', 2);
INSERT INTO BQSpecVal VALUES(1006, 1003, '三类土', 3);
INSERT INTO BQSpecVal VALUES(1007, 1004, '2m以内', 1);
INSERT INTO BQSpecVal VALUES(1008, 1004, '4m以内', 2);
INSERT INTO BQSpecVal VALUES(1009, 1005, '一类土', 1);
INSERT INTO BQSpecVal VALUES(1010, 1005, '二类土', 2);
INSERT INTO BQSpecVal VALUES(1011, 1005, '三类土', 3);
INSERT INTO BQSpecVal VALUES(1012, 1006, '2m以内', 1);
INSERT INTO BQSpecVal VALUES(1013, 1006, '4m以内', 2);
INSERT INTO BQSpecVal VALUES(1014, 1007, '一类土', 1);
INSERT INTO BQSpecVal VALUES(1015, 1007, '二类土', 2);
INSERT INTO BQSpecVal VALUES(1016, 1007, '三类土', 3);
INSERT INTO BQSpecVal VALUES(1017, 1008, '2m以内', 1);
INSERT INTO BQSpecVal VALUES(1018, 1008, '4m以内', 2);
INSERT INTO BQSpecVal VALUES(1019, 1009, '一类土', 1);
INSERT INTO BQSpecVal VALUES(1020, 1009, '二类土', 2);
INSERT INTO BQSpecVal VALUES(1021, 1009, '三类土', 3);
INSERT INTO BQSpecVal VALUES(1022, 1010, '2m以内', 1);
INSERT INTO BQSpecVal VALUES(1023, 1010, '4m以内', 2);
INSERT INTO BQSpecVal VALUES(1024, 1011, '一、二类土', 1);
INSERT INTO BQSpecVal VALUES(1025, 1011, '三类土', 2);
CREATE TABLE BQWorkScope(BQWorkScopeID INTEGER PRIMARY KEY, BQItemID INTEGER, Description VARCHAR(255), SortNo INTEGER);
INSERT INTO BQWorkScope VALUES(1001, -1, '综合工作内容', 1);
INSERT INTO BQWorkScope VALUES(1002, 101, '标准内挖填找平', 1);
INSERT INTO BQWorkScope VALUES(1003, 101, '场内运输', 2);
INSERT INTO BQWorkScope VALUES(1004, 102, '排地表水', 1);
INSERT INTO BQWorkScope VALUES(1005, 102, '土方开挖', 2);
INSERT INTO BQWorkScope VALUES(1006, 102, '场内运输', 3);
INSERT INTO BQWorkScope VALUES(1007, 103, '砂浆制作、运输', 1);
INSERT INTO BQWorkScope VALUES(1008, 103, '砌砖', 2);
INSERT INTO BQWorkScope VALUES(1009, 103, '防潮层铺设', 3);
INSERT INTO BQWorkScope VALUES(1010, 104, '模板制作、安装', 1);
INSERT INTO BQWorkScope VALUES(1011, 104, '混凝土浇筑、振捣、养护', 2);
INSERT INTO BQWorkScope VALUES(1012, 105, '综合工作内容', 1);
INSERT INTO BQWorkScope VALUES(1013, 106, '综合工作内容', 1);
CREATE TABLE TradeRelationTable(TradeRelationID INTEGER PRIMARY KEY, BQItemID INTEGER, NormTradeCode VARCHAR(20), NormTradeName VARCHAR(100));
INSERT INTO TradeRelationTable VALUES(1001, -1, '01', '房屋建筑与装饰工程');
INSERT INTO TradeRelationTable VALUES(1002, 101, '01', '房屋建筑与装饰工程');
INSERT INTO TradeRelationTable VALUES(1003, 102, '01', '房屋建筑与装饰工程');
INSERT INTO TradeRelationTable VALUES(1004, 103, '01', '房屋建筑与装饰工程');
INSERT INTO TradeRelationTable VALUES(1005, 104, '01', '房屋建筑与装饰工程');
INSERT INTO TradeRelationTable VALUES(1006, 105, '01', '房屋建筑与装饰工程');
INSERT INTO TradeRelationTable VALUES(1007, 106, '01', '房屋建筑与装饰工程');
CREATE TABLE Relation(RelationID INTEGER PRIMARY KEY, BQItemID INTEGER, NormDBID INTEGER, NormItemID INTEGER, NormItemCode VARCHAR(20));
INSERT INTO Relation VALUES(1002, 101, 1, 1101, '01-101');
INSERT INTO Relation VALUES(1003, 102, 1, 1102, '01-102');
INSERT INTO Relation VALUES(1004, 103, 1, 1103, '01-103');
INSERT INTO Relation VALUES(1005, 104, 1, 1104, '01-104');
INSERT INTO Relation VALUES(1006, 105, 1, 1105, '01-105');
INSERT INTO Relation VALUES(1007, 106, 1, 1106, '01-106');
