-- The norm-item export hands over its resources too.
-- host: export Item Resource
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (36, 3, '30036', '履带式挖掘机 1m3', NULL, '台班', 3, 720.31, 0.0014, 0.0143),
  (35, 2, '20035', '沥青', NULL, 't', 2, 509.13, 0.0142, 0.0179),
  (37, 2, '20037', '补充材料', '综合', '元', 2, 1.0, 0.01, 0.0);
