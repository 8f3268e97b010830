// Connections kept open across Close and Open within a keeping scope: taken back only
// while their file is the same file, closed for good when it changes or goes, after a
// failure and when the scope ends; the transfers' scratch table in the temporary schema;
// a workbook's stream read from the bytes just written only while the file is theirs.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "AccessSql.h"
#include "BiffReader.h"
#include "BiffWriter.h"
#include "CompoundFile.h"
#include "DbTestUtils.h"
#include "SqlRows.h"
#include "SqliteDb.h"
#include "TempDir.h"

namespace fs = std::filesystem;

namespace {

// The rows of a query through the connection itself ("a|b;c|d").
std::string Query(TSqliteConnection& C, const std::string& Sql) {
  TSqliteStmt s(C.Handle(), Sql);
  std::string r;
  while (s.Step()) {
    if (!r.empty()) r += ';';
    for (int i = 0; i < s.ColumnCount(); ++i) r += (i ? "|" : "") + s.Column(i).AsString();
  }
  return r;
}

// A mark that lives only as long as the connection: a table of its temporary schema.
void Mark(TSqliteConnection& C) { C.ExecuteNative("CREATE TEMP TABLE mark(x)"); }
bool Marked(TSqliteConnection& C) {
  return Query(C, "SELECT count(*) FROM temp.sqlite_master WHERE name = 'mark'") == "1";
}

// True when nobody holds the file: a plain connection (never a kept one) reads it.
bool Free(const std::string& Path) {
  sqlite3* db = nullptr;
  bool ok = sqlite3_open_v2(Path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
            sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_close(db);
  return ok;
}

}  // namespace

TEST(KeptConnections, TheNextOpenTakesTheConnectionBackUntilTheScopeEnds) {
  TTempDir dir;
  const std::string path = dir.File("定额基础数据.mdb");
  MakeDb(path, "CREATE TABLE T(a)");
  {
    TSqliteKeepConnections keep;
    TSqliteConnection a, b;
    a.Open(ConnStr(path));
    Mark(a);
    a.ExecuteNative("INSERT INTO T VALUES (1)");
    a.Close();
    EXPECT_EQ(KeptConnectionCount(), 1);
    EXPECT_FALSE(Free(path));  // still held, as between two statements of one operation
    b.Open(ConnStr(path));     // another object, the same file: the same connection
    EXPECT_TRUE(Marked(b));
    EXPECT_EQ(KeptConnectionCount(), 0);
    b.ExecuteNative("INSERT INTO T VALUES (2)");
    b.Close();
    keep.End();
    EXPECT_EQ(KeptConnectionCount(), 0);
    EXPECT_TRUE(Free(path));
  }
  EXPECT_EQ(SqlRows(path, "select a from T"), "1;2");
  EXPECT_FALSE(fs::exists(path + "-journal"));
  // Outside a scope every Close closes.
  TSqliteConnection c;
  c.Open(ConnStr(path));
  c.Close();
  EXPECT_EQ(KeptConnectionCount(), 0);
  EXPECT_TRUE(Free(path));
}

TEST(KeptConnections, AFileChangedBehindAKeptConnectionIsOpenedAnew) {
  struct TCase {
    const char* Name;
    std::function<void(const std::string& Path, const std::string& Other)> Change;
  };
  const TCase cases[] = {
      {"replaced by a rename",
       [](const std::string& Path, const std::string& Other) { fs::rename(Other, Path); }},
      {"deleted and made again",
       [](const std::string& Path, const std::string& Other) {
         fs::remove(Path);
         fs::copy_file(Other, Path);
       }},
      {"rewritten in place",
       [](const std::string& Path, const std::string& Other) {
         std::ifstream in(Other, std::ios::binary);
         std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
         std::ofstream(Path, std::ios::binary | std::ios::trunc) << bytes;
       }},
      {"touched only",
       [](const std::string& Path, const std::string&) {
         struct timespec t[2] = {{0, UTIME_NOW}, {1000000000, 0}};
         ASSERT_EQ(utimensat(AT_FDCWD, Path.c_str(), t, 0), 0);
       }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TTempDir dir;
    const std::string path = dir.File("a.mdb"), other = dir.File("other.mdb");
    MakeDb(path, "CREATE TABLE Old(a)");
    MakeDb(other, "CREATE TABLE New(b)");
    TSqliteKeepConnections keep;
    TSqliteConnection conn;
    conn.Open(ConnStr(path));
    Mark(conn);
    conn.Close();
    ASSERT_EQ(KeptConnectionCount(), 1);
    c.Change(path, other);
    conn.Open(ConnStr(path));
    EXPECT_FALSE(Marked(conn));
    const bool touched = std::string(c.Name) == "touched only";
    EXPECT_EQ(conn.GetTableNames(), std::vector<std::string>{touched ? "Old" : "New"});
    EXPECT_EQ(KeptConnectionCount(), 0);
    conn.Close();
  }
}

TEST(KeptConnections, AGoneFileFailsAsBeforeAndAFailureIsNotKept) {
  TTempDir dir;
  const std::string path = dir.File("a.mdb");
  MakeDb(path, "CREATE TABLE T(a)");
  TSqliteKeepConnections keep;
  TSqliteConnection conn;
  conn.Open(ConnStr(path));
  conn.Close();
  fs::remove(path);
  const std::string m = ErrorOf([&] { conn.Open(ConnStr(path)); });
  EXPECT_NE(m.find("does not exist"), std::string::npos) << m;
  EXPECT_EQ(KeptConnectionCount(), 0);

  MakeDb(path, "CREATE TABLE T(a)");
  conn.Open(ConnStr(path));
  Mark(conn);
  conn.Discard();
  EXPECT_EQ(KeptConnectionCount(), 0);
  EXPECT_TRUE(Free(path));
  conn.Open(ConnStr(path));
  EXPECT_FALSE(Marked(conn));
  conn.Close();
}

TEST(KeptConnections, OnlyAFewFilesAreKeptAndDroppingClosesThemAll) {
  TTempDir dir;
  TSqliteKeepConnections keep;
  std::vector<std::string> paths;
  for (int i = 0; i < 6; ++i) {
    paths.push_back(dir.File("db" + std::to_string(i) + ".mdb"));
    MakeDb(paths.back(), "CREATE TABLE T(a)");
    TSqliteConnection c;
    c.Open(ConnStr(paths.back()));
    c.Close();
  }
  EXPECT_LE(KeptConnectionCount(), 4);
  EXPECT_TRUE(Free(paths[0]));   // the oldest went first
  EXPECT_FALSE(Free(paths[5]));  // the newest is kept
  {
    TSqliteKeepConnections inner;  // an inner scope's end leaves the outer one's
  }
  EXPECT_FALSE(Free(paths[5]));
  DropKeptConnections();
  EXPECT_EQ(KeptConnectionCount(), 0);
  for (const std::string& p : paths) {
    EXPECT_TRUE(Free(p)) << p;
    EXPECT_FALSE(fs::exists(p + "-journal")) << p;
  }
}

TEST(KeptConnections, TheScratchTableLivesInMemoryAndStaysWhenLeftBehind) {
  TTempDir dir;
  const std::string path = dir.File("db.mdb");
  MakeDb(path, "CREATE TABLE Resource(ResID integer primary key, Name text)");
  TBiffWorkbook wb;
  TBiffSheet& s = *wb.Sheet(0);
  s.SetText(0, 0, "ResID");
  s.SetText(1, 0, "Name");
  for (int r = 1; r <= 2000; ++r) {
    s.SetNumber(0, r, r);
    s.SetText(1, r, "材料" + std::string(200, 'x') + std::to_string(r));
  }
  wb.Filename = dir.File("Template.xls");
  wb.Write();
  const std::string read = "SELECT * INTO TempTBL FROM [excel 8.0;database=" + wb.Filename + ";].[Sheet1$];";

  TSqliteConnection c;
  c.SetScratchTable("TempTBL");
  c.Open(ConnStr(path));
  c.Execute(read);
  EXPECT_EQ(Query(c, "SELECT count(*) FROM main.sqlite_master WHERE name = 'TempTBL'"), "0");
  EXPECT_EQ(Query(c, "SELECT count(*) FROM TempTBL"), "2000");
  EXPECT_NE(std::find(c.GetTableNames().begin(), c.GetTableNames().end(), "TempTBL"),
            c.GetTableNames().end());
  EXPECT_EQ(c.GetFieldNames("TempTBL"), (std::vector<std::string>{"ResID", "Name"}));
  c.Execute("INSERT INTO [Resource]([ResID],[Name]) select [ResID],[Name] FROM TempTBL;");
  c.Execute("DROP TABLE TempTBL");
  c.Close();
  EXPECT_EQ(SqlRows(path, "PRAGMA freelist_count"), "0");
  EXPECT_EQ(SqlRows(path, "select count(*), min(ResID), max(ResID) from Resource"), "2000|1|2000");

  // A scratch table that a failure left behind is in the file once the connection closes,
  // as a table made there would be, and the next bulk read says it already exists.
  c.Open(ConnStr(path));
  c.Execute(read);
  c.Discard();
  EXPECT_EQ(SqlRows(path, "select count(*), sum(ResID) from TempTBL"), "2000|2001000");
  c.Open(ConnStr(path));
  const std::string m = ErrorOf([&] { c.Execute(read); });
  EXPECT_NE(m.find("already exists"), std::string::npos) << m;
  c.Close();

  // Without a scratch name the bulk read makes its table in the file, as always.
  TSqliteConnection plain;
  plain.Open(ConnStr(path));
  plain.Execute("SELECT * INTO Other FROM [excel 8.0;database=" + wb.Filename + ";].[Sheet1$];");
  plain.Close();
  EXPECT_EQ(SqlRows(path, "select count(*) from Other"), "2000");
}

TEST(KeptStream, TheReadTakesTheBytesJustWrittenOnlyWhileTheFileIsTheirs) {
  TTempDir dir;
  const std::string path = dir.File("Template.xls");
  auto workbook = [&](const std::string& Text) {
    TBiffWorkbook wb;
    wb.Sheet(0)->SetText(0, 0, "Name");
    wb.Sheet(0)->SetText(0, 1, Text);
    wb.Filename = path;
    return wb.BuildStream();
  };
  auto cell = [&] {
    TBiffSheetData d = ReadBiffSheet(path, "Sheet1");
    return d.Strings.at(d.Cells.at(1).Text);
  };
  // Kept, then read: the same as the file (read a second time from the file itself).
  WriteCompoundFile(path, "Workbook", workbook("第一"), true);
  EXPECT_EQ(cell(), "第一");
  EXPECT_EQ(cell(), "第一");
  // Another file put in its place after the write is read from the disk.
  const std::string other = dir.File("other.xls");
  WriteCompoundFile(other, "Workbook", workbook("第二"));
  WriteCompoundFile(path, "Workbook", workbook("第一"), true);
  fs::rename(other, path);
  EXPECT_EQ(cell(), "第二");
  // The same file rewritten in place (another writer, same size) is read from the disk.
  WriteCompoundFile(other, "Workbook", workbook("第三"));
  WriteCompoundFile(path, "Workbook", workbook("第一"), true);
  fs::copy_file(other, path, fs::copy_options::overwrite_existing);
  EXPECT_EQ(cell(), "第三");
  // A stream of another name is not what the read asks for.
  WriteCompoundFile(path, "Other", "x", true);
  EXPECT_THROW(ReadBiffSheet(path, "Sheet1"), EBiffError);
}
