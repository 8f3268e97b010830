-- host: model Item.ItemModel.6
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (6, 3, '01-02-6', '轨道工程 调试', 'm3', '10m3', 7374.54);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (3, 3, 'JXFBC', '机械费调整', NULL, '元', 3, 1.0, 0.0, 0.0),
  (11, 2, '20011', '汽油', NULL, 't', 2, 323.06, 0.0221, 0.0019),
  (18, 5, '50018', '变压器', NULL, '台', 5, 11470.12, 0.0198, 0.0165),
  (38, 1, '10038', '技工', NULL, '工日', 1, 170.98, 0.0411, 0.0166);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (21, 6, 38, 1, 12.0548, 1),
  (22, 6, 3, 3, 7.5916, 1),
  (23, 6, 18, 5, 8.6772, 1),
  (24, 6, 11, 2, 18.3693, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
