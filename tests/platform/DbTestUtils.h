// Helpers of the database layer's tests: the tool's connection string, new database
// files, and the message of a failure.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <string>

#include "SysUtils.h"

inline std::string ConnStr(const std::string& Path) {
  return "Provider=Microsoft.ACE.OLEDB.12.0;User ID=Admin;Data Source=" + Path +
         ";Mode=Share Deny Read|Share Deny Write;Extended Properties=\"\"";
}

// A new empty database file at Path, optionally with a schema.
inline void MakeDb(const std::string& Path, const char* Sql = nullptr) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(Path.c_str(), &db), SQLITE_OK);
  if (Sql) {
    ASSERT_EQ(sqlite3_exec(db, Sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  } else {
    sqlite3_exec(db, "PRAGMA user_version=1", nullptr, nullptr, nullptr);
  }
  sqlite3_close(db);
}

inline std::string ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const Exception& e) {
    return e.what();
  }
  return "no error";
}
