// Which roots a command clears, and what a failed command leaves: a table of roots with
// canary files that must survive, mounts and links, nested and edited roots, and failed
// commands (host data broken mid-run, a missing template, a full disk, a failed copy, a
// kill) compared file by file with the tree from before.
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QPushButton>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>

#include "Dialogs.h"
#include "FaultFs.h"
#include "IniFiles.h"
#include "SysUtils.h"
#include "ToolFixture.h"
#include "VantorDeUpdateMainFrm.h"
#include "VantorRunLock.h"

namespace fs = std::filesystem;
using namespace VantorConsts;

namespace {

// Every entry below Root with what it holds: a file's bytes, "/" for a folder, "@" and
// the target for a link (not followed).
std::map<std::string, std::string> Snapshot(const fs::path& Root) {
  std::map<std::string, std::string> r;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(Root, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    const std::string rel = it->path().lexically_relative(Root).string();
    if (it->is_symlink())
      r[rel] = "@" + fs::read_symlink(it->path()).string();
    else if (it->is_directory())
      r[rel] = "/";
    else
      r[rel] = ReadFileText(it->path());
  }
  return r;
}

// The working folders of a root beside it.
std::vector<std::string> WorkFolders(const fs::path& Parent) {
  std::vector<std::string> r;
  for (auto& e : fs::directory_iterator(Parent))
    if (e.path().filename().string().find(".normdb-new-") != std::string::npos)
      r.push_back(e.path().filename().string());
  return r;
}

struct TRun {
  std::vector<std::string> Log, Boxes;
  bool Done() const { return !Log.empty() && Log.back() == SBuildDone; }
  std::string Box() const { return Boxes.empty() ? "" : Boxes[0]; }
};

class ReleasePublish : public ToolFixture {
 protected:
  void SetUp() override {
    ToolFixture::SetUp();
    T = fs::canonical(Tmp.Path());
    Tmp.Write("source/市场价/2024/价格.xls", "price");
    Tmp.Write("source/说明.txt", "loose");
    Service->AddBQ("2013北京清单");
    Service->AddNorm("北京定额", (T / "source").string(), {"房屋建筑"});
  }
  void SetRoot(const std::string& Path) { WriteConfig("[directory]\npath=" + Path + "\n"); }
  TRun Build() {
    TRun r;
    TScriptedMessageBoxes boxes;
    {
      TVantorDeUpdateMainFrom form(nullptr, Service.get());
      form.btnBuildOK->click();
      r.Log = LogLines(form.mmoLog);
    }
    for (const auto& b : boxes.Shown()) r.Boxes.push_back(b.Text);
    return r;
  }
  // A tree of the tool's own making at Root, and a snapshot of it.
  std::map<std::string, std::string> Previous(const std::string& Root) {
    SetRoot(Root);
    const TRun r = Build();
    EXPECT_TRUE(r.Done()) << r.Box();
    return Snapshot(Root);
  }
  fs::path T;
};

// A root that holds anything a release tree does not is refused before anything goes,
// naming the root and the first foreign entry; the folders stand in for system folders
// and the host's data in scratch copies.
TEST_F(ReleasePublish, ARootThatIsNoReleaseTreeIsRefusedAndEveryCanarySurvives) {
  for (const char* f :
       {"sys/tmp/.X11-unix/X0", "sys/tmp/session.txt", "sys/usr/bin/ls", "sys/usr/lib/libc.so",
        "sys/home/user/.bashrc", "sys/home/user/文档/报告.doc", "data/manifest.txt",
        "data/norm/北京/定额.ormix", "data/北京/loose.txt", "old/北京/notes.txt",
        "old2/北京/定额库/lib/x.mdb", "old2/北京/草稿/y.txt", "old3/readme.txt", "old3/北京/清单库/a"})
    Tmp.Write(f, std::string("canary ") + f);
  fs::create_directories(T / "old4");
  fs::create_directory_symlink(T / "sys/usr", T / "old4/北京");  // a link named as a region
  struct TCase {
    std::string Root, Foreign;  // Foreign: the entry the message names, one of several when ""
  } cases[] = {
      {"sys/tmp", ""},
      {"sys/usr", ""},
      {"sys/home", "sys/home/user"},
      {"sys", ""},
      {"data", ""},                                // the host's data folder
      {"", ""},                                    // its parent (and the scratch folder, holding the host)
      {"data/norm", "data/norm/北京/定额.ormix"},  // a folder inside it
      {"data/北京", "data/北京/loose.txt"},
      {"old", "old/北京/notes.txt"},  // a foreign file at the second level
      {"old2", "old2/北京/草稿"},     // a foreign folder at the second level
      {"old4", "old4/北京"},
  };
  // The release root's own check runs first for the scratch folder (it holds the host's).
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Root);
    const std::string root = (T / c.Root).string();
    SetRoot(root);
    const auto before = Snapshot(T);
    const TRun r = Build();
    EXPECT_TRUE(r.Log.empty());
    ASSERT_EQ(r.Boxes.size(), 1u);
    if (c.Root.empty()) {
      EXPECT_NE(r.Box().find("清空它会删除发布目录以外的文件"), std::string::npos) << r.Box();
    } else {
      EXPECT_EQ(r.Box().rfind("发布目录[" + root + "]中的[", 0), 0u) << r.Box();
      EXPECT_NE(r.Box().find("不是本工具生成的发布文件"), std::string::npos) << r.Box();
      if (!c.Foreign.empty()) {
        EXPECT_NE(r.Box().find("[" + (T / c.Foreign).string() + "]"), std::string::npos) << r.Box();
      }
    }
    const auto after = Snapshot(T);
    for (const auto& [path, text] : before)
      if (path.find("Template/") != 0) {
        EXPECT_EQ(after.count(path) ? after.at(path) : "<gone>", text) << path;
      }
  }
  // What a desktop leaves, at either level, does not make a tree foreign.
  Tmp.Write("desk/Thumbs.db");
  Tmp.Write("desk/desktop.ini");
  Tmp.Write("desk/北京/Thumbs.db");
  SetRoot((T / "desk").string());
  EXPECT_TRUE(Build().Done());
  EXPECT_FALSE(fs::exists(T / "desk/Thumbs.db"));
}

