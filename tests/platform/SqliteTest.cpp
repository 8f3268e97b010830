// The database layer: connection strings, exclusive use, listings, the Access SQL
// translations, the workbook bulk read and the appending dataset. The databases are
// checked through the plain SQLite API as the oracle.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "AccessSql.h"
#include "BiffWriter.h"
#include "DbTestUtils.h"
#include "SqlRows.h"
#include "SqliteDataSet.h"
#include "SqliteDb.h"
#include "TempDir.h"

namespace {

// The rows of a query as text, "a|b;c|d", read through a separate plain connection.
std::string Rows(const std::string& Path, const std::string& Sql) { return SqlRows(Path, Sql); }

}  // namespace

// Exclusive use follows from the Mode key: the two Share Deny parts that ConnStr writes turn it
// on, and Mode=Read does not. A string without a Data Source is refused while parsing, before a
// file is touched.
TEST(ConnectionString, TakesTheDataSourceAndTheSharingMode) {
  TConnectionParams p = TConnectionParams::Parse(ConnStr("/tmp/a b/定额基础数据.mdb"));
  EXPECT_EQ(p.DataSource, "/tmp/a b/定额基础数据.mdb");
  EXPECT_TRUE(p.Exclusive);
  p = TConnectionParams::Parse("Data Source=x.mdb;Mode=Read");
  EXPECT_EQ(p.DataSource, "x.mdb");
  EXPECT_FALSE(p.Exclusive);
  EXPECT_THROW(TConnectionParams::Parse("Provider=Microsoft.ACE.OLEDB.12.0;User ID=Admin"), EDatabaseError);
}

TEST(SqliteConnection, ASecondConnectionToAnOpenDatabaseFails) {
  TTempDir dir;
  std::string path = dir.File("定额基础数据.mdb");
  MakeDb(path, "CREATE TABLE T(a)");
  // Both objects ask for exclusive use through ConnStr. The refused one must stay unconnected, so
  // that the same object can open the file once the first lets go.
  TSqliteConnection a, b;
  a.Open(ConnStr(path));
  std::string m = ErrorOf([&] { b.Open(ConnStr(path)); });
  EXPECT_NE(m.find("in use by another connection"), std::string::npos) << m;
  EXPECT_NE(m.find(path), std::string::npos) << m;
  EXPECT_FALSE(b.Connected());
  a.Close();
  b.Open(ConnStr(path));  // free again once the first is closed
  EXPECT_TRUE(b.Connected());
}

TEST(SqliteConnection, OpenFailuresNameTheFile) {
  TTempDir dir;
  // SQLite reads a file's header at first use rather than when the handle is opened, so Open has
  // to touch the file for the junk to be reported here and not by some later statement.
  std::ofstream(dir.File("junk.mdb")) << std::string(4096, 'j');
  TSqliteConnection c;
  std::string m = ErrorOf([&] { c.Open(ConnStr(dir.File("none.mdb"))); });
  EXPECT_NE(m.find("does not exist"), std::string::npos) << m;
  EXPECT_FALSE(std::filesystem::exists(dir.File("none.mdb")));  // not created by the attempt
  m = ErrorOf([&] { c.Open(ConnStr(dir.File("junk.mdb"))); });
  EXPECT_NE(m.find("junk.mdb"), std::string::npos) << m;
  EXPECT_NE(m.find("not a database"), std::string::npos) << m;
}

