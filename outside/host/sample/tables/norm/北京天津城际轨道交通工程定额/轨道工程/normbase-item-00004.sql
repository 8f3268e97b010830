-- host: model Item.ItemModel.4
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (4, 2, '01-01-4', '路基工程 安装', 'm3', '10m3', 2653.29);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (1, 1, 'RGFBC', '人工费调整', NULL, '元', 1, 1.0, 0.0, 0.0),
  (5, 1, '10005', '普工', NULL, '工日', 1, 138.07, 0.0146, 0.0255),
  (7, 2, '20007', '电', NULL, 't', 2, 523.2, 0.0155, 0.0274),
  (11, 4, '40011', '钢筋 HPB300', NULL, 't', 4, 4130.79, 0.0276, 0.0256),
  (28, 2, '20028', '混凝土 C30', NULL, 't', 2, 40.29, 0.024, 0.0142),
  (43, 2, '20043', '中砂-43', NULL, 't', 2, 508.38, 0.0421, 0.0265),
  (44, 5, '50044', '风机-44', NULL, '台', 5, 3690.53, 0.0115, 0.0185);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (13, 4, 5, 1, 8.3871, 1),
  (14, 4, 44, 5, 0.4133, 1),
  (15, 4, 43, 2, 14.2571, 1),
  (16, 4, 7, 2, 7.8219, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
INSERT INTO MixResLMMDetail VALUES
  (1, 7, 1, 1.6071),
  (2, 7, 11, 0.4086),
  (3, 7, 28, 0.743);
