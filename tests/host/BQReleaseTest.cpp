// The bill-of-quantities part of the main run on the sample data: every release database
// opens in the sqlite3 program, passes its integrity check and holds per table what the
// host's sample tables hold; every guide model loads through the engine with the merged
// contents.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "HostTables.h"
#include "Process.h"
#include "TestTempDir.h"

namespace fs = std::filesystem;

namespace {

// One answer of the sqlite3 program on a release database, without the final line break.
std::string Sqlite3(const fs::path& Db, const std::string& Query) {
  // -readonly keeps the release file as the host wrote it, and -bail ends the program at the first
  // error. Its default output separates columns with '|' and prints null as nothing, the form
  // THostSample::Query builds, so the two answers can be compared as text.
  std::string out = RunProcess({SQLITE3_PROGRAM, "-bail", "-readonly", Db, Query}).All();
  while (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

// The host's sample tables of one SQL file, in an in-memory database.
class THostSample {
 public:
  explicit THostSample(const fs::path& Script) {
    // A script that does not exist reads as empty text and leaves a database without tables, for
    // which Count answers "0". An SQL error is added as a test failure, but the object stays
    // usable with the tables made up to that statement.
    sqlite3_open(":memory:", &FDb);
    std::ifstream in(Script);
    std::stringstream s;
    s << in.rdbuf();
    char* err = nullptr;
    if (sqlite3_exec(FDb, s.str().c_str(), nullptr, nullptr, &err) != SQLITE_OK) ADD_FAILURE() << err;
    // The message belongs to SQLite and is freed here; freeing null after a successful run does
    // nothing.
    sqlite3_free(err);
  }
  ~THostSample() { sqlite3_close(FDb); }
  bool Has(const std::string& Table) {
    return Query("select count(*) from sqlite_master where name='" + Table + "'") == "1";
  }
  // The rows as "a|b" lines joined by '\n'; "0" rows for a missing table's count.
  std::string Query(const std::string& SQL) {
    std::string out;
    sqlite3_stmt* st = nullptr;
    // The error text is handed back as the answer, so a comparison fails with the reason in its
    // output. Callers that turn the answer into a number need the table to exist.
    if (sqlite3_prepare_v2(FDb, SQL.c_str(), -1, &st, nullptr) != SQLITE_OK) return sqlite3_errmsg(FDb);
    while (sqlite3_step(st) == SQLITE_ROW) {
      if (!out.empty()) out += '\n';
      for (int i = 0; i < sqlite3_column_count(st); ++i) {
        if (i) out += '|';
        const unsigned char* t = sqlite3_column_text(st, i);
        out += t ? reinterpret_cast<const char*>(t) : "";
      }
    }
    sqlite3_finalize(st);
    return out;
  }
  std::string Count(const std::string& Table) {
    return Has(Table) ? Query("select count(*) from " + Table) : "0";
  }

 private:
  sqlite3* FDb = nullptr;
};

// The bill-of-quantities libraries of the manifest with their region and guides.
struct TLibrary {
  // Region stays empty when the name starts with none of the known prefixes; such a library is
  // skipped by the database test.
  std::string Name, Region;
  std::vector<std::string> Guides;
};
// Reads the manifest line by line: a "bq" line opens a library, and the "guide" lines after it
// belong to that library until the next "bq" line.
std::vector<TLibrary> Libraries() {
  const std::map<std::string, std::string> region = {
      {"北京市", "北京"}, {"浙江省", "浙江"}, {"陕西省", "陕西"}, {"上海市", "上海"}};
  std::vector<TLibrary> r;
  std::ifstream in(std::string(NORMDB_SAMPLE_DIR) + "/manifest.txt");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("bq ", 0) == 0) {
      TLibrary l{line.substr(3), "", {}};
      // The name's beginning decides the region, which is also the folder name below "release": a
      // name starting with 浙江省 goes to 浙江.
      for (auto& [prefix, name] : region)
        if (l.Name.rfind(prefix, 0) == 0) l.Region = name;
      r.push_back(l);
    } else if (line.rfind("guide ", 0) == 0 && !r.empty()) {
      r.back().Guides.push_back(line.substr(6));
    } else if (line.rfind("norm ", 0) == 0 && !r.empty()) {
      // A norm library after the first bill-of-quantities library ends the part of interest; norm
      // lines ahead of it are passed over.
      break;
    }
  }
  return r;
}

// Runs the host once for the whole suite, in a folder of its own, and lets the tests read what it
// left there. The run's exit code and output are only stored during set-up, so a test must check
// RunCode before it looks at any release file.
class BQRelease : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    Tmp = new TTempDir;
    const fs::path bin = NORMDB_BIN_DIR;
    // The host runs from a copy beside its libraries, so the settings file and the release folder
    // stay out of the build folder.
    for (auto& e : fs::directory_iterator(bin)) {
      const std::string name = e.path().filename().string();
      if (name == "normdb-host" || name.rfind("lib", 0) == 0) fs::copy(e.path(), *Tmp / name);
    }
    // Without copy options this takes the files directly in Template but not those of its
    // subfolders.
    fs::copy(bin / "Template", *Tmp / "Template");
    Tmp->Write("DirConfig.ini", "[directory]\npath=" + (*Tmp / "release").string() + "\n");
    TProcessOptions options;
    // The program is started as "./normdb-host", which must resolve to the copy in the temporary
    // folder.
    options.WorkDir = Tmp->Path();
    const TProcessResult r =
        RunProcess({"./normdb-host", "--data", NORMDB_SAMPLE_DIR, "--run", "all"}, options);
    RunOutput = r.All();
    RunCode = r.ExitCode;
  }
  static void TearDownTestSuite() {
    delete Tmp;
    Tmp = nullptr;
  }
  static fs::path Sample(const std::string& Sub) { return fs::path(NORMDB_SAMPLE_DIR) / "bq" / Sub; }

  static TTempDir* Tmp;
  static std::string RunOutput;
  static int RunCode;
};
TTempDir* BQRelease::Tmp = nullptr;
std::string BQRelease::RunOutput;
// Not 0 from the start, so a run that never took place fails the tests.
int BQRelease::RunCode = -1;

