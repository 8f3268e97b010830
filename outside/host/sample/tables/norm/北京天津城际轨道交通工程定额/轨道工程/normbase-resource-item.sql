-- The norm-item export hands over its resources too.
-- host: export Item Resource
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (45, 1, '10045', '综合工日-45', NULL, '工日', 1, 133.41, 0.0069, 0.0007),
  (44, 2, '20044', '钢模板-44', NULL, 't', 2, 460.67, 0.0119, 0.0171),
  (46, 2, '20046', '补充材料', '综合', '元', 2, 1.0, 0.01, 0.0);
