-- Template of the bill-of-quantities base database "清单基础数据.mdb" (an SQLite 3 file
-- under the name the host expects): the tables the bill-of-quantities base builder fills,
-- all empty.
PRAGMA user_version = 1;
CREATE TABLE Trade(TradeID integer primary key, Code varchar(20), Name varchar(100), SortNo integer);
CREATE TABLE Section(SectionID integer primary key, TradeID integer, ParentID integer, Code varchar(20),
  Name varchar(100), SortNo integer);
CREATE TABLE TradeSummaryDict(TradeSummaryID integer primary key, Code varchar(20), Name varchar(100),
  SortNo integer);
CREATE TABLE BQDBInfo(BQDBInfoID integer primary key, Name varchar(100), Region varchar(20),
  Version varchar(20), Publisher varchar(100), IssueDate DateTime);
CREATE TABLE BQItem(BQItemID integer primary key, SectionID integer, Code varchar(20), Name varchar(200),
  Unit varchar(20), TradeSummaryID integer, CalcRule Memo, WorkContent Memo, SortNo integer);
CREATE TABLE BQSpec(BQSpecID integer primary key, BQItemID integer, Name varchar(100), SortNo integer);
CREATE TABLE BQSpecVal(BQSpecValID integer primary key, BQSpecID integer, Value varchar(200), SortNo integer);
CREATE TABLE BQWorkScope(BQWorkScopeID integer primary key, BQItemID integer, Description varchar(255),
  SortNo integer);
CREATE TABLE TradeRelationTable(TradeRelationID integer primary key, BQItemID integer, NormTradeCode varchar(20),
  NormTradeName varchar(100));
