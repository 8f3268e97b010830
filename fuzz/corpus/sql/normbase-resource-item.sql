-- The norm-item export hands over its resources too.
-- host: export Item Resource
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (39, 2, '20039', '电', NULL, 't', 2, 221.79, 0.0137, 0.0219),
  (38, 2, '20038', '防水卷材', NULL, 't', 2, 360.77, 0.0189, 0.0192),
  (40, 2, '20040', '补充材料', '综合', '元', 2, 1.0, 0.01, 0.0);
