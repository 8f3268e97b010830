-- host: model Item.ItemModel.5
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (5, 3, '01-02-5', '屋面及防水工程 铺设', 'm3', '10m3', 8841.53);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (5, 3, '30005', '木工圆锯机', NULL, '台班', 3, 1258.35, 0.0402, 0.0056),
  (7, 2, '20007', '防水卷材', NULL, 't', 2, 45.17, 0.0217, 0.0011),
  (14, 5, '50014', '风机', NULL, '台', 5, 6391.11, 0.0419, 0.0087),
  (24, 5, '50024', '离心水泵', NULL, '台', 5, 9393.69, 0.0384, 0.0088),
  (34, 2, '20034', '镀锌铁丝', NULL, 't', 2, 163.34, 0.0121, 0.0277),
  (37, 1, '10037', '高级技工', NULL, '工日', 1, 158.71, 0.0032, 0.0224),
  (44, 1, '10044', '普工-44', NULL, '工日', 1, 104.75, 0.0289, 0.0067),
  (45, 3, '30045', '自卸汽车 8t-45', NULL, '台班', 3, 196.33, 0.0345, 0.0039);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (17, 5, 44, 1, 6.3, 1),
  (18, 5, 7, 2, 18.6372, 1),
  (19, 5, 45, 3, 6.44, 1),
  (20, 5, 24, 5, 6.9058, 1),
  (21, 5, 14, 5, 6.0342, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
INSERT INTO MixResLMMDetail VALUES
  (1, 7, 37, 0.277),
  (2, 7, 34, 0.5154),
  (3, 7, 5, 1.2612);
