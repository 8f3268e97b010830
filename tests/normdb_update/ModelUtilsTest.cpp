// CREATE TABLE texts byte for byte, model files through the default engine, table
// lookup, copying missing records and adding fields.
#include <gtest/gtest.h>

#include "FakeEngine.h"
#include "OrmixEngineUtils.h"
#include "SqlRows.h"
#include "TestTempDir.h"
#include "VantorDBService.h"
#include "VantorModelUtils.h"

using fake::TTable;

// Builds one table per case and compares both builders with a fixed string, so even spacing
// counts: the identity text has a space between "primary key" and the next comma or bracket. The
// plain builder takes the table, the identity builder its schema, and a table without fields gives
// empty parentheses.
TEST(ModelUtils, CreateTableTextsByteForByte) {
  struct TCase {
    // Kind 0 is the key and 2 a data field. The key is written here without brackets as an integer
    // primary key, a data field with them, and its type number picks the column type: 0, 6, 11 and
    // 127 give varchar(size), 7 and 8 Double, 1 bit, 9 DateTime, 10 Memo, and the others used here
    // integer. Thus {2, "c", 6, 7} becomes [c] varchar(7), and size 0 stays varchar(0).
    std::vector<std::tuple<uint8_t, std::string, uint8_t, uint8_t>> Fields;  // kind, name, type, size
    const char* Plain;
    const char* Identity;
  } cases[] = {
      {{{0, "ID", 3, 0}, {2, "Code", 0, 20}, {2, "Rate", 7, 0}},
       "CREATE TABLE T(ID integer primary key,[Code] varchar(20),[Rate] Double)",
       "CREATE TABLE T(ID integer IDENTITY(1,1) primary key ,[Code] varchar(20),[Rate] Double)"},
      {{{2, "A", 1, 0}, {0, "K", 3, 0}, {2, "B", 9, 0}},
       "CREATE TABLE T([A] bit,K integer primary key,[B] DateTime)",
       "CREATE TABLE T([A] bit,K integer IDENTITY(1,1) primary key ,[B] DateTime)"},
      {{{2, "M", 10, 0}, {0, "K", 3, 0}},
       "CREATE TABLE T([M] Memo,K integer primary key)",
       "CREATE TABLE T([M] Memo,K integer IDENTITY(1,1) primary key )"},
      {{}, "CREATE TABLE T()", "CREATE TABLE T()"},
      {{{2, "a", 130, 0},
        {2, "b", 0, 0},
        {2, "c", 6, 7},
        {2, "d", 11, 255},
        {2, "e", 8, 0},
        {2, "f", 2, 0},
        {2, "g", 4, 0},
        {2, "h", 5, 0},
        {2, "i", 127, 3}},
       "CREATE TABLE T([a] integer,[b] varchar(0),[c] varchar(7),[d] varchar(255),[e] Double,[f] integer,"
       "[g] integer,[h] integer,[i] varchar(3))",
       "CREATE TABLE T([a] integer,[b] varchar(0),[c] varchar(7),[d] varchar(255),[e] Double,[f] integer,"
       "[g] integer,[h] integer,[i] varchar(3))"},
  };
  for (const auto& c : cases) {
    Ref<TTable> t(new TTable("T"));
    for (const auto& [kind, name, type, size] : c.Fields) t->Fields().Field(kind, name, type, size);
    std::string sql;
    // The builder returns the text and also stores it in its last argument; callers may use
    // either, so both are compared.
    EXPECT_EQ(BuildCreateTableSQL("T", t.get(), sql), c.Plain);
    EXPECT_EQ(sql, c.Plain);
    EXPECT_EQ(BuildCreateIdentityTableSQL("T", t->GetSchema().get(), sql), c.Identity);
  }
  std::string sql;
  EXPECT_THROW(BuildCreateTableSQL("T", nullptr, sql), EAssertionFailed);
  EXPECT_THROW(BuildCreateIdentityTableSQL("T", nullptr, sql), EAssertionFailed);
}

