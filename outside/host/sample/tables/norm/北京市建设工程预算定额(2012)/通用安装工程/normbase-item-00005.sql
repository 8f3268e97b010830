-- host: model Item.ItemModel.5
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (5, 3, '01-02-5', '电气设备安装工程 调试', 'm3', '10m3', 968.06);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (5, 1, '10005', '技工', NULL, '工日', 1, 170.84, 0.0301, 0.0275),
  (19, 5, '50019', '风机', NULL, '台', 5, 15028.03, 0.0258, 0.0065),
  (24, 2, '20024', '电焊条', NULL, 't', 2, 572.67, 0.0018, 0.0261),
  (26, 2, '20026', '电焊条', NULL, 't', 2, 214.52, 0.0367, 0.0195),
  (31, 4, '40031', '铸铁管', NULL, 't', 4, 4417.17, 0.0317, 0.0209);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (18, 5, 5, 1, 3.292, 1),
  (19, 5, 31, 4, 1.5309, 1),
  (20, 5, 19, 5, 15.6845, 1),
  (21, 5, 24, 2, 17.3273, 1),
  (22, 5, 26, 2, 17.0593, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