TEST_F(BQRelease, DatabasesHoldTheHostTables) {
  ASSERT_EQ(RunCode, 0) << RunOutput;
  ASSERT_NE(RunOutput.find("OK!~ 恭喜生成成功~~"), std::string::npos) << RunOutput;
  // Counted so that the loop cannot pass by finding no library to check.
  int built = 0;
  for (const TLibrary& lib : Libraries()) {
    if (lib.Region.empty()) continue;  // a library of no region is not built
    SCOPED_TRACE(lib.Name);
    ++built;
    // The oracle is the script the host read its data from, run by SQLite itself and not by the
    // host's own loader.
    THostSample host(Sample(lib.Name) / "bq-library.sql");
    const fs::path base = *Tmp / "release" / lib.Region / "清单库" / lib.Name / "清单基础数据.mdb";
    const fs::path trade = *Tmp / "release" / lib.Region / "专业库" / lib.Name / "清单专业库.MDB";
    for (const fs::path& db : {base, trade}) EXPECT_EQ(Sqlite3(db, "PRAGMA integrity_check"), "ok") << db;
    // A table the sample lacks counts as "0" on the host's side, so the release must still hold
    // it, empty. On a missing release table the program gives no "0" and the comparison fails.
    for (const char* t : {"Trade", "Section", "TradeSummaryDict", "BQDBInfo", "BQItem", "BQSpec", "BQSpecVal",
                          "BQWorkScope", "TradeRelationTable"})
      EXPECT_EQ(Sqlite3(base, std::string("select count(*) from ") + t), host.Count(t)) << t;
    // Counts would miss exchanged or altered values, so the items are compared cell by cell; the
    // ordering by BQItemID makes the two texts line up.
    EXPECT_EQ(
        Sqlite3(
            base,
            "select BQItemID, Code, Name, Unit, ifnull(TradeSummaryID, '') from BQItem order by BQItemID"),
        host.Query(
            "select BQItemID, Code, Name, Unit, ifnull(TradeSummaryID, '') from BQItem order by BQItemID"));
    // One summary row per bill item; an item without a summary reads as 0.
    EXPECT_EQ(Sqlite3(trade, "select BQItemID, BQTradeSummaryID from BQTradeSummary order by BQItemID"),
              host.Query("select BQItemID, ifnull(TradeSummaryID, 0) from BQItem order by BQItemID"));
    EXPECT_EQ(Sqlite3(trade, "select count(*) from TradeSummaryDict"), host.Count("TradeSummaryDict"));
    EXPECT_EQ(Sqlite3(trade, "select count(*) from Relation"), host.Count("Relation"));
    // The working table must be gone from the finished database.
    EXPECT_EQ(Sqlite3(base, "select count(*) from sqlite_master where name = 'TempTBL'"), "0");
    // The guide folder exists exactly when the manifest gives the library guides.
    const bool hasGuides = fs::exists(trade.parent_path() / "指引库");
    EXPECT_EQ(hasGuides, !lib.Guides.empty());
  }
  EXPECT_EQ(built, 4);
}

