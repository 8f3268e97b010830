-- host: model Item.ItemModel.20
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (20, 5, '01-04-20', '供电工程 养护', 'm3', '10m3', 2761.68);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (1, 1, 'RGFBC', '人工费调整', NULL, '元', 1, 1.0, 0.0, 0.0),
  (5, 1, '10005', '普工', NULL, '工日', 1, 138.07, 0.0146, 0.0255),
  (6, 1, '10006', '技工', NULL, '工日', 1, 155.12, 0.0215, 0.0116),
  (7, 2, '20007', '电', NULL, 't', 2, 523.2, 0.0155, 0.0274),
  (10, 3, '30010', '木工圆锯机', NULL, '台班', 3, 946.57, 0.0466, 0.021),
  (11, 4, '40011', '钢筋 HPB300', NULL, 't', 4, 4130.79, 0.0276, 0.0256),
  (28, 2, '20028', '混凝土 C30', NULL, 't', 2, 40.29, 0.024, 0.0142);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (70, 20, 6, 1, 3.2364, 1),
  (71, 20, 7, 2, 5.4784, 1),
  (72, 20, 5, 1, 19.2036, 1),
  (73, 20, 10, 3, 18.6146, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
INSERT INTO MixResLMMDetail VALUES
  (1, 7, 1, 1.6071),
  (2, 7, 11, 0.4086),
  (3, 7, 28, 0.743);
