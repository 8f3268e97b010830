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
  const std::string templ = (Tmp / "Template").string(), root = Release(), other = (Tmp / "other").string();
  const std::string pid = "进程号" + std::to_string(getpid());
  {
    TVantorRunLock first(templ, root);
    struct TCase {
      std::string Template, Root, Named;
    } cases[] = {
        {templ, root, templ},                       // the same installation and root
        {templ, other, templ},                      // the same installation, another root
        {(Tmp / "install2").string(), root, root},  // another installation, the same root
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

TEST_F(RunLock, EverySpellingOfARootMeetsOneLock) {
  fs::create_directories(Tmp / "real");
  fs::create_directory_symlink(Tmp / "real", Tmp / "alias");
  const std::string lock = TVantorRunLock::ReleaseLockFile((Tmp / "real").string());
  EXPECT_EQ(lock, (Tmp / ".real.lock").string());
  for (const std::string& spelling : {(Tmp / "real/").string(), (Tmp / "x/../real").string(), (Tmp / "alias").string(),
                                     (Tmp / "./real").string()})
    EXPECT_EQ(TVantorRunLock::ReleaseLockFile(spelling), lock) << spelling;
  // A root that does not exist yet, with parents missing too.
  EXPECT_EQ(TVantorRunLock::ReleaseLockFile((Tmp / "new/deep/rel").string()), (Tmp / "new/deep/.rel.lock").string());
  TVantorRunLock made((Tmp / "Template").string(), (Tmp / "new/deep/rel").string());
  EXPECT_TRUE(fs::exists(Tmp / "new/deep/.rel.lock"));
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
  EXPECT_NE(boxes.Shown()[0].Text.find((Tmp / "Template").string()), std::string::npos) << boxes.Shown()[0].Text;
  EXPECT_EQ(Tree(Tmp / "release"), (std::vector<std::string>{"keep.txt"}));
}

}  // namespace
