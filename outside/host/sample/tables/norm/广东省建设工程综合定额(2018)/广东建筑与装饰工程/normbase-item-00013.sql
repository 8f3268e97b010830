-- host: model Item.ItemModel.13
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (13, 5, '01-04-13', '屋面及防水工程 铺设', 'm3', '10m3', 4728.52);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (5, 1, '10005', '高级技工', NULL, '工日', 1, 173.42, 0.037, 0.0196),
  (21, 2, '20021', '电', NULL, 't', 2, 226.29, 0.0298, 0.0206),
  (28, 2, '20028', '水', NULL, 't', 2, 596.52, 0.0372, 0.0096),
  (32, 1, '10032', '普工', NULL, '工日', 1, 115.03, 0.0352, 0.0175),
  (39, 2, '20039', '电', NULL, 't', 2, 221.79, 0.0137, 0.0219);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (55, 13, 32, 1, 10.6864, 1),
  (56, 13, 21, 2, 17.6433, 1),
  (57, 13, 28, 2, 8.9347, 1),
  (58, 13, 39, 2, 11.4912, 1),
  (59, 13, 5, 1, 14.5493, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
