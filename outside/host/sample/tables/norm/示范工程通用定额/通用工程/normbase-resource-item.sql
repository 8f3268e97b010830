-- The norm-item export hands over its resources too.
-- host: export Item Resource
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (48, 2, '20048', '标准砖-48', NULL, 't', 2, 448.95, 0.0124, 0.0098),
  (47, 3, '30047', '自卸汽车 8t-47', NULL, '台班', 3, 196.33, 0.0345, 0.0039),
  (49, 2, '20049', '补充材料', '综合', '元', 2, 1.0, 0.01, 0.0);
