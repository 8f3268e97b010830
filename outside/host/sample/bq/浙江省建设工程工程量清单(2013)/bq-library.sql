-- Bill-of-quantities library 浙江省建设工程工程量清单(2013): its trades, sections, bill items with their specs,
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
CREATE TABLE Trade(TradeID INTEGER PRIMARY KEY, Code VARCHAR(20), Name VARCHAR(100), SortNo INTEGER);
INSERT INTO Trade VALUES(1, '01', '房屋建筑与装饰工程', 1);
INSERT INTO Trade VALUES(2, '04', '市政工程', 2);
CREATE TABLE Section(SectionID INTEGER PRIMARY KEY, TradeID INTEGER, ParentID INTEGER, Code VARCHAR(20), Name VARCHAR(100), SortNo INTEGER);
INSERT INTO Section VALUES(21, 1, 0, '0101', '土石方工程', 1);
INSERT INTO Section VALUES(22, 2, 0, '0401', '土石方工程（市政）', 2);
CREATE TABLE TradeSummaryDict(TradeSummaryID INTEGER PRIMARY KEY, Code VARCHAR(20), Name VARCHAR(100), SortNo INTEGER);
INSERT INTO TradeSummaryDict VALUES(1, '01', '建筑工程', 1);
INSERT INTO TradeSummaryDict VALUES(2, '02', '装饰工程', 2);
INSERT INTO TradeSummaryDict VALUES(3, '03', '安装及市政工程', 3);
CREATE TABLE BQDBInfo(BQDBInfoID INTEGER PRIMARY KEY, Name VARCHAR(100), Region VARCHAR(20), Version VARCHAR(20), Publisher VARCHAR(100), IssueDate DATETIME);
INSERT INTO BQDBInfo VALUES(1, '浙江省建设工程工程量清单(2013)', '浙江', '2013', '浙江建设工程造价管理总站', 41275.0);
CREATE TABLE BQItem(BQItemID INTEGER PRIMARY KEY, SectionID INTEGER, Code VARCHAR(20), Name VARCHAR(200), Unit VARCHAR(20), TradeSummaryID INTEGER, CalcRule MEMO, WorkContent MEMO, SortNo INTEGER);
INSERT INTO BQItem VALUES(201, 21, '010101003', '挖沟槽土方', 'm3', 1, '按设计图示尺寸以体积计算', '综合工作内容', 1);
INSERT INTO BQItem VALUES(202, 21, '010103001', '回填方', 'm3', 1, '按设计图示尺寸以体积计算', '综合工作内容', 2);
INSERT INTO BQItem VALUES(203, 22, '040101001', '挖一般土方', 'm3', 3, '按设计图示尺寸以体积计算', '排地表水、土方开挖、场内运输', 3);
INSERT INTO BQItem VALUES(204, 22, '040103001', '回填方', 'm3', 3, '按设计图示尺寸以体积计算', '综合工作内容', 4);
CREATE TABLE BQSpec(BQSpecID INTEGER PRIMARY KEY, BQItemID INTEGER, Name VARCHAR(100), SortNo INTEGER);
INSERT INTO BQSpec VALUES(2001, 201, '土壤类别', 1);
INSERT INTO BQSpec VALUES(2002, 201, '挖土深度', 2);
INSERT INTO BQSpec VALUES(2003, 202, '土壤类别', 1);
INSERT INTO BQSpec VALUES(2004, 202, '挖土深度', 2);
INSERT INTO BQSpec VALUES(2005, 203, '土壤类别', 1);
INSERT INTO BQSpec VALUES(2006, 203, '挖土深度', 2);
INSERT INTO BQSpec VALUES(2007, 204, '土壤类别', 1);
INSERT INTO BQSpec VALUES(2008, 204, '挖土深度', 2);
CREATE TABLE BQSpecVal(BQSpecValID INTEGER PRIMARY KEY, BQSpecID INTEGER, Value VARCHAR(200), SortNo INTEGER);
INSERT INTO BQSpecVal VALUES(2001, 2001, '一类土', 1);
INSERT INTO BQSpecVal VALUES(2002, 2001, '二类土', 2);
INSERT INTO BQSpecVal VALUES(2003, 2001, '三类土', 3);
INSERT INTO BQSpecVal VALUES(2004, 2002, '2m以内', 1);
INSERT INTO BQSpecVal VALUES(2005, 2002, '4m以内', 2);
INSERT INTO BQSpecVal VALUES(2006, 2003, '一类土', 1);
INSERT INTO BQSpecVal VALUES(2007, 2003, '二类土', 2);
INSERT INTO BQSpecVal VALUES(2008, 2003, '三类土', 3);
INSERT INTO BQSpecVal VALUES(2009, 2004, '2m以内', 1);
INSERT INTO BQSpecVal VALUES(2010, 2004, '4m以内', 2);
INSERT INTO BQSpecVal VALUES(2011, 2005, '一类土', 1);
INSERT INTO BQSpecVal VALUES(2012, 2005, '二类土', 2);
INSERT INTO BQSpecVal VALUES(2013, 2005, '三类土', 3);
INSERT INTO BQSpecVal VALUES(2014, 2006, '2m以内', 1);
INSERT INTO BQSpecVal VALUES(2015, 2006, '4m以内', 2);
INSERT INTO BQSpecVal VALUES(2016, 2007, '一类土', 1);
INSERT INTO BQSpecVal VALUES(2017, 2007, '二类土', 2);
INSERT INTO BQSpecVal VALUES(2018, 2007, '三类土', 3);
INSERT INTO BQSpecVal VALUES(2019, 2008, '2m以内', 1);
INSERT INTO BQSpecVal VALUES(2020, 2008, '4m以内', 2);
CREATE TABLE BQWorkScope(BQWorkScopeID INTEGER PRIMARY KEY, BQItemID INTEGER, Description VARCHAR(255), SortNo INTEGER);
INSERT INTO BQWorkScope VALUES(2001, 201, '综合工作内容', 1);
INSERT INTO BQWorkScope VALUES(2002, 202, '综合工作内容', 1);
INSERT INTO BQWorkScope VALUES(2003, 203, '排地表水', 1);
INSERT INTO BQWorkScope VALUES(2004, 203, '土方开挖', 2);
INSERT INTO BQWorkScope VALUES(2005, 203, '场内运输', 3);
INSERT INTO BQWorkScope VALUES(2006, 204, '综合工作内容', 1);
CREATE TABLE TradeRelationTable(TradeRelationID INTEGER PRIMARY KEY, BQItemID INTEGER, NormTradeCode VARCHAR(20), NormTradeName VARCHAR(100));
INSERT INTO TradeRelationTable VALUES(2001, 201, '01', '房屋建筑与装饰工程');
INSERT INTO TradeRelationTable VALUES(2002, 202, '01', '房屋建筑与装饰工程');
INSERT INTO TradeRelationTable VALUES(2003, 203, '01', '房屋建筑与装饰工程');
INSERT INTO TradeRelationTable VALUES(2004, 204, '01', '房屋建筑与装饰工程');