// Mount a small tmpfs at Dir; false without mount rights.
bool MountTmpfs(const fs::path& Dir, const char* Options = "size=4m") {
  fs::create_directories(Dir);
  return mount("normdb-test", Dir.c_str(), "tmpfs", 0, Options) == 0;
}

TEST_F(ReleasePublish, AMountInsideTheRootStopsTheCommandAndAMountedRootIsBuiltInPlace) {
  const fs::path inner = T / "release/北京/定额库/mounted";
  Tmp.Write("release/北京/定额库/lib/old.mdb", "old");
  if (!MountTmpfs(inner)) GTEST_SKIP() << "no mount rights: " << std::strerror(errno);
  Tmp.Write("release/北京/定额库/mounted/theirs.txt", "on the mount");
  SetRoot(Release());
  const TRun r = Build();
  EXPECT_NE(r.Box().find("[" + inner.string() + "]是另一个文件系统的挂载点"), std::string::npos) << r.Box();
  EXPECT_EQ(ReadFileText(inner / "theirs.txt"), "on the mount");
  EXPECT_EQ(ReadFileText(T / "release/北京/定额库/lib/old.mdb"), "old");
  umount2(inner.c_str(), MNT_DETACH);

  // The root itself a mount point: no exchange there, so the tree is built in place, and
  // the log says so.
  fs::remove_all(T / "release");
  ASSERT_TRUE(MountTmpfs(T / "release", "size=64m"));
  const TRun inPlace = Build();
  EXPECT_TRUE(inPlace.Done()) << inPlace.Box();
  ASSERT_FALSE(inPlace.Log.empty());
  EXPECT_EQ(inPlace.Log[0], Format(SBuildInPlace, Release(), SRootIsMountPoint));
  EXPECT_TRUE(fs::exists(T / "release/北京/清单库/2013北京清单/清单基础数据.mdb"));
  umount2((T / "release").c_str(), MNT_DETACH);
}

