-- Guide 浙江清单指引: parameters of bill item 203 (040101001 挖一般土方), without options, so without norm-item links and details.
-- host: model ItemParamModel.203
CREATE TABLE BQItemParam(BQItemParamID INTEGER PRIMARY KEY, BQItemID INTEGER, Code VARCHAR(20), Description VARCHAR(255), DataType INTEGER, GroupID INTEGER);
INSERT INTO BQItemParam VALUES(20021, 203, 'P1', '土壤类别', 3, 20021);
INSERT INTO BQItemParam VALUES(20022, 203, 'P2', '挖土深度（m）', 2, 20092);
CREATE TABLE ParamIndexNormItem(ParamIndexNormItemID INTEGER PRIMARY KEY, BQItemID INTEGER, NormDBID INTEGER, NormItemID INTEGER, ConvStr VARCHAR(255), QtyExpr VARCHAR(255));
INSERT INTO ParamIndexNormItem VALUES(200201, 203, 1, 1203, 'H 0.9', 'Q*1.05');
INSERT INTO ParamIndexNormItem VALUES(200202, 888, 1, 2203, '', 'Q');
CREATE TABLE BQItemParamDetail(BQItemParamDetailID INTEGER PRIMARY KEY, BQItemParamID INTEGER, Code VARCHAR(20), Value VARCHAR(100));
INSERT INTO BQItemParamDetail VALUES(200201, 20021, 'D1', '土方含水率');
INSERT INTO BQItemParamDetail VALUES(200202, 20022, 'D2', '开挖方式');
