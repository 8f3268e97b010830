-- The norm-item export hands over its resources too.
-- host: export Item Resource
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (51, 3, '30051', '履带式挖掘机 1m3-51', NULL, '台班', 3, 544.92, 0.0245, 0.0296),
  (50, 3, '30050', '交流弧焊机 32kVA-50', NULL, '台班', 3, 1202.05, 0.0309, 0.0206),
  (52, 2, '20052', '补充材料', '综合', '元', 2, 1.0, 0.01, 0.0);
