-- The norm-item export hands over its resources too.
-- host: export Item Resource
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (42, 4, '40042', '铸铁管-42', NULL, 't', 4, 3125.4, 0.0154, 0.0218),
  (41, 4, '40041', '钢筋 HPB300-41', NULL, 't', 4, 3428.93, 0.0249, 0.018),
  (43, 2, '20043', '补充材料', '综合', '元', 2, 1.0, 0.01, 0.0);
