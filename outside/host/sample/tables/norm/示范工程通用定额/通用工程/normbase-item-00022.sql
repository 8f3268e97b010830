-- host: model Item.ItemModel.22
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (22, 7, '01-06-22', '道路工程 回填', 'm3', '10m3', 1388.99);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (5, 3, '30005', '木工圆锯机', NULL, '台班', 3, 1258.35, 0.0402, 0.0056),
  (7, 2, '20007', '防水卷材', NULL, 't', 2, 45.17, 0.0217, 0.0011),
  (21, 2, '20021', '混凝土 C20', NULL, 't', 2, 88.13, 0.0293, 0.0287),
  (28, 3, '30028', '交流弧焊机 32kVA', NULL, '台班', 3, 782.8, 0.0245, 0.0166),
  (34, 2, '20034', '镀锌铁丝', NULL, 't', 2, 163.34, 0.0121, 0.0277),
  (37, 1, '10037', '高级技工', NULL, '工日', 1, 158.71, 0.0032, 0.0224),
  (44, 1, '10044', '普工-44', NULL, '工日', 1, 104.75, 0.0289, 0.0067),
  (48, 2, '20048', '砂浆 M5-48', NULL, 't', 2, 62.6, 0.0447, 0.0197);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (89, 22, 44, 1, 2.3563, 1),
  (90, 22, 28, 3, 10.509, 1),
  (91, 22, 48, 2, 17.5522, 1),
  (92, 22, 7, 2, 12.8, 1),
  (93, 22, 21, 2, 2.439, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
INSERT INTO MixResLMMDetail VALUES
  (1, 7, 37, 0.277),
  (2, 7, 34, 0.5154),
  (3, 7, 5, 1.2612);
