-- host: model Item.ItemModel.12
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (12, 5, '01-04-12', '砌筑工程 铺设', 'm3', '10m3', 4728.52);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (5, 5, '50005', '变压器', NULL, '台', 5, 18291.14, 0.037, 0.0196),
  (21, 2, '20021', '防水卷材', NULL, 't', 2, 470.31, 0.0123, 0.013),
  (28, 2, '20028', '木模板', NULL, 't', 2, 585.41, 0.0482, 0.0197),
  (35, 1, '10035', '技工', NULL, '工日', 1, 119.9, 0.0463, 0.0274),
  (39, 1, '10039', '技工', NULL, '工日', 1, 149.24, 0.0346, 0.0005);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (50, 12, 35, 1, 10.6864, 1),
  (51, 12, 21, 2, 17.6433, 1),
  (52, 12, 28, 2, 8.9347, 1),
  (53, 12, 39, 1, 11.4912, 1),
  (54, 12, 5, 5, 14.5493, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
