-- Guide 房屋建筑清单指引: parameters of bill item 103 (010401001 砖基础), without options, so without norm-item links and details.
-- host: model ItemParamModel.103
CREATE TABLE BQItemParam(BQItemParamID INTEGER PRIMARY KEY, BQItemID INTEGER, Code VARCHAR(20), Description VARCHAR(255), DataType INTEGER, GroupID INTEGER);
INSERT INTO BQItemParam VALUES(10021, 103, 'P1', '土壤类别', 3, 10021);
INSERT INTO BQItemParam VALUES(10022, 103, 'P2', '挖土深度（m）', 2, 10092);
CREATE TABLE ParamIndexNormItem(ParamIndexNormItemID INTEGER PRIMARY KEY, BQItemID INTEGER, NormDBID INTEGER, NormItemID INTEGER, ConvStr VARCHAR(255), QtyExpr VARCHAR(255));
INSERT INTO ParamIndexNormItem VALUES(100201, 103, 1, 1103, 'H 0.9', 'Q*1.05');
INSERT INTO ParamIndexNormItem VALUES(100202, 888, 1, 2103, '', 'Q');
CREATE TABLE BQItemParamDetail(BQItemParamDetailID INTEGER PRIMARY KEY, BQItemParamID INTEGER, Code VARCHAR(20), Value VARCHAR(100));
INSERT INTO BQItemParamDetail VALUES(100201, 10021, 'D1', '土方含水率');
INSERT INTO BQItemParamDetail VALUES(100202, 10022, 'D2', '开挖方式');
