-- host: model Item.ItemModel.2
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (2, 2, '01-01-2', '路基工程 浇捣', 'm3', '10m3', 6502.14);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (12, 4, '40012', '钢管', NULL, 't', 4, 3028.82, 0.0029, 0.026),
  (13, 5, '50013', '风机', NULL, '台', 5, 3755.4, 0.0016, 0.0209),
  (18, 1, '10018', '高级技工', NULL, '工日', 1, 164.91, 0.0181, 0.0057),
  (36, 2, '20036', '水', NULL, 't', 2, 520.0, 0.0094, 0.0249),
  (39, 2, '20039', '汽油', NULL, 't', 2, 524.33, 0.0377, 0.0165);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (4, 2, 18, 1, 12.8092, 1),
  (5, 2, 13, 5, 2.5288, 1),
  (6, 2, 36, 2, 17.2666, 1),
  (7, 2, 39, 2, 14.1072, 1),
  (8, 2, 12, 4, 11.3443, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
