-- host: model Item.ItemModel.14
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (14, 5, '01-04-14', '管网工程 砌筑', 'm3', '10m3', 8476.74);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (3, 3, 'JXFBC', '机械费调整', NULL, '元', 3, 1.0, 0.0, 0.0),
  (5, 1, '10005', '技工', NULL, '工日', 1, 147.63, 0.0146, 0.0129),
  (7, 2, '20007', '汽油', NULL, 't', 2, 486.22, 0.0251, 0.0067),
  (23, 5, '50023', '配电箱', NULL, '台', 5, 1103.66, 0.0253, 0.0167),
  (26, 2, '20026', '油漆', NULL, 't', 2, 203.5, 0.012, 0.0145),
  (33, 5, '50033', '变压器', NULL, '台', 5, 14123.5, 0.0363, 0.0147),
  (36, 2, '20036', '水泥 42.5', NULL, 't', 2, 494.98, 0.0096, 0.0115);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (59, 14, 5, 1, 16.5581, 1),
  (60, 14, 3, 3, 13.7201, 1),
  (61, 14, 33, 5, 16.0829, 1),
  (62, 14, 7, 2, 4.6595, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
INSERT INTO MixResLMMDetail VALUES
  (1, 7, 26, 0.3179),
  (2, 7, 23, 0.0381),
  (3, 7, 36, 1.0099);
