-- Template of the norm specialty database "定额专业数据.mdb" (an SQLite 3 file under the
-- name the host expects). The builders' tables are added with their work.
PRAGMA user_version = 1;
