-- host: model Item.ItemModel.4
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (4, 2, '01-01-4', '土石方工程 砌筑', 'm3', '10m3', 7259.78);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (5, 1, '10005', '技工', NULL, '工日', 1, 147.63, 0.0146, 0.0129),
  (11, 4, '40011', '型钢', NULL, 't', 4, 4895.1, 0.0313, 0.0261),
  (31, 2, '20031', '镀锌铁丝', NULL, 't', 2, 68.82, 0.0145, 0.0154),
  (35, 5, '50035', '离心水泵', NULL, '台', 5, 19129.68, 0.0007, 0.0206);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (16, 4, 5, 1, 17.7525, 1),
  (17, 4, 31, 2, 2.1675, 1),
  (18, 4, 11, 4, 10.9225, 1),
  (19, 4, 35, 5, 2.918, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
