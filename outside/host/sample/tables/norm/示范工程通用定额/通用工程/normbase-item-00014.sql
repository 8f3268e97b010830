-- host: model Item.ItemModel.14
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES
  (14, 4, '01-03-14', '混凝土工程 运土', 'm3', '10m3', 7142.53);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES
  (2, 2, 'CLFBC', '材料费调整', NULL, '元', 2, 1.0, 0.0, 0.0),
  (11, 4, '40011', '型钢', NULL, 't', 4, 4305.16, 0.0262, 0.0117),
  (16, 2, '20016', '镀锌铁丝', NULL, 't', 2, 25.45, 0.0084, 0.0181),
  (26, 5, '50026', '风机', NULL, '台', 5, 12676.78, 0.0386, 0.0067),
  (39, 1, '10039', '高级技工', NULL, '工日', 1, 158.71, 0.0032, 0.0224);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (55, 14, 39, 1, 19.0954, 1),
  (56, 14, 16, 2, 11.3606, 1),
  (57, 14, 11, 4, 1.3762, 1),
  (58, 14, 26, 5, 19.9194, 1),
  (59, 14, 2, 2, 1.4236, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
