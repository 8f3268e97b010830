-- Template of the bill-of-quantities base database "清单基础数据.mdb" (an SQLite 3 file
-- under the name the host expects). The builders' tables are added with their work.
PRAGMA user_version = 1;
