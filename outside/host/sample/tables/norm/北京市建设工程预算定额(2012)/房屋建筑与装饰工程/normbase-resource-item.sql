-- The norm-item export hands over its resources too.
-- host: export Item Resource
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (30, 2, '20030', '砂浆 M5', NULL, 't', 2, 281.91, 0.0239, 0.0148),
  (29, 5, '50029', '变压器', NULL, '台', 5, 7291.79, 0.0018, 0.0004),
  (31, 2, '20031', '补充材料', '综合', '元', 2, 1.0, 0.01, 0.0);
