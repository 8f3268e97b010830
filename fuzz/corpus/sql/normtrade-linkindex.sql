-- Link-index model of 示范工程通用定额 / 通用工程.
-- host: model LinkIndexModel

CREATE TABLE NormItemLinkIndex (IndexID INTEGER PRIMARY KEY, NormItemID INTEGER, IndexName VARCHAR(100));
INSERT INTO NormItemLinkIndex VALUES (1, 7001, '场地清理');
INSERT INTO NormItemLinkIndex VALUES (2, 7003, '砂浆找平层');
CREATE TABLE NormItemLinked (LinkedID INTEGER PRIMARY KEY, IndexID INTEGER, NormItemID INTEGER, Usage DOUBLE);
INSERT INTO NormItemLinked VALUES (1, 1, 7002, 1.0);
INSERT INTO NormItemLinked VALUES (2, 1, 7003, 0.5);
INSERT INTO NormItemLinked VALUES (3, 2, 7001, 1.0);
