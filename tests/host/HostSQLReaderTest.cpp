// The plain reader of the host's SQL files against SQLite as the oracle: whatever the plain
// reader takes, it must give exactly what SQLite holds after running the same text.
#include <gtest/gtest.h>

#include <filesystem>

#include "HostSQLReader.h"
#include "SysUtils.h"
#include "TestTempDir.h"

namespace {

// What the streamed read hands over, gathered into tables as ReadPlainSQL gives them.
class TGatherRows : public THostSQLSink {
 public:
  std::vector<THostSQLTable> Tables;
  void Table(const THostSQLTable& T) override {
    EXPECT_TRUE(T.Values.empty());
    Tables.push_back({T.Name, T.Columns, {}});
  }
  void Row(size_t I, std::vector<Variant>& Values) override {
    EXPECT_EQ(Values.size(), Tables.at(I).Columns.size());
    for (auto& v : Values) Tables[I].Values.push_back(std::move(v));
  }
};

// Whether the streamed read takes Sql; when it does, it gives what the plain reader gives.
bool StreamsLikePlain(const std::string& Sql) {
  TGatherRows streamed;
  if (!StreamPlainSQL(Sql, streamed)) return false;
  std::vector<THostSQLTable> plain;
  EXPECT_TRUE(ReadPlainSQL(Sql, plain)) << Sql;
  EXPECT_EQ(SQLTablesText(streamed.Tables), SQLTablesText(plain)) << Sql;
  return true;
}

// Whether the plain reader takes Sql; when it does, its tables must be SQLite's, and the
// streamed read, when it takes Sql too, must give the same.
bool ReadsLikeSQLite(const std::string& Sql) {
  std::vector<THostSQLTable> plain;
  if (!ReadPlainSQL(Sql, plain)) {
    EXPECT_FALSE(StreamsLikePlain(Sql)) << Sql;
    return false;
  }
  EXPECT_EQ(SQLTablesText(plain), SQLTablesText(ReadSQLThroughSQLite(Sql))) << Sql;
  StreamsLikePlain(Sql);
  return true;
}

TEST(HostSQLReader, TakesThePlainFormAndGivesWhatSQLiteGives) {
  const std::string table =
      "CREATE TABLE T(ID INTEGER PRIMARY KEY, N INT, R REAL, D DOUBLE, S VARCHAR(20), M MEMO, B BOOLEAN, "
      "C CURRENCY, X, DT DATETIME, SI SMALLINT, P DECIMAL(10,2));\n";
  struct TCase {
    const char* Sql;
    bool Plain;
  } cases[] = {
      // Affinity: what each declared type makes of integers, reals, texts and nulls.
      {"INSERT INTO T VALUES (1, 2, 3, 4, 'a', 'b', 1, 5, 6, 7, 8, 9);", true},
      {"INSERT INTO T VALUES (2, 2.5, 3.25, -4.125, 'x''y', '备注', 0, 12.5, 1.5, 45000.25, -3, 10.0);",
       true},
      {"INSERT INTO T VALUES (3, 3.0, 0.1, 0.000123, '', NULL, NULL, 2.0000, NULL, 1., .5, "
       "123456789012345678);",
       true},
      {"insert into t values\n  (9, NULL, 1, 2, NULL, 'm', 1, 2, 'x', 3, 4, 5),\n  (-4, 4000000000, "
       "1234.5678, "
       "98765.4321, '5', 'text', 1, 2, 3, 4, 5, 6);",
       true},
      {"INSERT INTO T(S, ID) VALUES ('only', 7); -- comment\n/* more */ INSERT INTO T (ID) VALUES (8);",
       true},
      {"INSERT INTO T VALUES (1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12);", true},  // an integer into text
      {"INSERT INTO T VALUES (5, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11), (2, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11);",
       true},  // rows come in key order
      {";;INSERT INTO T VALUES (1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12)", true},
      // Left to SQLite: what it converts by rules of its own, or refuses.
      {"INSERT INTO T VALUES (1, '12', 3, 4, 'a', 'b', 1, 5, 6, 7, 8, 9);", false},  // a number as text
      {"INSERT INTO T VALUES (1, 2, 3, 4, 1.5, 'b', 1, 5, 6, 7, 8, 9);", false},     // a real as text
      {"INSERT INTO T VALUES (1, 2, 1e5, 4, 'a', 'b', 1, 5, 6, 7, 8, 9);", false},   // an exponent
      {"INSERT INTO T VALUES (1, 2, -0.0, 4, 'a', 'b', 1, 5, 6, 7, 8, 9);", false},  // a negative zero
      {"INSERT INTO T VALUES (1, 0x10, 3, 4, 'a', 'b', 1, 5, 6, 7, 8, 9);", false},
      {"INSERT INTO T VALUES (1, 1+1, 3, 4, 'a', 'b', 1, 5, 6, 7, 8, 9);", false},
      {"INSERT INTO T VALUES (1, 1234567890123456789, 3, 4, 'a', 'b', 1, 5, 6, 7, 8, 9);", false},
      {"INSERT INTO T VALUES (NULL, 2, 3, 4, 'a', 'b', 1, 5, 6, 7, 8, 9);", false},  // a key SQLite picks
      {"INSERT INTO T(S) VALUES ('no key');", false},
      {"INSERT INTO T VALUES ('1', 2, 3, 4, 'a', 'b', 1, 5, 6, 7, 8, 9);", false},
      {"INSERT INTO T VALUES (1, X'00', 3, 4, 'a', 'b', 1, 5, 6, 7, 8, 9);", false},
      {"INSERT INTO T VALUES (1, TRUE, 3, 4, 'a', 'b', 1, 5, 6, 7, 8, 9);", false},
      {"UPDATE T SET N = 1;", false},
      {"CREATE INDEX I ON T(N);", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    EXPECT_EQ(ReadsLikeSQLite(table + c.Sql), c.Plain);
  }
}

TEST(HostSQLReader, LeavesTablesOfOtherShapesToSQLite) {
  const char* cases[] = {
      "CREATE TABLE T(A INT PRIMARY KEY, B TEXT);",          // a key that is no rowid
      "CREATE TABLE T(A INTEGER, B TEXT, PRIMARY KEY(A));",  // a table constraint
      "CREATE TABLE T(A INTEGER NOT NULL);",
      "CREATE TABLE T(A INTEGER DEFAULT 3);",
      "CREATE TABLE T(A DOUBLE PRECISION);",
      "CREATE TABLE T(A VARCHAR (20));",
      "CREATE TABLE T(\"A\" INTEGER);",
      "CREATE TABLE T(Key INTEGER);",  // a keyword as a name
      "CREATE TABLE IF NOT EXISTS T(A INTEGER);",
      "CREATE TEMP TABLE T(A INTEGER);",
      "CREATE TABLE T(A INTEGER) WITHOUT ROWID;",
      "CREATE TABLE T(A INTEGER PRIMARY KEY AUTOINCREMENT);",
      "PRAGMA user_version = 3;",
  };
  for (const char* sql : cases) {
    std::vector<THostSQLTable> t;
    EXPECT_FALSE(ReadPlainSQL(sql, t)) << sql;
  }
}

// The streamed read takes the plain form while every table's keys rise from row to row,
// across statements too; a key out of order or given twice is left to the whole read.
TEST(HostSQLReader, StreamsRowsInKeyOrder) {
  const std::string tables =
      "CREATE TABLE T(ID INTEGER PRIMARY KEY, V TEXT);\nCREATE TABLE U(A INT, B TEXT);\n";
  struct TCase {
    const char* Sql;
    bool Streams;
  } cases[] = {
      {"INSERT INTO T VALUES (1, 'a'), (2, 'b'); INSERT INTO U VALUES (2, 'x'), (1, 'y');", true},
      {"INSERT INTO T VALUES (1, 'a'); INSERT INTO U VALUES (1, 'y'); INSERT INTO T VALUES (5, 'e');", true},
      {"INSERT INTO T(V, ID) VALUES ('b', 2), ('c', 3); INSERT INTO U(B) VALUES ('only');", true},
      {"INSERT INTO T VALUES (-3, 'a'), (0, 'b'), (4000000000, 'c');", true},
      {"INSERT INTO T VALUES (2, 'b'), (1, 'a');", false},
      {"INSERT INTO T VALUES (2, 'b'); INSERT INTO T VALUES (1, 'a');", false},
      {"INSERT INTO T VALUES (1, 'a'), (1, 'b');", false},  // an error of SQLite's
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    EXPECT_EQ(StreamsLikePlain(tables + c.Sql), c.Streams);
  }
}

// What SQLite refuses, the plain reader leaves to it, so the error is SQLite's.
TEST(HostSQLReader, LeavesErrorsToSQLite) {
  const std::string table = "CREATE TABLE T(ID INTEGER PRIMARY KEY, V TEXT);\n";
  const char* cases[] = {
      "INSERT INTO T VALUES (1, 'a'), (1, 'b');",  // a key given twice
      "INSERT INTO T VALUES (1);",
      "INSERT INTO T VALUES (1, 'a', 'b');",
      "INSERT INTO T VALUES (1, 'a'), (2);",
      "INSERT INTO U VALUES (1, 'a');",
      "INSERT INTO T(W) VALUES ('a');",
      "INSERT INTO T VALUES (1, 'open",
      "CREATE TABLE t(A INTEGER);",  // names ignore case
      "CREATE TABLE sqlite_x(A INTEGER);",
      "INSERT INTO T VALUES (1, 'a') (2, 'b');",
      "INSERT INTO T VALUES (1, 'a'); /*",  // a slash, not a comment
  };
  for (const char* sql : cases) {
    std::vector<THostSQLTable> t;
    EXPECT_FALSE(ReadPlainSQL(table + sql, t)) << sql;
    EXPECT_THROW(ReadSQLThroughSQLite(table + sql), Exception) << sql;
  }
}

// Every SQL file of the sample data and the templates; the generated norm base files all
// take the plain road.
TEST(HostSQLReader, EverySampleFileReadsLikeSQLite) {
  namespace fs = std::filesystem;
  int files = 0, plain = 0;
  for (const char* root : {NORMDB_SAMPLE_DIR, NORMDB_HOST_TEMPLATE_DIR}) {
    for (const auto& e : fs::recursive_directory_iterator(root)) {
      if (e.path().extension() != ".sql") continue;
      ++files;
      const bool read = ReadsLikeSQLite(ReadFileText(e.path()));
      plain += read;
      if (e.path().filename().string().rfind("normbase-", 0) == 0) {
        EXPECT_TRUE(read) << e.path();
      }
    }
  }
  EXPECT_GT(files, 100);
  EXPECT_GT(plain, files / 2);
}

// A NUL byte ends the text for SQLite: in a literal it leaves an unfinished token, in a
// comment or between statements nothing after it is read. A type's size is one or two
// numbers, and a standard type name alone is kept in capitals. Blanks and comments are
// SQLite's own. The plain reader takes a text exactly when SQLite reads it the same way.
TEST(HostSQLReader, TextEndsBlanksAndTypesAsSQLite) {
  using namespace std::string_literals;
  const std::string table = "CREATE TABLE T(ID INTEGER PRIMARY KEY, V TEXT);\n";
  struct TCase {
    std::string Sql;
    bool Plain;
    const char* Error;  // part of SQLite's message, or none when SQLite reads the text
    size_t Rows;
  } cases[] = {
      {table + "INSERT INTO T VALUES (1, '安装\0工程');"s, false, "unrecognized token", 0},
      {table + "INSERT INTO T VALUES (1, 'a\0');"s, false, "unrecognized token", 0},
      {table + "INSERT INTO T VALUES (1, \0'a');"s, false, "incomplete input", 0},
      {table + "INSERT INTO T VALUES (1, 'a');\0INSERT INTO T VALUES (2, 'b');"s, true, nullptr, 1},
      {table + "INSERT INTO T VALUES (1, 'a'); /* note \0 */ INSERT INTO T VALUES (2, 'b');"s, true, nullptr,
       1},
      {table + "INSERT INTO T VALUES (1, 'a'); -- note \0\nINSERT INTO T VALUES (2, 'b');"s, true, nullptr,
       1},
      {table + "INSERT INTO T VALUES (1, 'a'); /* \0 */ garbage"s, true, nullptr, 1},
      {table + "INSERT INTO T VALUES (1, 'a'); /*\0 */"s, false, "syntax error", 0},  // a slash
      // A vertical tab is no blank to SQLite's tokenizer, but one after a statement to its runner.
      {table + "INSERT INTO T VALUES (1,\v'a');", false, "unrecognized token", 0},
      {table + "INSERT INTO T VALUES (1, 'a');\v", false, nullptr, 1},
      {"CREATE TABLE T(V VARCHAR(1,));", false, "syntax error", 0},
      {"CREATE TABLE T(V VARCHAR(,1));", false, "syntax error", 0},
      {"CREATE TABLE T(V VARCHAR(1,2,3));", false, "syntax error", 0},
      {"CREATE TABLE T(V VARCHAR(1,,2));", false, "syntax error", 0},
      {"CREATE TABLE T(V VARCHAR(,));", false, "syntax error", 0},
      {"CREATE TABLE T(V VARCHAR());", false, "syntax error", 0},
      {"CREATE TABLE T(V VARCHAR(20)); INSERT INTO T VALUES ('a');", true, nullptr, 1},
      {"CREATE TABLE T(V DECIMAL(10,2)); INSERT INTO T VALUES (1.5);", true, nullptr, 1},
      {"CREATE TABLE T(V VARCHAR(10, 2)); INSERT INTO T VALUES ('a');", false, nullptr, 1},
      // Type names SQLite keeps in capitals when written alone.
      {"CREATE TABLE T(A int, B Text, C integer primary key, D Real, E blob, F any, G int(5), H varchar, I "
       "Integer(2));"
       "INSERT INTO T VALUES (1, 'b', 3, 4, 'e', 'f', 7, 'h', 9);",
       true, nullptr, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    std::vector<THostSQLTable> plain;
    EXPECT_EQ(ReadPlainSQL(c.Sql, plain), c.Plain);
    if (c.Error) {
      try {
        ReadSQLThroughSQLite(c.Sql);
        ADD_FAILURE() << "SQLite read it";
      } catch (const Exception& e) {
        EXPECT_NE(std::string(e.what()).find(c.Error), std::string::npos) << e.what();
      }
      continue;
    }
    const auto tables = ReadSQLThroughSQLite(c.Sql);
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(tables[0].RowCount(), c.Rows);
    if (c.Plain) {
      EXPECT_EQ(SQLTablesText(plain), SQLTablesText(tables));
    }
  }
}

// Rows come in rowid order (key order with a key) also when columns take the names
// "rowid", "_rowid_" or "oid", which then mean those columns in SQL.
TEST(HostSQLReader, RowIdOrderWhenColumnsTakeItsNames) {
  struct TCase {
    const char* Sql;
    bool Plain;
    const char* Order;  // the values of column V, row by row
  } cases[] = {
      {"CREATE TABLE T(rowid INT, V TEXT); INSERT INTO T VALUES (3, 'c'), (1, 'a'), (2, 'b');", true, "cab"},
      {"CREATE TABLE T(RowID INTEGER, V TEXT); INSERT INTO T VALUES (3, 'c'), (1, 'a'), (2, 'b');", true,
       "cab"},
      {"CREATE TABLE T(V TEXT, _rowid_ INT); INSERT INTO T VALUES ('c', 3), ('a', 1), ('b', 2);", true,
       "cab"},
      {"CREATE TABLE T(oid TEXT, V TEXT); INSERT INTO T VALUES ('3', 'c'), ('1', 'a'), ('2', 'b');", true,
       "cab"},
      {"CREATE TABLE T(rowid INT, oid INT, V TEXT); INSERT INTO T(V, rowid, oid) VALUES ('c', 3, 3), ('a', "
       "1, 1);",
       true, "ca"},
      {"CREATE TABLE T(ID INTEGER PRIMARY KEY, rowid INT, V TEXT); "
       "INSERT INTO T VALUES (2, 1, 'b'), (3, 0, 'c'), (1, 2, 'a');",
       true, "abc"},
      {"CREATE TABLE T(ID INTEGER PRIMARY KEY DESC, rowid INT, _rowid_ INT, oid INT, V TEXT); "
       "INSERT INTO T VALUES (2, 1, 1, 1, 'b'), (3, 0, 0, 0, 'c'), (1, 2, 2, 2, 'a');",
       false, "abc"},  // a key that is no row id
      {"CREATE TABLE T(ID INTEGER PRIMARY KEY, V TEXT) WITHOUT ROWID; INSERT INTO T VALUES (2, 'b'), (1, "
       "'a');",
       false, "ab"},
      {"CREATE TABLE T(rowid INT, _rowid_ INT, oid INT, V TEXT); CREATE INDEX I ON T(V, rowid, _rowid_, "
       "oid); "
       "PRAGMA reverse_unordered_selects = 1; INSERT INTO T VALUES (3, 3, 3, 'c'), (1, 1, 1, 'a'), (2, 2, 2, "
       "'b');",
       false, "cab"},
  };
  auto order = [](const THostSQLTable& T) {
    size_t v = 0;
    while (v < T.Columns.size() && T.Columns[v].Name != "V") ++v;
    std::string out;
    for (size_t r = 0; r < T.RowCount(); ++r) out += T.Values[r * T.Columns.size() + v].AsString();
    return out;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    const auto tables = ReadSQLThroughSQLite(c.Sql);
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(order(tables[0]), c.Order);
    std::vector<THostSQLTable> plain;
    ASSERT_EQ(ReadPlainSQL(c.Sql, plain), c.Plain);
    if (c.Plain) {
      EXPECT_EQ(SQLTablesText(plain), SQLTablesText(tables));
    }
  }
}

// Through SQLite: every column a select shows, generated ones too, each with its own
// values; a key of several columns makes no key column.
TEST(HostSQLReader, ColumnsThroughSQLite) {
  struct TCase {
    const char* Sql;
    const char* Tables;
  } cases[] = {
      {"CREATE TABLE T(A INT, B INT AS (A * 2), C TEXT, D AS (A + 1) STORED); INSERT INTO T(A, C) VALUES (1, "
       "'x');",
       "table T: A[INT] B[INT] C[TEXT] D[]\n i1 i2 s1'x' i2\n"},
      {"CREATE TABLE T(A INTEGER, B INTEGER, PRIMARY KEY(A, B)); INSERT INTO T VALUES (1, 2), (1, 3);",
       "table T: A[INTEGER] B[INTEGER]\n i1 i2\n i1 i3\n"},
      {"CREATE TABLE T(A INTEGER, B TEXT, PRIMARY KEY(A)); INSERT INTO T VALUES (2, 'b'), (1, 'a');",
       "table T: A[INTEGER,key] B[TEXT]\n i1 s1'a'\n i2 s1'b'\n"},
      {"CREATE TABLE \"T \"\"x\"\"\"(\"A \"\"b\"\"\" INT); INSERT INTO \"T \"\"x\"\"\" VALUES (5);",
       "table T \"x\": A \"b\"[INT]\n i5\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(SQLTablesText(ReadSQLThroughSQLite(c.Sql)), c.Tables) << c.Sql;
}

}  // namespace
