-- Mixture model of 广东省建设工程综合定额(2018) / 建筑与装饰工程: mixtures without a code are not in the code dictionary.
-- host: model Resource.MixResModel

CREATE TABLE MixResType (MixResTypeID INTEGER PRIMARY KEY, TypeName VARCHAR(50));
INSERT INTO MixResType VALUES (1, '混凝土');
INSERT INTO MixResType VALUES (2, '砂浆');
INSERT INTO MixResType VALUES (3, '灰土');
CREATE TABLE MixRes (MixResID INTEGER PRIMARY KEY, MixResTypeID INTEGER, MixResCode VARCHAR(20), ResID INTEGER, Name VARCHAR(100), Usage DOUBLE);
INSERT INTO MixRes VALUES (1, 1, 'C20', 301, '水泥 32.5', 0.32);
INSERT INTO MixRes VALUES (2, 1, 'C20', 601, '中砂', 0.6);
INSERT INTO MixRes VALUES (3, 1, 'C30', 301, '水泥 42.5', 0.41);
INSERT INTO MixRes VALUES (4, 2, 'M5', 301, '水泥 32.5', 0.22);
INSERT INTO MixRes VALUES (5, 2, NULL, 601, '中砂', 1.02);
INSERT INTO MixRes VALUES (6, 3, NULL, 701, '生石灰', 0.24);
INSERT INTO MixRes VALUES (7, 3, NULL, 702, '黏土', 1.3);
