-- Link-index model of 重庆市建设工程计价定额(2018) / 市政工程.
-- One linked row lacks its norm item, which the release database refuses: the link
-- index goes in, the linked rows do not, and the build goes on.
-- host: model LinkIndexModel

CREATE TABLE NormItemLinkIndex (IndexID INTEGER PRIMARY KEY, NormItemID INTEGER, IndexName VARCHAR(100));
INSERT INTO NormItemLinkIndex VALUES (1, 3001, '人工挖沟槽土方');
INSERT INTO NormItemLinkIndex VALUES (2, 3003, '沥青混凝土面层');
CREATE TABLE NormItemLinked (LinkedID INTEGER PRIMARY KEY, IndexID INTEGER, NormItemID INTEGER, Usage DOUBLE);
INSERT INTO NormItemLinked VALUES (1, 1, 3002, 1.0);
INSERT INTO NormItemLinked VALUES (2, 1, NULL, 0.5);
INSERT INTO NormItemLinked VALUES (3, 2, 3001, 1.0);
