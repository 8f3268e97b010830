-- host: model Item.ItemModel.7
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (7, 3, '01-02-7', '砌筑工程 调试', 'm3', '10m3', 7374.54);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (3, 3, 'JXFBC', '机械费调整', NULL, '元', 3, 1.0, 0.0, 0.0),
  (11, 3, '30011', '木工圆锯机', NULL, '台班', 3, 1004.16, 0.009, 0.0157),
  (18, 2, '20018', '铁钉', NULL, 't', 2, 412.87, 0.0353, 0.0153),
  (34, 1, '10034', '综合工日', NULL, '工日', 1, 129.71, 0.0077, 0.0061);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (25, 7, 34, 1, 12.0548, 1),
  (26, 7, 3, 3, 7.5916, 1),
  (27, 7, 18, 2, 8.6772, 1),
  (28, 7, 11, 3, 18.3693, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
