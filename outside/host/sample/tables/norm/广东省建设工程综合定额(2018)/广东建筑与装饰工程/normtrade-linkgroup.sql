-- Link-group model of 广东省建设工程综合定额(2018) / 建筑与装饰工程.
-- host: model LinkGroupModel

CREATE TABLE NormItemLinkGroup (GroupID INTEGER PRIMARY KEY, NormItemID INTEGER, GroupName VARCHAR(100), Remark VARCHAR(255));
INSERT INTO NormItemLinkGroup VALUES (1, 4001, '人工挖土方联动', NULL);
INSERT INTO NormItemLinkGroup VALUES (2, 4002, '砖墙砌筑联动', '按厚度');
CREATE TABLE NormItemLinkVar (VarID INTEGER PRIMARY KEY, GroupID INTEGER, VarName VARCHAR(50), VarCaption VARCHAR(100), DefaultValue VARCHAR(50));
INSERT INTO NormItemLinkVar VALUES (1, 1, 'H', '厚度(mm)', '100');
INSERT INTO NormItemLinkVar VALUES (2, 2, 'D', '深度(m)', '2');
INSERT INTO NormItemLinkVar VALUES (3, 2, 'K', '土壤类别', '三类土');
CREATE TABLE LinkCondition (ConditionID INTEGER PRIMARY KEY, GroupID INTEGER, Condition VARCHAR(255), LinkNormItemID INTEGER, Usage DOUBLE);
INSERT INTO LinkCondition VALUES (1, 1, 'H > 100', 4003, 1.0);
INSERT INTO LinkCondition VALUES (2, 2, 'D > 2', 4003, 0.5);
INSERT INTO LinkCondition VALUES (3, 2, 'K = ''四类土''', 4001, 1.2);
