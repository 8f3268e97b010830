// The norm base databases of the main run on the sample data, checked against the host's
// own tables: every database opens and passes the integrity check, its rates equal the
// sums that SQLite computes from the specialty's SQL files (not through the engine), and
// ResRate, the price-file tables and the price-difference extracts hold what the host's
// tables say they should.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "HostRunFixture.h"
#include "TestTempDir.h"

namespace fs = std::filesystem;

namespace {

// One SQLite connection; Value answers the first column of the first row as text
// ("NULL" for null, "error: ..." when the statement fails).
class TDb {
 public:
  explicit TDb(const std::string& Path) { sqlite3_open(Path.c_str(), &FDb); }
  ~TDb() { sqlite3_close(FDb); }
  TDb(const TDb&) = delete;
  TDb& operator=(const TDb&) = delete;
  std::string Exec(const std::string& Sql) {
    char* err = nullptr;
    sqlite3_exec(FDb, Sql.c_str(), nullptr, nullptr, &err);
    std::string msg = err ? err : "";
    sqlite3_free(err);
    return msg;
  }
  std::string Value(const std::string& Sql) {
    sqlite3_stmt* s = nullptr;
    std::string out;
    if (sqlite3_prepare_v2(FDb, Sql.c_str(), -1, &s, nullptr) != SQLITE_OK)
      out = std::string("error: ") + sqlite3_errmsg(FDb);
    else if (sqlite3_step(s) == SQLITE_ROW)
      out = sqlite3_column_text(s, 0) ? reinterpret_cast<const char*>(sqlite3_column_text(s, 0)) : "NULL";
    sqlite3_finalize(s);
    return out;
  }

