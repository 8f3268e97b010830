-- Calculation model "NormItemCalc.ORMIX": the tables of one norm item as its item model
-- gives them; NormItem's five rates are calculated fields. A rate is the sum over the
-- item's LMMDetail rows of Usage times the price of the row's resource, counting only
-- resources of the rate's kind (ResType 1 labour, 2 material, 3 machine, 4 primary
-- material, 5 equipment).
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20),
  Description VARCHAR(200), Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, ResCatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100),
  Spec VARCHAR(100), Unit VARCHAR(20), ResType SMALLINT, Price REAL, BudgetRate REAL, SupplyRate REAL);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT,
  Usage REAL, SumToNormItem BOOLEAN);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER,
  Usage REAL);
CREATE TABLE CompositeNormItemDetail(CompositeNormItemDetailID INTEGER PRIMARY KEY, NormItemID INTEGER,
  MasterNormItemID INTEGER, Usage REAL);
-- host: formula NormItem CalcNormLaborRate 7 Sum(LMMDetail, Usage * IfNull(Lookup(Resource, IIf(ResType = 1, Price, 0), ResID = LMMDetail.ResID), 0), NormItemID = NormItem.NormItemID)
-- host: formula NormItem CalcNormMaterialRate 7 Sum(LMMDetail, Usage * IfNull(Lookup(Resource, IIf(ResType = 2, Price, 0), ResID = LMMDetail.ResID), 0), NormItemID = NormItem.NormItemID)
-- host: formula NormItem CalcNormMachineRate 7 Sum(LMMDetail, Usage * IfNull(Lookup(Resource, IIf(ResType = 3, Price, 0), ResID = LMMDetail.ResID), 0), NormItemID = NormItem.NormItemID)
-- host: formula NormItem calcNormPrimaryMaterialRate 7 Sum(LMMDetail, Usage * IfNull(Lookup(Resource, IIf(ResType = 4, Price, 0), ResID = LMMDetail.ResID), 0), NormItemID = NormItem.NormItemID)
-- host: formula NormItem CalcNormEquipmentRate 7 Sum(LMMDetail, Usage * IfNull(Lookup(Resource, IIf(ResType = 5, Price, 0), ResID = LMMDetail.ResID), 0), NormItemID = NormItem.NormItemID)
