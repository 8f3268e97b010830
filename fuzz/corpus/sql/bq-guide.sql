-- Guide 装饰装修清单指引 of 北京市房屋建筑与装饰工程工程量清单(2013): its norm-index library information.
-- host: table IndexDBInfoTable IndexDBInfo
CREATE TABLE IndexDBInfo(IndexDBInfoID INTEGER PRIMARY KEY, Name VARCHAR(100), NormDBName VARCHAR(100), Version VARCHAR(20));
INSERT INTO IndexDBInfo VALUES(1, '装饰装修清单指引', '北京市建设工程预算定额', '2012');
