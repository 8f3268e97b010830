-- The norm-item export hands over its resources too.
-- host: export Item Resource
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (48, 2, '20048', '砂浆 M5-48', NULL, 't', 2, 62.6, 0.0447, 0.0197),
  (47, 4, '40047', '钢筋 HRB400-47', NULL, 't', 4, 4967.47, 0.0072, 0.0216),
  (49, 2, '20049', '补充材料', '综合', '元', 2, 1.0, 0.01, 0.0);
