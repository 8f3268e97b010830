-- Link-index model of 北京天津城际轨道交通工程定额 / 轨道工程.
-- host: model LinkIndexModel

CREATE TABLE NormItemLinkIndex (IndexID INTEGER PRIMARY KEY, NormItemID INTEGER, IndexName VARCHAR(100));
INSERT INTO NormItemLinkIndex VALUES (1, 6001, '铺设无缝线路');
INSERT INTO NormItemLinkIndex VALUES (2, 6003, '轨道加强设备安装');
CREATE TABLE NormItemLinked (LinkedID INTEGER PRIMARY KEY, IndexID INTEGER, NormItemID INTEGER, Usage DOUBLE);
INSERT INTO NormItemLinked VALUES (1, 1, 6002, 1.0);
INSERT INTO NormItemLinked VALUES (2, 1, 6003, 0.5);
INSERT INTO NormItemLinked VALUES (3, 2, 6001, 1.0);
