-- host: model Item.ItemModel.8
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (8, 4, '01-03-8', '砌筑工程 运土', 'm3', '10m3', 8791.28),
  (9, 4, '01-03-9', '砌筑工程 安装', 'm3', '10m3', 8858.77),
  (10, 4, '01-03-10', '砌筑工程 养护', 'm3', '10m3', 6693.69);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (10, 2, '20010', '油漆', NULL, 't', 2, 423.83, 0.0426, 0.0117),
  (11, 2, '20011', '混凝土 C20', NULL, 't', 2, 328.94, 0.0379, 0.0128),
  (14, 1, '10014', '综合工日', NULL, '工日', 1, 108.63, 0.0497, 0.0156),
  (15, 5, '50015', '风机', NULL, '台', 5, 10797.16, 0.0444, 0.0229),
  (20, 1, '10020', '技工', NULL, '工日', 1, 110.21, 0.0015, 0.0063),
  (22, 2, '20022', '混凝土 C30', NULL, 't', 2, 368.97, 0.0266, 0.0192),
  (25, 2, '20025', '钢模板', NULL, 't', 2, 176.93, 0.0128, 0.0176),
  (27, 5, '50027', '变压器', NULL, '台', 5, 7449.03, 0.0296, 0.0101),
  (28, 2, '20028', '中砂', NULL, 't', 2, 287.34, 0.0402, 0.0264),
  (45, 1, '10045', '综合工日-45', NULL, '工日', 1, 133.41, 0.0069, 0.0007);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (24, 8, 45, 1, 18.5399, 1),
  (25, 8, 11, 2, 17.7091, 1),
  (26, 8, 10, 2, 18.9369, 1),
  (27, 8, 28, 2, 16.1854, 1),
  (28, 8, 27, 5, 4.6069, 1),
  (29, 9, 14, 1, 6.1567, 1),
  (30, 9, 22, 2, 5.3704, 1),
  (31, 9, 20, 1, 19.2169, 1),
  (32, 10, 20, 1, 18.9814, 1),
  (33, 10, 22, 2, 3.3195, 1),
  (34, 10, 15, 5, 8.1893, 1),
  (35, 10, 25, 2, 13.9741, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
CREATE TABLE CompositeNormItemDetail(CompositeNormItemDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, MasterNormItemID INTEGER, Usage REAL);
INSERT INTO CompositeNormItemDetail VALUES
  (3, 9, 8, 2.43),
  (4, 10, 8, 0.943);
