-- host: model Item.ItemModel.5
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (5, 3, '01-02-5', '道路工程 挖土', 'm3', '10m3', 1920.78);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (2, 2, 'CLFBC', '材料费调整', NULL, '元', 2, 1.0, 0.0, 0.0),
  (6, 2, '20006', '电', NULL, 't', 2, 105.26, 0.0055, 0.0036),
  (16, 2, '20016', '水', NULL, 't', 2, 428.07, 0.0273, 0.021),
  (20, 4, '40020', '钢筋 HPB300', NULL, 't', 4, 3542.81, 0.0152, 0.0281),
  (23, 4, '40023', '铸铁管', NULL, 't', 4, 4470.42, 0.0254, 0.0052),
  (24, 2, '20024', '电', NULL, 't', 2, 545.72, 0.0037, 0.0137),
  (29, 5, '50029', '变压器', NULL, '台', 5, 7291.79, 0.0018, 0.0004);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (10, 5, 6, 2, 16.8877, 1),
  (11, 5, 16, 2, 0.8444, 1),
  (12, 5, 24, 2, 10.8477, 1),
  (13, 5, 20, 4, 19.5009, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
INSERT INTO MixResLMMDetail VALUES
  (1, 6, 2, 0.0684),
  (2, 6, 23, 1.0554),
  (3, 6, 29, 1.9263);
