-- Bill-of-quantities library 上海市建设工程工程量清单(2013): its trades, sections, bill items with their specs,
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
INSERT INTO Section VALUES(41, 1, 0, '0105', '混凝土及钢筋混凝土工程', 1);
CREATE TABLE TradeSummaryDict(TradeSummaryID INTEGER PRIMARY KEY, Code VARCHAR(20), Name VARCHAR(100), SortNo INTEGER);
INSERT INTO TradeSummaryDict VALUES(1, '01', '建筑工程', 1);
INSERT INTO TradeSummaryDict VALUES(2, '02', '装饰工程', 2);
INSERT INTO TradeSummaryDict VALUES(3, '03', '安装及市政工程', 3);
CREATE TABLE BQDBInfo(BQDBInfoID INTEGER PRIMARY KEY, Name VARCHAR(100), Region VARCHAR(20), Version VARCHAR(20), Publisher VARCHAR(100), IssueDate DATETIME);
INSERT INTO BQDBInfo VALUES(1, '上海市建设工程工程量清单(2013)', '上海', '2013', '上海建设工程造价管理总站', 41275.0);
CREATE TABLE BQItem(BQItemID INTEGER PRIMARY KEY, SectionID INTEGER, Code VARCHAR(20), Name VARCHAR(200), Unit VARCHAR(20), TradeSummaryID INTEGER, CalcRule MEMO, WorkContent MEMO, SortNo INTEGER);
INSERT INTO BQItem VALUES(401, 41, '010501002', '带形基础', 'm3', 1, '按设计图示尺寸以体积计算', '综合工作内容', 1);
INSERT INTO BQItem VALUES(402, 41, '010503002', '矩形梁', 'm3', 1, '按设计图示尺寸以体积计算', '综合工作内容', 2);
INSERT INTO BQItem VALUES(403, 41, '010505001', '有梁板', 'm3', 1, '按设计图示尺寸以体积计算', '综合工作内容', 3);
CREATE TABLE BQSpec(BQSpecID INTEGER PRIMARY KEY, BQItemID INTEGER, Name VARCHAR(100), SortNo INTEGER);
INSERT INTO BQSpec VALUES(4001, 401, '土壤类别', 1);
INSERT INTO BQSpec VALUES(4002, 401, '挖土深度', 2);
INSERT INTO BQSpec VALUES(4003, 402, '土壤类别', 1);
INSERT INTO BQSpec VALUES(4004, 402, '挖土深度', 2);
INSERT INTO BQSpec VALUES(4005, 403, '土壤类别', 1);
INSERT INTO BQSpec VALUES(4006, 403, '挖土深度', 2);
CREATE TABLE BQSpecVal(BQSpecValID INTEGER PRIMARY KEY, BQSpecID INTEGER, Value VARCHAR(200), SortNo INTEGER);
INSERT INTO BQSpecVal VALUES(4001, 4001, '一类土', 1);
INSERT INTO BQSpecVal VALUES(4002, 4001, '二类土', 2);
INSERT INTO BQSpecVal VALUES(4003, 4001, '三类土', 3);
INSERT INTO BQSpecVal VALUES(4004, 4002, '2m以内', 1);
INSERT INTO BQSpecVal VALUES(4005, 4002, '4m以内', 2);
INSERT INTO BQSpecVal VALUES(4006, 4003, '一类土', 1);
INSERT INTO BQSpecVal VALUES(4007, 4003, '二类土', 2);
INSERT INTO BQSpecVal VALUES(4008, 4003, '三类土', 3);
INSERT INTO BQSpecVal VALUES(4009, 4004, '2m以内', 1);
INSERT INTO BQSpecVal VALUES(4010, 4004, '4m以内', 2);
INSERT INTO BQSpecVal VALUES(4011, 4005, '一类土', 1);
INSERT INTO BQSpecVal VALUES(4012, 4005, '二类土', 2);
INSERT INTO BQSpecVal VALUES(4013, 4005, '三类土', 3);
INSERT INTO BQSpecVal VALUES(4014, 4006, '2m以内', 1);
INSERT INTO BQSpecVal VALUES(4015, 4006, '4m以内', 2);
CREATE TABLE BQWorkScope(BQWorkScopeID INTEGER PRIMARY KEY, BQItemID INTEGER, Description VARCHAR(255), SortNo INTEGER);
INSERT INTO BQWorkScope VALUES(4001, 401, '综合工作内容', 1);
INSERT INTO BQWorkScope VALUES(4002, 402, '综合工作内容', 1);
INSERT INTO BQWorkScope VALUES(4003, 403, '综合工作内容', 1);
CREATE TABLE TradeRelationTable(TradeRelationID INTEGER PRIMARY KEY, BQItemID INTEGER, NormTradeCode VARCHAR(20), NormTradeName VARCHAR(100));
INSERT INTO TradeRelationTable VALUES(4001, 401, '01', '房屋建筑与装饰工程');
INSERT INTO TradeRelationTable VALUES(4002, 402, '01', '房屋建筑与装饰工程');
INSERT INTO TradeRelationTable VALUES(4003, 403, '01', '房屋建筑与装饰工程');
CREATE TABLE Relation(RelationID INTEGER PRIMARY KEY, BQItemID INTEGER, NormDBID INTEGER, NormItemID INTEGER, NormItemCode VARCHAR(20));
INSERT INTO Relation VALUES(4001, 401, 1, 1401, '01-401');
INSERT INTO Relation VALUES(4002, 402, 1, 1402, '01-402');
INSERT INTO Relation VALUES(4003, 403, 1, 1403, '01-403');
