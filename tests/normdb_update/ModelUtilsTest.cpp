// CREATE TABLE texts byte for byte, model files through the default engine, table
// lookup, copying missing records and adding fields.
#include <gtest/gtest.h>

#include "FakeEngine.h"
#include "VantorModelUtils.h"

using fake::TTable;

namespace {

// The default engine the model routines reach: records what they ask of it.
class TFakeEngine : public TInterfacedObject<IOrmixEngine, IOrmixModelLoader, IOrmixModelSaver> {
 public:
  Ref<IOrmixModel> CreateModel(int32_t Options, IInterface* Owner) override {
    Log += Format("CreateModel(%d,%s);", Options, Owner ? "owner" : "nil");
    return Ref<IOrmixModel>(new fake::TModel);
  }
  Ref<IOrmixTable> CreateTable(IInterface*, int32_t, int32_t) override { return nullptr; }
  Ref<IOrmixModelLoader> GetModelLoader() override { return this; }
  Ref<IOrmixModelSaver> GetModelSaver() override { return this; }
  Ref<IOrmixParserProvider> GetParserProvider() override { return nullptr; }
  std::string GetVersion() override { return "1.0"; }
  std::string GetName() override { return "fake"; }
  int32_t GetBuild() override { return 1; }
  int32_t GetLastError() override { return 0; }
  void LoadFromFile(const std::string& FileName, IOrmixModel* Model, uint8_t Mode) override {
    Log += Format("Load(%s,%d);", FileName, int(Mode));
    if (FileName == "broken.ormix") throw Exception("not a model file");
    Model->SetState(LoaderState);
  }
  void SaveToFile(const std::string& FileName, IOrmixModel* Model, int32_t Options, int32_t Version) override {
    Log += Format("Save(%s,%s,%d,%d);", FileName, Model == Saved ? "model" : "other", Options, Version);
  }
  std::string Log;
  uint8_t LoaderState = osEditing;
  IOrmixModel* Saved = nullptr;
};

Ref<TFakeEngine> gEngine;

}  // namespace

// The engine client's entry, as the tool sees it.
Ref<IOrmixEngine> GetOrmixEngine(const std::string& FileName) {
  if (!FileName.empty() || !gEngine) throw Exception("no engine");
  return gEngine.get();
}

TEST(ModelUtils, CreateTableTextsByteForByte) {
  struct TCase {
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
      {{{2, "a", 130, 0}, {2, "b", 0, 0}, {2, "c", 6, 7}, {2, "d", 11, 255}, {2, "e", 8, 0}, {2, "f", 2, 0},
        {2, "g", 4, 0}, {2, "h", 5, 0}, {2, "i", 127, 3}},
       "CREATE TABLE T([a] integer,[b] varchar(0),[c] varchar(7),[d] varchar(255),[e] Double,[f] integer,"
       "[g] integer,[h] integer,[i] varchar(3))",
       "CREATE TABLE T([a] integer,[b] varchar(0),[c] varchar(7),[d] varchar(255),[e] Double,[f] integer,"
       "[g] integer,[h] integer,[i] varchar(3))"},
  };
  for (const auto& c : cases) {
    Ref<TTable> t(new TTable("T"));
    for (const auto& [kind, name, type, size] : c.Fields) t->Fields().Field(kind, name, type, size);
    std::string sql;
    EXPECT_EQ(BuildCreateTableSQL("T", t.get(), sql), c.Plain);
    EXPECT_EQ(sql, c.Plain);
    EXPECT_EQ(BuildCreateIdentityTableSQL("T", t->GetSchema().get(), sql), c.Identity);
  }
  std::string sql;
  EXPECT_THROW(BuildCreateTableSQL("T", nullptr, sql), EAssertionFailed);
  EXPECT_THROW(BuildCreateIdentityTableSQL("T", nullptr, sql), EAssertionFailed);
}

TEST(ModelUtils, ModelFilesGoThroughTheDefaultEngine) {
  gEngine = new TFakeEngine;
  Ref<IOrmixModel> m;
  Ref<IOrmixModel> r = OpenModelFile("/x/指引库.ormix", 0, m);
  EXPECT_EQ(r, m);
  EXPECT_EQ(m->GetState(), osReady);
  EXPECT_EQ(gEngine->Log, "CreateModel(0,nil);Load(/x/指引库.ormix,0);");
  EXPECT_EQ(static_cast<fake::TModel*>(m.get())->FSetStateCalls, 2);  // loader, then ours
  gEngine->LoaderState = osReady;
  OpenModelFile("a.ormix", 0, m);
  EXPECT_EQ(static_cast<fake::TModel*>(m.get())->FSetStateCalls, 1);  // already ready: left alone
  EXPECT_THROW(OpenModelFile("broken.ormix", 0, m), Exception);

  gEngine->Log.clear();
  gEngine->Saved = m.get();
  SaveModelToFile(m.get(), "/r/NormItemCalc.ORMIX");
  EXPECT_EQ(gEngine->Log, "Save(/r/NormItemCalc.ORMIX,model,1,1);");
  m = nullptr;
  r = nullptr;
  gEngine = nullptr;
}

TEST(ModelUtils, GetModelTableFindsByNameOrGivesNil) {
  Ref<fake::TModel> m(new fake::TModel);
  m->FDatabase->FTables->AddTable("LMMDetail");
  Ref<IOrmixTable> t;
  EXPECT_TRUE(GetModelTable(m.get(), "lmmdetail", t));
  EXPECT_EQ(t->GetName(), "LMMDetail");
  EXPECT_FALSE(GetModelTable(m.get(), "Nothing", t));
  EXPECT_FALSE(t);
  EXPECT_THROW(GetModelTable(nullptr, "X", t), EAssertionFailed);
}

TEST(ModelUtils, CopyMissingRecordsAddsOnlyUnknownIdentifiers) {
  auto make = [] {
    Ref<TTable> t(new TTable("G"));
    t->Fields().Field(ofkKeyField, "ID").Field(ofkDataField, "Name", oftString);
    return t;
  };
  Ref<TTable> src = make(), dst = make();
  src->Add({1, "a"});
  src->Add({2, "b"});
  src->Add({3, "c"});
  dst->Add({2, "kept"});
  CopyMissingRecords(src.get(), dst.get());
  ASSERT_EQ(dst->GetRecordCount(), 3);
  EXPECT_EQ(dst->FindByID(2)->GetAsString("Name"), "kept");
  EXPECT_EQ(dst->FindByID(1)->GetAsString("Name"), "a");  // copies keep their identifiers
  EXPECT_EQ(dst->FindByID(3)->GetAsString("Name"), "c");
  Ref<TTable> same = make();
  same->Add({2, "x"});
  CopyMissingRecords(same.get(), dst.get());
  EXPECT_EQ(dst->GetRecordCount(), 3);
  CopyMissingRecords(nullptr, dst.get());
  EXPECT_EQ(dst->GetRecordCount(), 3);
}

TEST(ModelUtils, AddTableFieldSetsTheTypeOfDataFieldsOnly) {
  Ref<TTable> t(new TTable("New"));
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