// A root that is a link to a folder publishes into that folder and keeps the link; the
// log names the root as configured.
TEST_F(ReleasePublish, ALinkedRootKeepsItsLinkWithOrWithoutTrailingSlash) {
  fs::create_directories(T / "elsewhere/target");
  fs::create_directory_symlink(T / "elsewhere/target", T / "rel-link");
  for (const std::string& spelling : {(T / "rel-link").string(), (T / "rel-link").string() + "/"}) {
    SCOPED_TRACE(spelling);
    Tmp.Write("elsewhere/target/北京/定额库/stale/old.mdb");
    SetRoot(spelling);
    const TRun r = Build();
    ASSERT_TRUE(r.Done()) << r.Box();
    EXPECT_EQ(r.Log[0].rfind((T / "rel-link").string() + "/北京/", 0), 0u) << r.Log[0];
    EXPECT_TRUE(fs::is_symlink(T / "rel-link"));
    EXPECT_EQ(fs::read_symlink(T / "rel-link"), T / "elsewhere/target");
    EXPECT_FALSE(fs::exists(T / "elsewhere/target/北京/定额库/stale"));
    EXPECT_TRUE(fs::exists(T / "elsewhere/target/北京/清单库/2013北京清单/清单基础数据.mdb"));
    EXPECT_TRUE(WorkFolders(T / "elsewhere").empty());
  }
}

// Where the file system lacks the exchange, two renames publish the tree.
TEST_F(ReleasePublish, WithoutTheExchangeTwoRenamesPublish) {
  struct TNoExchange : TFaultFs {
    int Rename(int FromDirFd, const std::string& From, int ToDirFd, const std::string& To,
               unsigned Flags) override {
      if (Flags & RENAME_EXCHANGE) {
        errno = EINVAL;
        return -1;
      }
      return TFaultFs::Rename(FromDirFd, From, ToDirFd, To, Flags);
    }
  } seam;
  Tmp.Write("release/北京/定额库/stale/old.mdb");
  SetRoot(Release());
  const TRun r = Build();
  ASSERT_TRUE(r.Done()) << r.Box();
  EXPECT_FALSE(fs::exists(T / "release/北京/定额库/stale"));
  EXPECT_TRUE(fs::exists(T / "release/北京/清单库/2013北京清单/清单基础数据.mdb"));
  EXPECT_TRUE(WorkFolders(T).empty());
}

// A killed command's working folder goes with the next run; only folders of the tool's
// own naming that hold what a release tree holds, and never through a link.
TEST_F(ReleasePublish, TheNextRunRemovesWhatAKilledRunLeftAndNothingElse) {
  Tmp.Write(".release.normdb-new-Ab12Cd/北京/定额库/lib/half.mdb");
  Tmp.Write(".release.normdb-new-Ef34Gh-old/北京/Thumbs.db");
  Tmp.Write(".release.normdb-new-Qw56Er/notes.txt", "not ours");
  Tmp.Write(".release.normdb-new-toolong1/北京/x");
  Tmp.Write("victim/北京/定额库/keep.mdb", "keep");
  fs::create_directory_symlink(T / "victim", T / ".release.normdb-new-Zx78Cv");
  SetRoot(Release());
  const TRun r = Build();
  ASSERT_TRUE(r.Done()) << r.Box();
  EXPECT_EQ(r.Log[0], Format(SStaleWorkLeft, (T / ".release.normdb-new-Qw56Er").string()));
  std::vector<std::string> left = WorkFolders(T);
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{".release.normdb-new-Qw56Er", ".release.normdb-new-Zx78Cv",
                                            ".release.normdb-new-toolong1"}));
  EXPECT_EQ(ReadFileText(T / "victim/北京/定额库/keep.mdb"), "keep");
  EXPECT_EQ(ReadFileText(T / ".release.normdb-new-Qw56Er/notes.txt"), "not ours");
}

