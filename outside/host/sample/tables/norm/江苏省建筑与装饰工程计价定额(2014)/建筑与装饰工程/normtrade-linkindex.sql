-- Link-index model of 江苏省建筑与装饰工程计价定额(2014) / 建筑与装饰工程.
-- host: model LinkIndexModel

CREATE TABLE NormItemLinkIndex (IndexID INTEGER PRIMARY KEY, NormItemID INTEGER, IndexName VARCHAR(100));
INSERT INTO NormItemLinkIndex VALUES (1, 5001, '人工挖土方');
INSERT INTO NormItemLinkIndex VALUES (2, 5003, '现浇混凝土柱');
CREATE TABLE NormItemLinked (LinkedID INTEGER PRIMARY KEY, IndexID INTEGER, NormItemID INTEGER, Usage DOUBLE);
INSERT INTO NormItemLinked VALUES (1, 1, 5002, 1.0);
INSERT INTO NormItemLinked VALUES (2, 1, 5003, 0.5);
INSERT INTO NormItemLinked VALUES (3, 2, 5001, 1.0);
