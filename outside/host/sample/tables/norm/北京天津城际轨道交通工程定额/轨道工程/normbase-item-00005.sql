-- host: model Item.ItemModel.5
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (5, 2, '01-01-5', '路基工程 砌筑', 'm3', '10m3', 5473.68);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (18, 1, '10018', '高级技工', NULL, '工日', 1, 164.91, 0.0181, 0.0057),
  (19, 3, '30019', '电动夯实机', NULL, '台班', 3, 480.06, 0.0033, 0.0198),
  (32, 2, '20032', '电', NULL, 't', 2, 25.6, 0.0477, 0.0054),
  (34, 3, '30034', '木工圆锯机', NULL, '台班', 3, 618.91, 0.0107, 0.0227);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (17, 5, 18, 1, 12.0024, 1),
  (18, 5, 19, 3, 9.0574, 1),
  (19, 5, 34, 3, 13.5541, 1),
  (20, 5, 32, 2, 5.7903, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
