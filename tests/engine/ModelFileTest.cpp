// Model files: written, loaded and compared; damaged files and failed saves.
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "EngineTestUtils.h"

namespace fs = std::filesystem;

namespace {

// Saves models through the engine's saver, loads them back and compares contents, record order and
// identifiers; it also opens the files directly with SQLite and feeds the loader damaged input.
// Every test works in a directory made by SetUp and removed by TearDown. SampleModel builds the
// shared input, Save writes a model to a path, and Load reads a path into a newly created model,
// so what a test sees after Load came from the file. Failures surface as raised errors, which the
// tests catch with EngineError.
class ModelFileTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The process id and the test name keep parallel runs apart; leftovers of an earlier run that
    // had the same id are removed before the directory is made.
    Dir = fs::temp_directory_path() / ("ormix-model-" + std::to_string(getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(Dir);
    fs::create_directories(Dir);
  }
  void TearDown() override {
    std::error_code ec;
    // A test may have taken write permission from Dir, and without it the entries inside could not
    // be deleted. The error_code overloads keep a failed cleanup from throwing.
    fs::permissions(Dir, fs::perms::owner_all, ec);
    fs::remove_all(Dir, ec);
    EngineTest::TearDown();
  }

  Ref<IOrmixModel> SampleModel() {
    Ref<IOrmixModel> m = E->CreateModel(0, nullptr);
    Ref<IOrmixTables> ts = m->GetDatabase(0)->GetTables();
    Ref<IOrmixTable> item = ts->AddTable("NormItem");
    DefineFields(item.get(),
                 {{"NormItemID", ofkKeyField, 0},
                  {"Code", ofkDataField, oftString, "", 20},
                  {"Description", ofkDataField, oftMemo},
                  {"NormRate", ofkDataField, oftFloat},
                  {"Amount", ofkDataField, oftCurrency},
                  {"Made", ofkDataField, oftDateTime},
                  {"Big", ofkDataField, oftLargeInt},
                  {"Done", ofkDataField, oftBoolean},
                  {"Total", ofkDataField, oftFloat, "Sum(Detail, Usage, NormItemID = NormItem.NormItemID)"}});
    // The identifiers go in as 9, then 3, so a file that returned its rows sorted by key would
    // show a different order. The text holds a line break and non-ASCII characters, and the next
    // row holds both kinds of quote.
    AddRow(item.get(), {{"NormItemID", 9},
                        {"Code", "1-1"},
                        {"Description", "人工挖土方\n一类土"},
                        {"NormRate", 1.25},
                        {"Amount", Variant::FromCurrency(3.5)},
                        {"Made", Variant::FromDateTime(45000.5)},
                        {"Big", int64_t(1) << 40},
                        {"Done", true}});
    AddRow(item.get(), {{"NormItemID", 3}, {"Code", "it's \"quoted\""}});
    Ref<IOrmixTable> detail = ts->AddTable("Detail");
    DefineFields(detail.get(), {{"NormItemID", ofkDataField, oftInteger}, {"Usage", ofkDataField, oftFloat}});
    AddRow(detail.get(), {{"NormItemID", 9}, {"Usage", 2.0}});
    AddRow(detail.get(), {{"NormItemID", 9}, {"Usage", 0.5}});
    Ref<IOrmixTable> empty = ts->AddTable("空表 \"x\"");
    empty->SetState(osEditing);
    m->SetState(osReady);
    return m;
  }

  void Save(IOrmixModel* M, const fs::path& P) { E->GetModelSaver()->SaveToFile(P.string(), M, 1, 1); }
  Ref<IOrmixModel> Load(const fs::path& P) {
    Ref<IOrmixModel> m = E->CreateModel(0, nullptr);
    E->GetModelLoader()->LoadFromFile(P.string(), m.get(), 0);
    return m;
  }

  fs::path Dir;
};

TEST_F(ModelFileTest, WrittenLoadedAndCompared) {
  Ref<IOrmixModel> m = SampleModel();
  fs::path p = Dir / "NormItemCalc.ORMIX";
  Save(m.get(), p);
  Ref<IOrmixModel> back = Load(p);
  EXPECT_EQ(DumpModel(back.get()), DumpModel(m.get()));
  // Total is calculated, so this also shows that the formula works on the loaded tables: Detail
  // has two rows for item 9, and 2.0 + 0.5 = 2.5.
  EXPECT_DOUBLE_EQ(back->GetDatabase(0)->GetTables()->FindTable("NormItem")->FindByID(9)->GetAsFloat("Total"),
                   2.5);
  // The records continue with fresh identifiers after the loaded ones.
  EXPECT_EQ(AddRow(back->GetDatabase(0)->GetTables()->FindTable("NormItem").get(), {}), 10);
  // Saving again over the file replaces it whole and leaves no temporary file behind.
  back->GetDatabase(0)->GetTables()->FindTable("Detail")->Clear();
  Save(back.get(), p);
  // Detail had two records in the first save. Rows added to the old file instead of replacing it
  // would still be counted here.
  EXPECT_EQ(Load(p)->GetDatabase(0)->GetTables()->FindTable("Detail")->GetRecordCount(), 0);
  EXPECT_EQ(std::distance(fs::directory_iterator(Dir), fs::directory_iterator()), 1);
}

TEST_F(ModelFileTest, CurrencyAmountsComeBackBitForBit) {
  const double amount = UnstableCurrencyAmount();
  ASSERT_NE(amount, 0);
  const Variant values[] = {Variant::FromStoredCurrency(amount), Variant::FromStoredCurrency(-amount),
                            Variant::FromCurrency(0.1 + 0.2), Variant::FromCurrency(-1234.5678),
                            Variant::Null()};
  Ref<IOrmixModel> m = E->CreateModel(0, nullptr);
  Ref<IOrmixTable> t = m->GetDatabase(0)->GetTables()->AddTable("Money");
  DefineFields(t.get(), {{"ID", ofkKeyField, 0}, {"Amount", ofkDataField, oftCurrency}});
  for (const Variant& v : values) AddRow(t.get(), {{"Amount", v}});
  fs::path p = Dir / "money.ormix";
  Save(m.get(), p);
  // The model Load returns is a temporary that ends with this statement; the table is used
  // afterwards through its own reference.
  Ref<IOrmixTable> back = Load(p)->GetDatabase(0)->GetTables()->FindTable("Money");
  ASSERT_EQ(back->GetRecordCount(), int(std::size(values)));
  for (int i = 0; i < back->GetRecordCount(); ++i)
    EXPECT_TRUE(SameBits(back->GetRecord(i)->GetAsVariant("Amount"), values[i])) << VariantText(values[i]);
  // A value written by hand with more decimals is rounded as storing it would.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(p.c_str(), &db), SQLITE_OK);
  // The value goes in behind the engine's back, so any rounding has to happen on loading. The rows
  // were added without identifiers, which makes the first one ID 1.
  ASSERT_EQ(sqlite3_exec(db, "UPDATE Money SET Amount = 1.23456 WHERE ID = 1", nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  back = Load(p)->GetDatabase(0)->GetTables()->FindTable("Money");
  EXPECT_TRUE(SameBits(back->FindByID(1)->GetAsVariant("Amount"), Variant::FromCurrency(1.23456)));
}

TEST_F(ModelFileTest, RecordsComeBackInTheirOrderWhateverTheFieldsAreCalled) {
  // Fields may take SQLite's names for the row id: the records still come back in the order
  // they had, not in the order of those fields' values.
  const std::vector<std::vector<TFieldDef>> schemas = {
      {{"RowID", ofkKeyField, 0}, {"Code", ofkDataField, oftString, "", 20}},
      {{"ID", ofkKeyField, 0},
       {"rowid", ofkDataField, oftInteger},
       {"Code", ofkDataField, oftString, "", 20}},
      {{"OID", ofkKeyField, 0},
       {"ROWID", ofkDataField, oftInteger},
       {"_rowid_", ofkDataField, oftInteger},
       {"Code", ofkDataField, oftString, "", 20}},
  };
  for (size_t n = 0; n < schemas.size(); ++n) {
    Ref<IOrmixModel> m = E->CreateModel(0, nullptr);
    Ref<IOrmixTable> t = m->GetDatabase(0)->GetTables()->AddTable("T");
    DefineFields(t.get(), schemas[n]);
    std::vector<std::string> codes;
    for (int i = 0; i < 5; ++i) {
      // Keys run 50, 40, 30, 20, 10 while the codes run c0 to c4, so sorting by the key would turn
      // the order round.
      std::vector<std::pair<std::string, Variant>> row{{schemas[n][0].Name, 50 - i * 10},
                                                       {"Code", "c" + std::to_string(i)}};
      // Fills the fields between the key and Code, which are already in the row, with 9, 8, 7 and
      // so on, again falling. The first schema has only those two fields, so the loop does not run
      // for it.
      for (size_t f = 1; f + 1 < schemas[n].size(); ++f) row.emplace_back(schemas[n][f].Name, 9 - i);
      AddRow(t.get(), row);
      codes.push_back("c" + std::to_string(i));
    }
    fs::path p = Dir / ("order" + std::to_string(n) + ".ormix");
    Save(m.get(), p);
    Ref<IOrmixTable> back = Load(p)->GetDatabase(0)->GetTables()->FindTable("T");
    std::vector<std::string> got;
    for (int i = 0; i < back->GetRecordCount(); ++i) got.push_back(back->GetRecord(i)->GetAsString("Code"));
    EXPECT_EQ(got, codes) << "schema " << n;
  }
}

TEST_F(ModelFileTest, ModelFileIsPlainSQLite) {
  fs::path p = Dir / "m.ormix";
  Save(SampleModel().get(), p);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(p.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  // Gives the first column of the first row as text, or an empty text when there is no row. The
  // statement is finalized each time because sqlite3_close refuses to close a connection that
  // still has open statements.
  auto scalar = [&](const char* sql) {
    sqlite3_stmt* s = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, sql, -1, &s, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    std::string r;
    if (sqlite3_step(s) == SQLITE_ROW) r = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    sqlite3_finalize(s);
    return r;
  };
  EXPECT_EQ(scalar("SELECT Value FROM _OrmixModel WHERE Key = 'Format'"), "OrmixModel");
  EXPECT_EQ(scalar("SELECT group_concat(Name, ',') FROM (SELECT Name FROM _OrmixTables ORDER BY TableNo)"),
            "NormItem,Detail,空表 \"x\"");
  EXPECT_EQ(scalar("SELECT Formula FROM _OrmixFields WHERE Name = 'Total'"),
            "Sum(Detail, Usage, NormItemID = NormItem.NormItemID)");
  EXPECT_EQ(scalar("SELECT group_concat(NormItemID || ':' || Code, ',') FROM NormItem"),
            "9:1-1,3:it's \"quoted\"");
  // Detail has no key field of its own; its record identifiers are kept in the column _RecID.
  EXPECT_EQ(scalar("SELECT count(*) FROM Detail WHERE _RecID > 0"), "2");
  sqlite3_close(db);
}

TEST_F(ModelFileTest, DamagedOrForeignFilesLeaveTheModelEmpty) {
  fs::path good = Dir / "good.ormix";
  Save(SampleModel().get(), good);
  std::string bytes;
  {
    std::ifstream in(good, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  // The stream is a temporary, so the file is flushed and closed before the path is returned and
  // the loader can open it.
  auto write = [&](const char* name, const std::string& content) {
    std::ofstream(Dir / name, std::ios::binary) << content;
    return Dir / name;
  };
  fs::path foreign = Dir / "foreign.ormix";
  {
    sqlite3* db = nullptr;
    sqlite3_open(foreign.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE t(a); INSERT INTO t VALUES(1);", nullptr, nullptr, nullptr);
    sqlite3_close(db);
  }
  // The cases fail at different depths: no SQLite header at all, a header with half of the content
  // gone, and the intact 100-byte header followed by filler up to the full size. The foreign file
  // is a valid database without the model's tables, and the last two paths are a missing file and
  // a directory.
  const fs::path files[] = {
      write("text.ormix", "this is not a model"),
      write("empty.ormix", ""),
      write("half.ormix", bytes.substr(0, bytes.size() / 2)),
      write("header.ormix", bytes.substr(0, 100) + std::string(bytes.size() - 100, '\x5A')),
      foreign,
      Dir / "missing.ormix",
      Dir,
  };
  for (const auto& f : files) {
    // The target starts with three tables, so a count of zero afterwards shows that a failed load
    // drops what the model held before.
    Ref<IOrmixModel> m = SampleModel();
    std::string msg = EngineError([&] { E->GetModelLoader()->LoadFromFile(f.string(), m.get(), 0); });
    EXPECT_NE(msg.find(f.string()), std::string::npos) << f << ": " << msg;
    EXPECT_EQ(m->GetDatabase(0)->GetTables()->GetCount(), 0) << f;
  }
}

TEST_F(ModelFileTest, FailedSaveLeavesTheOldFile) {
  fs::path p = Dir / "keep.ormix";
  Save(SampleModel().get(), p);
  auto before = fs::file_size(p);
  Ref<IOrmixModel> other = E->CreateModel(0, nullptr);
  other->GetDatabase(0)->GetTables()->AddTable("Other");
  // Read and execute permission still let the old file be found and opened, but no new file can be
  // created beside it. For root, a directory takes the temporary file's name, and the entry inside
  // it keeps it from being removed as an empty one.
  if (geteuid() != 0) {
    fs::permissions(Dir, fs::perms::owner_read | fs::perms::owner_exec);
  } else {
    // Permissions do not stop root: block the new file's place instead.
    fs::create_directories(Dir / ("keep.ormix." + std::to_string(getpid()) + ".saving") / "x");
  }
  EXPECT_NE(EngineError([&] { Save(other.get(), p); }), "");
  EXPECT_EQ(fs::file_size(p), before);
  EXPECT_EQ(Load(p)->GetDatabase(0)->GetTables()->GetCount(), 3);
  // A folder that does not exist fails the same way.
  EXPECT_NE(EngineError([&] { Save(other.get(), Dir / "no" / "such.ormix"); }), "");
  // No model at all: a clear error naming the file, nothing written.
  std::string none =
      EngineError([&] { E->GetModelSaver()->SaveToFile((Dir / "none.ormix").string(), nullptr, 1, 1); });
  EXPECT_NE(none.find("none.ormix"), std::string::npos) << none;
  EXPECT_NE(none.find("no model"), std::string::npos) << none;
  EXPECT_FALSE(fs::exists(Dir / "none.ormix"));
  // Reserved table names cannot be saved.
  std::error_code ec;
  // With the directory writable again, the reserved table name is what makes the next save fail,
  // not the permissions.
  fs::permissions(Dir, fs::perms::owner_all, ec);
  other->GetDatabase(0)->GetTables()->AddTable("_OrmixTables");
  EXPECT_NE(EngineError([&] { Save(other.get(), Dir / "reserved.ormix"); }), "");
  EXPECT_FALSE(fs::exists(Dir / "reserved.ormix"));
}

}  // namespace
