-- host: model Item.ItemModel.11
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (11, 4, '01-03-11', '混凝土工程 回填', 'm3', '10m3', 8324.75);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (5, 1, '10005', '技工', NULL, '工日', 1, 141.98, 0.0478, 0.0127),
  (25, 2, '20025', '标准砖', NULL, 't', 2, 226.45, 0.0077, 0.0094),
  (32, 2, '20032', '镀锌铁丝', NULL, 't', 2, 462.94, 0.0202, 0.0138),
  (36, 4, '40036', '型钢', NULL, 't', 4, 3198.02, 0.0261, 0.004),
  (48, 5, '50048', '离心水泵-48', NULL, '台', 5, 525.08, 0.0197, 0.0009);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (37, 11, 5, 1, 14.4112, 1),
  (38, 11, 32, 2, 6.9037, 1),
  (39, 11, 48, 5, 17.0563, 1),
  (40, 11, 36, 4, 8.0245, 1),
  (41, 11, 25, 2, 1.5084, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
