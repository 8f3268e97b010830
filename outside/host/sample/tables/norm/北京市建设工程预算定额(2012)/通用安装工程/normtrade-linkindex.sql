-- Link-index model of 北京市建设工程预算定额(2012) / 通用安装工程.
-- host: model LinkIndexModel

CREATE TABLE NormItemLinkIndex (IndexID INTEGER PRIMARY KEY, NormItemID INTEGER, IndexName VARCHAR(100));
INSERT INTO NormItemLinkIndex VALUES (1, 2001, '干式变压器安装');
INSERT INTO NormItemLinkIndex VALUES (2, 2003, '镀锌钢管安装');
CREATE TABLE NormItemLinked (LinkedID INTEGER PRIMARY KEY, IndexID INTEGER, NormItemID INTEGER, Usage DOUBLE);
INSERT INTO NormItemLinked VALUES (1, 1, 2002, 1.0);
INSERT INTO NormItemLinked VALUES (2, 1, 2003, 0.5);
INSERT INTO NormItemLinked VALUES (3, 2, 2001, 1.0);
