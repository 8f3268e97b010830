-- host: model Item.ItemModel.10
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (10, 5, '01-04-10', '砌筑工程 浇捣', 'm3', '10m3', 2720.38);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (1, 1, 'RGFBC', '人工费调整', NULL, '元', 1, 1.0, 0.0, 0.0),
  (10, 2, '20010', '标准砖', NULL, 't', 2, 594.54, 0.0083, 0.0253),
  (11, 2, '20011', '木模板', NULL, 't', 2, 410.23, 0.0173, 0.0284),
  (23, 1, '10023', '普工', NULL, '工日', 1, 140.45, 0.026, 0.0022),
  (29, 4, '40029', '铸铁管', NULL, 't', 4, 4417.17, 0.0317, 0.0209);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (38, 10, 23, 1, 7.5538, 1),
  (39, 10, 29, 4, 10.5558, 1),
  (40, 10, 11, 2, 16.4765, 1),
  (41, 10, 10, 2, 15.6036, 1),
  (42, 10, 1, 1, 3.6129, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
