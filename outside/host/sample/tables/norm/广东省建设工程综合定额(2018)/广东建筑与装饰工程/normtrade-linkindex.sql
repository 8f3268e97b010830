-- Link-index model of 广东省建设工程综合定额(2018) / 建筑与装饰工程.
-- host: model LinkIndexModel

CREATE TABLE NormItemLinkIndex (IndexID INTEGER PRIMARY KEY, NormItemID INTEGER, IndexName VARCHAR(100));
INSERT INTO NormItemLinkIndex VALUES (1, 4001, '人工挖土方');
INSERT INTO NormItemLinkIndex VALUES (2, 4003, '现浇混凝土柱');
CREATE TABLE NormItemLinked (LinkedID INTEGER PRIMARY KEY, IndexID INTEGER, NormItemID INTEGER, Usage DOUBLE);
INSERT INTO NormItemLinked VALUES (1, 1, 4002, 1.0);
INSERT INTO NormItemLinked VALUES (2, 1, 4003, 0.5);
INSERT INTO NormItemLinked VALUES (3, 2, 4001, 1.0);
