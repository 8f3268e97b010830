// The release root is resolved as the file system sees it before anything is deleted:
// a root that is or holds the file-system root, the home folder, the host's folder (or
// its templates) or the current folder is refused; a clear that leaves anything behind,
// or a template folder the run cannot write, stops the command before the new tree.
#include <sys/stat.h>
#include <unistd.h>

#include <QPushButton>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "AsOtherUser.h"
#include "Dialogs.h"
#include "SysUtils.h"
#include "ToolFixture.h"
#include "VantorDeUpdateMainFrm.h"
#include "VantorNormDBUpdateOperator.h"

namespace fs = std::filesystem;
using namespace VantorConsts;

namespace {

// Side by side in the scratch folder: the host's folder (with DirConfig.ini and the
// templates), the home folder, the current folder and an unrelated folder, each with a
// file that must survive, and links to them and to the file-system root.
class ReleaseRoot : public ToolFixture {
 protected:
  void SetUp() override {
    ToolFixture::SetUp();
    T = fs::canonical(Tmp.Path());
    fs::create_directories(T / "host");
    fs::copy(T / "Template", T / "host/Template", fs::copy_options::recursive);
    SetExePathForTesting((T / "host").string());
    for (const char* f :
         {"keep.txt", "home/keep.txt", "host/keep.txt", "host/Template/keep.txt", "cwd/keep.txt",
          "elsewhere/keep.txt", "elsewhere/target/北京/专业库/old.txt", "release/北京/清单库/b.txt"})
      Tmp.Write(f);
    SetRoot((T / "release").string());
    fs::create_directory_symlink("/", T / "rootlink");
    fs::create_directory_symlink("/usr/bin", T / "usrbin");
    fs::create_directory_symlink(T / "host", T / "hostlink");
    fs::create_directory_symlink(T / "home", T / "homelink");
    fs::create_directory_symlink(T, T / "scratchlink");
    fs::create_directory_symlink(T / "elsewhere/target", T / "rel-link");
    fs::create_symlink(T / "loop", T / "loop");
    if (const char* h = getenv("HOME")) FHome = h;
    setenv("HOME", (T / "home").c_str(), 1);
    FCwd = fs::current_path();
    fs::current_path(T / "cwd");
  }
  void TearDown() override {
    fs::current_path(FCwd);
    if (FHome)
      setenv("HOME", FHome->c_str(), 1);
    else
      unsetenv("HOME");
    ToolFixture::TearDown();
  }
  void SetRoot(const std::string& Path) {
    Tmp.Write("host/DirConfig.ini", "[directory]\npath=" + Path + "\n");
  }
  std::string P(const std::string& Sub) const { return (T / Sub).string(); }

  fs::path T;  // the scratch folder as the file system resolves it

 private:
  std::optional<std::string> FHome;
  fs::path FCwd;
};

// Every entry below Root, relative, folders with a trailing '/', links with '@' (not
// followed), sorted.
std::vector<std::string> Listing(const fs::path& Root) {
  std::vector<std::string> r;
  for (auto& e : fs::recursive_directory_iterator(Root)) {
    const std::string rel = e.path().lexically_relative(Root).string();
    r.push_back(e.is_symlink() ? rel + "@" : e.is_directory() ? rel + "/" : rel);
  }
  std::sort(r.begin(), r.end());
  return r;
}

// The message of a root that resolves to Resolved and reaches the folder Guarded.
std::string Unsafe(const std::string& Configured, const std::string& Resolved, const char* What,
                   const std::string& Guarded) {
  return Format(SUnsafeReleaseDir, Configured, Resolved, What, Guarded);
}

TEST_F(ReleaseRoot, RootsThatReachTheHostHomeOrCurrentFolderDeleteNothing) {
  struct TCase {
    std::string Config, Message;
  } cases[] = {
      {"~", Format(STildeReleaseDir, "~")},
      {"~/", Unsafe("~/", P("home"), SHomeFolderName, P("home"))},
      {"~/.", Unsafe("~/.", P("home"), SHomeFolderName, P("home"))},
      {P("home"), Unsafe(P("home"), P("home"), SHomeFolderName, P("home"))},
      {P("homelink/."), Unsafe(P("homelink/."), P("home"), SHomeFolderName, P("home"))},
      // The scratch folder holds them all; the home folder is named first.
      {P(""), Unsafe(P(""), T.string(), SHomeFolderName, P("home"))},
      {P("scratchlink"), Unsafe(P("scratchlink"), T.string(), SHomeFolderName, P("home"))},
      {"..", Unsafe("..", T.string(), SHomeFolderName, P("home"))},
      {P("host"), Unsafe(P("host"), P("host"), SHostFolderName, P("host"))},
      {P("host/"), Unsafe(P("host/"), P("host"), SHostFolderName, P("host"))},
      {P("hostlink"), Unsafe(P("hostlink"), P("host"), SHostFolderName, P("host"))},
      {P("hostlink/.."), Unsafe(P("hostlink/.."), T.string(), SHomeFolderName, P("home"))},
      {P("host/Template"),
       Unsafe(P("host/Template"), P("host/Template"), STemplateFolderName, P("host/Template"))},
      {P("loop"),
       Format(SUnresolvableReleaseDir, P("loop"), std::error_code(ELOOP, std::generic_category()).message())},
      {".", Unsafe(".", P("cwd"), SCurrentFolderName, P("cwd"))},
      {"./", Unsafe("./", P("cwd"), SCurrentFolderName, P("cwd"))},
  };
  TVantorUpdateOperator op;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Config);
    SetRoot(c.Config);
    const auto before = Listing(T);
    try {
      op.ClearReleaseDir();
      ADD_FAILURE() << "cleared";
    } catch (const Exception& e) {
      EXPECT_EQ(e.what(), c.Message);
    }
    EXPECT_EQ(Listing(T), before);
  }
}