// Hostile names as the host may give them, in every place of both builders' texts: each
// ends as one column (or table) of exactly that name, or in a clear error; nothing else
// of the schema changes.
TEST(ModelUtils, EveryNameMakesOneColumnOrAClearError) {
  // A closing bracket ends a bracketed name. Put between brackets unchanged, "a] integer, [evil"
  // would read [a] integer, [evil] varchar(20), two columns instead of one. The quote, semicolon,
  // dash, keyword and space entries try other characters that could split a name or end the
  // statement.
  const std::string names[] = {"a]b",
                               "名称]]x",
                               "a] integer, [evil",
                               "备注] varchar(1)); DROP TABLE CustomTypeDefine; --",
                               "q\"uote",
                               "semi;colon",
                               "apo'strophe",
                               "dash--dash",
                               "单价",
                               "x integer); DROP TABLE CustomTypeDefine; CREATE TABLE y(z",
                               "order",
                               "two words"};
  TTempDir dir;
  const std::string db = (dir / "定额专业数据.mdb").string();
  // Two of the names contain a DROP of this table, so its survival shows that no text after a name
  // ran as a statement of its own.
  ASSERT_EQ(SqlExec(db, "CREATE TABLE CustomTypeDefine(ID integer primary key, Name text)"), "");
  TDataOperater operater(ReleaseConnectionString(db));
  int n = 0;
  for (const std::string& name : names) {
    for (int place = 0; place < 3; ++place) {  // data field, key field, table name
      for (bool identity : {false, true}) {
        SCOPED_TRACE(name + " place " + std::to_string(place) + (identity ? " identity" : ""));
        // n rises once per round in either branch, which keeps the table names distinct and counts
        // the tables made: 12 names, 3 places and 2 builders give 72. In place 2 the name itself
        // is the table name, with the number appended.
        const std::string table = place == 2 ? name + std::to_string(++n) : "T" + std::to_string(++n);
        Ref<TTable> t(new TTable(table));
        t->Fields().Field(0, place == 1 ? name : "ID", 3, 0).Field(2, place == 0 ? name : "Code", 0, 20);
        std::string sql;
        if (identity)
          BuildCreateIdentityTableSQL(table, t->GetSchema().get(), sql);
        else
          BuildCreateTableSQL(table, t.get(), sql);
        operater.ExecSQL(sql);
        sqlite3* h = nullptr;
        ASSERT_EQ(sqlite3_open(db.c_str(), &h), SQLITE_OK);
        sqlite3_stmt* s = nullptr;
        // The table name is bound as a value, so the check needs no quoting of its own and finds a
        // table of exactly that name. Ordering by cid gives the columns in the order of creation,
        // key first.
        ASSERT_EQ(
            sqlite3_prepare_v2(h, "SELECT name FROM pragma_table_info(?1) ORDER BY cid", -1, &s, nullptr),
            SQLITE_OK);
        sqlite3_bind_text(s, 1, table.c_str(), -1, SQLITE_TRANSIENT);
        std::vector<std::string> columns;
        while (sqlite3_step(s) == SQLITE_ROW)
          columns.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
        sqlite3_finalize(s);
        sqlite3_close(h);
        EXPECT_EQ(columns, (std::vector<std::string>{place == 1 ? name : "ID", place == 0 ? name : "Code"}));
        // Nothing else: the sentinel and the tables made so far, and no more.
        EXPECT_EQ(
            SqlRows(db, "select count(*) from sqlite_master where type='table' and name not like 'sqlite%'"),
            std::to_string(n + 1));
        EXPECT_EQ(SqlRows(db, "select count(*) from sqlite_master where name='CustomTypeDefine'"), "1");
      }
    }
  }
  // Names without "]" in the bracketed places stay byte for byte as they were.
  Ref<TTable> t(new TTable("T"));
  t->Fields().Field(0, "ID", 3, 0).Field(2, "a\"b;c--", 0, 5).Field(2, "单价", 7, 0);
  std::string sql;
  EXPECT_EQ(BuildCreateTableSQL("T", t.get(), sql),
            "CREATE TABLE T(ID integer primary key,[a\"b;c--] varchar(5),[单价] Double)");
}