TEST_F(BQRelease, GuideModelsHoldTheMergedItemData) {
  ASSERT_EQ(RunCode, 0) << RunOutput;
  Ref<IOrmixEngine> engine = HostEngine();
  int guides = 0;
  for (const TLibrary& lib : Libraries()) {
    for (const std::string& guide : lib.Guides) {
      SCOPED_TRACE(lib.Name + " / " + guide);
      ++guides;
      const fs::path file =
          *Tmp / "release" / lib.Region / "专业库" / lib.Name / "指引库" / guide / "指引库.ormix";
      EXPECT_EQ(Sqlite3(file, "PRAGMA integrity_check"), "ok");
      Ref<IOrmixModel> m = engine->CreateModel(0, nullptr);
      engine->GetModelLoader()->LoadFromFile(file.string(), m.get(), 0);
      // Looks the table up in the loaded model at each call, so m must already be filled by
      // LoadFromFile.
      auto table = [&](const char* Name) { return m->GetDatabase(0)->GetTables()->FindTable(Name); };

      // The oracle: the guide's sample models, item by item.
      THostSample items(Sample(lib.Name) / "bq-library.sql");
      // Scopes are collected in a set because they merge by identifier across items and files.
      // Indexes and links are plain sums, because two items may use the same NormIndexID for
      // different indexes: two files with an index 1 give two records.
      std::set<int> scopes, hostIndexes;
      int indexCount = 0, linkCount = 0, unmapped = 0, openTypes = 0, links = 0;
      // Items with a negative identifier have no part in the guide and are left out.
      std::istringstream ids(items.Query("select BQItemID from BQItem where BQItemID >= 0 order by rowid"));
      for (std::string id; std::getline(ids, id);) {
        // An index file is needed for each item read here: without its BQWorkScope table the query
        // would answer with an error text that stoi cannot read.
        THostSample index(Sample(lib.Name) / "guides" / guide / ("bq-index-" + id + ".sql"));
        std::istringstream s(index.Query("select BQWorkScopeID from BQWorkScope"));
        for (std::string w; std::getline(s, w);) scopes.insert(std::stoi(w));
        indexCount += std::stoi(index.Count("NormIndexDict"));
        linkCount += std::stoi(index.Count("NormItemIndex"));
        // Links whose index is missing from the dictionary of their own file; they have nothing to
        // be renumbered to.
        unmapped +=
            std::stoi(index.Query("select count(*) from NormItemIndex where NormIndexID not in "
                                  "(select NormIndexID from NormIndexDict)"));
        const fs::path params = Sample(lib.Name) / "guides" / guide / ("bq-param-" + id + ".sql");
        // Unlike the index file, the parameter file is optional.
        if (!fs::exists(params)) continue;
        THostSample p(params);
        std::istringstream g(p.Query("select GroupID from BQItemParam"));
        // A parameter's group is a work scope too, so it must appear in the merged table even if
        // no index file names it.
        for (std::string w; std::getline(g, w);) scopes.insert(std::stoi(w));
        openTypes += std::stoi(p.Query("select count(*) from BQItemParam where DataType is null"));
        // Links of an item without an option table are not carried over, so they must not be
        // counted.
        if (p.Has("ParamOption")) links += std::stoi(p.Count("ParamIndexNormItem"));
      }

      // Each work scope once.
      Ref<IOrmixTable> ws = table("WorkScope");
      std::set<int> got;
      for (int32_t i = 0; i < ws->GetRecordCount(); ++i)
        got.insert(ws->GetRecord(i)->GetAsInteger("WorkScopeID"));
      EXPECT_EQ(got, scopes);
      // The set hides duplicates; the record count shows them.
      EXPECT_EQ(ws->GetRecordCount(), int32_t(scopes.size()));
      // Norm indexes get the guide's identifiers; their norm items follow them.
      Ref<IOrmixTable> dict = table("NormIndexDict"), itemIndex = table("NormItemIndex");
      EXPECT_EQ(dict->GetRecordCount(), indexCount);
      ASSERT_EQ(itemIndex->GetRecordCount(), linkCount);
      int remapped = 0;
      for (int32_t i = 0; i < itemIndex->GetRecordCount(); ++i)
        if (dict->FindByID(itemIndex->GetRecord(i)->GetAsInteger("NormIndexID"))) ++remapped;
      // A link finds its index only if both were renumbered together. With 10 links of which 1 had
      // no index in its own file, exactly 9 must be found; a tenth would mean that the stray link
      // now points at another item's index.
      EXPECT_EQ(remapped, linkCount - unmapped);
      // Parameters: a null data type is stored as 1; none stays open.
      Ref<IOrmixTable> params = table("BQItemParam");
      // Makes sure the sample has a null data type in this guide, without which the next check
      // would prove nothing.
      EXPECT_GE(openTypes, 1);
      EXPECT_FALSE(params->FindFirst("IsNull(DataType) or (AsInteger(DataType) = 0)", 0));
      // Norm-item links carry the bill item's identifier, only for items with options.
      Ref<IOrmixTable> pin = table("ParamIndexNormItem");
      EXPECT_EQ(pin->GetRecordCount(), links);
      for (int32_t i = 0; i < pin->GetRecordCount(); ++i) {
        const std::string id = std::to_string(pin->GetRecord(i)->GetAsInteger("BQItemID"));
        // The identifier must be that of one bill item of the library, not one left over from the
        // item's own parameter file.
        EXPECT_EQ(items.Query("select count(*) from BQItem where BQItemID = " + id), "1") << id;
      }
      EXPECT_GT(table("IndexDBInfo")->GetRecordCount(), 0);
      EXPECT_GT(table("BQItemParamDetail")->GetRecordCount(), 0);
    }
  }
  // Guards against a manifest that yields no guides and so no checks.
  EXPECT_EQ(guides, 3);
}

}  // namespace