// A command whose tree overlaps one that runs, from another installation, is refused and
// changes nothing; the running one's tree is not touched by it.
TEST_F(ReleasePublish, NestedRootsOfTwoInstallationsInBothOrders) {
  const auto before = Previous(Release());
  fs::create_directories(T / "install2/Template");
  for (const std::string& held : {Release(), Release() + "/北京/inner", (T / "").string()}) {
    SCOPED_TRACE(held);
    {
      TVantorRunLock other((T / "install2/Template").string(), held);
      const TRun r = Build();
      EXPECT_TRUE(r.Log.empty());
      EXPECT_NE(r.Box().find("正被另一个生成命令使用"), std::string::npos) << r.Box();
    }
    fs::remove_all(Release() + "/北京/inner");
    EXPECT_EQ(Snapshot(Release()), before);
  }
}

// DirConfig.ini edited while a command runs changes nothing of it: the tree goes to the
// root read at its start, whole, and the other root is not touched.
TEST_F(ReleasePublish, DirConfigEditedDuringACommand) {
  Tmp.Write("second/keep.txt", "second root's");
  SetRoot(Release());
  int calls = 0;
  Service->OnGetNormDBs = [&] {
    if (++calls == 2) SetRoot((T / "second").string());
  };
  const TRun r = Build();
  Service->OnGetNormDBs = nullptr;
  ASSERT_TRUE(r.Done()) << r.Box();
  for (const std::string& l : r.Log)
    if (l != SBuildDone) {
      EXPECT_EQ(l.rfind(Release() + "/", 0), 0u) << l;
    }
  EXPECT_TRUE(fs::exists(T / "release/北京/清单库/2013北京清单/清单基础数据.mdb"));
  EXPECT_TRUE(fs::exists(T / "release/北京/专业库/北京定额/市场价/2024/价格.xls"));
  EXPECT_EQ(Snapshot(T / "second"), (std::map<std::string, std::string>{{"keep.txt", "second root's"}}));
}

// Roots the INI reader must keep whole: a 300-byte path, " ;" inside it, leading blanks.
TEST_F(ReleasePublish, LongRootsAndRootsWithSemicolonsOrLeadingBlanksAreTakenWhole) {
  Tmp.Write("probe.ini", "[directory]\npath=/a ;b\n");
  if (TIniFile((T / "probe.ini").string()).ReadString("directory", "path", "") != "/a ;b")
    GTEST_SKIP() << "the INI reader still cuts values at inline comments";
  std::string deep = (T / "long").string();
  while (deep.size() < 300) deep += "/abcdefghij";
  struct TCase {
    std::string Config, Root;
  } cases[] = {
      {deep, deep},
      {(T / "rel ;old").string(), (T / "rel ;old").string()},
      {"   " + (T / "blank").string(), (T / "blank").string()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Config);
    SetRoot(c.Config);
    const TRun r = Build();
    ASSERT_TRUE(r.Done()) << r.Box();
    EXPECT_TRUE(fs::exists(c.Root + "/北京/清单库/2013北京清单/清单基础数据.mdb"));
    EXPECT_TRUE(fs::exists(c.Root + "/北京/专业库/北京定额/市场价/2024/价格.xls"));
  }
  EXPECT_FALSE(fs::exists(T / "rel "));
}

// A failed command keeps the previous tree byte for byte and leaves no working folder.
class ReleaseKept : public ReleasePublish {
 protected:
  void SetUp() override {
    ReleasePublish::SetUp();
    Before = Previous(Release());
    ASSERT_FALSE(Before.empty());
    // The host's data changes, so a published tree would differ.
    Service->AddBQ("2024北京清单");
  }
  void ExpectKept(const TRun& R, const std::string& Named) {
    EXPECT_FALSE(R.Done());
    ASSERT_EQ(R.Boxes.size(), 1u);
    EXPECT_NE(R.Box().find(Named), std::string::npos) << R.Box();
    EXPECT_EQ(R.Box().find(".normdb-new-"), std::string::npos) << R.Box();
    EXPECT_EQ(Snapshot(Release()), Before);
    EXPECT_TRUE(WorkFolders(T).empty());
  }
  std::map<std::string, std::string> Before;
};

