-- host: model Item.ItemModel.9
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (9, 4, '01-03-9', '土石方工程 铺设', 'm3', '10m3', 1186.65);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (6, 5, '50006', '配电箱', NULL, '台', 5, 16230.83, 0.0008, 0.005),
  (7, 4, '40007', '钢筋 HPB300', NULL, 't', 4, 3121.72, 0.0128, 0.0296),
  (16, 3, '30016', '交流弧焊机 32kVA', NULL, '台班', 3, 369.79, 0.0043, 0.0063),
  (32, 1, '10032', '综合工日', NULL, '工日', 1, 129.04, 0.0438, 0.0264);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (33, 9, 32, 1, 4.0702, 1),
  (34, 9, 7, 4, 13.5837, 1),
  (35, 9, 6, 5, 9.6333, 1),
  (36, 9, 16, 3, 4.8148, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
