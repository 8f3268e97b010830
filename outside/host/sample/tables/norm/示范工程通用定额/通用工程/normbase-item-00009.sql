-- host: model Item.ItemModel.9
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (9, 4, '01-03-9', '装饰工程 养护', 'm3', '10m3', 2726.21);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (2, 2, 'CLFBC', '材料费调整', NULL, '元', 2, 1.0, 0.0, 0.0),
  (8, 3, '30008', '自卸汽车 8t', NULL, '台班', 3, 654.17, 0.0126, 0.0134),
  (9, 2, '20009', '标准砖', NULL, 't', 2, 93.82, 0.0492, 0.0095),
  (28, 3, '30028', '交流弧焊机 32kVA', NULL, '台班', 3, 782.8, 0.0245, 0.0166),
  (37, 1, '10037', '高级技工', NULL, '工日', 1, 158.71, 0.0032, 0.0224),
  (45, 3, '30045', '自卸汽车 8t-45', NULL, '台班', 3, 196.33, 0.0345, 0.0039);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (36, 9, 37, 1, 12.6951, 1),
  (37, 9, 9, 2, 0.7239, 1),
  (38, 9, 45, 3, 17.3383, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
INSERT INTO MixResLMMDetail VALUES
  (4, 9, 2, 0.1686),
  (5, 9, 8, 1.5075),
  (6, 9, 28, 0.2492);
