-- Link-group model of 示范工程通用定额 / 通用工程.
-- host: model LinkGroupModel

CREATE TABLE NormItemLinkGroup (GroupID INTEGER PRIMARY KEY, NormItemID INTEGER, GroupName VARCHAR(100), Remark VARCHAR(255));
INSERT INTO NormItemLinkGroup VALUES (1, 7001, '场地清理联动', NULL);
INSERT INTO NormItemLinkGroup VALUES (2, 7002, '混凝土垫层联动', '按厚度');
CREATE TABLE NormItemLinkVar (VarID INTEGER PRIMARY KEY, GroupID INTEGER, VarName VARCHAR(50), VarCaption VARCHAR(100), DefaultValue VARCHAR(50));
INSERT INTO NormItemLinkVar VALUES (1, 1, 'H', '厚度(mm)', '100');
INSERT INTO NormItemLinkVar VALUES (2, 2, 'D', '深度(m)', '2');
INSERT INTO NormItemLinkVar VALUES (3, 2, 'K', '土壤类别', '三类土');
CREATE TABLE LinkCondition (ConditionID INTEGER PRIMARY KEY, GroupID INTEGER, Condition VARCHAR(255), LinkNormItemID INTEGER, Usage DOUBLE);
INSERT INTO LinkCondition VALUES (1, 1, 'H > 100', 7003, 1.0);
INSERT INTO LinkCondition VALUES (2, 2, 'D > 2', 7003, 0.5);
INSERT INTO LinkCondition VALUES (3, 2, 'K = ''四类土''', 7001, 1.2);
