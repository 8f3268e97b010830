-- host: model Item.ItemModel.1
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (1, 2, '01-01-1', '路基工程 砌筑', 'm3', '10m3', 306.11),
  (2, 2, '01-01-2', '路基工程 浇捣', 'm3', '10m3', 6502.14),
  (3, 2, '01-01-3', '路基工程 浇捣', 'm3', '10m3', 2074.83);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (5, 1, '10005', '普工', NULL, '工日', 1, 138.07, 0.0146, 0.0255),
  (6, 1, '10006', '技工', NULL, '工日', 1, 155.12, 0.0215, 0.0116),
  (10, 3, '30010', '木工圆锯机', NULL, '台班', 3, 946.57, 0.0466, 0.021),
  (12, 4, '40012', '钢管', NULL, 't', 4, 3028.82, 0.0029, 0.026),
  (13, 5, '50013', '风机', NULL, '台', 5, 3755.4, 0.0016, 0.0209),
  (15, 3, '30015', '自卸汽车 8t', NULL, '台班', 3, 1319.25, 0.0022, 0.0264),
  (16, 2, '20016', '水', NULL, 't', 2, 112.03, 0.0415, 0.0083),
  (18, 1, '10018', '高级技工', NULL, '工日', 1, 164.91, 0.0181, 0.0057),
  (23, 2, '20023', '电', NULL, 't', 2, 471.09, 0.0399, 0.0184),
  (36, 2, '20036', '水', NULL, 't', 2, 520.0, 0.0094, 0.0249),
  (39, 2, '20039', '汽油', NULL, 't', 2, 524.33, 0.0377, 0.0165),
  (43, 2, '20043', '中砂-43', NULL, 't', 2, 508.38, 0.0421, 0.0265);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (1, 1, 6, 1, 3.2364, 1),
  (2, 1, 10, 3, 19.16, 1),
  (3, 1, 23, 2, 15.9602, 1),
  (4, 2, 18, 1, 12.8092, 1),
  (5, 2, 13, 5, 2.5288, 1),
  (6, 2, 36, 2, 17.2666, 1),
  (7, 2, 39, 2, 14.1072, 1),
  (8, 2, 12, 4, 11.3443, 1),
  (9, 3, 5, 1, 15.3427, 1),
  (10, 3, 43, 2, 13.9907, 1),
  (11, 3, 16, 2, 16.1013, 1),
  (12, 3, 15, 3, 19.8774, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
CREATE TABLE CompositeNormItemDetail(CompositeNormItemDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, MasterNormItemID INTEGER, Usage REAL);
INSERT INTO CompositeNormItemDetail VALUES
  (1, 2, 1, 1.924),
  (2, 3, 1, 1.938);
