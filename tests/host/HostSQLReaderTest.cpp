// The plain reader of the host's SQL files against SQLite as the oracle: whatever the plain
// reader takes, it must give exactly what SQLite holds after running the same text.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "HostSQLReader.h"
#include "SysUtils.h"
#include "TestTempDir.h"

namespace {

// Tables as text, every value with its type ("i" 32-bit, "I" 64-bit integer, "d" double as
// its exact bits, "s" text, "-" null).
std::string Render(const std::vector<THostSQLTable>& Tables) {
  std::string out;
  for (const auto& t : Tables) {
    out += "table " + t.Name + ":";
    for (const auto& c : t.Columns) out += " " + c.Name + "[" + c.Type + (c.Key ? ",key" : "") + "]";
    out += "\n";
    for (size_t r = 0; r < t.RowCount(); ++r) {
      for (size_t c = 0; c < t.Columns.size(); ++c) {
        const Variant& v = t.Values[r * t.Columns.size() + c];
        char buf[64];
        switch (v.Type()) {
          case TVarType::Null: out += " -"; break;
          case TVarType::Integer: out += " i" + v.AsString(); break;
          case TVarType::Int64: out += " I" + v.AsString(); break;
          case TVarType::Double:
            std::snprintf(buf, sizeof buf, " d%a", v.AsDouble());
            out += buf;
            break;
          case TVarType::String: out += " s'" + v.AsString() + "'"; break;
          default: out += " ?"; break;
        }
      }
      out += "\n";
    }
  }
  return out;
}

// Whether the plain reader takes Sql; when it does, its tables must be SQLite's.
bool ReadsLikeSQLite(const std::string& Sql) {
  std::vector<THostSQLTable> plain;
  if (!ReadPlainSQL(Sql, plain)) return false;
  EXPECT_EQ(Render(plain), Render(ReadSQLThroughSQLite(Sql))) << Sql;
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
      {"INSERT INTO T VALUES (2, 2.5, 3.25, -4.125, 'x''y', '备注', 0, 12.5, 1.5, 45000.25, -3, 10.0);", true},
      {"INSERT INTO T VALUES (3, 3.0, 0.1, 0.000123, '', NULL, NULL, 2.0000, NULL, 1., .5, 123456789012345678);", true},
      {"insert into t values\n  (9, NULL, 1, 2, NULL, 'm', 1, 2, 'x', 3, 4, 5),\n  (-4, 4000000000, 1234.5678, "
       "98765.4321, '5', 'text', 1, 2, 3, 4, 5, 6);",
       true},
      {"INSERT INTO T(S, ID) VALUES ('only', 7); -- comment\n/* more */ INSERT INTO T (ID) VALUES (8);", true},
      {"INSERT INTO T VALUES (1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12);", true},  // an integer into text
      {"INSERT INTO T VALUES (5, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11), (2, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11);",
       true},  // rows come in key order
      {";;INSERT INTO T VALUES (1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12)", true},
      // Left to SQLite: what it converts by rules of its own, or refuses.
      {"INSERT INTO T VALUES (1, '12', 3, 4, 'a', 'b', 1, 5, 6, 7, 8, 9);", false},        // a number as text
      {"INSERT INTO T VALUES (1, 2, 3, 4, 1.5, 'b', 1, 5, 6, 7, 8, 9);", false},           // a real as text
      {"INSERT INTO T VALUES (1, 2, 1e5, 4, 'a', 'b', 1, 5, 6, 7, 8, 9);", false},         // an exponent
      {"INSERT INTO T VALUES (1, 2, -0.0, 4, 'a', 'b', 1, 5, 6, 7, 8, 9);", false},        // a negative zero
      {"INSERT INTO T VALUES (1, 0x10, 3, 4, 'a', 'b', 1, 5, 6, 7, 8, 9);", false},
      {"INSERT INTO T VALUES (1, 1+1, 3, 4, 'a', 'b', 1, 5, 6, 7, 8, 9);", false},
      {"INSERT INTO T VALUES (1, 1234567890123456789, 3, 4, 'a', 'b', 1, 5, 6, 7, 8, 9);", false},
      {"INSERT INTO T VALUES (NULL, 2, 3, 4, 'a', 'b', 1, 5, 6, 7, 8, 9);", false},     // a key SQLite picks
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

}  // namespace
