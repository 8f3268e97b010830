-- host: model Item.ItemModel.19
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (19, 6, '01-05-19', '拆除工程 浇捣', 'm3', '10m3', 5753.37);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (6, 1, '10006', '高级技工', NULL, '工日', 1, 116.39, 0.0139, 0.0145),
  (10, 3, '30010', '灰浆搅拌机 200L', NULL, '台班', 3, 1421.99, 0.0409, 0.0188),
  (18, 1, '10018', '普工', NULL, '工日', 1, 133.54, 0.0277, 0.0183),
  (19, 2, '20019', '中砂', NULL, 't', 2, 578.16, 0.0158, 0.0107),
  (32, 2, '20032', '铁钉', NULL, 't', 2, 87.91, 0.0043, 0.0181);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (76, 19, 18, 1, 15.3317, 1),
  (77, 19, 32, 2, 18.3311, 1),
  (78, 19, 6, 1, 16.7285, 1),
  (79, 19, 19, 2, 7.2423, 1),
  (80, 19, 10, 3, 14.8611, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
