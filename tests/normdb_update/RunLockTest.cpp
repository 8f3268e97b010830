// One command at a time per installation and per release root: the locks themselves,
// and a command that meets a held lock.
#include <unistd.h>

#include <QPushButton>

#include "Dialogs.h"
#include "SysUtils.h"
#include "ToolFixture.h"
#include "VantorDeUpdateMainFrm.h"
#include "VantorRunLock.h"

namespace fs = std::filesystem;

namespace {

using RunLock = ToolFixture;

std::string ErrorOf(const std::function<void()>& F) {
  try {
    F();
  } catch (const Exception& e) {
    return e.what();
  }
  return "no error";
}

TEST_F(RunLock, ASecondHolderOfEitherFolderIsRefusedByName) {
  fs::create_directories(Tmp / "install2");
  const std::string templ = (Tmp / "Template").string(), root = Release(), other = (Tmp / "other").string();
  const std::string pid = "进程号" + std::to_string(getpid());
  {
    TVantorRunLock first(templ, root);
    struct TCase {
      std::string Template, Root, Named;
    } cases[] = {
        {templ, root, templ},                                 // the same installation and root
        {templ, other, templ},                                // the same installation, another root
        {(Tmp / "install2").string(), root, root},            // another installation, the same root
        {(Tmp / "install2").string(), root + "/北京", root},  // another installation, a root inside
    };
    for (const auto& c : cases) {
      std::string m = ErrorOf([&] { TVantorRunLock second(c.Template, c.Root); });
      EXPECT_NE(m.find("目录[" + c.Named + "]正被另一个生成命令使用"), std::string::npos) << m;
      EXPECT_NE(m.find(pid), std::string::npos) << m;
    }
    // A refusal on the root leaves the other installation's folder free again.
    TVantorRunLock free((Tmp / "install2").string(), other);
  }
  TVantorRunLock again(templ, root);  // released with its holder
}

// Trees overlap when they are one folder under any spelling or one holds the other: a
// second command from another installation is refused for each, in both orders; trees
// side by side are not.
TEST_F(RunLock, OverlappingRootsFromTwoInstallationsAreRefusedInBothOrders) {
  fs::create_directories(Tmp / "install1");
  fs::create_directories(Tmp / "install2");
  fs::create_directories(Tmp / "real");
  fs::create_directory_symlink(Tmp / "real", Tmp / "alias");
  const std::string one = (Tmp / "install1").string(), two = (Tmp / "install2").string();
  struct TCase {
    std::string First, Second;
    bool Overlap;
  } cases[] = {
      {(Tmp / "real").string(), (Tmp / "real/").string(), true},
      {(Tmp / "real").string(), (Tmp / "x/../real").string(), true},
      {(Tmp / "real").string(), (Tmp / "alias").string(), true},
      {(Tmp / "real").string(), (Tmp / "real/北京/inner").string(), true},  // inner second
      {(Tmp / "real/北京/inner").string(), (Tmp / "real").string(), true},  // inner first
      {(Tmp / "real/北京/inner").string(), (Tmp / "alias").string(), true},
      {(Tmp / "real/a").string(), (Tmp / "real/b").string(), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.First + " then " + c.Second);
    TVantorRunLock first(one, c.First);
    const std::string m = ErrorOf([&] { TVantorRunLock second(two, c.Second); });
    if (c.Overlap) {
      EXPECT_NE(m.find("正被另一个生成命令使用（进程号" + std::to_string(getpid()) + "）"), std::string::npos)
          << m;
    } else {
      EXPECT_EQ(m, "no error");
    }
  }
  // A root that does not exist yet is made, with its missing parents, to be locked.
  TVantorRunLock made(one, (Tmp / "new/deep/rel").string());
  EXPECT_TRUE(fs::is_directory(Tmp / "new/deep/rel"));
}

// The lock makes no file: a link planted where an earlier lock file lay, or in the
// template folder, is neither followed nor truncated; and a refused lock takes back the
// folders it made.
TEST_F(RunLock, NoLockFileIsMadeOrFollowed) {
  fs::create_directories(Tmp / "install2");
  const auto victim = Tmp.Write("victim.txt", "another user's file");
  fs::create_symlink(victim, Tmp / ".release.lock");
  fs::create_symlink(victim, Tmp / "Template/Template.xls.lock");
  {
    TVantorRunLock lock((Tmp / "Template").string(), Release());
    const std::string m =
        ErrorOf([&] { TVantorRunLock inner((Tmp / "install2").string(), Release() + "/a/b"); });
    EXPECT_NE(m.find("正被另一个生成命令使用"), std::string::npos) << m;
  }
  EXPECT_FALSE(fs::exists(Release() + "/a"));
  EXPECT_EQ(ReadFileText(victim), "another user's file");
  EXPECT_TRUE(fs::is_symlink(Tmp / ".release.lock"));
  EXPECT_TRUE(fs::is_symlink(Tmp / "Template/Template.xls.lock"));
}

TEST_F(RunLock, ACommandThatMeetsAHeldLockChangesNothing) {
  Service->AddBQ("2013北京清单");
  Tmp.Write("release/keep.txt", "an earlier run's tree");
  TVantorRunLock other((Tmp / "Template").string(), Release());
  TScriptedMessageBoxes boxes;
  {
    TVantorDeUpdateMainFrom form(nullptr, Service.get());
    form.btnBuildOK->click();
    EXPECT_TRUE(LogLines(form.mmoLog).empty());
    EXPECT_FALSE(form.Running());
  }
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_NE(boxes.Shown()[0].Text.find((Tmp / "Template").string()), std::string::npos)
      << boxes.Shown()[0].Text;
  EXPECT_EQ(Tree(Tmp / "release"), (std::vector<std::string>{"keep.txt"}));
}

}  // namespace
