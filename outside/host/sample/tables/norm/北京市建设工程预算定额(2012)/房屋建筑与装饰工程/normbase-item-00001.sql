-- host: model Item.ItemModel.1
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (1, 2, '01-01-1', '土石方工程 铺设', 'm3', '10m3', 4764.14),
  (2, 2, '01-01-2', '土石方工程 运土', 'm3', '10m3', 5682.88),
  (3, 2, '01-01-3', '土石方工程 养护', 'm3', '10m3', 5411.76);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (2, 2, 'CLFBC', '材料费调整', NULL, '元', 2, 1.0, 0.0, 0.0),
  (6, 1, '10006', '技工', NULL, '工日', 1, 125.95, 0.0253, 0.0033),
  (7, 1, '10007', '综合工日', NULL, '工日', 1, 88.02, 0.0168, 0.0093),
  (11, 3, '30011', '交流弧焊机 32kVA', NULL, '台班', 3, 1457.51, 0.0387, 0.0152),
  (15, 5, '50015', '离心水泵', NULL, '台', 5, 10728.07, 0.0108, 0.0241),
  (20, 2, '20020', '电焊条', NULL, 't', 2, 495.95, 0.0134, 0.0297),
  (24, 4, '40024', '铸铁管', NULL, 't', 4, 4470.42, 0.0254, 0.0052),
  (29, 2, '20029', '防水卷材', NULL, 't', 2, 227.96, 0.0421, 0.0035),
  (30, 5, '50030', '变压器', NULL, '台', 5, 7291.79, 0.0018, 0.0004);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (1, 1, 6, 1, 4.6542, 1),
  (2, 1, 7, 1, 19.7303, 1),
  (3, 1, 2, 2, 0.2199, 1),
  (4, 1, 20, 2, 4.4557, 1),
  (5, 1, 24, 4, 17.5994, 1),
  (6, 2, 6, 1, 13.9248, 1),
  (7, 2, 11, 3, 18.6788, 1),
  (8, 2, 30, 5, 3.8407, 1),
  (9, 2, 29, 2, 1.7663, 1),
  (10, 3, 6, 1, 1.6389, 1),
  (11, 3, 24, 4, 6.3026, 1),
  (12, 3, 15, 5, 4.075, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
CREATE TABLE CompositeNormItemDetail(CompositeNormItemDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, MasterNormItemID INTEGER, Usage REAL);
INSERT INTO CompositeNormItemDetail VALUES
  (1, 2, 1, 2.4),
  (2, 3, 1, 0.912);