TEST(SqliteConnection, ListsTablesAndColumns) {
  TTempDir dir;
  std::string path = dir.File("db.mdb");
  MakeDb(path,
         "CREATE TABLE Resource(ResID integer primary key autoincrement, Code, Name);"
         "CREATE TABLE [定额]([编号] integer);"
         "CREATE VIEW V AS SELECT * FROM Resource;"
         "INSERT INTO Resource(Code) VALUES ('a');");
  TSqliteConnection c;
  c.Open(ConnStr(path));
  // Names come in the order of creation, with views among the tables. The autoincrement column
  // makes SQLite add its own sqlite_sequence table once a row is inserted, and that one must be
  // filtered out.
  EXPECT_EQ(c.GetTableNames(), (std::vector<std::string>{"Resource", "定额", "V"}));  // no sqlite_sequence
  EXPECT_EQ(c.GetFieldNames("resource"), (std::vector<std::string>{"ResID", "Code", "Name"}));
  EXPECT_EQ(c.GetFieldNames("定额"), (std::vector<std::string>{"编号"}));
  // An unknown table gives an empty list, not an error.
  EXPECT_TRUE(c.GetFieldNames("Nothing").empty());
}

TEST(AccessSql, TranslatesWhatTheToolSends) {
  // Bracketed names become double-quoted ones, with "]]" inside them read as a single bracket,
  // while text in single quotes is copied as it is. IDENTITY(1,1) stands before "primary key" in
  // the Access form, but SQLite takes AUTOINCREMENT only after it, so the word has to move. The %s
  // placeholder passes through untouched.
  struct TCase {
    const char* Access;
    const char* Sqlite;
  } cases[] = {
      {"INSERT INTO [NormItem](%s) select [a], [b]]c] FROM TempTBL;",
       "INSERT INTO \"NormItem\"(%s) select \"a\", \"b]c\" FROM TempTBL;"},
      {"CREATE TABLE T(ID integer primary key,[Code] varchar(20),[Rate] Double)",
       "CREATE TABLE T(ID INTEGER primary key,\"Code\" varchar(20),\"Rate\" REAL)"},
      {"CREATE TABLE P(ID integer IDENTITY(1,1) primary key ,[Memo] Memo,[On] bit,[When] DateTime)",
       "CREATE TABLE P(ID INTEGER primary key AUTOINCREMENT ,\"Memo\" TEXT,\"On\" INTEGER,\"When\" REAL)"},
      {"CREATE TABLE Q([A] varchar(5),ID integer IDENTITY(1,1) primary key )",
       "CREATE TABLE Q(\"A\" varchar(5),ID INTEGER primary key AUTOINCREMENT )"},
      {"ALTER TABLE T ADD COLUMN [Note] Memo", "ALTER TABLE T ADD COLUMN \"Note\" TEXT"},
      {"select MixResTypeID,MixResCode from MixRes where not IsNull(MixResCode) group by MixResCode",
       "select MixResTypeID,MixResCode from MixRes where not ((MixResCode) IS NULL) group by MixResCode"},
      {"SELECT A.ResID FROM TempTBL AS A, Resource AS B WHERE (A.ResID)=[B].[ResID] AND x='[not] it'",
       "SELECT A.ResID FROM TempTBL AS A, Resource AS B WHERE (A.ResID)=\"B\".\"ResID\" AND x='[not] it'"},
  };
  for (const auto& c : cases) {
    TAccessStatement st = TranslateAccessSql(c.Access);
    EXPECT_FALSE(st.SheetImport);
    EXPECT_EQ(st.Sql, c.Sqlite);
  }
  TAccessStatement st = TranslateAccessSql(
      "SELECT * INTO TempTBL FROM [excel 8.0;database=/opt/host/\\Template\\Template.xls;].[Sheet1$];");
  ASSERT_TRUE(st.SheetImport);
  EXPECT_EQ(st.Table, "TempTBL");
  // Each backslash becomes a slash and doubled separators are not merged, hence the "//" after
  // host. The "$" that marks a sheet is dropped from its name.
  EXPECT_EQ(st.Workbook, "/opt/host//Template/Template.xls");
  EXPECT_EQ(st.Sheet, "Sheet1");
  EXPECT_EQ(TableOfQuery("select * from [Custom]]Type];"), "Custom]Type");
  // Only the bare "select * from" form yields a table name; a query with a condition gives an
  // empty one.
  EXPECT_EQ(TableOfQuery("select * from A where x=1"), "");
  EXPECT_THROW(TranslateAccessSql("select [open from T"), EDatabaseError);
}

