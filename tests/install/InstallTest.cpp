// The installation as a host's integrator meets it: `cmake --install` into a scratch
// prefix, a minimal host built against the installed package, and the stand-in host run
// from the installed bin/ on the installed sample data, whose release tree must equal the
// one the build tree gives, database by database in sqlite3 dumps.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "HostRunFixture.h"
#include "Process.h"
#include "TestTempDir.h"

namespace fs = std::filesystem;

namespace {

// The flags the consumer is configured with, one argument each.
std::vector<std::string> ConsumerFlags() {
  std::vector<std::string> r;
  std::istringstream words(CONSUMER_FLAGS);
  for (std::string w; words >> w;) r.push_back(w);
  return r;
}

bool Under(const std::string& Path, const std::string& Dir) { return Path.rfind(Dir + "/", 0) == 0; }

// The build tree installed once for the whole program, into a scratch prefix.
class TInstallation {
 public:
  TInstallation() {
    const TProcessResult r = RunProcess({CMAKE_PROGRAM, "--install", NORMDB_BUILD_DIR, "--prefix", Prefix()});
    Rc = r.ExitCode;
    Log = r.All();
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

#define ASSERT_INSTALLED()                               \
  const TInstallation& Installed = TInstallation::Get(); \
  ASSERT_EQ(Installed.Rc, 0) << Installed.Log;           \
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
  const TProcessResult r = RunProcess({SQLITE3_PROGRAM, Db, ".dump"});
  return r.ExitCode == 0 ? r.Out : "sqlite3 failed (" + std::to_string(r.ExitCode) + "): " + r.All();
}

bool IsSQLite(const std::string& Content) {
  return Content.rfind(std::string("SQLite format 3\0", 16), 0) == 0;
}

}  // namespace

TEST(InstalledPackage, MinimalHostBuildsAndRunsAgainstIt) {
  ASSERT_INSTALLED();
  TTempDir build;
  std::vector<std::string> configure = {CMAKE_PROGRAM,
                                        "-S",
                                        CONSUMER_SOURCE_DIR,
                                        "-B",
                                        build.Path(),
                                        "-G",
                                        CMAKE_GENERATOR_NAME,
                                        "-DCMAKE_MAKE_PROGRAM=" CMAKE_MAKE_PROGRAM_PATH,
                                        "-DCMAKE_CXX_COMPILER=" CXX_COMPILER,
                                        "-DCMAKE_PREFIX_PATH=" + P.string()};
  for (const std::string& f : ConsumerFlags()) configure.push_back(f);
  TProcessResult r = RunProcess(configure);
  ASSERT_EQ(r.ExitCode, 0) << r.All();
  r = RunProcess({CMAKE_PROGRAM, "--build", build.Path()});
  ASSERT_EQ(r.ExitCode, 0) << r.All();
  // Nothing of the build tree on its search path: the program runs on the installed libraries.
  r = RunProcess({"readelf", "-d", build / "consumer"});
  ASSERT_EQ(r.ExitCode, 0) << r.All();
  EXPECT_EQ(r.Out.find(NORMDB_BUILD_DIR), std::string::npos) << r.Out;
  r = RunProcess({build / "consumer"});
  ASSERT_EQ(r.ExitCode, 0) << r.All();
  EXPECT_EQ(r.All(), "entry linked; context service served\n");
}

// The include folder holds the entry's declaration and what it includes, nothing more.
TEST(InstalledPackage, HeadersAreTheEntrysIncludeClosure) {
  ASSERT_INSTALLED();
  const fs::path include = P / "include/normdb";
  const TProcessResult r = RunProcess(
      {CXX_COMPILER, "-std=c++20", "-MM", "-I" + include.string(), include / "VantorNormDBUpdate.h"});
  ASSERT_EQ(r.ExitCode, 0) << r.All();
  std::set<std::string> included;
  std::istringstream words(r.Out);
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
  ASSERT_EQ(Run({"--run", "all"}, buildOut), 0) << buildOut;

  // The installed host with a DirConfig.ini of its own, on the installed sample (its default), from a
  // folder outside both trees; the dynamic loader reports every object it initialises.
  const fs::path root = Tmp / "installed-release";
  std::ofstream(P / "bin/DirConfig.ini") << "[directory]\npath=" << root.string() << "\n";
  TProcessOptions options;
  options.WorkDir = Tmp.Path();
  options.Env = {
      {"OrmixEngine", std::nullopt}, {"LD_DEBUG", "files"}, {"LD_DEBUG_OUTPUT", (Tmp / "loaded").string()}};
  const TProcessResult r = RunProcess({P / "bin/normdb-host", "--run", "all"}, options);
  ASSERT_EQ(r.ExitCode, 0) << r.All();
  EXPECT_NE(r.Out.find("release tree: " + root.string()), std::string::npos) << r.All();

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
