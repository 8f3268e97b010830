// The installation as a host's integrator meets it: `cmake --install` into a scratch
// prefix, a minimal host built against the installed package, and the stand-in host run
// from the installed bin/ on the installed sample data, whose release tree must equal the
// one the build tree gives, database by database in sqlite3 dumps.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "HostRunFixture.h"
#include "TestTempDir.h"

namespace fs = std::filesystem;

namespace {

// A shell command's exit code (-1 when it did not exit), with both its streams in Out.
int Shell(const std::string& Cmd, std::string& Out) {
  Out.clear();
  FILE* p = popen((Cmd + " 2>&1").c_str(), "r");
  if (!p) return -1;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof(buf), p)) > 0) Out.append(buf, n);
  const int status = pclose(p);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Put before each program the test starts, so that a hanging one cannot hold the test.
const std::string Limited = "timeout 120 ";

std::string Quote(const fs::path& P) { return "'" + P.string() + "'"; }

bool Under(const std::string& Path, const std::string& Dir) { return Path.rfind(Dir + "/", 0) == 0; }

// The build tree installed once for the whole program, into a scratch prefix.
class TInstallation {
 public:
  TInstallation() {
    Rc = Shell(Limited + CMAKE_PROGRAM " --install " NORMDB_BUILD_DIR " --prefix " + Quote(Prefix()), Log);
  }
  static TInstallation& Get() {
    static TInstallation installation;
    return installation;
  }
  fs::path Prefix() const { return Dir.Path() / "prefix"; }

  TTempDir Dir;
  int Rc;
  std::string Log;
};

#define ASSERT_INSTALLED()                                           \
  const TInstallation& Installed = TInstallation::Get();             \
  ASSERT_EQ(Installed.Rc, 0) << Installed.Log;                       \
  const fs::path P = Installed.Prefix()

// Relative path -> kind ("dir" or the file's text) of every entry under Root.
std::map<std::string, std::string> TreeOf(const fs::path& Root) {
  std::map<std::string, std::string> tree;
  for (auto& e : fs::recursive_directory_iterator(Root)) {
    const std::string rel = fs::relative(e.path(), Root).string();
    tree[rel] = e.is_directory() ? "dir" : ReadFileText(e.path());
  }
  return tree;
}

// What sqlite3 itself makes of a database file: its dump, or the program's complaint.
std::string Dump(const fs::path& Db) {
  std::string out;
  const int rc = Shell(SQLITE3_PROGRAM " " + Quote(Db) + " .dump", out);
  return rc == 0 ? out : "sqlite3 failed (" + std::to_string(rc) + "): " + out;
}

bool IsSQLite(const std::string& Content) { return Content.rfind(std::string("SQLite format 3\0", 16), 0) == 0; }

}  // namespace

TEST(InstalledPackage, MinimalHostBuildsAndRunsAgainstIt) {
  ASSERT_INSTALLED();
  TTempDir build;
  std::string out;
  const std::string configure = Limited + CMAKE_PROGRAM " -S " CONSUMER_SOURCE_DIR " -B " + Quote(build.Path()) +
                                " -G " + Quote(CMAKE_GENERATOR_NAME) + " -DCMAKE_MAKE_PROGRAM=" +
                                Quote(CMAKE_MAKE_PROGRAM_PATH) + " -DCMAKE_CXX_COMPILER=" + Quote(CXX_COMPILER) +
                                " -DCMAKE_PREFIX_PATH=" + Quote(P) + CONSUMER_FLAGS;
  ASSERT_EQ(Shell(configure, out), 0) << out;
  ASSERT_EQ(Shell(Limited + CMAKE_PROGRAM " --build " + Quote(build.Path()), out), 0) << out;
  // Nothing of the build tree on its search path: the program runs on the installed libraries.
  ASSERT_EQ(Shell("readelf -d " + Quote(build / "consumer"), out), 0) << out;
  EXPECT_EQ(out.find(NORMDB_BUILD_DIR), std::string::npos) << out;
  ASSERT_EQ(Shell(Limited + Quote(build / "consumer"), out), 0) << out;
  EXPECT_EQ(out, "entry linked; context service served\n");
}

