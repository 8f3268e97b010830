// The whole build of the sample data under storage faults: the Nth open, write or sync of
// a release database fails (SQLITE_IOERR, SQLITE_FULL), for N across the build up to its
// last such operation. Each time the command must fail with a message naming the database,
// log no success line, and leave every release file it reported written whole.
#include <gtest/gtest.h>
#include <strings.h>

#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "Dialogs.h"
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
      if (e.is_regular_file() && (strcasecmp(ext.c_str(), ".mdb") == 0 || strcasecmp(ext.c_str(), ".ormix") == 0))
        r.push_back(e.path());
    }
    return r;
  }

  TTempDir Tmp;
  Ref<THostContextService> Service;
};

// The database a faulted file belongs to ("x.mdb" of "x.mdb-journal"), below the root.
std::string DatabaseOf(const std::string& File) {
  std::string db = File;
  for (size_t p = db.size(); p-- > 0;)
    if (strncasecmp(db.c_str() + p, ".mdb", 4) == 0) {
      db.resize(p + 4);
      break;
    }
  const size_t at = db.find("/release/");
  return at == std::string::npos ? db : db.substr(at + 9);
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

}  // namespace
