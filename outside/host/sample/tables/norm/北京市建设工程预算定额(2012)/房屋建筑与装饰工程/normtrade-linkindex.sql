-- Link-index model of 北京市建设工程预算定额(2012) / 房屋建筑与装饰工程.
-- host: model LinkIndexModel

CREATE TABLE NormItemLinkIndex (IndexID INTEGER PRIMARY KEY, NormItemID INTEGER, IndexName VARCHAR(100));
INSERT INTO NormItemLinkIndex VALUES (1, 1001, '平整场地');
INSERT INTO NormItemLinkIndex VALUES (2, 1003, '砖基础');
CREATE TABLE NormItemLinked (LinkedID INTEGER PRIMARY KEY, IndexID INTEGER, NormItemID INTEGER, Usage DOUBLE);
INSERT INTO NormItemLinked VALUES (1, 1, 1002, 1.0);
INSERT INTO NormItemLinked VALUES (2, 1, 1003, 0.5);
INSERT INTO NormItemLinked VALUES (3, 2, 1001, 1.0);
