-- Template of the bill-of-quantities specialty database "清单专业库.MDB" (an SQLite 3 file
-- under the name the host expects). The builders' tables are added with their work.
PRAGMA user_version = 1;
