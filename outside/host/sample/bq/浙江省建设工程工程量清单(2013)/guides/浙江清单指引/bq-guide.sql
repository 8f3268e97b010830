-- Guide 浙江清单指引 of 浙江省建设工程工程量清单(2013): its norm-index library information.
-- host: table IndexDBInfoTable IndexDBInfo
CREATE TABLE IndexDBInfo(IndexDBInfoID INTEGER PRIMARY KEY, Name VARCHAR(100), NormDBName VARCHAR(100), Version VARCHAR(20));
INSERT INTO IndexDBInfo VALUES(1, '浙江清单指引', '浙江市建设工程预算定额', '2012');
INSERT INTO IndexDBInfo VALUES(2, '浙江清单指引（补充）', '浙江补充定额', '2014');
