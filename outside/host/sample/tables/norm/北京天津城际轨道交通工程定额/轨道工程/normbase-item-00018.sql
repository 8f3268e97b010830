-- host: model Item.ItemModel.18
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (18, 7, '01-06-18', '装饰工程 养护', 'm3', '10m3', 2761.68);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (3, 3, 'JXFBC', '机械费调整', NULL, '元', 3, 1.0, 0.0, 0.0),
  (5, 4, '40005', '型钢', NULL, 't', 4, 4048.07, 0.0146, 0.0255),
  (6, 2, '20006', '标准砖', NULL, 't', 2, 237.91, 0.0415, 0.0149),
  (9, 5, '50009', '变压器', NULL, '台', 5, 15940.84, 0.0466, 0.021),
  (10, 2, '20010', '油漆', NULL, 't', 2, 423.83, 0.0426, 0.0117),
  (20, 1, '10020', '技工', NULL, '工日', 1, 110.21, 0.0015, 0.0063);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (60, 18, 20, 1, 3.2364, 1),
  (61, 18, 6, 2, 5.4784, 1),
  (62, 18, 5, 4, 19.2036, 1),
  (63, 18, 9, 5, 18.6146, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
INSERT INTO MixResLMMDetail VALUES
  (1, 6, 3, 1.598),
  (2, 6, 9, 1.6978),
  (3, 6, 10, 1.4415);
