-- host: model Item.ItemModel.7
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (7, 3, '01-02-7', '砌筑工程 砌筑', 'm3', '10m3', 5191.78);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (13, 5, '50013', '离心水泵', NULL, '台', 5, 4795.23, 0.0455, 0.0004),
  (14, 5, '50014', '离心水泵', NULL, '台', 5, 15827.56, 0.0319, 0.002),
  (16, 2, '20016', '镀锌铁丝', NULL, 't', 2, 25.45, 0.0084, 0.0181),
  (18, 1, '10018', '普工', NULL, '工日', 1, 133.54, 0.0277, 0.0183),
  (24, 2, '20024', '沥青', NULL, 't', 2, 129.58, 0.0489, 0.0185);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (28, 7, 18, 1, 15.537, 1),
  (29, 7, 24, 2, 11.7779, 1),
  (30, 7, 14, 5, 2.2267, 1),
  (31, 7, 16, 2, 13.7157, 1),
  (32, 7, 13, 5, 0.0326, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