TEST(AccessSql, StatementsRunAsTheToolMeansThem) {
  TTempDir dir;
  std::string path = dir.File("db.mdb");
  MakeDb(path);
  TSqliteConnection c;
  c.Open(ConnStr(path));
  c.Execute("CREATE TABLE P(ID integer IDENTITY(1,1) primary key ,[Memo] Memo,[Flag] bit,[Rate] Double)");
  // The quoted '2.5' is stored as a real because of the column's type, and '0012' keeps its zeros
  // because Memo becomes TEXT. With the Access types left in place, SQLite could choose another
  // storage form.
  c.Execute("INSERT INTO [P]([Memo],[Flag],[Rate]) values ('0012', 1, '2.5')");
  c.Execute("INSERT INTO [P]([Memo],[Flag],[Rate]) values ('x', 0, 3)");
  // A name holding a bracket, a quote and a semicolon stays one name.
  c.Execute("CREATE TABLE [a]]b\";drop table P;--]([x]]y] integer)");
  c.Execute("INSERT INTO [a]]b\";drop table P;--]([x]]y]) values (7)");
  // The connection holds the file exclusively, so it must close before the separate one in Rows
  // can read.
  c.Close();
  EXPECT_EQ(Rows(path, "select ID, Memo, typeof(Memo), Flag, Rate, typeof(Rate) from P"),
            "1|0012|text|1|2.5|real;2|x|text|0|3.0|real");
  EXPECT_EQ(Rows(path, "select \"x]y\" from \"a]b\"\";drop table P;--\""), "7");
  c.Open(ConnStr(path));
  c.Execute("CREATE TABLE MixRes(MixResTypeID integer, MixResCode varchar(10))");
  c.Execute("INSERT INTO MixRes values (1, 'a'), (2, NULL), (3, 'a'), (4, 'b')");
  // The null code is filtered out and the codes a, a and b form two groups, hence 2. MixResTypeID
  // is neither grouped nor aggregated, which SQLite accepts.
  TSqliteStmt s = c.Prepare(
      "select count(*) from (select MixResTypeID,MixResCode from MixRes where not IsNull(MixResCode) group "
      "by MixResCode)");
  ASSERT_TRUE(s.Step());
  EXPECT_EQ(s.Column(0).AsInteger(), 2);
  // Comparing with 0 demands that the message begin with this text, not merely contain it.
  EXPECT_EQ(ErrorOf([&] { c.Execute("select * from Missing"); }).find("no such table: Missing"), 0u);
  std::string m = ErrorOf([&] { c.Execute("INSERT INTO [Nope](a) values (1)"); });
  EXPECT_NE(m.find("INSERT INTO [Nope](a) values (1)"), std::string::npos) << m;  // the statement as sent
}

