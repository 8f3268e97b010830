-- host: model Item.ItemModel.7
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (7, 3, '01-02-7', '道路工程 运土', 'm3', '10m3', 586.64);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (2, 2, 'CLFBC', '材料费调整', NULL, '元', 2, 1.0, 0.0, 0.0),
  (3, 3, 'JXFBC', '机械费调整', NULL, '元', 3, 1.0, 0.0, 0.0),
  (6, 1, '10006', '综合工日', NULL, '工日', 1, 152.43, 0.0395, 0.0132),
  (8, 2, '20008', '汽油', NULL, 't', 2, 294.72, 0.0306, 0.0249),
  (21, 2, '20021', '电', NULL, 't', 2, 242.06, 0.0272, 0.0141),
  (23, 5, '50023', '配电箱', NULL, '台', 5, 1103.66, 0.0253, 0.0167),
  (26, 2, '20026', '油漆', NULL, 't', 2, 203.5, 0.012, 0.0145),
  (33, 5, '50033', '变压器', NULL, '台', 5, 14123.5, 0.0363, 0.0147);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (28, 7, 6, 1, 16.5421, 1),
  (29, 7, 26, 2, 12.2624, 1),
  (30, 7, 21, 2, 4.8384, 1),
  (31, 7, 8, 2, 12.8567, 1),
  (32, 7, 23, 5, 12.7465, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
INSERT INTO MixResLMMDetail VALUES
  (4, 8, 2, 1.8128),
  (5, 8, 3, 1.6901),
  (6, 8, 33, 1.7704);
