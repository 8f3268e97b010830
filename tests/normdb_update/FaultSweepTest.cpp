// The whole build of the sample data under storage faults: the Nth open, write or sync of
// a release database or model file fails (SQLITE_IOERR, SQLITE_FULL), for N across the build up to its
// last such operation. Each time the command must fail with a message naming the database,
// log no success line, and leave every release file it reported written whole.
#include <gtest/gtest.h>
#include <strings.h>

#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Dialogs.h"
#include "FaultFs.h"
#include "FaultVfs.h"
#include "HostData.h"
#include "MirelFileUtils.h"
#include "SqlRows.h"
#include "TestTempDir.h"
#include "VantorDeUpdateMainFrm.h"
#include "VantorNormDBUpdateConsts.h"

namespace fs = std::filesystem;

namespace {

struct TRun {
  std::vector<std::string> Log;    // the log window's lines
  std::vector<std::string> Boxes;  // the texts of the message boxes shown
};

class FaultSweep : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::copy(NORMDB_TEMPLATE_DIR, Tmp / "Template", fs::copy_options::recursive);
    Tmp.Write("DirConfig.ini", "[directory]\npath=" + Release() + "\n");
    SetExePathForTesting(Tmp.Dir());
    Service = LoadHostData(NORMDB_SAMPLE_DIR);
  }
  void TearDown() override { SetExePathForTesting(""); }
  std::string Release() const { return (Tmp / "release").string(); }

  // Presses "生成所有地区目录" and waits for the command to end.
  TRun Build() {
    TRun r;
    TScriptedMessageBoxes boxes;
    {
      TVantorDeUpdateMainFrom form(nullptr, Service.get());
      form.btnBuildOK->click();
      for (const QString& l : form.mmoLog->toPlainText().split('\n'))
        if (!l.isEmpty()) r.Log.push_back(l.toStdString());
    }
    for (const auto& b : boxes.Shown()) r.Boxes.push_back(b.Text);
    return r;
  }

  // The release files directly in a logged folder: its databases and model files.
  static std::vector<fs::path> ReleaseFiles(const std::string& Folder) {
    std::vector<fs::path> r;
    std::error_code ec;
    for (auto& e : fs::directory_iterator(Folder, ec)) {
      const std::string ext = e.path().extension().string();
      if (e.is_regular_file() &&
          (strcasecmp(ext.c_str(), ".mdb") == 0 || strcasecmp(ext.c_str(), ".ormix") == 0))
        r.push_back(e.path());
    }
    return r;
  }

  TTempDir Tmp;
  Ref<THostContextService> Service;
};

// A path below the release root, relative to it; a path in the command's working folder
// beside the root (".release.normdb-new-XXXXXX") is taken as the root's.
std::string BelowRoot(const std::string& File) {
  size_t at = File.find("/.release.normdb-new-");
  if (at != std::string::npos) {
    const size_t slash = File.find('/', at + 1);
    return slash == std::string::npos ? "" : File.substr(slash + 1);
  }
  at = File.find("/release/");
  return at == std::string::npos ? File : File.substr(at + 9);
}

// The database a faulted file belongs to ("x.mdb" of "x.mdb-journal"), below the root.
std::string DatabaseOf(const std::string& File) {
  std::string db = File;
  for (size_t p = db.size(); p-- > 0;) {
    if (strncasecmp(db.c_str() + p, ".mdb", 4) == 0) {
      db.resize(p + 4);
      break;
    }
    if (strncasecmp(db.c_str() + p, ".ormix", 6) == 0) {  // a model file ("x.ormix.<pid>.saving")
      db.resize(p + 6);
      break;
    }
  }
  return BelowRoot(db);
}

// The N to fail: all of them when few, else the first and last ten and an even spread.
std::vector<long> Sweep(long Total, int Spread) {
  std::set<long> n;
  for (long i = 1; i <= std::min(Total, 10L); ++i) n.insert(i);
  for (long i = std::max(1L, Total - 9); i <= Total; ++i) n.insert(i);
  for (int k = 1; k <= Spread; ++k) n.insert(std::max(1L, Total * k / (Spread + 1)));
  return {n.begin(), n.end()};
}

#if defined(__SANITIZE_ADDRESS__)
constexpr int kSpread = 6;  // the sanitizer build runs each build several times slower
#else
constexpr int kSpread = 40;
#endif