// Roots that reach real system folders: only the check runs, never a clear.
TEST_F(ReleaseRoot, RootsThatResolveToTheFileSystemRootAreRefusedByTheCheck) {
  const std::string tmp = fs::canonical(fs::temp_directory_path()).string();
  struct TCase {
    std::string Config, Message;
  } cases[] = {
      {"/", Unsafe("/", "/", SRootFolderName, "/")},
      {"//..", Unsafe("//..", "/", SRootFolderName, "/")},
      {"/usr/bin/../..", Unsafe("/usr/bin/../..", "/", SRootFolderName, "/")},
      {P("rootlink"), Unsafe(P("rootlink"), "/", SRootFolderName, "/")},
      {P("rootlink/."), Unsafe(P("rootlink/."), "/", SRootFolderName, "/")},
      {P("usrbin/../.."), Unsafe(P("usrbin/../.."), "/", SRootFolderName, "/")},
      {tmp, Unsafe(tmp, tmp, SHomeFolderName, P("home"))},  // holds the home folder
  };
  TVantorUpdateOperator op;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Config);
    SetRoot(c.Config);
    try {
      op.GetReleaseDir();
      ADD_FAILURE() << "accepted";
    } catch (const Exception& e) {
      EXPECT_EQ(e.what(), c.Message);
    }
  }
}

TEST_F(ReleaseRoot, OrdinaryRootsAndLinksToThemAreCleared) {
  struct TCase {
    std::string Config;
    std::string Gone;  // the folder emptied, relative to the scratch folder
    bool FolderStays;  // a root that is a link empties the folder it resolves to
  } cases[] = {
      {P("release"), "release", false},
      {P("release/"), "release", false},
      {P("rel-link"), "elsewhere/target", true},
      {"rel", "cwd/rel", false},
      {"~/rel", "home/rel", false},
      {P("host/release"), "host/release", false},  // inside the host's folder
      {P("hostlink/out"), "host/out", true},       // through a link into it
      {P("release/../elsewhere/target"), "elsewhere/target", false},
  };
  TVantorUpdateOperator op;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Config);
    Tmp.Write(c.Gone + "/北京/定额库/old/deep.txt");
    Tmp.Write(c.Gone + "/Thumbs.db");
    SetRoot(c.Config);
    std::vector<std::string> expected;
    for (const std::string& e : Listing(T))
      if (e.rfind(c.Gone + "/", 0) != 0 || (c.FolderStays && e == c.Gone + "/")) expected.push_back(e);
    EXPECT_NO_THROW(op.ClearReleaseDir());
    EXPECT_EQ(Listing(T), expected);
  }
}

TEST_F(ReleaseRoot, AMissingTemplateFolderStopsBeforeTheClear) {
  fs::remove_all(T / "host/Template");
  const auto before = Listing(T);
  TVantorUpdateOperator op;
  try {
    op.ClearReleaseDir();
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.what(), Format(STemplateDirNotWritable, P("host/Template"), std::strerror(ENOENT)));
  }
  EXPECT_EQ(Listing(T), before);
}

// Clearing as a user other than root: folders without write (or read) permission in
// the old tree are emptied and removed; an entry that cannot go stops the command.
class ReleaseRootAsUser : public ReleaseRoot {
 protected:
  void SetUp() override {
    if (!CanDropPrivileges()) GTEST_SKIP() << "runs as root only: the child drops to nobody (65534)";
    ReleaseRoot::SetUp();
    GiveToNobody(T);
  }
};