TEST(AccessSql, SelectIntoReadsTheSheetCellByCell) {
  TTempDir dir;
  std::string path = dir.File("db.mdb");
  MakeDb(path, "CREATE TABLE Resource(ResID integer primary key, Code varchar(20), Price Double, Flag bit)");
  TBiffWorkbook wb;
  TBiffSheet& s = *wb.Sheet(0);
  // Cells are addressed by column first and then row, both from 0, so row 0 holds the field names.
  s.SetText(0, 0, "ResID");
  s.SetText(1, 0, "Code");
  s.SetText(2, 0, "Price");
  s.SetText(3, 0, "Flag");
  s.SetNumber(0, 1, 1);
  s.SetText(1, 1, "钢筋");
  s.SetNumber(2, 1, 12.5);
  s.SetBoolean(3, 1, true);
  s.SetNumber(0, 2, 2);
  s.SetNumber(1, 2, 7);       // a number in a text column
  s.SetBoolean(3, 2, false);  // Price left empty
  s.SetNumber(0, 4, 4);       // row 3 is empty: a record of nulls
  s.SetNumber(5, 4, 9);       // a column without a header
  wb.Filename = dir.File("Template.xls");
  wb.Write();

  TSqliteConnection c;
  c.Open(ConnStr(path));
  // The backslash before the file name works only because the translation turns it into a slash;
  // on this platform it would otherwise be part of the name.
  c.Execute("SELECT * INTO TempTBL FROM [excel 8.0;database=" + dir.File("") + "\\Template.xls;].[Sheet1$];");
  // A column without a header is named after its position counted from 1: index 4 gives F5 and
  // index 5 gives F6. F5 appears although no cell in it is filled.
  EXPECT_EQ(c.GetFieldNames("TempTBL"),
            (std::vector<std::string>{"ResID", "Code", "Price", "Flag", "F5", "F6"}));
  // The condition drops the record of the empty row. Without it SQLite would number that record
  // itself, because a null in an integer primary key means "assign the next one".
  c.Execute(
      "INSERT INTO [Resource]([ResID],[Code],[Price],[Flag]) select [ResID],[Code],[Price],[Flag] FROM "
      "TempTBL where ResID is not null;");
  // The import does not replace an existing table, so running it again without a drop must fail.
  std::string again = ErrorOf(
      [&] { c.Execute("SELECT * INTO TempTBL FROM [excel 8.0;database=" + wb.Filename + ";].[Sheet1$];"); });
  EXPECT_NE(again.find("already exists"), std::string::npos) << again;
  std::string noSheet = ErrorOf(
      [&] { c.Execute("SELECT * INTO T2 FROM [excel 8.0;database=" + wb.Filename + ";].[Sheet9$];"); });
  EXPECT_NE(noSheet.find("Sheet9"), std::string::npos) << noSheet;
  c.Close();
  // Types follow the cell and not the column: Code is text in the first record and an integer in
  // the second, and booleans arrive as 1 and 0.
  EXPECT_EQ(Rows(path, "select typeof(ResID), typeof(Code), typeof(Price), Flag, F6 from TempTBL"),
            "integer|text|real|1|NULL;integer|integer|null|0|NULL;null|null|null|NULL|NULL;integer|null|null|"
            "NULL|9");
  EXPECT_EQ(Rows(path, "select ResID, Code, Price, Flag from Resource"),
            "1|钢筋|12.5|1;2|7|NULL|0;4|NULL|NULL|NULL");
  EXPECT_EQ(Rows(path, "select name from sqlite_master where name='T2'"),
            "");  // a failed read leaves nothing
}

TEST(SqliteDataSet, AppendedRowsAreStoredInTheTable) {
  TTempDir dir;
  std::string path = dir.File("db.mdb");
  MakeDb(path,
         "CREATE TABLE [Custom Type](ID integer primary key, Name text, Type integer default 5);"
         "INSERT INTO [Custom Type](Name) VALUES ('old')");
  TSqliteConnection c;
  c.Open(ConnStr(path));
  // The dataset refers to the connection object rather than owning an open file, so it can be read
  // while the connection is closed and can post after it is opened again.
  TSqliteDataSet ds(&c, "select * from [Custom Type]");
  ds.Open();
  c.Close();  // the fetched rows stay readable
  ASSERT_TRUE(ds.Active());
  EXPECT_EQ(ds.RecordCount(), 1);
  EXPECT_EQ(ds.Value(0, 1).AsString(), "old");
  EXPECT_EQ(ds.FindField("TYPE"), 2);
  EXPECT_EQ(ds.FindField("Nope"), -1);

  ds.Insert();
  EXPECT_THROW(ds.Post(), EDatabaseError);  // no connection: the row is not posted
  c.Open(ConnStr(path));
  // The row from the failed Post is still pending, so no new Insert is needed. No field was set,
  // so the table's own default applies and the record reads 2, NULL, 5.
  ds.Post();
  ds.Insert();
  ds.SetField(1, Variant("新"));
  // A field set to null differs from one never set: null is stored, and the default of 5 does not
  // come in.
  ds.SetField(2, Variant::Null());
  ds.Post();
  ds.Close();
  c.Close();
  EXPECT_EQ(Rows(path, "select ID, Name, Type from [Custom Type]"), "1|old|5;2|NULL|5;3|新|NULL");
}

