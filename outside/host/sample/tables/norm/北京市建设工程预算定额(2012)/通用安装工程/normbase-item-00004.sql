-- host: model Item.ItemModel.4
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (4, 3, '01-02-4', '轨道工程 浇捣', 'm3', '10m3', 7348.67);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (1, 1, 'RGFBC', '人工费调整', NULL, '元', 1, 1.0, 0.0, 0.0),
  (5, 2, '20005', '钢模板', NULL, 't', 2, 323.77, 0.0301, 0.0275),
  (15, 2, '20015', '汽油', NULL, 't', 2, 540.68, 0.0444, 0.0004),
  (23, 1, '10023', '普工', NULL, '工日', 1, 140.45, 0.026, 0.0022),
  (24, 2, '20024', '油漆', NULL, 't', 2, 4.33, 0.0491, 0.022),
  (26, 2, '20026', '汽油', NULL, 't', 2, 63.46, 0.0254, 0.0038);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (13, 4, 23, 1, 17.3273, 1),
  (14, 4, 5, 2, 17.0593, 1),
  (15, 4, 15, 2, 14.2849, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
INSERT INTO MixResLMMDetail VALUES
  (1, 5, 1, 0.766),
  (2, 5, 26, 0.9829),
  (3, 5, 24, 0.789);
