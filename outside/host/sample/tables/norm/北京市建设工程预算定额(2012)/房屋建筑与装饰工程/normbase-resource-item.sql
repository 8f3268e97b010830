-- The norm-item export hands over its resources too.
-- host: export Item Resource
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (30, 5, '50030', '变压器', NULL, '台', 5, 7291.79, 0.0018, 0.0004),
  (29, 2, '20029', '防水卷材', NULL, 't', 2, 227.96, 0.0421, 0.0035),
  (31, 2, '20031', '补充材料', '综合', '元', 2, 1.0, 0.01, 0.0);