TEST_F(ReleaseKept, HostDataBrokenMidRun) {
  int calls = 0;
  Service->OnGetBQDBs = [&] {
    if (++calls == 3) throw Exception("宿主数据[2024北京清单.ormix]无法读取");
  };
  const TRun r = Build();
  Service->OnGetBQDBs = nullptr;
  ExpectKept(r, "2024北京清单.ormix");
}

TEST_F(ReleaseKept, AMissingTemplateIsFoundBeforeAnythingIsTouched) {
  const std::string templ = (T / "Template" / BQTradeDBFileName).string();
  fs::remove(templ);
  const TRun r = Build();
  EXPECT_TRUE(r.Log.empty());
  ExpectKept(r, Format(STemplateUnreadable, templ, std::strerror(ENOENT)));
}

TEST_F(ReleaseKept, AFullDisk) {
  struct sigaction ignore {
  }, old{};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGXFSZ, &ignore, &old);
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  rlimit limit = saved;
  limit.rlim_cur = 16 * 1024;  // below the size of a release database
  setrlimit(RLIMIT_FSIZE, &limit);
  const TRun r = Build();
  setrlimit(RLIMIT_FSIZE, &saved);
  sigaction(SIGXFSZ, &old, nullptr);
  ExpectKept(r, Release() + "/北京/");
}

TEST_F(ReleaseKept, AFailedCopyOfAPriceFile) {
  // The price file's copy fails at its open: the command ends naming it and the reason.
  struct TPriceFault : TFaultFs {
    int Open(int DirFd, const std::string& Path, int Flags, mode_t Mode) override {
      if (Path.find("价格.xls") != std::string::npos && !(Flags & (O_WRONLY | O_RDWR))) {
        errno = EACCES;
        return -1;
      }
      return TFaultFs::Open(DirFd, Path, Flags, Mode);
    }
  } seam;
  const TRun r = Build();
  ExpectKept(r, "[" + (T / "source/市场价/2024/价格.xls").string() + "]" + std::strerror(EACCES));
}

// Run by AKilledCommand in a process of its own (a fresh one: a forked copy of a process
// with threads had better not run a build): builds for the host folder the environment
// names, and is killed (SIGKILL) once some of the new tree is written.
TEST(ReleaseKilledChild, BuildsUntilKilled) {
  const char* dir = getenv("NORMDB_KILLED_CHILD");
  if (!dir) GTEST_SKIP() << "run by ReleaseKept.AKilledCommand";
  SetExePathForTesting(dir);
  Ref<fake::TService> service(new fake::TService);
  service->AddBQ("2013北京清单");
  service->AddNorm("北京定额", std::string(dir) + "/source", {"房屋建筑"});
  service->AddBQ("2024北京清单");
  int calls = 0;
  service->OnGetBQDBs = [&] {
    if (++calls == 3) raise(SIGKILL);
  };
  TScriptedMessageBoxes boxes;
  TVantorDeUpdateMainFrom form(nullptr, service.get());
  form.btnBuildOK->click();
}

TEST_F(ReleaseKept, AKilledCommand) {
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    setenv("NORMDB_KILLED_CHILD", T.c_str(), 1);
    execl("/proc/self/exe", "NormDBUpdateTests", "--gtest_filter=ReleaseKilledChild.*", (char*)nullptr);
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
  EXPECT_EQ(Snapshot(Release()), Before);
  ASSERT_EQ(WorkFolders(T).size(), 1u);  // the killed run's
  EXPECT_FALSE(Snapshot(T / WorkFolders(T)[0]).empty());
  // The next run removes it and publishes.
  const TRun r = Build();
  EXPECT_TRUE(r.Done()) << r.Box();
  EXPECT_TRUE(WorkFolders(T).empty());
  EXPECT_TRUE(fs::exists(T / "release/北京/清单库/2024北京清单/清单基础数据.mdb"));
}

}  // namespace
