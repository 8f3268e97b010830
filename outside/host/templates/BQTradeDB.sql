-- Template of the bill-of-quantities specialty database "清单专业库.MDB" (an SQLite 3 file
-- under the name the host expects): the tables the bill-of-quantities specialty builder
-- fills, all empty.
PRAGMA user_version = 1;
CREATE TABLE BQTradeSummary(BQItemID integer primary key, BQTradeSummaryID integer);
CREATE TABLE TradeSummaryDict(TradeSummaryID integer primary key, Code varchar(20), Name varchar(100),
  SortNo integer);
CREATE TABLE Relation(RelationID integer primary key, BQItemID integer, NormDBID integer, NormItemID integer,
  NormItemCode varchar(20));