TEST(ModelUtils, ModelFilesGoThroughTheDefaultEngine) {
  TTempDir dir;
  const std::string path = (dir / "自定义批量换算.ORMIX").string();
  {
    Ref<IOrmixModel> m = GetOrmixEngine("")->CreateModel(0, nullptr);
    Ref<IOrmixTable> t = m->GetDatabase(0)->GetTables()->AddTable("LMMDetail");
    AddTableField(t.get(), ofkKeyField, "ID", oftInteger);
    AddTableField(t.get(), ofkDataField, "Name", oftString);
    t->SetState(osReady);
    Ref<IOrmixRecord> r = t->NewRecord();
    r->SetAsString("Name", "甲");
    t->AddRecord(r.get());
    SaveModelToFile(m.get(), path);
  }
  Ref<IOrmixModel> loaded;
  // The opened model comes back twice, as the result and through the last argument, and both must
  // be the same object.
  Ref<IOrmixModel> same = OpenModelFile(path, 0, loaded);
  EXPECT_EQ(same, loaded);
  EXPECT_EQ(loaded->GetState(), osReady);
  Ref<IOrmixTable> t;
  ASSERT_TRUE(GetModelTable(loaded.get(), "LMMDetail", t));
  ASSERT_EQ(t->GetRecordCount(), 1);
  EXPECT_EQ(t->GetRecord(0)->GetAsString("Name"), "甲");
  // A missing file raises an exception rather than giving an empty model.
  EXPECT_THROW(OpenModelFile((dir / "missing.ormix").string(), 0, loaded), Exception);
}

TEST(ModelUtils, CopyMissingRecordsAddsOnlyUnknownIdentifiers) {
  auto make = [] {
    Ref<IOrmixTable> t = GetOrmixEngine("")->CreateTable(nullptr, 0, 0);
    AddTableField(t.get(), ofkKeyField, "ID", oftInteger);
    AddTableField(t.get(), ofkDataField, "Name", oftString);
    t->SetState(osReady);
    return t;
  };
  auto add = [](IOrmixTable* t, int id, const char* name) {
    Ref<IOrmixRecord> r = t->NewRecord();
    r->SetAsInteger("ID", id);
    r->SetAsString("Name", name);
    t->AddRecord(r.get());
  };
  Ref<IOrmixTable> src = make(), dst = make();
  add(src.get(), 1, "a");
  add(src.get(), 2, "b");
  add(src.get(), 3, "c");
  // Identifier 2 exists on both sides with different names, so an overwrite would turn "kept" into
  // "b".
  add(dst.get(), 2, "kept");
  CopyMissingRecords(src.get(), dst.get());
  ASSERT_EQ(dst->GetRecordCount(), 3);
  ASSERT_TRUE(dst->FindByID(1));
  EXPECT_EQ(dst->FindByID(1)->GetAsString("Name"), "a");
  EXPECT_EQ(dst->FindByID(2)->GetAsString("Name"), "kept");
  ASSERT_TRUE(dst->FindByID(3));
  EXPECT_EQ(dst->FindByID(3)->GetAsString("Name"), "c");
  CopyMissingRecords(src.get(), dst.get());  // all present now: nothing added
  EXPECT_EQ(dst->GetRecordCount(), 3);
  // A nil source is accepted and leaves the target as it was.
  CopyMissingRecords(nullptr, dst.get());
  EXPECT_EQ(dst->GetRecordCount(), 3);
}

TEST(ModelUtils, GetModelTableFindsByNameOrGivesNil) {
  Ref<fake::TModel> m(new fake::TModel);
  m->FDatabase->FTables->AddTable("LMMDetail");
  Ref<IOrmixTable> t;
  // Lookup ignores case, while the table found keeps its own spelling.
  EXPECT_TRUE(GetModelTable(m.get(), "lmmdetail", t));
  EXPECT_EQ(t->GetName(), "LMMDetail");
  // t still holds the table found above, so this also checks that a failed lookup clears the
  // reference instead of leaving the old table in it.
  EXPECT_FALSE(GetModelTable(m.get(), "Nothing", t));
  EXPECT_FALSE(t);
  EXPECT_THROW(GetModelTable(nullptr, "X", t), EAssertionFailed);
}

TEST(ModelUtils, AddTableFieldSetsTheTypeOfDataFieldsOnly) {
  Ref<TTable> t(new TTable("New"));
  // A string type is asked for here, yet the key ends up as oftInteger below: for a key field the
  // type argument has no effect.
  AddTableField(t.get(), ofkKeyField, "ID", oftString);
  AddTableField(t.get(), ofkDataField, "Rate", oftFloat);
  auto& f = t->Fields().FItems;
  ASSERT_EQ(f.size(), 2u);
  EXPECT_EQ(f[0]->FName, "ID");
  EXPECT_FALSE(f[0]->IsDataField());
  EXPECT_EQ(f[0]->FType, oftInteger);  // the engine's own type for a key
  EXPECT_EQ(f[1]->FName, "Rate");
  EXPECT_EQ(f[1]->FType, oftFloat);
}