 private:
  sqlite3* FDb = nullptr;
};

std::string Quote(const std::string& S) {
  std::string out = "'";
  for (char c : S) out += c == '\'' ? std::string("''") : std::string(1, c);
  return out + "'";
}

// The host's SQL file as a database file of its own, to attach.
std::string AsDatabase(const fs::path& Sql, const fs::path& Db) {
  TDb db(Db.string());
  return db.Exec(ReadFileText(Sql));
}

class NormBaseRun : public THostRunFixture {};

// The rate of kind K (1 labour ... 5 equipment) of norm item I computed from the host's
// NormItem, LMMDetail and Resource; Composite adds the sub-items weighted by Usage.
std::string RateMismatches(bool Composite) {
  return std::string(
             "WITH k(kind) AS (VALUES(1),(2),(3),(4),(5)), "
             "own AS (SELECT n.NormItemID id, k.kind kind, "
             "  total(CASE WHEN s.ResType = k.kind THEN d.Usage * s.Price END) v "
             "  FROM NormItem n CROSS JOIN k LEFT JOIN LMMDetail d ON d.NormItemID = n.NormItemID "
             "  LEFT JOIN Resource s ON s.ResID = d.ResID GROUP BY n.NormItemID, k.kind), "
             "rate AS (SELECT o.id, o.kind, o.v + ") +
         (Composite ? "(SELECT total(c.Usage * x.v) FROM CompositeNormItemDetail c JOIN own x "
                      "ON x.id = c.NormItemID AND x.kind = o.kind WHERE c.MasterNormItemID = o.id)"
                    : "0") +
         " v FROM own o) "
         "SELECT count(*) FROM rate LEFT JOIN r.NormItem t ON t.NormItemID = rate.id "
         "WHERE t.NormItemID IS NULL OR abs(CASE rate.kind WHEN 1 THEN t.NormLaborRate WHEN 2 THEN "
         "t.NormMaterialRate "
         "WHEN 3 THEN t.NormMachineRate WHEN 4 THEN t.NormPrimaryMaterialRate ELSE t.NormEquipmentRate END - "
         "v) "
         "> 1e-9 * max(1, abs(v))";
}

// The rows of Source (a detail table) whose ResID is the one resource of a fee code in
// Resources, as a sorted list of their columns Columns.
std::string DeltaRows(const std::string& Source, const std::string& Resources, const std::string& Codes,
                      const std::string& Columns) {
  return "SELECT count(*) || ':' || ifnull(group_concat(x, ';'), '') FROM (SELECT " + Columns + " x FROM " +
         Source + " WHERE ResID IN (SELECT min(ResID) FROM " + Resources + " WHERE Code IN (" + Codes +
         ") GROUP BY Code HAVING count(*) = 1) ORDER BY x)";
}

TEST_F(NormBaseRun, EveryNormBaseDatabaseHoldsTheHostsDataAndRates) {
  std::string out;
  ASSERT_EQ(Run({"--run", "all"}, out), 0) << out;
  ASSERT_NE(out.find("OK!~ 恭喜生成成功~~"), std::string::npos) << out;

  const std::string lmmColumns = "NormItemID || '|' || ResID || '|' || CostTypeID || '|' || Usage";
  const std::string mixColumns = "MasterResID || '|' || ResID || '|' || Usage";
  std::vector<std::string> seen;
  int deltaRows = 0;
  for (auto& e : fs::recursive_directory_iterator(Tmp / "release")) {
    if (e.path().filename() != "定额基础数据.mdb") continue;
    const std::string trade = e.path().parent_path().filename().string();
    const std::string lib = e.path().parent_path().parent_path().filename().string();
    SCOPED_TRACE(lib + "/" + trade);
    const fs::path folder = fs::path(NORMDB_SAMPLE_DIR) / "tables/norm" / lib / trade;
    ASSERT_TRUE(fs::exists(folder / "normbase-base.sql"));
    seen.push_back(lib + "/" + trade);
    {
      TDb release(e.path().string());
      EXPECT_EQ(release.Value("PRAGMA integrity_check"), "ok");
    }
    const fs::path work = Tmp / ("check-" + std::to_string(seen.size()));
    fs::create_directories(work);
    TDb host((work / "host.db").string());
    ASSERT_EQ(host.Exec(ReadFileText(folder / "normbase-base.sql")), "");
    ASSERT_EQ(host.Exec("ATTACH " + Quote(e.path().string()) + " AS r"), "");

    // NormItem and NormItemRate: one row per norm item, the rates as the sums say.
    EXPECT_EQ(host.Value("SELECT count(*) FROM r.NormItem"), host.Value("SELECT count(*) FROM NormItem"));
    EXPECT_NE(host.Value("SELECT count(*) FROM NormItem"), "0");
    EXPECT_EQ(host.Value(RateMismatches((lib + trade).find("江苏") != std::string::npos)), "0");
    EXPECT_EQ(host.Value("SELECT count(*) FROM r.NormItemRate"), host.Value("SELECT count(*) FROM NormItem"));
    EXPECT_EQ(
        host.Value("SELECT count(*) FROM r.NormItemRate a JOIN r.NormItem b USING(NormItemID) WHERE "
                   "a.NormLaborRate = b.NormLaborRate AND a.NormMaterialRate = b.NormMaterialRate AND "
                   "a.NormMachineRate = b.NormMachineRate AND a.NormOverheadRate IS b.NormOverheadRate"),
        host.Value("SELECT count(*) FROM NormItem"));
    EXPECT_EQ(host.Value("SELECT count(*) FROM r.LMMDetail"), host.Value("SELECT count(*) FROM LMMDetail"));
    EXPECT_EQ(host.Value("SELECT count(*) FROM r.CompositeNormItemDetail"),
              host.Value("SELECT count(*) FROM CompositeNormItemDetail"));

    // ResRate: one row per resource of the resource export, with its rates.
    EXPECT_EQ(host.Value("SELECT count(*) FROM r.ResRate"), host.Value("SELECT count(*) FROM Resource"));
    EXPECT_EQ(host.Value("SELECT count(*) FROM r.ResRate a JOIN Resource b USING(ResID) WHERE "
                         "a.BudgetRate = b.BudgetRate AND a.SupplyRate = b.SupplyRate"),
              host.Value("SELECT count(*) FROM Resource"));
    EXPECT_EQ(host.Value("SELECT count(*) FROM r.Resource"), host.Value("SELECT count(*) + 1 FROM Resource"));

    // Price files and the extracts by fee code.
    EXPECT_EQ(
        host.Value("SELECT group_concat(PriceFileID) FROM (SELECT PriceFileID FROM r.NormPrice ORDER BY 1)"),
        host.Value("SELECT group_concat(PriceFileID) FROM (SELECT PriceFileID FROM PriceFile ORDER BY 1)"));
    const std::string codes = std::string("'RGFBC', 'CLFBC', 'JXFBC'") +
                              (trade.find("广东") != std::string::npos ? ", 'GLFY'" : "");
    const int n = std::stoi(host.Value("SELECT count(*) FROM PriceFile"));
    if (n > 1) {
      std::vector<std::string> ids;
      std::stringstream list(host.Value("SELECT group_concat(PriceFileID) FROM PriceFile"));
      for (std::string id; std::getline(list, id, ',');) ids.push_back(id);
      for (const std::string& id : ids) {
        fs::path model = folder / ("normbase-price-" + id + ".sql");
        fs::path resources = folder / "normbase-base.sql";
        if (fs::exists(folder / ("pricefile." + id))) {
          model = folder / ("pricefile." + id) / "normbase-price.sql";
          resources = folder / ("pricefile." + id) / "normbase-resources.sql";
        }
        ASSERT_TRUE(fs::exists(model)) << model;
        SCOPED_TRACE("price file " + id);
        ASSERT_EQ(AsDatabase(model, work / ("p" + id + ".db")), "");
        ASSERT_EQ(AsDatabase(resources, work / ("res" + id + ".db")), "");
        host.Exec("ATTACH " + Quote((work / ("p" + id + ".db")).string()) + " AS p");
        host.Exec("ATTACH " + Quote((work / ("res" + id + ".db")).string()) + " AS res");
        EXPECT_EQ(host.Value("SELECT count(*) FROM r.LMMDetail" + id),
                  host.Value("SELECT count(*) FROM p.LMMDetail"));
        EXPECT_EQ(host.Value("SELECT count(*) FROM r.MixResLMMDetail" + id),
                  host.Value("SELECT count(*) FROM p.MixResLMMDetail"));
        EXPECT_EQ(host.Value("SELECT count(*) || ':' || ifnull(group_concat(x, ';'), '') FROM (SELECT " +
                             lmmColumns + " x FROM r.LMMDetailDelta" + id + " ORDER BY x)"),
                  host.Value(DeltaRows("p.LMMDetail", "res.Resource", codes, lmmColumns)));
        EXPECT_EQ(host.Value("SELECT count(*) || ':' || ifnull(group_concat(x, ';'), '') FROM (SELECT " +
                             mixColumns + " x FROM r.MixResLMMDetailDelta" + id + " ORDER BY x)"),
                  host.Value(DeltaRows("p.MixResLMMDetail", "res.Resource", codes, mixColumns)));
        deltaRows += std::stoi(host.Value("SELECT count(*) FROM r.LMMDetailDelta" + id)) +
                     std::stoi(host.Value("SELECT count(*) FROM r.MixResLMMDetailDelta" + id));
        host.Exec("DETACH p");
        host.Exec("DETACH res");
      }
      EXPECT_EQ(host.Value("SELECT count(*) FROM r.LMMDetailDelta"), "0");
      EXPECT_EQ(host.Value("SELECT count(*) FROM r.MixResLMMDetailDelta"), "0");
    } else {
      EXPECT_EQ(host.Value("SELECT count(*) FROM r.sqlite_master WHERE name GLOB '*Detail*[0-9]'"), "0");
      ASSERT_EQ(AsDatabase(folder / "normbase-mixres.sql", work / "mix.db"), "");
      host.Exec("ATTACH " + Quote((work / "mix.db").string()) + " AS mix");
      EXPECT_EQ(host.Value("SELECT count(*) || ':' || ifnull(group_concat(x, ';'), '') FROM (SELECT " +
                           lmmColumns + " x FROM r.LMMDetailDelta ORDER BY x)"),
                host.Value(DeltaRows("LMMDetail", "Resource", codes, lmmColumns)));
      EXPECT_EQ(host.Value("SELECT count(*) || ':' || ifnull(group_concat(x, ';'), '') FROM (SELECT " +
                           mixColumns + " x FROM r.MixResLMMDetailDelta ORDER BY x)"),
                host.Value(DeltaRows("mix.MixResLMMDetail", "Resource", codes, mixColumns)));
      deltaRows += std::stoi(host.Value("SELECT count(*) FROM r.LMMDetailDelta")) +
                   std::stoi(host.Value("SELECT count(*) FROM r.MixResLMMDetailDelta"));
    }
  }
  EXPECT_GT(deltaRows, 0);
  // Every specialty of the sample data with norm base tables was built at least once,
  // but for the library whose name names no region.
  for (auto& lib : fs::directory_iterator(fs::path(NORMDB_SAMPLE_DIR) / "tables/norm"))
    for (auto& trade : fs::directory_iterator(lib.path()))
      if (fs::exists(trade.path() / "normbase-base.sql") && lib.path().filename() != "示范工程通用定额") {
        const std::string name = lib.path().filename().string() + "/" + trade.path().filename().string();
        EXPECT_NE(std::find(seen.begin(), seen.end(), name), seen.end()) << name;
      }
}

}  // namespace
