-- host: model Item.ItemModel.6
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (6, 3, '01-02-6', '屋面及防水工程 安装', 'm3', '10m3', 1860.71);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (13, 2, '20013', '镀锌铁丝', NULL, 't', 2, 76.35, 0.0336, 0.0269),
  (14, 5, '50014', '风机', NULL, '台', 5, 6391.11, 0.0419, 0.0087),
  (23, 4, '40023', '型钢', NULL, 't', 4, 3678.22, 0.0454, 0.0016),
  (43, 3, '30043', '自卸汽车 8t-43', NULL, '台班', 3, 1219.14, 0.0272, 0.0033),
  (44, 1, '10044', '普工-44', NULL, '工日', 1, 104.75, 0.0289, 0.0067);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (22, 6, 44, 1, 18.7315, 1),
  (23, 6, 13, 2, 3.9219, 1),
  (24, 6, 43, 3, 15.8331, 1),
  (25, 6, 23, 4, 11.6545, 1),
  (26, 6, 14, 5, 15.5046, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
