/*
 * Checks how a data folder becomes the host's context of norm, bill-of-quantities and guide
 * libraries. LoadHostData reads the manifest and builds the tree of libraries; their SQL files are
 * read later, at the first GetData, and some item and price models later still, when the tool asks
 * for them. Most tests write a small folder, load it and compare the answers with what the files
 * say, while the process-wide counters of HostLoadStats show when files are read. Since these
 * counters keep growing across tests, they are compared as differences. Item models made from rows
 * files are checked against the same models written as SQL.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "HostData.h"
#include "HostStats.h"
#include "HostTables.h"
#include "SysUtils.h"
#include "TestTempDir.h"

namespace {

TEST(HostData, LoadsTheSampleInManifestOrder) {
  HostEngine();  // the host's engine stays for the process's life
  // Taken after the engine exists, so that its own objects do not count as left over. The block
  // below ends the life of the references before the count is compared again.
  const long live = TInterfacedBase::LiveCount();
  {
    Ref<THostContextService> s = LoadHostData(NORMDB_SAMPLE_DIR);
    Ref<INormDBs> norms = s->GetNormDBs();
    ASSERT_EQ(norms->GetCount(), 6);
    Ref<INormDB> bj = norms->GetItem(0);
    EXPECT_EQ(bj->GetName(), "北京市建设工程预算定额(2012)");
    ASSERT_EQ(bj->GetTradeCount(), 2);
    EXPECT_EQ(bj->GetTrade(0)->GetName(), "房屋建筑与装饰工程");
    EXPECT_EQ(bj->GetTrade(1)->GetName(), "通用安装工程");
    EXPECT_TRUE(std::filesystem::is_directory(bj->GetSourceDir() + "/市场价"));
    EXPECT_EQ(norms->GetItem(4)->GetName(), "北京天津城际轨道交通工程定额");

    Ref<IBQDBs> bqs = s->GetBQDBs();
    ASSERT_EQ(bqs->GetCount(), 5);
    Ref<IBQGuideDBs> guides = bqs->GetItem(0)->GetData()->GetGuideDBs();
    ASSERT_EQ(guides->GetCount(), 2);
    EXPECT_EQ(guides->GetItem(1)->GetName(), "装饰装修清单指引");
    // A library without guides answers with an empty collection, not with null.
    EXPECT_EQ(bqs->GetItem(2)->GetData()->GetGuideDBs()->GetCount(), 0);

    // The same answers every time; every specialty has a batch-conversion model.
    Ref<INormDBData> data = bj->GetTrade(0)->GetData(-1, -1);
    // Compares the objects, not their contents: the second call must hand out the one made by the
    // first.
    EXPECT_EQ(data, bj->GetTrade(0)->GetData(-1, -1));
    EXPECT_EQ(data->GetName(), "北京市建设工程预算定额(2012) 房屋建筑与装饰工程");
    EXPECT_NE(data->GetBatchConvData()->GetBatchConvModel(), nullptr);
  }
  // A difference here means that objects of the tree keep each other alive after the context has
  // been let go.
  EXPECT_EQ(TInterfacedBase::LiveCount(), live);
}

TEST(HostData, RefusesABrokenManifest) {
  struct TCase {
    const char* Text;
    const char* Message;
  } cases[] = {
      {"trade 房建\n", "line 1: a specialty needs a norm library before it"},
      {"# c\n\nguide g\n", "line 3: a guide library needs a bq library before it"},
      {"norm a\nlib b\n", "line 2: unknown entry"},
      {"bq\n", "line 1: a name is missing"},
  };
  for (const auto& c : cases) {
    TTempDir tmp;
    tmp.Write("manifest.txt", c.Text);
    try {
      LoadHostData(tmp.Path().string());
      FAIL() << c.Text;
    } catch (const Exception& e) {
      // Only a part is looked for, since the message may carry more than the line and the reason.
      EXPECT_NE(std::string(e.what()).find(c.Message), std::string::npos) << e.what();
    }
  }
  TTempDir empty;
  // A folder without a manifest is refused, not taken for one without libraries.
  EXPECT_THROW(LoadHostData(empty.Path().string()), Exception);
}

}  // namespace

namespace {

// A specialty folder with one SQL file using every directive, and a price file's folder.
TEST(HostData, TablesViewsModelsAndExportsComeFromSQLFiles) {
  TTempDir tmp;
  tmp.Write("manifest.txt", "norm 库\ntrade 专业\nbq 清单\nguide 指引\n");
  tmp.Write("norm/库/说明.txt");
  // The directives are SQL comments, so the file remains plain SQL. A specialty's files lie under
  // tables/norm/library/specialty, those of a bill-of-quantities library directly under
  // bq/library. Rows are given out of key order, with a negative key and nulls, to show how they
  // are read.
  tmp.Write("tables/norm/库/专业/a.sql",
            "-- host: table TradeTable Trade\n"
            "-- host: view Resource.ResourcesByCode.RGFBC Resource Code = 'RGFBC'\n"
            "-- host: export Resource Resource\n"
            "-- host: export Item Resource\n"
            "-- host: formula Trade Twice 7 TradeID * 2\n"
            "CREATE TABLE Trade(TradeID INTEGER PRIMARY KEY, Name VARCHAR(40), Rate REAL, Flag BOOLEAN);\n"
            "INSERT INTO Trade VALUES(7, '土建', 1.5, 1), (-3, NULL, NULL, 0);\n"
            "CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, Code TEXT);\n"
            "INSERT INTO Resource VALUES(1, 'RGFBC'), (2, 'CLFBC'), (3, 'RGFBC');\n");
  // This file and c.sql both name item model 12, which therefore gets the tables of both. It also
  // counts as a price model of price file 5.
  tmp.Write("tables/norm/库/专业/b.sql",
            "-- host: model Item.ItemModel.12\n-- host: pricemodel 5\n"
            "CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY);\n");
  tmp.Write("tables/norm/库/专业/c.sql",
            "-- host: model Item.ItemModel.12\n-- host: table Item.NormItemTable Extra\n"
            "CREATE TABLE Extra(ID INTEGER PRIMARY KEY, V REAL);\n"
            "INSERT INTO Extra VALUES(4, 0.5);\n");
  // The folder's suffix is the price file's number, the first argument of GetData.
  tmp.Write("tables/norm/库/专业/pricefile.5/p.sql",
            "-- host: table PriceFileTable PriceFile\nCREATE TABLE PriceFile(ID INTEGER PRIMARY KEY);\n");
  tmp.Write("bq/清单/guides/指引/g.sql",
            "-- host: table IndexDBInfoTable IndexDBInfo\n"
            "CREATE TABLE IndexDBInfo(ID INTEGER PRIMARY KEY, Name TEXT);\n");

  Ref<THostContextService> s = LoadHostData(tmp.Dir());
  Ref<INormDBTrade> trade = s->GetNormDBs()->GetItem(0)->GetTrade(0);
  Ref<INormDBData> data = trade->GetData(-1, -1);
  Ref<IOrmixTable> t = data->GetTradeData()->GetTradeTable();
  ASSERT_TRUE(t);
  EXPECT_EQ(t->GetName(), "Trade");
  ASSERT_EQ(t->GetRecordCount(), 2);
  // Row 7 was inserted first but follows -3, so it is record 1.
  Ref<IOrmixRecord> r = t->GetRecord(1);  // records come in key order
  EXPECT_EQ(r->GetID(), 7);
  EXPECT_EQ(r->GetAsString("Name"), "土建");
  EXPECT_DOUBLE_EQ(r->GetAsFloat("Rate"), 1.5);
  EXPECT_TRUE(r->GetAsBoolean("Flag"));
  // The calculated field is worked out from the record itself: 7 * 2 = 14.
  EXPECT_EQ(r->GetAsInteger("Twice"), 14);
  EXPECT_EQ(t->GetRecord(0)->GetID(), -3);
  EXPECT_TRUE(t->GetRecord(0)->IsNull("Name"));
  Ref<IOrmixFieldSchemas> f = t->GetSchema()->GetFieldSchemas();
  // The primary key is a field of the schema but not a data field.
  EXPECT_FALSE(f->GetItem(0)->IsDataField());
  // The size comes from the declared type, VARCHAR(40).
  EXPECT_EQ(f->Find("Name")->GetSize(), 40);
  EXPECT_EQ(f->Find("Rate")->GetDataType(), oftFloat);

  // The view's condition picks rows 1 and 3 of the three resources.
  EXPECT_EQ(data->GetResourceData()->GetResourcesByCode("RGFBC")->GetRecordCount(), 2);
  // A code for which no view is declared gives null, not an empty table.
  EXPECT_EQ(data->GetResourceData()->GetResourcesByCode("JXFBC"), nullptr);
  int handed = 0;
  // One export directive names Resource and one names Item, so either call hands over one table
  // and the sum is 2.
  data->GetResourceData()->ExportTables(&handed, [&](IOrmixTable*, void*) { ++handed; });
  data->GetNormItemData()->ExportTables(&handed, [&](IOrmixTable*, void*) { ++handed; });
  EXPECT_EQ(handed, 2);
  // Two files giving one model key make up one model.
  Ref<IOrmixModel> item = data->GetNormItemData()->GetItemModel(12, 1);
  ASSERT_TRUE(item);
  Ref<IOrmixTables> itemTables = item->GetDatabase(0)->GetTables();
  EXPECT_EQ(itemTables->GetCount(), 2);
  EXPECT_TRUE(itemTables->FindTable("NormItem"));
  // The directive and the model share one table object; it is not a copy.
  EXPECT_EQ(data->GetNormItemData()->GetNormItemTable(), itemTables->FindTable("Extra"));
  EXPECT_EQ(itemTables->FindTable("Extra")->GetRecord(0)->GetID(), 4);
  // The callback adds the price file's number, so 5 means that it was called exactly once, for the
  // model of b.sql.
  int prices = 0;
  data->GetNormItemData()->ExportPriceModels(
      &prices, 5, [&](IOrmixModel*, void*, int32_t id, INormDBTrade*) { prices += id; }, trade.get());
  EXPECT_EQ(prices, 5);
  // The price table is seen only through its price file; the specialty's own data has none.
  EXPECT_TRUE(trade->GetData(5, -1)->GetPriceData()->GetPriceFileTable());
  EXPECT_FALSE(data->GetPriceData()->GetPriceFileTable());
  Ref<IBQGuideDB> guide = s->GetBQDBs()->GetItem(0)->GetData()->GetGuideDBs()->GetItem(0);
  EXPECT_TRUE(guide->GetIndexDBInfoTable());
}

// A library's files are read when the tool first asks for its data: a broken file stops
// only that library, names the file and leaves nothing half loaded.
TEST(HostData, ABrokenSQLFileNamesTheFileWhenItsLibraryIsAskedFor) {
  TTempDir tmp;
  tmp.Write("manifest.txt", "bq 清单\nnorm 库\ntrade 专业\n");
  tmp.Write("bq/清单/a.sql",
            "-- host: table TradeTable Trade\nCREATE TABLE Trade(ID INTEGER PRIMARY KEY);\n");
  tmp.Write("bq/清单/bad.sql", "CREATE TABLE (;\n");
  tmp.Write("tables/norm/库/专业/a.sql",
            "-- host: table TradeTable Trade\nCREATE TABLE Trade(ID INTEGER PRIMARY KEY);\n");
  // Succeeds although bad.sql cannot be run, because no SQL file has been read yet.
  Ref<THostContextService> s = LoadHostData(tmp.Dir());
  // The norm library comes from the same folder and must load in spite of the broken one.
  EXPECT_TRUE(s->GetNormDBs()->GetItem(0)->GetTrade(0)->GetData(-1, -1)->GetTradeData()->GetTradeTable());
  Ref<IBQDB> bq = s->GetBQDBs()->GetItem(0);
  // The second request must fail like the first. If the first had left the table of a.sql behind
  // as loaded data, GetData would return here.
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      bq->GetData();
      FAIL();
    } catch (const Exception& e) {
      EXPECT_NE(std::string(e.what()).find("bad.sql"), std::string::npos) << e.what();
    }
  }
  // Writing the file anew is enough: the same library object reads its files again at the next
  // request.
  tmp.Write("bq/清单/bad.sql", "-- mended\n");
  EXPECT_TRUE(bq->GetData()->GetTradeData()->GetTradeTable());
}

// Item models and price-file models that nothing else refers to are made when the tool asks
// for them, from their files, and are not kept; other files load with the specialty.
TEST(HostData, MakesItemAndPriceModelsWhenTheToolAsksForThem) {
  TTempDir tmp;
  tmp.Write("manifest.txt", "norm 库\ntrade 专业\n");
  const std::string dir = "tables/norm/库/专业/";
  // Eight files follow in this folder. Those that give only an item or price model wait until it
  // is asked for; a table or export directive forces loading with the specialty.
  tmp.Write(
      dir + "a.sql",
      "-- host: table Item.NormItemTable NormItem\n"
      "CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY);\nINSERT INTO NormItem VALUES (5), (6);\n");
  tmp.Write(dir + "i5a.sql",
            "-- host: model Item.ItemModel.5\n-- host: formula R Twice 7 V * 2\n"
            "CREATE TABLE R(ID INTEGER PRIMARY KEY, V REAL);\nINSERT INTO R VALUES (1, 1.5);\n");
  tmp.Write(dir + "i5b.sql", "-- host: model Item.ItemModel.5\nCREATE TABLE L(ID INTEGER PRIMARY KEY);\n");
  // Another file refers to item 6's tables: that model loads with the specialty.
  tmp.Write(dir + "i6a.sql", "-- host: model Item.ItemModel.6\nCREATE TABLE R(ID INTEGER PRIMARY KEY);\n");
  // The export names R, which is in i6a.sql, so both files of item 6 are needed at once.
  tmp.Write(dir + "i6b.sql",
            "-- host: model Item.ItemModel.6\n-- host: export Item R\nCREATE TABLE S(ID INTEGER);\n");
  tmp.Write(dir + "p1.sql",
            "-- host: pricemodel 3\nCREATE TABLE P(ID INTEGER PRIMARY KEY);\nINSERT INTO P VALUES (1);\n");
  // The table directive makes this price model load with the specialty, while p1 and p3 on either
  // side of it wait. That gives the order check at the end a mix of kept and newly made models.
  tmp.Write(dir + "p2.sql",
            "-- host: pricemodel 3\n-- host: table PriceFileTable Q\nCREATE TABLE Q(ID INTEGER);\n");
  tmp.Write(
      dir + "p3.sql",
      "-- host: pricemodel 3\nCREATE TABLE P(ID INTEGER PRIMARY KEY);\nINSERT INTO P VALUES (1), (2);\n");

  Ref<THostContextService> s = LoadHostData(tmp.Dir());
  Ref<INormDBTrade> trade = s->GetNormDBs()->GetItem(0)->GetTrade(0);
  // Taken after LoadHostData, so the difference is what GetData reads.
  const int64_t filesAtStart = HostLoadStats().Files;
  Ref<INormItemData> items = trade->GetData(-1, -1)->GetNormItemData();
  EXPECT_EQ(HostLoadStats().Files, filesAtStart + 4);  // a, i6a, i6b, p2

  Ref<IOrmixModel> five = items->GetItemModel(5, 1);
  ASSERT_TRUE(five);
  // Two more files, i5a and i5b, which together make the model of item 5.
  EXPECT_EQ(HostLoadStats().Files, filesAtStart + 6);
  Ref<IOrmixTables> tables = five->GetDatabase(0)->GetTables();
  ASSERT_EQ(tables->GetCount(), 2);
  // Formulas apply to models made on request too: 1.5 * 2 = 3.
  EXPECT_EQ(tables->FindTable("R")->GetRecord(0)->GetAsFloat("Twice"), 3.0);
  EXPECT_TRUE(tables->FindTable("L"));
  // The variable five still holds the first model, so the new one cannot have the same address by
  // chance.
  EXPECT_NE(items->GetItemModel(5, 1), five);  // made anew, the same tables
  EXPECT_EQ(items->GetItemModel(5, 1)->GetDatabase(0)->GetTables()->GetCount(), 2);
  // A model loaded with the specialty is kept, so both calls give the same object.
  EXPECT_EQ(items->GetItemModel(6, 1), items->GetItemModel(6, 1));
  EXPECT_EQ(items->GetItemModel(6, 1)->GetDatabase(0)->GetTables()->GetCount(), 2);
  // An item without a model gives null.
  EXPECT_EQ(items->GetItemModel(7, 1), nullptr);

  // Price models in file order, whether kept or made on the way.
  std::vector<int32_t> counts;
  items->ExportPriceModels(
      nullptr, 3,
      [&](IOrmixModel* m, void*, int32_t, INormDBTrade*) {
        Ref<IOrmixTable> t = m->GetDatabase(0)->GetTables()->GetItem(0);
        // Marks the model of p2.sql by -1; p1 and p3 are told apart by their 1 and 2 records. The
        // expected order is thus p1, p2, p3.
        counts.push_back(t->GetName() == "Q" ? -1 : t->GetRecordCount());
      },
      trade.get());
  EXPECT_EQ(counts, (std::vector<int32_t>{1, -1, 2}));
}

TEST(HostData, LoadsALibraryWhenTheToolFirstAsksForIt) {
  const THostLoadStats before = HostLoadStats();
  Ref<THostContextService> s = LoadHostData(NORMDB_SAMPLE_DIR);
  // Reading the manifest opens no data file that the counter would show.
  EXPECT_EQ(HostLoadStats().Files, before.Files);
  Ref<INormDB> bj = s->GetNormDBs()->GetItem(0);
  Ref<INormDBData> data = bj->GetTrade(0)->GetData(-1, -1);
  const THostLoadStats first = HostLoadStats();
  // Loads counts the specialty's loading as one, however many files it reads.
  EXPECT_EQ(first.Loads, before.Loads + 1);
  EXPECT_GT(first.Files, before.Files);
  EXPECT_GT(first.Records, before.Records);
  EXPECT_GE(first.Time.Wall, before.Time.Wall);
  // Asked again, and through a price file: the same objects, nothing read again.
  EXPECT_EQ(bj->GetTrade(0)->GetData(-1, -1), data);
  // Price file 12 has data of its own, while 3 falls back to the very object of the specialty.
  // Neither reads a file now, so the price file's tables came with the first load.
  EXPECT_NE(bj->GetTrade(0)->GetData(12, -1), data);
  EXPECT_EQ(bj->GetTrade(0)->GetData(3, -1), data);
  EXPECT_EQ(HostLoadStats().Files, first.Files);
  s->GetBQDBs()->GetItem(0)->GetData();
  // A bill-of-quantities library counts as a load of its own.
  EXPECT_EQ(HostLoadStats().Loads, first.Loads + 1);
}

}  // namespace

namespace {

// A model as text: its tables in order, each with its fields (name, key or data type and
// size) and its records' values.
std::string ModelText(IOrmixModel* Model) {
  // Two models give the same text only if the order of their tables, fields and records agrees
  // too. The caller must pass a model; the text is meant for comparison, not for reading back.
  std::string out;
  Ref<IOrmixTables> tables = Model->GetDatabase(0)->GetTables();
  for (int32_t i = 0; i < tables->GetCount(); ++i) {
    Ref<IOrmixTable> t = tables->GetItem(i);
    out += t->GetName() + "(";
    Ref<IOrmixFieldSchemas> f = t->GetSchema()->GetFieldSchemas();
    for (int32_t j = 0; j < f->GetCount(); ++j) {
      Ref<IOrmixFieldSchema> s = f->GetItem(j);
      // The key field is marked as such; data fields show type and size, so a copy that loses a
      // VARCHAR length is noticed.
      out += s->GetName() + (s->IsDataField() ? Format(":%d/%d ", s->GetDataType(), s->GetSize()) : ":key ");
    }
    out += ")\n";
    for (int32_t r = 0; r < t->GetRecordCount(); ++r) {
      Ref<IOrmixRecord> rec = t->GetRecord(r);
      out += Format("  #%d", rec->GetID());
      for (int32_t j = 0; j < f->GetCount(); ++j) {
        const Variant v = rec->GetAsVariant(f->GetItem(j)->GetName());
        // The variant's type is added because equal texts may come from different types, such as a
        // whole number and a float. Null is written as a word to keep it apart from an empty text.
        out += v.IsNull() ? " null" : " " + v.AsString() + Format("[%d]", int(v.Type()));
      }
      out += "\n";
    }
  }
  return out;
}

// The tables that rows files copy from. They hold the cases a copy could get wrong: a null, a
// currency, a long text of several bytes per character, a table without rows, and keys that are
// negative or far apart.
const char* const kItemBase =
    "-- host: table Item.NormItemTable NormItem\n"
    "-- host: formula NormItem Twice 7 Rate * 2\n"
    "CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, Code VARCHAR(20), Rate REAL);\n"
    "INSERT INTO NormItem VALUES (5, '01-5', 2.5), (6, '01-6', NULL), (7, '01-7', 1);\n"
    "CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, Code VARCHAR(20), Price CURRENCY, Kind SMALLINT);\n"
    "INSERT INTO Resource VALUES (1, 'RGFBC', 1.0, 1), (2, '20002', 3.25, 2), (9, "
    "'长文本的材料名称超过十四个字节', 0.5, 2);\n"
    "CREATE TABLE Empty(ID INTEGER PRIMARY KEY);\n"
    "CREATE TABLE Far(FarID INTEGER PRIMARY KEY, V TEXT);\n"
    "INSERT INTO Far VALUES (-4, 'a'), (2000000, 'b'), (7, 'c');\n";
// Belongs to a model and not to the specialty's own tables; a rows file may take from it as well,
// here under another table name.
const char* const kItemMix =
    "-- host: model Resource.MixResModel\n"
    "CREATE TABLE Mix(MixID INTEGER PRIMARY KEY, ResID INTEGER);\nINSERT INTO Mix VALUES (3, 9), (4, 2);\n";

// An item model made of rows of the specialty's tables is the model that an SQL file with
// those tables and rows gives, fields and values alike (calculated fields aside), made anew
// each time the tool asks; the rows file is the one file read for every item.
TEST(HostData, ItemModelsOfARowsFileAreTheModelsOfTheirRows) {
  TTempDir tmp;
  tmp.Write("manifest.txt", "norm 库\ntrade 行\ntrade 文件\n");
  // Both specialties get the same source tables; only the way their item models are given differs.
  for (const char* trade : {"行", "文件"}) {
    tmp.Write(std::string("tables/norm/库/") + trade + "/base.sql", kItemBase);
    tmp.Write(std::string("tables/norm/库/") + trade + "/mix.sql", kItemMix);
  }
  // A table entry gives a name, a file and, if it differs, the table's name in that file. An item
  // entry lists tables with their rows as identifiers or ranges, so "9 1-2" means rows 9, 1 and 2.
  // Mixed line ends, tabs and repeated spaces are put in on purpose.
  tmp.Write("tables/norm/库/行/items.rows",
            "# item models\n"
            "table NormItem base.sql\r\n"
            "table Resource base.sql\n"
            "table Mixture mix.sql Mix\n"
            "table Empty base.sql\n"
            "\n"
            "item 5 NormItem 6 5 Resource 9 1-2 Mixture 3-4 Empty\n"
            "item 7   NormItem 7\tResource\n");
  // A second file names its own tables; identifiers far apart.
  tmp.Write("tables/norm/库/行/more.rows",
            "table NormItem base.sql\ntable Far base.sql\nitem 8 Far 2000000 7 NormItem 6\n");
  // The expected model of item 5. Its rows stand in key order although the rows file lists 6
  // before 5, and its tables stand in the order of the item entry.
  tmp.Write(
      "tables/norm/库/文件/i5.sql",
      "-- host: model Item.ItemModel.5\n"
      "CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, Code VARCHAR(20), Rate REAL);\n"
      "INSERT INTO NormItem VALUES (5, '01-5', 2.5), (6, '01-6', NULL);\n"
      "CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, Code VARCHAR(20), Price CURRENCY, Kind SMALLINT);\n"
      "INSERT INTO Resource VALUES (1, 'RGFBC', 1.0, 1), (2, '20002', 3.25, 2), (9, "
      "'长文本的材料名称超过十四个字节', 0.5, 2);\n"
      "CREATE TABLE Mixture(MixID INTEGER PRIMARY KEY, ResID INTEGER);\nINSERT INTO Mixture VALUES (3, 9), "
      "(4, 2);\n"
      "CREATE TABLE Empty(ID INTEGER PRIMARY KEY);\n");
  // Resource has no rows here: a table named without identifiers still belongs to the model, with
  // its fields but empty.
  tmp.Write(
      "tables/norm/库/文件/i7.sql",
      "-- host: model Item.ItemModel.7\n"
      "CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, Code VARCHAR(20), Rate REAL);\n"
      "INSERT INTO NormItem VALUES (7, '01-7', 1);\n"
      "CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, Code VARCHAR(20), Price CURRENCY, Kind SMALLINT);\n");
  tmp.Write("tables/norm/库/文件/i8.sql",
            "-- host: model Item.ItemModel.8\n"
            "CREATE TABLE Far(FarID INTEGER PRIMARY KEY, V TEXT);\nINSERT INTO Far VALUES (2000000, 'b'), "
            "(7, 'c');\n"
            "CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, Code VARCHAR(20), Rate REAL);\n"
            "INSERT INTO NormItem VALUES (6, '01-6', NULL);\n");

  Ref<THostContextService> s = LoadHostData(tmp.Dir());
  Ref<INormDB> norm = s->GetNormDBs()->GetItem(0);
  const int64_t filesAtStart = HostLoadStats().Files;
  Ref<INormItemData> rows = norm->GetTrade(0)->GetData(-1, -1)->GetNormItemData();
  // The four files are base.sql, mix.sql and the two rows files.
  EXPECT_EQ(HostLoadStats().Files, filesAtStart + 4);
  Ref<INormItemData> files = norm->GetTrade(1)->GetData(-1, -1)->GetNormItemData();
  for (int32_t id : {5, 7, 8}) {
    Ref<IOrmixModel> a = rows->GetItemModel(id, 1), b = files->GetItemModel(id, 1);
    ASSERT_TRUE(a && b) << id;
    // The source NormItem has the calculated field Twice and the SQL version does not, so equal
    // texts also show that the copy leaves it out.
    EXPECT_EQ(ModelText(a.get()), ModelText(b.get())) << id;
  }
  const int64_t filesMade = HostLoadStats().Files;
  const int64_t records = HostLoadStats().Records;
  Ref<IOrmixModel> five = rows->GetItemModel(5, 1);
  // The second model made since the counters were read, which matters for the record count below.
  EXPECT_NE(rows->GetItemModel(5, 1), five);
  EXPECT_EQ(HostLoadStats().Files, filesMade);
  // Item 5 has 2 rows of NormItem, 3 of Resource and 2 of Mixture, 7 in all; it was made twice,
  // which gives 14.
  EXPECT_EQ(HostLoadStats().Records, records + 14);
  // Row 6 exists in NormItem, but no entry gives an item 6, so there is no model.
  EXPECT_EQ(rows->GetItemModel(6, 1), nullptr);
  // The copies are the tool's own: changing one leaves the specialty's tables as they were.
  five->GetDatabase(0)->GetTables()->FindTable("NormItem")->GetRecord(0)->SetAsString("Code", "x");
  // Record 0 of the copy and of the source is row 5 in both; the source must still show its old
  // code.
  EXPECT_EQ(rows->GetNormItemTable()->GetRecord(0)->GetAsString("Code"), "01-5");
  // The rows are those the tables held at load: a table that has changed since is refused.
  Ref<IOrmixTable> normItems = rows->GetNormItemTable();
  // Row 7 itself is untouched. Adding any record is enough for the refusal, because the entry's
  // rows were settled at load.
  normItems->AddRecord(normItems->NewRecord().get());
  try {
    rows->GetItemModel(7, 1);
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_NE(std::string(e.what()).find("item model 7: table NormItem has changed"), std::string::npos)
        << e.what();
  }
}

// A rows file that cannot be read stops the specialty's loading with its name and line;
// nothing is loaded and the next request reads it again.
TEST(HostData, RefusesABrokenRowsFile) {
  const std::string head = "table NormItem base.sql\ntable Res base.sql Resource\n";
  // Some refusals depend on how a word is read. Table names ignore case, so "normitem" repeats
  // NormItem. "+5" is no number and passes for a table name. 2147483648 is one above the largest
  // 32-bit identifier and is no identifier at all, while a range up to 2147483647 is well formed
  // but longer than the table. The last two cases concern whole items, so their messages name the
  // file without a line.
  struct TCase {
    std::string Text;
    const char* Message;
  } cases[] = {
      {"item 5 Foo 1\n", "items.rows, line 1: unknown table Foo"},
      {"table A none.sql\n", "line 1: no model of none.sql is loaded in this folder"},
      {"table A ../库/base.sql\n", "line 1: ../库/base.sql is not a file of this folder"},
      {"table A base.sql Missing\n", "line 1: base.sql has no table Missing"},
      {"table A base.sql a b\n", "line 1: a table entry is"},
      {head + "table normitem mix.sql Mix\n", "line 3: table normitem is given twice"},
      {head + "item 5 NormItem 5 NormItem 6\n", "line 3: table NormItem is given twice"},
      {head + "item 5 NormItem 8\n", "line 3: NormItem holds no row 8"},
      {head + "item 5 NormItem 5 6 5\n", "line 3: row 5 of NormItem is given twice"},
      {head + "item 5 NormItem 5-6 6\n", "line 3: row 6 of NormItem is given twice"},
      {head + "item 5 NormItem 7-5\n", "line 3: 7-5 is neither an identifier nor a range"},
      {head + "item 5 NormItem 5-\n", "line 3: 5- is neither"},
      {head + "item 5 NormItem 1-2147483647\n", "line 3: NormItem holds fewer rows than 1-2147483647"},
      {head + "item 5 NormItem 2147483648\n", "line 3: 2147483648 is neither"},
      {head + "item 5 NormItem +5\n", "line 3: unknown table +5"},
      {head + "item 5 6\n", "line 3: row identifiers before a table name"},
      {head + "item -5 NormItem 5\n", "line 3: an item entry is"},
      {head + "item\n", "line 3: an item entry is"},
      {head + "models 5\n", "line 3: unknown entry models"},
      {head + "item 5 NormItem 5\nitem 5 NormItem 6\n", "items.rows: item 5 is given twice"},
      {head + "item 12 NormItem 5\n", "items.rows: item model 12 is given by an SQL file too"},
  };
  for (const auto& c : cases) {
    // A new folder for each case, so the mended file of one cannot help the next.
    TTempDir tmp;
    tmp.Write("manifest.txt", "norm 库\ntrade 专业\n");
    const std::string dir = "tables/norm/库/专业/";
    tmp.Write(dir + "base.sql", kItemBase);
    tmp.Write(dir + "mix.sql", kItemMix);
    // Gives item model 12 by SQL for the last case. The clash must be found when the specialty
    // loads, though nobody has asked for that model.
    tmp.Write(dir + "i12.sql", "-- host: model Item.ItemModel.12\nCREATE TABLE T(ID INTEGER PRIMARY KEY);\n");
    tmp.Write(dir + "items.rows", c.Text);
    Ref<THostContextService> s = LoadHostData(tmp.Dir());
    Ref<INormDBTrade> trade = s->GetNormDBs()->GetItem(0)->GetTrade(0);
    try {
      trade->GetData(-1, -1);
      ADD_FAILURE() << c.Text;
    } catch (const Exception& e) {
      EXPECT_NE(std::string(e.what()).find(c.Message), std::string::npos) << c.Text << " -> " << e.what();
    }
    // The same specialty object is asked again after its refusal. The new entry takes row 5 of
    // NormItem and rows 1 and 2 of Resource, known here as Res, hence a model of 2 tables.
    tmp.Write(dir + "items.rows", head + "item 5 NormItem 5 Res 1-2\n");
    EXPECT_EQ(trade->GetData(-1, -1)
                  ->GetNormItemData()
                  ->GetItemModel(5, 1)
                  ->GetDatabase(0)
                  ->GetTables()
                  ->GetCount(),
              2);
  }
}

}  // namespace
