-- host: pricemodel 12
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES
  (1, 1, 4, 2, 2.138, 1),
  (2, 1, 21, 5, 6.2828, 1),
  (3, 1, 10, 2, 17.8629, 1),
  (4, 2, 11, 5, 3.2271, 1),
  (5, 2, 3, 3, 12.295, 1),
  (6, 3, 23, 4, 1.6881, 1),
  (7, 3, 14, 2, 6.4917, 1),
  (8, 4, 22, 4, 9.1399, 1),
  (9, 4, 4, 2, 15.5859, 1),
  (10, 5, 6, 2, 17.3943, 1),
  (11, 5, 16, 2, 0.8697, 1),
  (12, 5, 24, 2, 11.1731, 1),
  (13, 5, 20, 4, 20.0859, 1),
  (14, 6, 14, 2, 3.1962, 1),
  (15, 6, 13, 4, 8.9798, 1),
  (17, 7, 13, 4, 19.5497, 1),
  (18, 8, 9, 3, 3.6272, 1),
  (19, 8, 8, 2, 13.6373, 1),
  (20, 8, 28, 2, 1.9135, 1),
  (21, 8, 17, 2, 7.2604, 1),
  (22, 9, 12, 4, 13.6264, 1),
  (23, 9, 7, 3, 4.9151, 1),
  (24, 9, 25, 3, 19.5463, 1),
  (25, 10, 9, 3, 12.2908, 1);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
INSERT INTO MixResLMMDetail VALUES
  (1, 6, 2, 0.0725),
  (2, 6, 23, 1.1187),
  (3, 6, 29, 2.0419),
  (4, 8, 3, 1.5031),
  (5, 8, 4, 0.9873),
  (6, 8, 24, 1.4763);