TEST(ConnectionString, QuotedValuesCarryEveryCharacterOfAPath) {
  const std::string paths[] = {"/r/plain/定额基础数据.mdb", "/r/semi;colon/a.mdb", "/r/q\"uote/a.mdb",
                               "/r/apo'strophe/a.mdb",      "/r/br]acket/a.mdb",   " /r/outer blank ",
                               "/r/\"both';\"/a.mdb"};
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    // ConnStr places further keys after the path, so a value quoted wrongly would either end early
    // or swallow the Mode key; checking both fields catches either case.
    const std::string value = QuoteConnectionValue(path);
    TConnectionParams p = TConnectionParams::Parse(ConnStr(value));
    EXPECT_EQ(p.DataSource, path);
    EXPECT_TRUE(p.Exclusive);  // the keys after the path are still read
  }
  EXPECT_EQ(QuoteConnectionValue("/r/plain/a.mdb"), "/r/plain/a.mdb");  // unchanged when plain
  // Apostrophes may enclose a value as well, and a double quote or semicolon between them is then
  // an ordinary character.
  EXPECT_EQ(TConnectionParams::Parse("Data Source='a\"b;c';Mode=Read").DataSource, "a\"b;c");
  // The first value never closes its quote. The second has a quote that is not doubled, which ends
  // the value with text still following.
  for (const char* bad : {"Data Source=\"/r/open;Mode=Read", "Data Source=\"/r/a\"b;Mode=Read"}) {
    std::string m = ErrorOf([&] { TConnectionParams::Parse(bad); });
    EXPECT_NE(m.find("malformed"), std::string::npos) << m;
  }
}

TEST(SqliteConnection, ARootWithASemicolonOpensItsOwnFile) {
  TTempDir dir;
  std::filesystem::create_directories(dir.File("semi;colon"));
  const std::string inside = dir.File("semi;colon/a.mdb");
  MakeDb(inside, "CREATE TABLE T(x)");
  // Because this file exists, a path cut at the semicolon would open without an error and the
  // insert would fail on a missing table T instead of a missing file.
  MakeDb(dir.File("semi"), "CREATE TABLE Decoy(x)");  // what the path's first part names
  TSqliteConnection c;
  c.Open(ConnStr(QuoteConnectionValue(inside)));
  c.Execute("INSERT INTO T VALUES (1)");
  c.Close();
  EXPECT_EQ(Rows(inside, "select count(*) from T"), "1");
  EXPECT_EQ(Rows(dir.File("semi"), "select name from sqlite_master"), "Decoy");
}

