-- host: model Item.ItemModel.9
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (9, 4, '01-03-9', '桥涵工程 浇捣', 'm3', '10m3', 7791.66);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (16, 2, '20016', '油漆', NULL, 't', 2, 160.44, 0.0343, 0.025),
  (29, 1, '10029', '高级技工', NULL, '工日', 1, 176.57, 0.0491, 0.0285),
  (33, 5, '50033', '变压器', NULL, '台', 5, 14123.5, 0.0363, 0.0147),
  (35, 5, '50035', '离心水泵', NULL, '台', 5, 19129.68, 0.0007, 0.0206);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (37, 9, 29, 1, 13.8877, 1),
  (38, 9, 33, 5, 13.9195, 1),
  (39, 9, 16, 2, 7.7804, 1),
  (40, 9, 35, 5, 2.1298, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
