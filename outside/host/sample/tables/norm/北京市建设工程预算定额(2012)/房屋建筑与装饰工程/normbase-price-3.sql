-- host: pricemodel 3
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (1, 1, 4, 2, 2.0965, 1),
  (2, 1, 21, 5, 6.1608, 1),
  (3, 1, 10, 2, 17.516, 1),
  (4, 2, 11, 5, 3.1644, 1),
  (5, 2, 3, 3, 12.0563, 1),
  (6, 3, 23, 4, 1.6553, 1),
  (7, 3, 14, 2, 6.3656, 1),
  (8, 4, 22, 4, 8.9624, 1),
  (9, 4, 4, 2, 15.2832, 1),
  (10, 5, 6, 2, 17.0566, 1),
  (12, 5, 24, 2, 10.9562, 1),
  (13, 5, 20, 4, 19.6959, 1),
  (14, 6, 14, 2, 3.1341, 1),
  (15, 6, 13, 4, 8.8055, 1),
  (16, 7, 10, 2, 18.2171, 1),
  (17, 7, 13, 4, 19.1701, 1),
  (18, 8, 9, 3, 3.5568, 1),
  (19, 8, 8, 2, 13.3725, 1),
  (20, 8, 28, 2, 1.8764, 1),
  (21, 8, 17, 2, 7.1194, 1),
  (22, 9, 12, 4, 13.3618, 1),
  (23, 9, 7, 3, 4.8196, 1),
  (24, 9, 25, 3, 19.1668, 1),
  (25, 10, 9, 3, 12.0521, 1),
  (26, 10, 16, 2, 0.9988, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
INSERT INTO MixResLMMDetail VALUES
  (1, 6, 2, 0.0698),
  (2, 6, 23, 1.0765),
  (3, 6, 29, 1.9648),
  (4, 8, 3, 1.4464),
  (5, 8, 4, 0.95),
  (6, 8, 24, 1.4206);
