-- host: model Item.ItemModel.12
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (12, 5, '01-04-12', '屋面及防水工程 调试', 'm3', '10m3', 5820.25);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (10, 3, '30010', '灰浆搅拌机 200L', NULL, '台班', 3, 800.12, 0.0126, 0.003),
  (12, 4, '40012', '铸铁管', NULL, 't', 4, 3040.01, 0.031, 0.0114),
  (24, 2, '20024', '混凝土 C20', NULL, 't', 2, 436.2, 0.0144, 0.0184),
  (31, 1, '10031', '综合工日', NULL, '工日', 1, 163.83, 0.0053, 0.0111),
  (32, 1, '10032', '普工', NULL, '工日', 1, 115.03, 0.0352, 0.0175);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (50, 12, 32, 1, 15.9578, 1),
  (51, 12, 12, 4, 17.8258, 1),
  (52, 12, 10, 3, 7.8387, 1),
  (53, 12, 24, 2, 17.5329, 1),
  (54, 12, 31, 1, 4.2644, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
