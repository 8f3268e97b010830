-- host: model StandardConvModel
CREATE TABLE StandardConv(StandardConvID INTEGER PRIMARY KEY, NormItemID INTEGER, Code VARCHAR(20), Description VARCHAR(200), ConvType SMALLINT, Expression VARCHAR(200));
INSERT INTO StandardConv VALUES
  (1, 1, 'H1', '路基工程 砌筑 换算', 2, 'Usage * 1.1'),
  (2, 2, 'H2', '路基工程 浇捣 换算', 1, 'Usage * 1.2'),
  (3, 3, 'H3', '路基工程 浇捣 换算', 2, 'Usage * 1.3'),
  (4, 4, 'H4', '路基工程 安装 换算', 1, 'Usage * 1.4'),
  (5, 5, 'H5', '路基工程 砌筑 换算', 2, 'Usage * 1.5');
CREATE TABLE StandardConvDetail(StandardConvDetailID INTEGER PRIMARY KEY, StandardConvID INTEGER, ResID INTEGER, Usage REAL);
INSERT INTO StandardConvDetail VALUES
  (1, 1, 45, 1.25),
  (2, 2, 44, 1.5),
  (3, 3, 43, 1.75),
  (4, 4, 42, 2.0),
  (5, 5, 41, 2.25);
