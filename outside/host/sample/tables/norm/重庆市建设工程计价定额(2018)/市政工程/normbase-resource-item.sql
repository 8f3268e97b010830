-- The norm-item export hands over its resources too.
-- host: export Item Resource
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (36, 2, '20036', '水泥 42.5', NULL, 't', 2, 494.98, 0.0096, 0.0115),
  (35, 5, '50035', '离心水泵', NULL, '台', 5, 19129.68, 0.0007, 0.0206),
  (37, 2, '20037', '补充材料', '综合', '元', 2, 1.0, 0.01, 0.0);
