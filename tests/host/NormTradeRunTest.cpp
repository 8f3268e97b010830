// The norm specialty databases of the main run on the sample data, checked against the
// sample's own SQL files read into SQLite as the oracle: every database opens, passes the
// integrity check and holds the rows its tables take from the host; the batch-conversion
// model beside it loads through the engine.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "HostRunFixture.h"
#include "HostTables.h"
#include "SqlRows.h"
#include "TestTempDir.h"

namespace fs = std::filesystem;

namespace {

struct TDb {
  sqlite3* H = nullptr;
  explicit TDb(const std::string& Path, int Flags = SQLITE_OPEN_READONLY) {
    sqlite3_open_v2(Path.c_str(), &H, Flags, nullptr);
  }
  ~TDb() { sqlite3_close(H); }
  TDb(const TDb&) = delete;
  TDb& operator=(const TDb&) = delete;

  // The rows as "a|b;c|d" (NULL for null), or the error.
  std::string Rows(const std::string& Query) const {
    std::string r = SqlRows(H, Query);
    return r.rfind("error: ", 0) == 0 ? r + " in " + Query : r;
  }
  bool HasTable(const std::string& Name) const {
    return Rows("select count(*) from sqlite_master where type = 'table' and name = '" + Name + "'") == "1";
  }
  // The column list of a table, "[a],[b]".
  std::string Columns(const std::string& Table) const {
    return Rows("select group_concat('[' || name || ']', ',') from pragma_table_info('" + Table + "')");
  }
};

// The sample specialty's normtrade-*.sql files.
std::vector<fs::path> NormTradeFiles(const fs::path& Folder) {
  std::vector<fs::path> files;
  for (auto& e : fs::directory_iterator(Folder))
    if (e.path().filename().string().rfind("normtrade-", 0) == 0 && e.path().extension() == ".sql")
      files.push_back(e.path());
  return files;
}

// The sample specialty's normtrade-*.sql files in one in-memory database.
std::string LoadOracle(TDb& Oracle, const fs::path& Folder) {
  for (auto& f : NormTradeFiles(Folder)) {
    char* err = nullptr;
    if (sqlite3_exec(Oracle.H, ReadFileText(f).c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
      std::string m = err ? err : "?";
      sqlite3_free(err);
      return f.string() + ": " + m;
    }
  }
  return "";
}

// One custom-type view of the host: its kind, the table it filters and the filter.
struct TKindView {
  int Kind = 0;
  std::string Table, Filter;
};

// The views Key.1 and Key.2 ("TypeDefineView", "TypeValueView") that the specialty's
// directives give, by kind.
std::vector<TKindView> KindViews(const fs::path& Folder, const std::string& Key) {
  const std::string mark = "-- host:";
  std::vector<TKindView> out;
  for (auto& f : NormTradeFiles(Folder)) {
    std::istringstream in(ReadFileText(f));
    for (std::string line; std::getline(in, line);) {
      if (line.rfind(mark, 0) != 0) continue;
      const auto w = SplitDirective(line.substr(mark.size()), 3);
      if (w[0] == "view" && w[1].rfind(Key + ".", 0) == 0)
        out.push_back({std::stoi(w[1].substr(Key.size() + 1)), w[2], w[3]});
    }
  }
  std::sort(out.begin(), out.end(), [](const TKindView& a, const TKindView& b) { return a.Kind < b.Kind; });
  return out;
}

// The oracle's query for Columns of the rows of Views, kind by kind in table order, with
// the kind first when WithKind, each view's filter applied when Filtered (the sample
// writes its filters as SQL would).
std::string KindRowsQuery(const std::vector<TKindView>& Views, const std::string& Columns, bool WithKind,
                          bool Filtered) {
  std::string parts;
  for (const auto& v : Views)
    parts += (parts.empty() ? "" : " union all ") + std::string("select ") + std::to_string(v.Kind) +
             " k, rowid r, " + Columns + " from [" + v.Table + "]" +
             (Filtered && !v.Filter.empty() ? " where " + v.Filter : "");
  if (parts.empty()) return "select 1 where 0";
  return "select " + std::string(WithKind ? "k, " : "") + Columns + " from (" + parts + ") order by k, r";
}

class NormTradeRun : public THostRunFixture {};

// The engine tables of a model as "table: a|b;c|d" lines, every field by name.
std::string DumpModel(IOrmixModel* Model) {
  std::string out;
  Ref<IOrmixTables> tables = Model->GetDatabase(0)->GetTables();
  for (int32_t t = 0; t < tables->GetCount(); ++t) {
    Ref<IOrmixTable> table = tables->GetItem(t);
    Ref<IOrmixFieldSchemas> fields = table->GetSchema()->GetFieldSchemas();
    out += table->GetName() + ": ";
    for (int32_t r = 0; r < table->GetRecordCount(); ++r) {
      if (r) out += ';';
      for (int32_t f = 0; f < fields->GetCount(); ++f)
        out += (f ? "|" : "") + table->GetRecord(r)->GetAsString(fields->GetItem(f)->GetName());
    }
    out += "\n";
  }
  return out;
}

TEST_F(NormTradeRun, SpecialtyDatabasesHoldTheHostsRows) {
  std::string out;
  ASSERT_EQ(Run({"--run", "all"}, out), 0) << out;

  std::set<std::string> specialties;
  int databases = 0, sharedDefines = 0;
  for (auto& e : fs::recursive_directory_iterator(Tmp / "release")) {
    if (e.path().filename() != "定额专业数据.mdb") continue;
    ++databases;
    const std::string trade = e.path().parent_path().filename().string();
    const std::string lib = e.path().parent_path().parent_path().filename().string();
    specialties.insert(lib + "/" + trade);
    SCOPED_TRACE(e.path().string());

    TDb db(e.path().string());
    ASSERT_EQ(db.Rows("pragma integrity_check"), "ok");
    TDb oracle(":memory:", SQLITE_OPEN_READWRITE);
    const fs::path sample = fs::path(NORMDB_SAMPLE_DIR) / "tables/norm" / lib / trade;
    ASSERT_EQ(LoadOracle(oracle, sample), "");

    // Tables that take the host's table of the same name whole (or nothing when the host
    // has none), compared over the release table's columns.
    for (const char* t :
         {"BQTradeSummaryDict", "CostFileDict", "NormItemInfo", "NormItemLinkGroup", "NormItemLinkVar",
          "LinkCondition", "NormItemLinkIndex", "SWC", "SWCDetail", "PrimaryMaterial",
          "PrimaryMaterialDetail", "RatioCatalog", "NormItemRelation", "MixResType", "MixRes"}) {
      SCOPED_TRACE(t);
      const std::string cols = db.Columns(t);
      ASSERT_FALSE(cols.empty());
      const std::string expected =
          oracle.HasTable(t) ? oracle.Rows("select " + cols + " from [" + std::string(t) + "] order by rowid")
                             : "";
      EXPECT_EQ(db.Rows("select " + cols + " from [" + std::string(t) + "] order by rowid"), expected);
    }
    EXPECT_NE(db.Rows("select count(*) from NormItemInfo"), "0");

    // Both trade-summary dictionaries, the specialty's own first.
    EXPECT_EQ(
        db.Rows("select ID, Code, Name, SortNo from TradeSummaryDict order by rowid"),
        oracle.Rows(
            "select ID, Code, Name, SortNo from (select 0 k, rowid r, * from TradeSummaryDict union all "
            "select 1, rowid, * from BQTradeSummaryDict) order by k, r"));
    // The definitions each kind's view gives, once, with their kind in Type; the values
    // of the tables behind the value views, a table behind both kinds' views once.
    const std::vector<TKindView> defines = KindViews(sample, "TypeDefineView");
    ASSERT_EQ(defines.size(), 2u);
    if (defines[0].Table == defines[1].Table) ++sharedDefines;
    EXPECT_EQ(db.Rows("select Type, TypeID, TypeCode, TypeName from CustomTypeDefine order by rowid"),
              oracle.Rows(KindRowsQuery(defines, "TypeID, TypeCode, TypeName", true, true)));
    EXPECT_NE(db.Rows("select count(distinct Type) from CustomTypeDefine"), "1");
    std::vector<TKindView> values = KindViews(sample, "TypeValueView");
    if (values.size() == 2 && values[0].Table == values[1].Table) values.pop_back();
    EXPECT_EQ(db.Rows("select ValueID, Type, TypeID, Value, SortNo from CumstomTypeValue order by rowid"),
              oracle.Rows(KindRowsQuery(values, "ValueID, Type, TypeID, Value, SortNo", false, false)));
    // A linked row without its norm item makes the database refuse the whole table.
    const bool linkedRefused =
        oracle.Rows("select count(*) from NormItemLinked where NormItemID is null") != "0";
    EXPECT_EQ(db.Rows("select * from NormItemLinked order by rowid"),
              linkedRefused ? "" : oracle.Rows("select * from NormItemLinked order by rowid"));
    // The ratios of the catalog's records.
    EXPECT_EQ(
        db.Rows("select * from Ratio order by RatioID"),
        oracle.Rows(
            "select * from Ratio where CatalogID in (select CatalogID from RatioCatalog) order by RatioID"));
    // One row per mixture code in use, with the type of its first mixture.
    EXPECT_EQ(
        db.Rows("select MixResTypeID, MixResCode from MixResCodeDict order by rowid"),
        oracle.Rows("select (select b.MixResTypeID from MixRes b where b.MixResCode = a.MixResCode order by "
                    "b.rowid limit 1), MixResCode from MixRes a where MixResCode is not null group by "
                    "MixResCode order by min(a.rowid)"));
    EXPECT_EQ(db.Rows("select count(*) from MixResCodeDict"),
              oracle.Rows("select count(distinct MixResCode) from MixRes"));
    EXPECT_FALSE(db.HasTable("TempTBL"));

    // The batch-conversion model, through the engine.
    Ref<IOrmixModel> model = HostEngine()->CreateModel(0, nullptr);
    HostEngine()->GetModelLoader()->LoadFromFile((e.path().parent_path() / "自定义批量换算.ORMIX").string(),
                                                 model.get(), 0);
    EXPECT_EQ(DumpModel(model.get()), "BatchConvGroup: " + oracle.Rows("select * from BatchConvGroup") +
                                          "\nBatchConvItem: " + oracle.Rows("select * from BatchConvItem") +
                                          "\n");
  }
  // The sample's specialties that have a region, among them one without a link-group
  // model, one whose linked rows are refused and one whose custom types of both kinds are
  // filters of one host table.
  EXPECT_GE(specialties.size(), 7u);
  EXPECT_TRUE(specialties.count("北京市建设工程预算定额(2012)/通用安装工程"));
  EXPECT_TRUE(specialties.count("重庆市建设工程计价定额(2018)/市政工程"));
  EXPECT_TRUE(specialties.count("重庆市建设工程计价定额(2018)/房屋修缮工程"));
  EXPECT_GE(sharedDefines, 1);
  EXPECT_GE(databases, 8);
}

}  // namespace
