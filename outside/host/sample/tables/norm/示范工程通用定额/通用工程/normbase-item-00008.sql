-- host: model Item.ItemModel.8
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (8, 3, '01-02-8', '屋面及防水工程 砌筑', 'm3', '10m3', 8518.07),
  (9, 4, '01-03-9', '装饰工程 养护', 'm3', '10m3', 2726.21),
  (10, 4, '01-03-10', '装饰工程 养护', 'm3', '10m3', 5382.03);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (2, 2, 'CLFBC', '材料费调整', NULL, '元', 2, 1.0, 0.0, 0.0),
  (5, 3, '30005', '木工圆锯机', NULL, '台班', 3, 1258.35, 0.0402, 0.0056),
  (8, 3, '30008', '自卸汽车 8t', NULL, '台班', 3, 654.17, 0.0126, 0.0134),
  (9, 2, '20009', '标准砖', NULL, 't', 2, 93.82, 0.0492, 0.0095),
  (14, 5, '50014', '风机', NULL, '台', 5, 6391.11, 0.0419, 0.0087),
  (28, 3, '30028', '交流弧焊机 32kVA', NULL, '台班', 3, 782.8, 0.0245, 0.0166),
  (31, 2, '20031', '电', NULL, 't', 2, 537.38, 0.0228, 0.0045),
  (37, 1, '10037', '高级技工', NULL, '工日', 1, 158.71, 0.0032, 0.0224),
  (41, 2, '20041', '混凝土 C30-41', NULL, 't', 2, 342.1, 0.0242, 0.0225),
  (43, 3, '30043', '自卸汽车 8t-43', NULL, '台班', 3, 1219.14, 0.0272, 0.0033),
  (44, 1, '10044', '普工-44', NULL, '工日', 1, 104.75, 0.0289, 0.0067),
  (45, 3, '30045', '自卸汽车 8t-45', NULL, '台班', 3, 196.33, 0.0345, 0.0039);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (32, 8, 44, 1, 17.1403, 1),
  (33, 8, 31, 2, 13.1924, 1),
  (34, 8, 43, 3, 12.8324, 1),
  (35, 8, 41, 2, 7.8104, 1),
  (36, 9, 37, 1, 12.6951, 1),
  (37, 9, 9, 2, 0.7239, 1),
  (38, 9, 45, 3, 17.3383, 1),
  (39, 10, 44, 1, 18.5624, 1),
  (40, 10, 5, 3, 12.0378, 1),
  (41, 10, 14, 5, 12.2532, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
INSERT INTO MixResLMMDetail VALUES
  (4, 9, 2, 0.1686),
  (5, 9, 8, 1.5075),
  (6, 9, 28, 0.2492);
CREATE TABLE CompositeNormItemDetail(CompositeNormItemDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, MasterNormItemID INTEGER, Usage REAL);
INSERT INTO CompositeNormItemDetail VALUES
  (3, 9, 8, 0.836),
  (4, 10, 8, 2.76);
