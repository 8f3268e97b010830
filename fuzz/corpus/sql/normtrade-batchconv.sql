-- Custom batch-conversion model of 重庆市建设工程计价定额(2018) / 房屋修缮工程.
-- host: model BatchConvModel

CREATE TABLE BatchConvGroup (GroupID INTEGER PRIMARY KEY, GroupName VARCHAR(100), SortNo INTEGER);
INSERT INTO BatchConvGroup VALUES (1, '修缮人工调整', 1);
CREATE TABLE BatchConvItem (ItemID INTEGER PRIMARY KEY, GroupID INTEGER, Caption VARCHAR(100), CostType VARCHAR(20), Factor DOUBLE);
INSERT INTO BatchConvItem VALUES (1, 1, '零星修缮人工乘系数', 'RGF', 1.15);
