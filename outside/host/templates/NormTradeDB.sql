-- Template of the norm specialty database "定额专业数据.mdb" (an SQLite 3 file under the
-- name the host expects). Every table of the specialty builder but NormItemInfo, which the
-- builder creates from the host's own table.
PRAGMA user_version = 1;

-- Dictionaries. TradeSummaryDict takes the specialty's own rows and then the rows of the
-- BQ trade-summary dictionary, so its identifiers need not be unique.
CREATE TABLE TradeSummaryDict (
  ID INTEGER,
  Code VARCHAR(20),
  Name VARCHAR(100),
  SortNo INTEGER
);
CREATE TABLE BQTradeSummaryDict (
  ID INTEGER PRIMARY KEY,
  Code VARCHAR(20),
  Name VARCHAR(100),
  SortNo INTEGER
);
CREATE TABLE CostFileDict (
  ID INTEGER PRIMARY KEY,
  Code VARCHAR(20),
  Name VARCHAR(100),
  FileName VARCHAR(100)
);

-- Custom types of both kinds: a definition is known by its kind and its identifier.
CREATE TABLE CustomTypeDefine (
  Type INTEGER NOT NULL,
  TypeID INTEGER NOT NULL,
  TypeCode VARCHAR(20),
  TypeName VARCHAR(50),
  PRIMARY KEY (Type, TypeID)
);
CREATE TABLE CumstomTypeValue (
  ValueID INTEGER,
  Type INTEGER,
  TypeID INTEGER,
  Value VARCHAR(100),
  SortNo INTEGER
);

-- Norm-item links: groups with their variables and conditions, and the link index.
CREATE TABLE NormItemLinkGroup (
  GroupID INTEGER PRIMARY KEY,
  NormItemID INTEGER,
  GroupName VARCHAR(100),
  Remark VARCHAR(255)
);
CREATE TABLE NormItemLinkVar (
  VarID INTEGER PRIMARY KEY,
  GroupID INTEGER NOT NULL,
  VarName VARCHAR(50),
  VarCaption VARCHAR(100),
  DefaultValue VARCHAR(50)
);
CREATE TABLE LinkCondition (
  ConditionID INTEGER PRIMARY KEY,
  GroupID INTEGER NOT NULL,
  Condition VARCHAR(255),
  LinkNormItemID INTEGER,
  Usage DOUBLE
);
CREATE TABLE NormItemLinkIndex (
  IndexID INTEGER PRIMARY KEY,
  NormItemID INTEGER NOT NULL,
  IndexName VARCHAR(100)
);
CREATE TABLE NormItemLinked (
  LinkedID INTEGER PRIMARY KEY,
  IndexID INTEGER NOT NULL,
  NormItemID INTEGER NOT NULL,
  Usage DOUBLE
);

-- Resource sub-tables: the three main materials (steel, wood, cement) and the primary
-- materials, each with the resources counted into it.
CREATE TABLE SWC (
  SWCID INTEGER PRIMARY KEY,
  Code VARCHAR(20),
  Name VARCHAR(100),
  Unit VARCHAR(20)
);
CREATE TABLE SWCDetail (
  DetailID INTEGER PRIMARY KEY,
  SWCID INTEGER NOT NULL,
  ResID INTEGER NOT NULL,
  Rate DOUBLE
);
CREATE TABLE PrimaryMaterial (
  PMID INTEGER PRIMARY KEY,
  Code VARCHAR(20),
  Name VARCHAR(100),
  Unit VARCHAR(20)
);
CREATE TABLE PrimaryMaterialDetail (
  DetailID INTEGER PRIMARY KEY,
  PMID INTEGER NOT NULL,
  ResID INTEGER NOT NULL,
  Rate DOUBLE
);

-- Ratios by catalog.
CREATE TABLE RatioCatalog (
  CatalogID INTEGER PRIMARY KEY,
  ParentID INTEGER,
  Name VARCHAR(100),
  SortNo INTEGER
);
CREATE TABLE Ratio (
  RatioID INTEGER PRIMARY KEY,
  CatalogID INTEGER NOT NULL,
  Code VARCHAR(20),
  Name VARCHAR(100),
  Rate DOUBLE,
  Basis VARCHAR(50)
);

CREATE TABLE NormItemRelation (
  RelationID INTEGER PRIMARY KEY,
  NormItemID INTEGER NOT NULL,
  RelNormItemID INTEGER NOT NULL,
  RelationType INTEGER
);

-- Mixtures (concrete, mortar): their types, their resources and one row per mixture code.
CREATE TABLE MixResType (
  MixResTypeID INTEGER PRIMARY KEY,
  TypeName VARCHAR(50)
);
CREATE TABLE MixRes (
  MixResID INTEGER PRIMARY KEY,
  MixResTypeID INTEGER,
  MixResCode VARCHAR(20),
  ResID INTEGER,
  Name VARCHAR(100),
  Usage DOUBLE
);
CREATE TABLE MixResCodeDict (
  ID INTEGER PRIMARY KEY,
  MixResTypeID INTEGER,
  MixResCode VARCHAR(20)
);
