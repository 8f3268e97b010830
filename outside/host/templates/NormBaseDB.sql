-- Template of the norm base database "定额基础数据.mdb" (an SQLite 3 file under the name
-- the host expects): the tables the norm base builder fills, empty.
PRAGMA user_version = 1;

CREATE TABLE NormDBInfo(DBInfoID integer primary key, DBName varchar(100), Version varchar(20),
  Region varchar(20), PublishDate DateTime, Remark Memo);
CREATE TABLE Trade(TradeID integer primary key, Code varchar(20), Name varchar(50), SortNo integer);
CREATE TABLE Section(SectionID integer primary key, ParentID integer, TradeID integer, Code varchar(20),
  Name varchar(100), SortNo integer);
CREATE TABLE ResCatalog(ResCatalogID integer primary key, ParentID integer, Code varchar(20), Name varchar(50),
  ResType integer);
CREATE TABLE Resource(ResID integer primary key, ResCatalogID integer, Code varchar(20), Name varchar(100),
  Spec varchar(100), Unit varchar(20), ResType integer, Price Double, BudgetRate Double, SupplyRate Double);
CREATE TABLE ResRate(ResRateID integer primary key autoincrement, ResID integer, BudgetRate Double,
  SupplyRate Double);
CREATE TABLE LMMDetail(LMMDetailID integer primary key autoincrement, NormItemID integer, ResID integer,
  CostTypeID integer, Usage Double, SumToNormItem bit);
CREATE TABLE CompositeNormItemDetail(CompositeNormItemDetailID integer primary key autoincrement,
  NormItemID integer, MasterNormItemID integer, Usage Double);
CREATE TABLE NormItem(NormItemID integer primary key, SectionID integer, Code varchar(20),
  Description varchar(200), Unit varchar(20), BasicUnit varchar(20), NormRate Double, NormLaborRate Double,
  NormMaterialRate Double, NormMachineRate Double, NormPrimaryMaterialRate Double, NormEquipmentRate Double,
  NormOverheadRate Double DEFAULT 0);
CREATE TABLE NormItemRate(NormItemRateID integer primary key autoincrement, NormItemID integer,
  NormLaborRate Double, NormMaterialRate Double, NormMachineRate Double, NormOverheadRate Double);
CREATE TABLE WorkScope(WorkScopeID integer primary key, SectionID integer, Content Memo);
CREATE TABLE Annotation(AnnotationID integer primary key, SectionID integer, Content Memo);
CREATE TABLE NormPrice(PriceFileID integer primary key, Name varchar(100), Period varchar(20), Kind integer);
-- Price-difference extracts of the specialty's own details (one price file or none).
CREATE TABLE LMMDetailDelta(LMMDetailID integer primary key autoincrement, NormItemID integer, ResID integer,
  CostTypeID integer, Usage Double, SumToNormItem bit);
CREATE TABLE MixResLMMDetailDelta(MixResLMMDetailID integer primary key autoincrement, MasterResID integer,
  ResID integer, Usage Double);