// The include folder holds the entry's declaration and what it includes, nothing more.
TEST(InstalledPackage, HeadersAreTheEntrysIncludeClosure) {
  ASSERT_INSTALLED();
  const fs::path include = P / "include/normdb";
  std::string out;
  ASSERT_EQ(Shell(CXX_COMPILER " -std=c++20 -MM -I" + Quote(include) + " " + Quote(include / "VantorNormDBUpdate.h"), out),
            0)
      << out;
  std::set<std::string> included;
  std::istringstream words(out);
  for (std::string w; words >> w;) {
    const fs::path f(w);
    if (f.parent_path() == include) included.insert(f.filename().string());
  }
  std::set<std::string> installed;
  for (auto& e : fs::directory_iterator(include)) installed.insert(e.path().filename().string());
  EXPECT_EQ(included, installed);
}

class InstalledRun : public THostRunFixture {};

TEST_F(InstalledRun, ReleaseTreeEqualsTheBuildTreesRun) {
  if (!NORMDB_STANDINS_INSTALLED) GTEST_SKIP() << "built with NORMDB_INSTALL_STANDINS off";
  ASSERT_INSTALLED();
  std::string buildOut;
  ASSERT_EQ(Run("--run all", buildOut), 0) << buildOut;

  // The installed host with a DirConfig.ini of its own, on the installed sample (its default), from a
  // folder outside both trees; the dynamic loader reports every object it initialises.
  const fs::path root = Tmp / "installed-release";
  std::ofstream(P / "bin/DirConfig.ini") << "[directory]\npath=" << root.string() << "\n";
  std::string out;
  const int rc = Shell("cd " + Quote(Tmp.Path()) + " && " + Limited + "env -u OrmixEngine LD_DEBUG=files LD_DEBUG_OUTPUT=" +
                           Quote(Tmp / "loaded") + " " + Quote(P / "bin/normdb-host") + " --run all",
                       out);
  ASSERT_EQ(rc, 0) << out;
  EXPECT_NE(out.find("release tree: " + root.string()), std::string::npos) << out;

  std::set<std::string> ours;
  for (auto& e : fs::directory_iterator(Tmp.Path())) {
    if (e.path().filename().string().rfind("loaded.", 0) != 0) continue;
    std::istringstream lines(ReadFileText(e.path()));
    const std::string mark = "calling init: ";
    for (std::string line; std::getline(lines, line);) {
      const size_t at = line.find(mark);
      if (at == std::string::npos) continue;
      const std::string object = line.substr(at + mark.size());
      EXPECT_FALSE(Under(object, NORMDB_BUILD_DIR) || Under(object, NORMDB_SOURCE_DIR)) << object;
      const std::string name = fs::path(object).filename().string();
      if (name == "libNormDBUpdate.so" || name == "libOrmixEngine.so" || name == "libPlatform.so") {
        EXPECT_TRUE(Under(object, P.string())) << object;
        ours.insert(name);
      }
    }
  }
  EXPECT_EQ(ours, (std::set<std::string>{"libNormDBUpdate.so", "libOrmixEngine.so", "libPlatform.so"}));

  const auto expected = TreeOf(Tmp / "release"), actual = TreeOf(root);
  std::set<std::string> expectedNames, actualNames;
  for (auto& [name, content] : expected) expectedNames.insert(name);
  for (auto& [name, content] : actual) actualNames.insert(name);
  ASSERT_EQ(actualNames, expectedNames);
  int databases = 0;
  for (auto& [name, content] : expected) {
    if (IsSQLite(content)) {
      ++databases;
      const std::string dump = Dump(Tmp / "release" / name);
      EXPECT_EQ(dump.rfind("sqlite3 failed", 0), std::string::npos) << name << ": " << dump;
      EXPECT_TRUE(Dump(root / name) == dump) << name;
    } else {
      EXPECT_TRUE(actual.at(name) == content) << name;
    }
  }
  EXPECT_GT(databases, 0);
}
