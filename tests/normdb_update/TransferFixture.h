// A release database and a host folder for the transfer tests: GetExePath points at a
// scratch folder holding "Template/", and the database is a real SQLite file.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <string>

#include "FakeEngine.h"
#include "MirelFileUtils.h"
#include "SqlRows.h"
#include "SysUtils.h"
#include "TestTempDir.h"
#include "VantorDBService.h"

inline std::string ConnectionStringOf(const std::string& Path) {
  return Format(
      "Provider=Microsoft.ACE.OLEDB.12.0;User ID=Admin;Data Source=%s;Mode=Share Deny Read|Share Deny "
      "Write;Extended Properties=\"\"",
      Path);
}

class TransferFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(Dir / "Template");
    SetExePathForTesting(Dir.Dir());
    DbPath = (Dir / "定额基础数据.mdb").string();
    Sql("PRAGMA user_version=1");
    Db = std::make_unique<TDataOperater>(ConnectionStringOf(DbPath));
  }
  void TearDown() override {
    Db.reset();
    SetExePathForTesting("");
  }

  // Runs SQL on the database through a plain connection of its own.
  void Sql(const std::string& Text) { ASSERT_EQ(SqlExec(DbPath, Text), ""); }
  // The rows of a query as "a|b;c|d" (NULL for null), through a plain connection.
  std::string Rows(const std::string& Query) { return SqlRows(DbPath, Query); }
  bool HasTable(const std::string& Name) {
    return Rows("select count(*) from sqlite_master where name='" + Name + "'") == "1";
  }
  // True when nobody holds the database: an exclusive connection of our own opens it.
  bool DatabaseClosed() {
    TSqliteConnection probe;
    try {
      probe.Open(ConnectionStringOf(DbPath));
    } catch (const Exception&) {
      return false;
    }
    return true;
  }
  std::string Workbook() const { return (Dir / "Template" / "Template.xls").string(); }

  static std::string ErrorOf(const std::function<void()>& F) {
    try {
      F();
    } catch (const std::exception& e) {
      return e.what();
    }
    return "no error";
  }

  TTempDir Dir;
  std::string DbPath;
  std::unique_ptr<TDataOperater> Db;
};
