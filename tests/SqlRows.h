// Test oracle over sqlite3 itself: reads and writes a database through a plain connection
// of its own, apart from the code under test.
#pragma once

#include <sqlite3.h>

#include <string>

// The rows of a query on an open database as "a|b;c|d" (NULL for null), or "error: ..."
// when it does not prepare.
inline std::string SqlRows(sqlite3* Db, const std::string& Query) {
  sqlite3_stmt* s = nullptr;
  if (sqlite3_prepare_v2(Db, Query.c_str(), -1, &s, nullptr) != SQLITE_OK)
    return std::string("error: ") + sqlite3_errmsg(Db);
  std::string out;
  while (sqlite3_step(s) == SQLITE_ROW) {
    if (!out.empty()) out += ';';
    for (int i = 0; i < sqlite3_column_count(s); ++i) {
      if (i) out += '|';
      const unsigned char* t = sqlite3_column_text(s, i);
      out += t ? reinterpret_cast<const char*>(t) : "NULL";
    }
  }
  sqlite3_finalize(s);
  return out;
}

// The same over a database file, through a connection of its own.
inline std::string SqlRows(const std::string& Path, const std::string& Query) {
  sqlite3* db = nullptr;
  sqlite3_open(Path.c_str(), &db);
  std::string out = SqlRows(db, Query);
  sqlite3_close(db);
  return out;
}

// Runs SQL statements on the database; "" when they ran, else SQLite's message.
inline std::string SqlExec(const std::string& Path, const std::string& Text) {
  sqlite3* db = nullptr;
  if (sqlite3_open(Path.c_str(), &db) != SQLITE_OK) {
    sqlite3_close(db);
    return "cannot open " + Path;
  }
  char* err = nullptr;
  int rc = sqlite3_exec(db, Text.c_str(), nullptr, nullptr, &err);
  std::string msg = rc == SQLITE_OK ? "" : (err ? err : "error");
  sqlite3_free(err);
  sqlite3_close(db);
  return msg;
}
