-- Bill-of-quantities library 陕西省建设工程工程量清单(2009): its trades, sections, bill items with their specs,
-- work scopes and relations, as the host keeps them.
-- host: table TradeTable Trade
-- host: table SectionTable Section
-- host: table TradeSummaryDict TradeSummaryDict
-- host: table BQItemTable BQItem
-- host: table BQSpecTable BQSpec
-- host: table BQSpecValTable BQSpecVal
-- host: table BQWorkScopeTable BQWorkScope
-- host: table TradeRelationTable TradeRelationTable
-- host: table RelationTable Relation
CREATE TABLE Trade(TradeID INTEGER PRIMARY KEY, Code VARCHAR(20), Name VARCHAR(100), SortNo INTEGER);
INSERT INTO Trade VALUES(1, '01', '建筑工程', 1);
INSERT INTO Trade VALUES(2, '03', '安装工程', 2);
CREATE TABLE Section(SectionID INTEGER PRIMARY KEY, TradeID INTEGER, ParentID INTEGER, Code VARCHAR(20), Name VARCHAR(100), SortNo INTEGER);
INSERT INTO Section VALUES(31, 1, 0, '0103', '砌筑工程', 1);
INSERT INTO Section VALUES(32, 2, 0, '0302', '电气设备安装工程', 2);
CREATE TABLE TradeSummaryDict(TradeSummaryID INTEGER PRIMARY KEY, Code VARCHAR(20), Name VARCHAR(100), SortNo INTEGER);
INSERT INTO TradeSummaryDict VALUES(1, '01', '建筑工程', 1);
INSERT INTO TradeSummaryDict VALUES(2, '02', '装饰工程', 2);
INSERT INTO TradeSummaryDict VALUES(3, '03', '安装及市政工程', 3);
CREATE TABLE BQItem(BQItemID INTEGER PRIMARY KEY, SectionID INTEGER, Code VARCHAR(20), Name VARCHAR(200), Unit VARCHAR(20), TradeSummaryID INTEGER, CalcRule MEMO, WorkContent MEMO, SortNo INTEGER);
INSERT INTO BQItem VALUES(301, 31, '010301001', '砖基础', 'm3', 1, '按设计图示尺寸以体积计算', '砂浆制作、运输、砌砖、防潮层铺设', 1);
INSERT INTO BQItem VALUES(302, 31, '010302001', '实心砖墙', 'm3', 1, '按设计图示尺寸以体积计算', '综合工作内容', 2);
INSERT INTO BQItem VALUES(303, 32, '030204018', '配电箱', '台', 3, '按设计图示尺寸以数量计算', '综合工作内容', 3);
INSERT INTO BQItem VALUES(304, 32, '030212001', '电气配管', 'm', 3, '按设计图示尺寸以数量计算', '综合工作内容', 4);
INSERT INTO BQItem VALUES(305, 32, '030212003', '电气配线', 'm', 3, '按设计图示尺寸以数量计算', '综合工作内容', 5);
CREATE TABLE BQSpec(BQSpecID INTEGER PRIMARY KEY, BQItemID INTEGER, Name VARCHAR(100), SortNo INTEGER);
INSERT INTO BQSpec VALUES(3001, 301, '土壤类别', 1);
INSERT INTO BQSpec VALUES(3002, 301, '挖土深度', 2);
INSERT INTO BQSpec VALUES(3003, 302, '土壤类别', 1);
INSERT INTO BQSpec VALUES(3004, 302, '挖土深度', 2);
INSERT INTO BQSpec VALUES(3005, 303, '规格', 1);
INSERT INTO BQSpec VALUES(3006, 304, '规格', 1);
INSERT INTO BQSpec VALUES(3007, 305, '规格', 1);
CREATE TABLE BQSpecVal(BQSpecValID INTEGER PRIMARY KEY, BQSpecID INTEGER, Value VARCHAR(200), SortNo INTEGER);
INSERT INTO BQSpecVal VALUES(3001, 3001, '一类土', 1);
INSERT INTO BQSpecVal VALUES(3002, 3001, '二类土', 2);
INSERT INTO BQSpecVal VALUES(3003, 3001, '三类土', 3);
INSERT INTO BQSpecVal VALUES(3004, 3002, '2m以内', 1);
INSERT INTO BQSpecVal VALUES(3005, 3002, '4m以内', 2);
INSERT INTO BQSpecVal VALUES(3006, 3003, '一类土', 1);
INSERT INTO BQSpecVal VALUES(3007, 3003, '二类土', 2);
INSERT INTO BQSpecVal VALUES(3008, 3003, '三类土', 3);
INSERT INTO BQSpecVal VALUES(3009, 3004, '2m以内', 1);
INSERT INTO BQSpecVal VALUES(3010, 3004, '4m以内', 2);
INSERT INTO BQSpecVal VALUES(3011, 3005, '综合', 1);
INSERT INTO BQSpecVal VALUES(3012, 3006, '综合', 1);
INSERT INTO BQSpecVal VALUES(3013, 3007, '综合', 1);
CREATE TABLE BQWorkScope(BQWorkScopeID INTEGER PRIMARY KEY, BQItemID INTEGER, Description VARCHAR(255), SortNo INTEGER);
INSERT INTO BQWorkScope VALUES(3001, 301, '砂浆制作、运输', 1);
INSERT INTO BQWorkScope VALUES(3002, 301, '砌砖', 2);
INSERT INTO BQWorkScope VALUES(3003, 301, '防潮层铺设', 3);
INSERT INTO BQWorkScope VALUES(3004, 302, '综合工作内容', 1);
INSERT INTO BQWorkScope VALUES(3005, 303, '综合工作内容', 1);
INSERT INTO BQWorkScope VALUES(3006, 304, '综合工作内容', 1);
INSERT INTO BQWorkScope VALUES(3007, 305, '综合工作内容', 1);
CREATE TABLE TradeRelationTable(TradeRelationID INTEGER PRIMARY KEY, BQItemID INTEGER, NormTradeCode VARCHAR(20), NormTradeName VARCHAR(100));
INSERT INTO TradeRelationTable VALUES(3001, 301, '01', '建筑工程');
INSERT INTO TradeRelationTable VALUES(3002, 302, '01', '建筑工程');
INSERT INTO TradeRelationTable VALUES(3003, 303, '01', '建筑工程');
INSERT INTO TradeRelationTable VALUES(3004, 304, '01', '建筑工程');
INSERT INTO TradeRelationTable VALUES(3005, 305, '01', '建筑工程');
CREATE TABLE Relation(RelationID INTEGER PRIMARY KEY, BQItemID INTEGER, NormDBID INTEGER, NormItemID INTEGER, NormItemCode VARCHAR(20));
INSERT INTO Relation VALUES(3001, 301, 1, 1301, '01-301');
INSERT INTO Relation VALUES(3002, 302, 1, 1302, '01-302');
INSERT INTO Relation VALUES(3003, 303, 1, 1303, '03-303');
INSERT INTO Relation VALUES(3004, 304, 1, 1304, '03-304');
INSERT INTO Relation VALUES(3005, 305, 1, 1305, '03-305');
