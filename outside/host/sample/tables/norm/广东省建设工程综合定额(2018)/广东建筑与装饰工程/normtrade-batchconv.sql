-- Custom batch-conversion model of 广东省建设工程综合定额(2018) / 建筑与装饰工程.
-- host: model BatchConvModel

CREATE TABLE BatchConvGroup (GroupID INTEGER PRIMARY KEY, GroupName VARCHAR(100), SortNo INTEGER);
INSERT INTO BatchConvGroup VALUES (1, '人工费调整', 1);
INSERT INTO BatchConvGroup VALUES (2, '机械费调整', 2);
CREATE TABLE BatchConvItem (ItemID INTEGER PRIMARY KEY, GroupID INTEGER, Caption VARCHAR(100), CostType VARCHAR(20), Factor DOUBLE);
INSERT INTO BatchConvItem VALUES (1, 1, '人工乘系数', 'RGF', 1.13);
INSERT INTO BatchConvItem VALUES (2, 1, '夜间施工人工降效', 'RGF', 1.05);
INSERT INTO BatchConvItem VALUES (3, 2, '机械乘系数', 'JXF', 1.2);
