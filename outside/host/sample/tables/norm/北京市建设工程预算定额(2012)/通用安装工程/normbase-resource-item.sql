-- The norm-item export hands over its resources too.
-- host: export Item Resource
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (33, 5, '50033', '风机', NULL, '台', 5, 13394.67, 0.0186, 0.0256),
  (32, 2, '20032', '混凝土 C20', NULL, 't', 2, 433.82, 0.0451, 0.0137),
  (34, 2, '20034', '补充材料', '综合', '元', 2, 1.0, 0.01, 0.0);