TEST(SqliteConnection, OneStatementPerTextAndNothingOfARefusedTextRuns) {
  TTempDir dir;
  std::string path = dir.File("db.mdb");
  MakeDb(path, "CREATE TABLE Keep(x); INSERT INTO Keep VALUES (1)");
  TSqliteConnection c;
  c.Open(ConnStr(path));
  // Semicolons, blanks and comments may follow a statement, but a second statement may not. SQLite
  // compiles just the first one of a text and hands back the rest, so the remainder has to be
  // examined before the first is run; otherwise 5 and 6 would appear in the table.
  struct TCase {
    const char* Sql;
    bool Runs;
  } cases[] = {
      {"INSERT INTO Keep VALUES (2)", true},
      {"INSERT INTO Keep VALUES (3);", true},
      {"INSERT INTO Keep VALUES (4); ;  -- a comment\n /* and another */ ", true},
      {"INSERT INTO Keep VALUES (5); DROP TABLE Keep", false},
      {"INSERT INTO Keep VALUES (6);DROP TABLE Keep;--", false},
      {"CREATE TABLE X([a] integer); DROP TABLE Keep; --", false},
      {"DROP TABLE Keep; INSERT INTO Keep VALUES (7)", false},
      {"INSERT INTO Keep VALUES (8) -- one statement\n", true},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.Sql);
    std::string m = ErrorOf([&] { c.Execute(k.Sql); });
    if (k.Runs) {
      EXPECT_EQ(m, "no error");
    } else {
      EXPECT_NE(m.find("more than one statement"), std::string::npos) << m;
    }
    // The same text goes through the path without Access translation, which must apply the same
    // rule. The comparison below requires the refusal message exactly when the text may not run.
    m = ErrorOf([&] { c.ExecuteNative(k.Sql); });
    EXPECT_EQ(m.find("more than one statement") != std::string::npos, !k.Runs) << m;
  }
  EXPECT_THROW(c.Prepare("select * from Keep; DROP TABLE Keep"), EDatabaseError);
  // A statement built directly on the handle refuses a second one too, so the rule does not depend
  // on going through the connection's methods.
  EXPECT_THROW(TSqliteStmt(c.Handle(), "select 1; select 2"), EDatabaseError);
  c.Close();
  // Each statement that ran, twice (Execute and ExecuteNative); no table dropped or made.
  EXPECT_EQ(Rows(path, "select group_concat(x) from (select x from Keep order by x)"), "1,2,2,3,3,4,4,8,8");
  EXPECT_EQ(Rows(path, "select name from sqlite_master"), "Keep");
}

TEST(SqliteConnection, DatabaseErrorsNameTheFileAndTellStorageFromStatement) {
  TTempDir dir;
  std::string path = dir.File("定额专业数据.mdb");
  MakeDb(path, "CREATE TABLE T(x integer not null)");
  TSqliteConnection c;
  c.Open(ConnStr(path));
  try {
    c.Execute("INSERT INTO T VALUES (NULL)");
    FAIL() << "no error";
  } catch (const EDatabaseError& e) {
    EXPECT_NE(e.Message().find(path), std::string::npos) << e.Message();
    // The code may be an extended one, whose low byte is the primary result: a NOT NULL failure is
    // 1299, and 1299 & 0xFF is 19, SQLITE_CONSTRAINT.
    EXPECT_EQ(e.Code() & 0xFF, SQLITE_CONSTRAINT);
    EXPECT_FALSE(e.StorageFailure());
  }
  EXPECT_TRUE(EDatabaseError("x", SQLITE_FULL).StorageFailure());
  // This is an extended code, 778, with SQLITE_IOERR (10) in its low byte, so comparing the whole
  // value with the primary code would miss it.
  EXPECT_TRUE(EDatabaseError("x", SQLITE_IOERR_WRITE).StorageFailure());
  // An error made without a code does not count as a storage failure.
  EXPECT_FALSE(EDatabaseError("x").StorageFailure());
}

TEST(AccessSql, IdentifiersStayBareOnlyWhenPlain) {
  // Letters of any script, digits after the first place and underscores stay bare. Everything else
  // is bracketed, including a reserved word such as order and the empty name. A closing bracket
  // inside is doubled, so "a]]b" is written with four of them.
  struct TCase {
    const char* Name;
    const char* Written;
  } cases[] = {
      {"NormItemInfo", "NormItemInfo"},
      {"定额编号", "定额编号"},
      {"_id2", "_id2"},
      {"a b", "[a b]"},
      {"a]b", "[a]]b]"},
      {"a]]b", "[a]]]]b]"},
      {"1st", "[1st]"},
      {"order", "[order]"},
      {"x;drop", "[x;drop]"},
      {"a\"b", "[a\"b]"},
      {"a'b", "[a'b]"},
      {"c--", "[c--]"},
      {"", "[]"},
      {"$x", "[$x]"},
  };
  for (const auto& k : cases) EXPECT_EQ(AccessIdentifier(k.Name), k.Written) << k.Name;
}

