-- host: model Item.ItemModel.13
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (13, 5, '01-04-13', '管网工程 铺设', 'm3', '10m3', 4380.43);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (2, 2, 'CLFBC', '材料费调整', NULL, '元', 2, 1.0, 0.0, 0.0),
  (3, 3, 'JXFBC', '机械费调整', NULL, '元', 3, 1.0, 0.0, 0.0),
  (6, 1, '10006', '综合工日', NULL, '工日', 1, 152.43, 0.0395, 0.0132),
  (8, 2, '20008', '汽油', NULL, 't', 2, 294.72, 0.0306, 0.0249),
  (17, 3, '30017', '履带式挖掘机 1m3', NULL, '台班', 3, 1270.15, 0.0321, 0.0068),
  (21, 2, '20021', '电', NULL, 't', 2, 242.06, 0.0272, 0.0141),
  (32, 2, '20032', '碎石 5-40', NULL, 't', 2, 104.83, 0.0409, 0.0207),
  (33, 5, '50033', '变压器', NULL, '台', 5, 14123.5, 0.0363, 0.0147);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (54, 13, 6, 1, 11.3936, 1),
  (55, 13, 8, 2, 12.0355, 1),
  (56, 13, 32, 2, 14.097, 1),
  (57, 13, 17, 3, 10.0551, 1),
  (58, 13, 21, 2, 8.013, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
INSERT INTO MixResLMMDetail VALUES
  (4, 8, 2, 1.8128),
  (5, 8, 3, 1.6901),
  (6, 8, 33, 1.7704);
