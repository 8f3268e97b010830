-- Guide model template "指引库.ormix": the eight tables the guide builder fills, empty.
-- Tables whose rows the builder makes anew carry a key "ID" of their own; "NormIndexDict"
-- is keyed by the norm-index identifier that "NormItemIndex" refers to; "IndexDBInfo" and
-- "BQItemParamDetail" keep the host's record identifiers, under the host's key names.
CREATE TABLE WorkScope(ID INTEGER PRIMARY KEY, BQItemID INTEGER, WorkScopeID INTEGER, Description VARCHAR(255));
CREATE TABLE IndexDBInfo(IndexDBInfoID INTEGER PRIMARY KEY, Name VARCHAR(100), NormDBName VARCHAR(100),
  Version VARCHAR(20));
CREATE TABLE NormIndexDict(NormIndexID INTEGER PRIMARY KEY, BQItemID INTEGER, WorkScopeID INTEGER,
  Description VARCHAR(255));
CREATE TABLE NormItemIndex(ID INTEGER PRIMARY KEY, NormIndexID INTEGER, NormDBID INTEGER, NormItemID INTEGER,
  Factor REAL);
CREATE TABLE BQItemParam(ID INTEGER PRIMARY KEY, Code VARCHAR(20), Description VARCHAR(255), DataType INTEGER,
  BQItemParamID INTEGER, WorkScopeID INTEGER);
CREATE TABLE ParamOption(ID INTEGER PRIMARY KEY, BQItemParamID INTEGER, Value VARCHAR(100));
CREATE TABLE ParamIndexNormItem(ID INTEGER PRIMARY KEY, ParamIndexNormItemID INTEGER, BQItemID INTEGER,
  NormDBID INTEGER, NormItemID INTEGER, ConvStr VARCHAR(255), QtyExpr VARCHAR(255));
CREATE TABLE BQItemParamDetail(BQItemParamDetailID INTEGER PRIMARY KEY, BQItemParamID INTEGER, Code VARCHAR(20),
  Value VARCHAR(100));
