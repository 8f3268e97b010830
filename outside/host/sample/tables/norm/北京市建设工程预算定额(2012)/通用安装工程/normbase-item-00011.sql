-- host: model Item.ItemModel.11
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (11, 5, '01-04-11', '通风空调工程 浇捣', 'm3', '10m3', 2720.38);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (1, 1, 'RGFBC', '人工费调整', NULL, '元', 1, 1.0, 0.0, 0.0),
  (6, 1, '10006', '高级技工', NULL, '工日', 1, 149.24, 0.0044, 0.0231),
  (11, 4, '40011', '钢筋 HRB400', NULL, 't', 4, 4792.83, 0.0083, 0.0253),
  (12, 4, '40012', '铸铁管', NULL, 't', 4, 4366.91, 0.0042, 0.001),
  (29, 4, '40029', '钢筋 HPB300', NULL, 't', 4, 4425.4, 0.0301, 0.0298);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (45, 11, 6, 1, 7.5538, 1),
  (46, 11, 29, 4, 10.5558, 1),
  (47, 11, 12, 4, 16.4765, 1),
  (48, 11, 11, 4, 15.6036, 1),
  (49, 11, 1, 1, 3.6129, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
