CREATE TABLE T(A int, B Text, C integer primary key, D Real, E any, F int(5));
INSERT INTO T VALUES (1, 'b', 3, 4, 'e', 6);