TEST(AccessSql, AWorkbookPathOfAnyCharactersReachesTheDriver) {
  TTempDir dir;
  std::string path = dir.File("db.mdb");
  MakeDb(path);
  // The names hold characters that would end or alter the bracketed source text if passed as they
  // are, along with blanks that trimming would lose.
  const std::string folders[] = {"semi;colon", "br]acket", "q\"uote", "two  blanks ", " lead", "plain"};
  TSqliteConnection c;
  c.Open(ConnStr(path));
  int n = 0;
  for (const std::string& folder : folders) {
    SCOPED_TRACE(folder);
    std::filesystem::create_directories(dir.File(folder));
    TBiffWorkbook wb;
    wb.Sheet(0)->SetText(0, 0, "v");
    // The cell holds the folder's own name, so the query at the end shows which workbook each
    // table was really read from.
    wb.Sheet(0)->SetText(0, 1, folder);
    wb.Filename = dir.File(folder) + "/Template.xls";
    wb.Write();
    // Counting starts at 1, giving T1 to T6 as that query expects; a further folder needs a
    // further part there.
    const std::string table = "T" + std::to_string(++n);
    const std::string sql = "SELECT * INTO " + table + " FROM [excel 8.0;database=" +
                            AccessDriverDatabase(dir.File(folder) + "\\Template.xls") + ";].[Sheet1$];";
    TAccessStatement st = TranslateAccessSql(sql);
    ASSERT_TRUE(st.SheetImport);
    EXPECT_EQ(st.Workbook, wb.Filename);
    c.Execute(sql);
  }
  c.Close();
  EXPECT_EQ(Rows(path,
                 "select v from T1 union all select v from T2 union all select v from T3 union all "
                 "select v from T4 union all select v from T5 union all select v from T6"),
            "semi;colon;br]acket;q\"uote;two  blanks ; lead;plain");
  // A path without special characters comes back unchanged, backslashes included; they become
  // slashes later, in TranslateAccessSql.
  EXPECT_EQ(AccessDriverDatabase("/opt/host/\\Template\\Template.xls"), "/opt/host/\\Template\\Template.xls");
}

TEST(AccessSql, TheAppendFormAddsASheetToAnExistingTable) {
  TTempDir dir;
  std::string path = dir.File("db.mdb");
  MakeDb(path);
  // Every call overwrites the same workbook with two records numbered from First, so 1 gives
  // records 1 and 2, and 3 gives 3 and 4.
  auto sheet = [&](int First) {
    TBiffWorkbook wb;
    wb.Sheet(0)->SetText(0, 0, "ResID");
    wb.Sheet(0)->SetText(1, 0, "Code");
    for (int i = 0; i < 2; ++i) {
      wb.Sheet(0)->SetNumber(0, i + 1, First + i);
      wb.Sheet(0)->SetText(1, i + 1, "c" + std::to_string(First + i));
    }
    wb.Filename = dir.File("Template.xls");
    wb.Write();
  };
  const std::string from = " FROM [excel 8.0;database=" + dir.File("Template.xls") + ";].[Sheet1$];";
  TSqliteConnection c;
  c.Open(ConnStr(path));
  sheet(1);
  c.Execute("SELECT * INTO TempTBL" + from);
  sheet(3);
  TAccessStatement st = TranslateAccessSql("INSERT INTO TempTBL SELECT *" + from);
  // Appending is a variant of the import, so both flags are set; code that tests SheetImport alone
  // would treat it as creating a table.
  EXPECT_TRUE(st.SheetImport && st.SheetAppend);
  c.Execute("INSERT INTO TempTBL SELECT *" + from);
  // The append form does not create its target, unlike SELECT INTO.
  std::string m = ErrorOf([&] { c.Execute("INSERT INTO Missing SELECT *" + from); });
  EXPECT_NE(m.find("no such table"), std::string::npos) << m;
  c.Close();
  // Both batches are present, so the second read added to the table instead of replacing it.
  EXPECT_EQ(Rows(path, "select ResID, Code from TempTBL"), "1|c1;2|c2;3|c3;4|c4");
}
