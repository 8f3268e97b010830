-- host: model Item.ItemModel.15
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (15, 6, '01-05-15', '屋面及防水工程 挖土', 'm3', '10m3', 4228.23),
  (16, 6, '01-05-16', '屋面及防水工程 调试', 'm3', '10m3', 6747.83),
  (17, 6, '01-05-17', '屋面及防水工程 养护', 'm3', '10m3', 1164.18);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (1, 1, 'RGFBC', '人工费调整', NULL, '元', 1, 1.0, 0.0, 0.0),
  (9, 5, '50009', '变压器', NULL, '台', 5, 15940.84, 0.0466, 0.021),
  (10, 2, '20010', '油漆', NULL, 't', 2, 423.83, 0.0426, 0.0117),
  (15, 5, '50015', '风机', NULL, '台', 5, 10797.16, 0.0444, 0.0229),
  (20, 1, '10020', '技工', NULL, '工日', 1, 110.21, 0.0015, 0.0063),
  (31, 1, '10031', '技工', NULL, '工日', 1, 113.58, 0.0356, 0.0087),
  (34, 2, '20034', '标准砖', NULL, 't', 2, 71.02, 0.0194, 0.0085),
  (38, 3, '30038', '混凝土搅拌机 500L', NULL, '台班', 3, 525.56, 0.0111, 0.004);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (50, 15, 31, 1, 11.2211, 1),
  (51, 15, 1, 1, 6.8295, 1),
  (52, 15, 10, 2, 10.007, 1),
  (53, 16, 31, 1, 0.6869, 1),
  (54, 16, 34, 2, 4.0267, 1),
  (55, 16, 38, 3, 3.0969, 1),
  (56, 17, 20, 1, 0.7541, 1),
  (57, 17, 38, 3, 16.9756, 1),
  (58, 17, 15, 5, 11.9213, 1),
  (59, 17, 9, 5, 19.5804, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
CREATE TABLE CompositeNormItemDetail(CompositeNormItemDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, MasterNormItemID INTEGER, Usage REAL);
INSERT INTO CompositeNormItemDetail VALUES
  (5, 16, 15, 2.338),
  (6, 17, 15, 0.29);
