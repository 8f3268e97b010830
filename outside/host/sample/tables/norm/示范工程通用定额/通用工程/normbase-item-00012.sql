-- host: model Item.ItemModel.12
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (12, 5, '01-04-12', '安装工程 调试', 'm3', '10m3', 8174.73);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (10, 5, '50010', '风机', NULL, '台', 5, 5168.89, 0.0262, 0.0117),
  (12, 2, '20012', '汽油', NULL, 't', 2, 329.94, 0.0374, 0.0034),
  (31, 2, '20031', '电', NULL, 't', 2, 537.38, 0.0228, 0.0045),
  (42, 1, '10042', '普工-42', NULL, '工日', 1, 144.76, 0.0278, 0.0125),
  (44, 1, '10044', '普工-44', NULL, '工日', 1, 104.75, 0.0289, 0.0067);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (45, 12, 42, 1, 15.127, 1),
  (46, 12, 44, 1, 3.8871, 1),
  (47, 12, 10, 5, 18.3502, 1),
  (48, 12, 12, 2, 13.779, 1),
  (49, 12, 31, 2, 14.2637, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