TEST_F(FaultSweep, EveryFaultFailsTheCommandByNameAndLeavesReportedFilesWhole) {
  TFaultVfs vfs;
  vfs.FailAt(0);
  const TRun clean = Build();
  ASSERT_FALSE(clean.Log.empty());
  ASSERT_EQ(clean.Log.back(), VantorConsts::SBuildDone) << (clean.Boxes.empty() ? "" : clean.Boxes[0]);
  const long total = vfs.Count();
  ASSERT_GT(total, 100);

  for (long n : Sweep(total, kSpread)) {
    SCOPED_TRACE("fault at " + std::to_string(n) + " of " + std::to_string(total));
    vfs.FailAt(n);
    const TRun run = Build();
    ASSERT_TRUE(vfs.Fired());
    const std::string db = DatabaseOf(vfs.FaultFile());
    EXPECT_TRUE(run.Log.empty() || run.Log.back() != VantorConsts::SBuildDone);
    ASSERT_EQ(run.Boxes.size(), 1u);
    EXPECT_NE(run.Boxes[0].find(db), std::string::npos) << run.Boxes[0] << "\nfault in " << vfs.FaultFile();
    for (const std::string& folder : run.Log) {
      EXPECT_EQ((folder + "/").find(fs::path(db).parent_path().string() + "/"), std::string::npos)
          << "the failed database's folder is reported written: " << folder;
      for (const fs::path& f : ReleaseFiles(folder))
        EXPECT_EQ(SqlRows(f.string(), "PRAGMA integrity_check"), "ok") << f;
    }
  }
}

// Every file and folder below Root, relative, folders with a trailing '/'; links are
// not followed.
std::map<std::string, std::string> Snapshot(const fs::path& Root) {
  std::map<std::string, std::string> r;
  for (auto& e : fs::recursive_directory_iterator(Root)) {
    const std::string rel = e.path().lexically_relative(Root).string();
    if (e.is_directory() && !e.is_symlink())
      r[rel + "/"] = "";
    else
      r[rel] = ReadFileText(e.path());
  }
  return r;
}

// The file a seam fault names: a temporary copy's name is its target's, a working
// folder's path the root's.
std::string NamedFile(const std::string& Release, const std::string& File) {
  std::string f = File;
  if (const size_t tmp = f.rfind(".tmp-"); tmp != std::string::npos && f.find('/', tmp) == std::string::npos)
    f.resize(tmp);
  if (f.find("/.release.normdb-new-") != std::string::npos) {
    const std::string rel = BelowRoot(f);
    return rel.empty() ? Release : Release + "/" + rel;
  }
  return f;
}

// The same sweep over the tool's own file-system calls (the seam): the workbook, the
// template and price copies, the flush, the lock and the exchange. Each fault fails the
// command naming the file, logs no success line, and leaves the previous tree as it was,
// file by file, with no working folder beside it. A clean build flushes every file and
// folder of the tree it publishes.
TEST_F(FaultSweep, EverySeamFaultKeepsThePreviousTree) {
  TFaultFs seam;
  seam.FailAt(0);
  const TRun clean = Build();
  ASSERT_FALSE(clean.Log.empty());
  ASSERT_EQ(clean.Log.back(), VantorConsts::SBuildDone) << (clean.Boxes.empty() ? "" : clean.Boxes[0]);
  const long total = seam.Count();
  ASSERT_GT(total, 50);
  const auto before = Snapshot(Release());
  std::set<std::string> synced;
  for (const std::string& f : seam.Synced) synced.insert(BelowRoot(f));
  for (const auto& [entry, text] : before) {
    std::string e = entry;
    if (!e.empty() && e.back() == '/') e.pop_back();
    EXPECT_TRUE(synced.count(e)) << "not flushed: " << entry;
  }

  for (long n : Sweep(total, kSpread)) {
    SCOPED_TRACE("seam fault at " + std::to_string(n) + " of " + std::to_string(total));
    seam.FailAt(n);
    const TRun run = Build();
    ASSERT_TRUE(seam.Fired());
    SCOPED_TRACE(seam.FaultCall() + " of " + seam.FaultFile());
    EXPECT_TRUE(run.Log.empty() || run.Log.back() != VantorConsts::SBuildDone);
    ASSERT_EQ(run.Boxes.size(), 1u);
    EXPECT_NE(run.Boxes[0].find(NamedFile(Release(), seam.FaultFile())), std::string::npos) << run.Boxes[0];
    EXPECT_EQ(run.Boxes[0].find(".normdb-new-"), std::string::npos) << run.Boxes[0];
    EXPECT_EQ(Snapshot(Release()), before);
    for (auto& e : fs::directory_iterator(Tmp.Path()))
      EXPECT_EQ(e.path().filename().string().find(".normdb-new-"), std::string::npos) << e.path();
  }
}

}  // namespace