TEST_F(ReleaseRootAsUser, FoldersWithoutWritePermissionAreCleared) {
  const std::string report = RunAsNobody([&] {
    // Mode of each folder of the old tree, innermost first; each holds a file.
    const std::pair<const char*, mode_t> folders[] = {
        {"release/北京/定额库/ro/inner", 0500},
        {"release/北京/定额库/ro", 0555},
        {"release/北京/定额库/none", 0000},
        {"release/北京/定额库/searchonly", 0111},
        {"release/北京/定额库/readonly", 0444},
        {"release/北京/定额库", 0555},
        {"release/北京", 0555},
        {"release", 0555},
    };
    for (const auto& [dir, mode] : folders) Tmp.Write(std::string(dir) + "/Thumbs.db");
    for (const auto& [dir, mode] : folders) chmod((T / dir).c_str(), mode);
    TVantorUpdateOperator op;
    op.ClearReleaseDir();
    return fs::exists(T / "release") ? "left behind" : "cleared";
  });
  EXPECT_EQ(report, "cleared");
}

// An entry of the old tree that cannot be deleted (root's, inside nobody's tree). Where
// the root can be exchanged, the new tree is published all the same and the entry named;
// under a parent the user cannot write, the tree is built in place (said in the log), the
// lock needs no write permission there, and the clear that fails stops the command before
// the new tree.
TEST_F(ReleaseRootAsUser, AnEntryThatCannotBeDeletedIsNamed) {
  // No libraries: the child builds an empty tree (a forked child of a process with
  // threads had better not run a whole build).
  for (bool parentWritable : {true, false}) {
    SCOPED_TRACE(parentWritable ? "exchanged" : "in place");
    fs::remove_all(T / "release");
    Tmp.Write("release/北京/清单库/mine.txt");
    fs::create_directory(T / "release/北京/清单库/foreign");
    Tmp.Write("release/北京/清单库/foreign/held.txt");
    GiveToNobody(T / "release");
    lchown((T / "release/北京/清单库/foreign").c_str(), 0, 0);
    lchown((T / "release/北京/清单库/foreign/held.txt").c_str(), 0, 0);
    lchown(T.c_str(), parentWritable ? kNobody : 0, 0);
    chmod(T.c_str(), 0755);
    const std::string report = RunAsNobody([&] {
      TScriptedMessageBoxes boxes;
      TVantorDeUpdateMainFrom form(nullptr, Service.get());
      form.btnBuildOK->click();
      std::string r;
      for (const auto& b : boxes.Shown()) r += "box: " + b.Text + "\n";
      for (const std::string& l : LogLines(form.mmoLog))
        if (l.find("不能删除") != std::string::npos || l.find("不能整体替换") != std::string::npos ||
            l == SBuildDone)
          r += "log: " + l + "\n";
      for (const char* p :
           {"release/北京/清单库/mine.txt", "release/北京", "release/北京/清单库/foreign/held.txt"})
        r += std::string(p) + (fs::exists(T / p) ? " there\n" : " gone\n");
      return r;
    });
    lchown(T.c_str(), 0, 0);
    if (parentWritable) {
      EXPECT_NE(report.find("log: 新的发布目录已生成；原来的发布目录中的["), std::string::npos) << report;
      EXPECT_NE(report.find("foreign/held.txt]不能删除"), std::string::npos) << report;
      EXPECT_NE(report.find("log: " + std::string(SBuildDone)), std::string::npos) << report;
      EXPECT_NE(report.find("release/北京/清单库/mine.txt gone\nrelease/北京 gone\n"
                            "release/北京/清单库/foreign/held.txt gone"),
                std::string::npos)
          << report;
    } else {
      EXPECT_EQ(
          report,
          "box: " + Format(SReleaseDirNotCleared, P("release"), P("release/北京/清单库/foreign/held.txt")) +
              "\nlog: " + Format(SBuildInPlace, P("release"), std::strerror(EACCES)) +
              "\n"
              "release/北京/清单库/mine.txt gone\n"  // every entry that can go, goes
              "release/北京 there\n"
              "release/北京/清单库/foreign/held.txt there\n");
    }
    for (auto& e : fs::directory_iterator(T))  // a leftover old tree, if any
      if (e.path().filename().string().rfind(".release.normdb-new-", 0) == 0) fs::remove_all(e.path());
  }
}

TEST_F(ReleaseRootAsUser, ATemplateFolderTheUserCannotWriteStopsBeforeTheClear) {
  lchown((T / "host/Template").c_str(), 0, 0);
  const auto before = Listing(T);
  const std::string report = RunAsNobody([&] {
    TVantorUpdateOperator op;
    try {
      op.ClearReleaseDir();
      return std::string("cleared");
    } catch (const Exception& e) {
      return std::string(e.what());
    }
  });
  EXPECT_EQ(report, Format(STemplateDirNotWritable, P("host/Template"), std::strerror(EACCES)));
  EXPECT_EQ(Listing(T), before);
}

}  // namespace
