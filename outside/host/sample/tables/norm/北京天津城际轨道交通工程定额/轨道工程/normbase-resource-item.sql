-- The norm-item export hands over its resources too.
-- host: export Item Resource
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (45, 3, '30045', '自卸汽车 8t-45', NULL, '台班', 3, 324.28, 0.0371, 0.0267),
  (44, 5, '50044', '风机-44', NULL, '台', 5, 3690.53, 0.0115, 0.0185),
  (46, 2, '20046', '补充材料', '综合', '元', 2, 1.0, 0.01, 0.0);
