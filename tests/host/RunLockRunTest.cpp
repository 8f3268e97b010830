// Runs of normdb-host that meet each other: two processes of one installation, or of two
// installations on one release root, a run killed while it holds its locks, and release
// roots whose paths hold the characters of connection and driver texts.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "HostRunFixture.h"
#include "SqlRows.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& P) {
  std::ifstream f(P, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

class RunLockRun : public THostRunFixture {
 protected:
  // Starts normdb-host of the installation Dir in the background, its output to Log.
  pid_t Start(const fs::path& Dir, const std::string& Args, const fs::path& Log) {
    const std::string cmd = "cd '" + Dir.string() +
                            "' && exec ./normdb-host --data '" NORMDB_SAMPLE_DIR "' " + Args + " > '" +
                            Log.string() + "' 2>&1";
    const char* argv[] = {"/bin/sh", "-c", cmd.c_str(), nullptr};
    pid_t pid = -1;
    if (posix_spawn(&pid, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) return -1;
    return pid;
  }
  static int Wait(pid_t Pid) {
    int status = 0;
    waitpid(Pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // Waits until the process Pid holds an flock on the folder Folder, as /proc/locks
  // tells it (the tool locks the folders' own handles).
  static bool HoldsLock(pid_t Pid, const fs::path& Folder) {
    for (int i = 0; i < 600; ++i) {
      struct stat st;
      if (stat(Folder.c_str(), &st) == 0) {
        char key[64];
        std::snprintf(key, sizeof key, "%02x:%02x:%llu", major(st.st_dev), minor(st.st_dev),
                      (unsigned long long)st.st_ino);
        std::ifstream locks("/proc/locks");
        for (std::string line; std::getline(locks, line);) {
          char where[64] = {};
          long pid = 0;
          if (line.find("FLOCK") != std::string::npos && line.find("->") == std::string::npos &&
              std::sscanf(line.c_str(), "%*s %*s %*s %*s %ld %63s", &pid, where) == 2 && pid == Pid &&
              std::string(where) == key)
            return true;
        }
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }
  // A second installation: the program, its libraries and templates, its own DirConfig.
  fs::path Install(const std::string& Name, const fs::path& Root) {
    const fs::path dir = Tmp / Name;
    fs::create_directories(dir);
    for (auto& e : fs::directory_iterator(Tmp.Path())) {
      const std::string n = e.path().filename().string();
      if (n == "normdb-host" || n.rfind("lib", 0) == 0 || n == "Template")
        fs::copy(e.path(), dir / n, fs::copy_options::recursive);
    }
    std::ofstream(dir / "DirConfig.ini") << "[directory]\npath=" << Root.string() << "\n";
    return dir;
  }
  // Every table of every release database under Root with its row count, one per line.
  static std::string Census(const fs::path& Root) {
    std::vector<std::string> lines;
    for (auto& e : fs::recursive_directory_iterator(Root)) {
      const std::string ext = e.path().extension().string();
      if (ext != ".mdb" && ext != ".MDB") continue;
      const std::string db = e.path().string();
      const std::string tables =
          SqlRows(db, "select group_concat(name, ' ') from sqlite_master where type='table'");
      std::istringstream names(tables);
      for (std::string t; names >> t;)
        lines.push_back(fs::relative(e.path(), Root).string() + " " + t + " " +
                        SqlRows(db, "select count(*) from \"" + t + "\""));
    }
    std::sort(lines.begin(), lines.end());
    std::string r;
    for (const auto& l : lines) r += l + "\n";
    return r;
  }
};

TEST_F(RunLockRun, ASecondRunOfOneInstallationIsRefusedAndChangesNothing) {
  const pid_t a = Start(Tmp.Path(), "--run all", Tmp / "a.log");
  ASSERT_GT(a, 0);
  const fs::path lock = Tmp / "Template";
  ASSERT_TRUE(HoldsLock(a, lock)) << ReadAll(Tmp / "a.log");
  kill(a, SIGSTOP);  // A holds both locks, halfway through its build
  // Into the same root, and into another root named by the same installation's config.
  for (const fs::path& root : {Tmp / "release", Tmp / "release2"}) {
    SCOPED_TRACE(root.string());
    Tmp.Write("DirConfig.ini", "[directory]\npath=" + root.string() + "\n");
    std::string out;
    EXPECT_EQ(Run({"--run", "all"}, out), 1) << out;
    EXPECT_NE(out.find("目录[" + (Tmp / "Template").string() + "/]正被另一个生成命令使用（进程号" +
                       std::to_string(a) + "）"),
              std::string::npos)
        << out;
    EXPECT_EQ(out.find("OK!~ 恭喜生成成功~~"), std::string::npos) << out;
  }
  Tmp.Write("DirConfig.ini", "[directory]\npath=" + (Tmp / "release").string() + "\n");
  EXPECT_FALSE(fs::exists(Tmp / "release2"));
  kill(a, SIGCONT);
  ASSERT_EQ(Wait(a), 0) << ReadAll(Tmp / "a.log");
  EXPECT_NE(ReadAll(Tmp / "a.log").find("OK!~ 恭喜生成成功~~"), std::string::npos);
  // A's databases hold what a run alone writes: its own rows, nothing of B.
  const std::string census = Census(Tmp / "release");
  EXPECT_GT(census.size(), 1000u);
  std::string out;
  ASSERT_EQ(Run({"--run", "all"}, out), 0) << out;
  EXPECT_EQ(Census(Tmp / "release"), census);
}

TEST_F(RunLockRun, TwoInstallationsOnOneRootRunOneAtATime) {
  const fs::path other = Install("install2", Tmp / "release");
  const pid_t a = Start(other, "--run all", Tmp / "a.log");
  ASSERT_GT(a, 0);
  ASSERT_TRUE(HoldsLock(a, Tmp / "release")) << ReadAll(Tmp / "a.log");
  kill(a, SIGSTOP);
  std::string out;
  EXPECT_EQ(Run({"--run", "all"}, out), 1) << out;
  EXPECT_NE(out.find("目录[" + (Tmp / "release").string() + "]正被另一个生成命令使用（进程号" +
                     std::to_string(a) + "）"),
            std::string::npos)
      << out;
  kill(a, SIGCONT);
  ASSERT_EQ(Wait(a), 0) << ReadAll(Tmp / "a.log");
  ASSERT_EQ(Run({"--run", "all"}, out), 0) << out;  // the first run's locks went with it
}

TEST_F(RunLockRun, ARunKilledWhileLockedLeavesNoStaleLock) {
  const pid_t a = Start(Tmp.Path(), "--run all", Tmp / "a.log");
  ASSERT_GT(a, 0);
  ASSERT_TRUE(HoldsLock(a, Tmp / "release")) << ReadAll(Tmp / "a.log");
  kill(a, SIGKILL);
  Wait(a);
  std::string out;
  ASSERT_EQ(Run({"--run", "all"}, out), 0) << out;
  EXPECT_NE(out.find("OK!~ 恭喜生成成功~~"), std::string::npos) << out;
}

TEST_F(RunLockRun, RootsWithTheCharactersOfConnectionTextsBuildTheSample) {
  for (const std::string name : {"semi;colon", "br]acket"}) {
    SCOPED_TRACE(name);
    const fs::path root = Tmp / name;
    // What a root cut at its ';' would name: it must stay as it is.
    ASSERT_EQ(SqlExec((Tmp / "semi").string(), "CREATE TABLE IF NOT EXISTS Decoy(x)"), "");
    Tmp.Write("DirConfig.ini", "[directory]\npath=" + root.string() + "\n");
    std::string out;
    ASSERT_EQ(Run({"--run", "all"}, out), 0) << out;
    EXPECT_NE(out.find("OK!~ 恭喜生成成功~~"), std::string::npos) << out;
    EXPECT_EQ(SqlRows((Tmp / "semi").string(), "select group_concat(name) from sqlite_master"), "Decoy");
    const fs::path db = root / "北京/定额库/北京市建设工程预算定额(2012)/房屋建筑与装饰工程/定额基础数据.mdb";
    EXPECT_NE(SqlRows(db.string(), "select count(*) from LMMDetail"), "0");
    EXPECT_EQ(SqlRows(db.string(), "PRAGMA integrity_check"), "ok");
  }
}

}  // namespace
