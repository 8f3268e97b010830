-- host: model Item.ItemModel.13
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (13, 5, '01-04-13', '混凝土及钢筋混凝土工程 安装', 'm3', '10m3', 4768.57);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (3, 3, 'JXFBC', '机械费调整', NULL, '元', 3, 1.0, 0.0, 0.0),
  (9, 5, '50009', '变压器', NULL, '台', 5, 15940.84, 0.0466, 0.021),
  (20, 1, '10020', '技工', NULL, '工日', 1, 110.21, 0.0015, 0.0063),
  (42, 2, '20042', '标准砖-42', NULL, 't', 2, 308.57, 0.0385, 0.0049);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (43, 13, 20, 1, 5.2219, 1),
  (44, 13, 9, 5, 12.2134, 1),
  (45, 13, 42, 2, 9.0311, 1),
  (46, 13, 3, 3, 12.4615, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
