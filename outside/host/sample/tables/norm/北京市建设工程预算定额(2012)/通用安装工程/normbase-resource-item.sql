-- The norm-item export hands over its resources too.
-- host: export Item Resource
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (33, 4, '40033', '钢筋 HPB300', NULL, 't', 4, 3448.04, 0.0017, 0.0268),
  (32, 2, '20032', '沥青', NULL, 't', 2, 281.93, 0.022, 0.0278),
  (34, 2, '20034', '补充材料', '综合', '元', 2, 1.0, 0.01, 0.0);
