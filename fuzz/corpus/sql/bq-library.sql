-- Bill-of-quantities library 通用工程量清单: its trades, sections, bill items with their specs,
-- work scopes and relations, as the host keeps them.
-- host: table TradeTable Trade
-- host: table SectionTable Section
-- host: table TradeSummaryDict TradeSummaryDict
-- host: table BQItemTable BQItem
-- host: table BQSpecTable BQSpec
-- host: table BQSpecValTable BQSpecVal
-- host: table BQWorkScopeTable BQWorkScope
-- host: table TradeRelationTable TradeRelationTable
CREATE TABLE Trade(TradeID INTEGER PRIMARY KEY, Code VARCHAR(20), Name VARCHAR(100), SortNo INTEGER);
INSERT INTO Trade VALUES(1, '01', '通用工程', 1);
CREATE TABLE Section(SectionID INTEGER PRIMARY KEY, TradeID INTEGER, ParentID INTEGER, Code VARCHAR(20), Name VARCHAR(100), SortNo INTEGER);
INSERT INTO Section VALUES(51, 1, 0, '0101', '通用项目', 1);
CREATE TABLE TradeSummaryDict(TradeSummaryID INTEGER PRIMARY KEY, Code VARCHAR(20), Name VARCHAR(100), SortNo INTEGER);
INSERT INTO TradeSummaryDict VALUES(1, '01', '建筑工程', 1);
INSERT INTO TradeSummaryDict VALUES(2, '02', '装饰工程', 2);
INSERT INTO TradeSummaryDict VALUES(3, '03', '安装及市政工程', 3);
CREATE TABLE BQItem(BQItemID INTEGER PRIMARY KEY, SectionID INTEGER, Code VARCHAR(20), Name VARCHAR(200), Unit VARCHAR(20), TradeSummaryID INTEGER, CalcRule MEMO, WorkContent MEMO, SortNo INTEGER);
INSERT INTO BQItem VALUES(501, 51, '010101001', '平整场地', 'm2', 1, '按设计图示尺寸以面积计算', '标准内挖填找平、场内运输', 1);
INSERT INTO BQItem VALUES(502, 51, '010103001', '回填方', 'm3', 1, '按设计图示尺寸以体积计算', '综合工作内容', 2);
CREATE TABLE BQSpec(BQSpecID INTEGER PRIMARY KEY, BQItemID INTEGER, Name VARCHAR(100), SortNo INTEGER);
INSERT INTO BQSpec VALUES(5001, 501, '土壤类别', 1);
INSERT INTO BQSpec VALUES(5002, 502, '土壤类别', 1);
INSERT INTO BQSpec VALUES(5003, 502, '挖土深度', 2);
CREATE TABLE BQSpecVal(BQSpecValID INTEGER PRIMARY KEY, BQSpecID INTEGER, Value VARCHAR(200), SortNo INTEGER);
INSERT INTO BQSpecVal VALUES(5001, 5001, '一、二类土', 1);
INSERT INTO BQSpecVal VALUES(5002, 5001, '三类土', 2);
INSERT INTO BQSpecVal VALUES(5003, 5002, '一类土', 1);
INSERT INTO BQSpecVal VALUES(5004, 5002, '二类土', 2);
INSERT INTO BQSpecVal VALUES(5005, 5002, '三类土', 3);
INSERT INTO BQSpecVal VALUES(5006, 5003, '2m以内', 1);
INSERT INTO BQSpecVal VALUES(5007, 5003, '4m以内', 2);
CREATE TABLE BQWorkScope(BQWorkScopeID INTEGER PRIMARY KEY, BQItemID INTEGER, Description VARCHAR(255), SortNo INTEGER);
INSERT INTO BQWorkScope VALUES(5001, 501, '标准内挖填找平', 1);
INSERT INTO BQWorkScope VALUES(5002, 501, '场内运输', 2);
INSERT INTO BQWorkScope VALUES(5003, 502, '综合工作内容', 1);
CREATE TABLE TradeRelationTable(TradeRelationID INTEGER PRIMARY KEY, BQItemID INTEGER, NormTradeCode VARCHAR(20), NormTradeName VARCHAR(100));
INSERT INTO TradeRelationTable VALUES(5001, 501, '01', '通用工程');
INSERT INTO TradeRelationTable VALUES(5002, 502, '01', '通用工程');
