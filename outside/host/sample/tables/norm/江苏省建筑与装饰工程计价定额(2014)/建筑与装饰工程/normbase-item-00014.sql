-- host: model Item.ItemModel.14
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (14, 5, '01-04-14', '屋面及防水工程 铺设', 'm3', '10m3', 8672.07);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (1, 1, 'RGFBC', '人工费调整', NULL, '元', 1, 1.0, 0.0, 0.0),
  (2, 2, 'CLFBC', '材料费调整', NULL, '元', 2, 1.0, 0.0, 0.0),
  (7, 1, '10007', '技工', NULL, '工日', 1, 90.49, 0.003, 0.0061),
  (9, 2, '20009', '电焊条', NULL, 't', 2, 517.12, 0.0062, 0.0049),
  (18, 2, '20018', '铁钉', NULL, 't', 2, 412.87, 0.0353, 0.0153),
  (23, 1, '10023', '普工', NULL, '工日', 1, 81.21, 0.0184, 0.0244),
  (24, 4, '40024', '钢筋 HPB300', NULL, 't', 4, 3943.57, 0.0358, 0.015),
  (36, 2, '20036', '沥青', NULL, 't', 2, 317.89, 0.0038, 0.015);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (51, 14, 23, 1, 17.5892, 1),
  (52, 14, 18, 2, 15.7775, 1),
  (53, 14, 36, 2, 4.4077, 1),
  (54, 14, 9, 2, 8.8669, 1),
  (55, 14, 24, 4, 11.9564, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
INSERT INTO MixResLMMDetail VALUES
  (4, 9, 1, 0.7976),
  (5, 9, 7, 0.2579),
  (6, 9, 2, 1.3106);
