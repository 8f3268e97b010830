-- host: pricemodel 7
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (1, 1, 4, 2, 2.1172, 1),
  (2, 1, 21, 5, 6.2218, 1),
  (3, 1, 10, 2, 17.6895, 1),
  (4, 2, 11, 5, 3.1958, 1),
  (5, 2, 3, 3, 12.1756, 1),
  (6, 3, 23, 4, 1.6717, 1),
  (7, 3, 14, 2, 6.4287, 1),
  (8, 4, 22, 4, 9.0512, 1),
  (9, 4, 4, 2, 15.4345, 1),
  (10, 5, 6, 2, 17.2255, 1),
  (11, 5, 16, 2, 0.8613, 1),
  (12, 5, 24, 2, 11.0647, 1),
  (13, 5, 20, 4, 19.8909, 1),
  (14, 6, 14, 2, 3.1652, 1),
  (15, 6, 13, 4, 8.8927, 1),
  (16, 7, 10, 2, 18.3974, 1),
  (17, 7, 13, 4, 19.3599, 1),
  (19, 8, 8, 2, 13.5049, 1),
  (20, 8, 28, 2, 1.895, 1),
  (22, 9, 12, 4, 13.4941, 1),
  (23, 9, 7, 3, 4.8673, 1),
  (24, 9, 25, 3, 19.3565, 1),
  (25, 10, 9, 3, 12.1715, 1),
  (26, 10, 16, 2, 1.0087, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
INSERT INTO MixResLMMDetail VALUES
  (1, 6, 2, 0.0711),
  (2, 6, 23, 1.0976),
  (3, 6, 29, 2.0034),
  (4, 8, 3, 1.4747),
  (5, 8, 4, 0.9687),
  (6, 8, 24, 1.4484);
