-- host: model Item.ItemModel.10
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (10, 4, '01-03-10', '混凝土及钢筋混凝土工程 回填', 'm3', '10m3', 3125.12);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (3, 3, 'JXFBC', '机械费调整', NULL, '元', 3, 1.0, 0.0, 0.0),
  (7, 1, '10007', '综合工日', NULL, '工日', 1, 88.02, 0.0168, 0.0093),
  (9, 2, '20009', '电', NULL, 't', 2, 540.74, 0.0062, 0.0002),
  (15, 5, '50015', '离心水泵', NULL, '台', 5, 10728.07, 0.0108, 0.0241),
  (17, 2, '20017', '水', NULL, 't', 2, 428.07, 0.0273, 0.021),
  (26, 3, '30026', '交流弧焊机 32kVA', NULL, '台班', 3, 299.91, 0.029, 0.0067);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (38, 10, 7, 1, 14.8939, 1),
  (39, 10, 15, 5, 10.6126, 1),
  (40, 10, 9, 2, 3.5333, 1),
  (41, 10, 26, 3, 4.9138, 1),
  (42, 10, 17, 2, 0.3798, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
INSERT INTO MixResLMMDetail VALUES
  (4, 9, 3, 1.7064),
  (5, 9, 17, 1.1804),
  (6, 9, 7, 0.0684);
