-- Mixture model of 重庆市建设工程计价定额(2018) / 房屋修缮工程.
-- host: model Resource.MixResModel

CREATE TABLE MixResType (MixResTypeID INTEGER PRIMARY KEY, TypeName VARCHAR(50));
INSERT INTO MixResType VALUES (1, '砂浆');
CREATE TABLE MixRes (MixResID INTEGER PRIMARY KEY, MixResTypeID INTEGER, MixResCode VARCHAR(20), ResID INTEGER, Name VARCHAR(100), Usage DOUBLE);
INSERT INTO MixRes VALUES (1, 1, 'M7.5', 301, '水泥 32.5', 0.26);
INSERT INTO MixRes VALUES (2, 1, 'M7.5', 601, '中砂', 1.02);
