-- host: model Item.ItemModel.7
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (7, 3, '01-02-7', '屋面及防水工程 调试', 'm3', '10m3', 114.06);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (3, 3, 'JXFBC', '机械费调整', NULL, '元', 3, 1.0, 0.0, 0.0),
  (16, 3, '30016', '电动夯实机', NULL, '台班', 3, 195.54, 0.0464, 0.0035),
  (35, 2, '20035', '砂浆 M5', NULL, 't', 2, 122.24, 0.0225, 0.02),
  (37, 1, '10037', '高级技工', NULL, '工日', 1, 158.71, 0.0032, 0.0224),
  (39, 4, '40039', '型钢', NULL, 't', 4, 4663.57, 0.0112, 0.0021);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (27, 7, 37, 1, 19.8454, 1),
  (28, 7, 35, 2, 10.5378, 1),
  (29, 7, 16, 3, 1.4584, 1),
  (30, 7, 3, 3, 7.5957, 1),
  (31, 7, 39, 4, 12.4724, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
