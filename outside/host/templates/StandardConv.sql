-- Standard-conversion model template: the tables of a specialty's standard conversions,
-- empty; the norm base builder writes the host's model over the copy.
CREATE TABLE StandardConv(StandardConvID INTEGER PRIMARY KEY, NormItemID INTEGER, Code VARCHAR(20),
  Description VARCHAR(200), ConvType SMALLINT, Expression VARCHAR(200));
CREATE TABLE StandardConvDetail(StandardConvDetailID INTEGER PRIMARY KEY, StandardConvID INTEGER, ResID INTEGER,
  Usage REAL);
