/*
 * Drives the main window against a fake service and a temporary host folder, then compares the
 * log, the release tree and the message boxes with what a command should leave. Commands start
 * through a button click or a direct call of its handler, and both run to their end before
 * returning. To act in the middle of one, a test hangs a callback on the service's list getters;
 * the first call belongs to the command's checks, so the callbacks count calls and act on the
 * second.
 */
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <optional>

#include "Dialogs.h"
#include "MirelTreeView.h"
#include "OrmixEngineUtils.h"
#include "SysUtils.h"
#include "ToolFixture.h"
#include "VantorDeUpdateMainFrm.h"
#include "VantorNormDBUpdateUtils.h"

namespace fs = std::filesystem;
using namespace VantorConsts;

namespace {

// The progress window is found by its object name among the top-level widgets, as the tests hold
// no pointer to it. One that exists but is hidden counts as not shown.
bool ProgressWindowShown() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "TVantorProgressBarForm" && w->isVisible()) return true;
  return false;
}

class MainForm : public ToolFixture {
 protected:
  // The sample host of these tests: a norm library of Beijing with two specialties and a
  // full source folder, one whose name holds two region names, one of no region, and
  // bill-of-quantities libraries with the region text at the start, middle and end.
  void FillHost() {
    // The two price folders are copied whole, with subfolders and with their own Thumbs.db. Of the
    // files directly in the source folder, 说明.txt and thumbs.DB are copied and Thumbs.db is left
    // out, so that exclusion goes by exact case and holds at this level.
    Tmp.Write("source/bj/市场价/2024/01/价格.xls");
    Tmp.Write("source/bj/市场价/Thumbs.db");
    Tmp.Write("source/bj/信息价/信息.txt");
    Tmp.Write("source/bj/说明.txt");
    Tmp.Write("source/bj/Thumbs.db");
    Tmp.Write("source/bj/thumbs.DB");
    // Other subfolders of the source stay behind, and so does the symbolic link made next, though
    // its target is copied.
    Tmp.Write("source/bj/子目录/不拷贝.txt");
    fs::create_symlink(Tmp / "source/bj/说明.txt", Tmp / "source/bj/链接.txt");
    Service->AddNorm("北京市建设工程预算定额2012", (Tmp / "source/bj").string(), {"房屋建筑", "安装工程"});
    // Holds two region names, so the library is built under both regions.
    Service->AddNorm("天津北京联合定额", "", {"市政"});
    Service->AddNorm("无地区定额", "", {"x"});
    Service->AddNorm("北京空定额", "", {});
    Service->AddBQ("2013北京清单", {"房建指引", "安装指引"});
    Service->AddBQ("Korvath bill");
    // Matching a region is case-sensitive: this library turns up in no region, while the one above
    // does.
    Service->AddBQ("korvath lower case");
    Service->AddBQ("清单上海");
  }
  std::string R() const { return Release() + "/"; }
};

TEST_F(MainForm, WindowAsDesigned) {
  TVantorDeUpdateMainFrom form(nullptr, Service.get());
  EXPECT_EQ(form.windowTitle().toStdString(), "定额库升级");
  EXPECT_EQ(form.btnBuildOK->text().toStdString(), "生成所有地区目录");
  EXPECT_EQ(form.btnUpdateSelectNormDB->text().toStdString(), "升级选择地区的定额库");
  EXPECT_EQ(form.lblRegionName->text().toStdString(), "选择地区：");
  EXPECT_FALSE(form.cbRegionList->isEditable());
  // Stops the test on a wrong count before the loop indexes the region table.
  ASSERT_EQ(form.cbRegionList->count(), 19);
  for (int i = 0; i < 19; ++i) EXPECT_EQ(form.cbRegionList->itemText(i).toStdString(), Regions[size_t(i)]);
  EXPECT_EQ(form.cbRegionList->currentIndex(), 0);
  EXPECT_TRUE(form.mmoLog->isReadOnly());
  EXPECT_TRUE(form.mmoLog->toPlainText().isEmpty());  // "mmoLog" cleared at creation
  for (const char* name :
       {"btnBuildOK", "cbRegionList", "lblRegionName", "gtvDeTree", "mmoLog", "btnUpdateSelectNormDB"})
    EXPECT_NE(form.findChild<QWidget*>(name), nullptr) << name;
  auto* tree = form.findChild<TMirelTreeView*>("gtvDeTree");
  ASSERT_NE(tree, nullptr);
  EXPECT_EQ(tree->ImgBudget, 0);
  EXPECT_EQ(tree->ImgItem, 0);
  EXPECT_EQ(tree->ImgSubItem, 0);

  // Design is the place at 912 by 662, Grown the place after 100 more in each direction. The log
  // takes up both (641 to 741 wide, 621 to 721 high), the tree just the height, and the top row
  // stays put.
  struct TCase {
    QWidget* W;
    QRect Design, Grown;
  } cases[] = {
      {form.lblRegionName, {8, 14, 60, 13}, {8, 14, 60, 13}},
      {form.cbRegionList, {74, 6, 183, 21}, {74, 6, 183, 21}},
      {form.btnBuildOK, {280, 2, 153, 25}, {280, 2, 153, 25}},
      {form.btnUpdateSelectNormDB, {448, 2, 153, 25}, {448, 2, 153, 25}},
      {form.gtvDeTree, {8, 33, 249, 621}, {8, 33, 249, 721}},
      {form.mmoLog, {263, 33, 641, 621}, {263, 33, 741, 721}},
  };
  form.show();  // a hidden window gets its resize events only when shown
  form.resize(912, 662);
  for (auto& c : cases) EXPECT_EQ(c.W->geometry(), c.Design) << c.W->objectName().toStdString();
  form.resize(1012, 762);
  for (auto& c : cases) EXPECT_EQ(c.W->geometry(), c.Grown) << c.W->objectName().toStdString();

  // Tab order: btnBuildOK, cbRegionList, gtvDeTree, mmoLog, btnUpdateSelectNormDB.
  std::vector<QWidget*> order{form.btnBuildOK, form.cbRegionList, form.gtvDeTree, form.mmoLog,
                              form.btnUpdateSelectNormDB};
  // Walks Qt's focus chain from each widget to the next expected one. Widgets that take no focus,
  // such as the label, are stepped over; one that does take focus in between fails the check.
  for (size_t i = 0; i + 1 < order.size(); ++i) {
    QWidget* next = order[i]->nextInFocusChain();
    while (next && next->focusPolicy() == Qt::NoFocus && next != order[i + 1])
      next = next->nextInFocusChain();
    EXPECT_EQ(next, order[i + 1]) << i;
  }
}

TEST_F(MainForm, NeedsAServiceAndHoldsItForItsLife) {
  // The constructor itself refuses a null service. The live count is taken after this attempt, so
  // it doesn't cover the failed construction.
  try {
    TVantorDeUpdateMainFrom form(nullptr, nullptr);
    FAIL();
  } catch (const EAssertionFailed& e) {
    EXPECT_NE(std::string(e.what()).find("Assertion failure (VantorDeUpdateMainFrm.cpp"), std::string::npos);
  }
  const long live = TInterfacedBase::LiveCount();
  {
    TVantorDeUpdateMainFrom form(nullptr, Service.get());
    // One reference is the fixture's and one the form's; the form gives its own back when it is
    // destroyed.
    EXPECT_EQ(Service->RefCount(), 2);
  }
  EXPECT_EQ(Service->RefCount(), 1);
  EXPECT_EQ(TInterfacedBase::LiveCount(), live);
}

TEST_F(MainForm, ClosingThroughTheFrameReturnsCancel) {
  TVantorDeUpdateMainFrom form(nullptr, Service.get());
  // Has to be queued before ShowModal, which blocks: the timer fires inside the modal loop and
  // closes the window from there.
  QTimer::singleShot(0, &form, [&] {
    EXPECT_TRUE(form.isMaximized());
    form.close();
  });
  EXPECT_EQ(form.ShowModal(), 2);
}

TEST_F(MainForm, BuildAllWalksEveryRegionInOrder) {
  FillHost();
  // Called ahead of the live count so that the cached engine is already part of it; otherwise the
  // comparison at the end would take the engine for a leak.
  GetOrmixEngine("");  // the default engine stays cached until unload
  const long live = TInterfacedBase::LiveCount();
  {
    TVantorDeUpdateMainFrom form(nullptr, Service.get());
    // Has to be gone afterwards: the full tree comparison below lists no stale folder.
    Tmp.Write("release/北京/定额库/stale/old.txt");  // the previous tree goes
    form.btnBuildOKClick(nullptr);
    const std::string bj = R() + "北京/", tj = R() + "天津/";
    // Regions come in the order of the region list. Within a region the norm base comes first,
    // then the norm specialties, the bill base and the bill specialties. A norm library logs one
    // line for each specialty, so 北京空定额 with none logs nothing, though its price folders are made.
    // The guide line is logged even for a bill library without guides.
    const std::vector<std::string> expected{
        bj + "定额库/北京市建设工程预算定额2012/房屋建筑/",
        bj + "定额库/北京市建设工程预算定额2012/安装工程/",
        bj + "定额库/天津北京联合定额/市政/",
        bj + "专业库/北京市建设工程预算定额2012/房屋建筑/",
        bj + "专业库/北京市建设工程预算定额2012/安装工程/",
        bj + "专业库/天津北京联合定额/市政/",
        bj + "清单库/2013北京清单",
        bj + "专业库/2013北京清单/",
        bj + "专业库/2013北京清单/指引库",
        tj + "定额库/天津北京联合定额/市政/",
        tj + "专业库/天津北京联合定额/市政/",
        R() + "Korvath/清单库/Korvath bill",
        R() + "Korvath/专业库/Korvath bill/",
        R() + "Korvath/专业库/Korvath bill/指引库",
        R() + "上海/清单库/清单上海",
        R() + "上海/专业库/清单上海/",
        R() + "上海/专业库/清单上海/指引库",
        "OK!~ 恭喜生成成功~~",
    };
    EXPECT_EQ(LogLines(form.mmoLog), expected);
  }
  // Compared after the form is gone, so that objects it held for its lifetime don't count.
  EXPECT_EQ(TInterfacedBase::LiveCount(), live);

  const std::string n = "北京/定额库/北京市建设工程预算定额2012/",
                    s = "北京/专业库/北京市建设工程预算定额2012/";
  // The complete content of the release folder, with a trailing slash on folders. Being compared
  // as a whole, it also catches files that shouldn't be there.
  const std::vector<std::string> tree{
      "Korvath/",
      "Korvath/专业库/",
      "Korvath/专业库/Korvath bill/",
      "Korvath/专业库/Korvath bill/清单专业库.MDB",  // no guides: no 指引库 folder
      "Korvath/清单库/",
      "Korvath/清单库/Korvath bill/",
      "Korvath/清单库/Korvath bill/清单基础数据.mdb",
      "上海/",
      "上海/专业库/",
      "上海/专业库/清单上海/",
      "上海/专业库/清单上海/清单专业库.MDB",
      "上海/清单库/",
      "上海/清单库/清单上海/",
      "上海/清单库/清单上海/清单基础数据.mdb",
      "北京/",
      "北京/专业库/",
      "北京/专业库/2013北京清单/",
      "北京/专业库/2013北京清单/指引库/",
      "北京/专业库/2013北京清单/指引库/安装指引/",
      "北京/专业库/2013北京清单/指引库/安装指引/指引库.ormix",
      "北京/专业库/2013北京清单/指引库/房建指引/",
      "北京/专业库/2013北京清单/指引库/房建指引/指引库.ormix",
      "北京/专业库/2013北京清单/清单专业库.MDB",
      "北京/专业库/北京空定额/",  // no specialties: price folders only
      "北京/专业库/北京空定额/信息价/",
      "北京/专业库/北京空定额/市场价/",
      "北京/专业库/天津北京联合定额/",
      "北京/专业库/天津北京联合定额/信息价/",
      "北京/专业库/天津北京联合定额/市场价/",
      "北京/专业库/天津北京联合定额/市政/",
      "北京/专业库/天津北京联合定额/市政/定额专业数据.mdb",
      "北京/专业库/天津北京联合定额/市政/自定义批量换算.ORMIX",
      s,
      s + "thumbs.DB",
      s + "信息价/",
      s + "信息价/信息.txt",
      s + "安装工程/",
      s + "安装工程/定额专业数据.mdb",
      s + "安装工程/自定义批量换算.ORMIX",
      s + "市场价/",
      s + "市场价/2024/",
      s + "市场价/2024/01/",
      s + "市场价/2024/01/价格.xls",
      s + "市场价/Thumbs.db",
      s + "房屋建筑/",
      s + "房屋建筑/定额专业数据.mdb",
      s + "房屋建筑/自定义批量换算.ORMIX",
      s + "说明.txt",
      "北京/定额库/",
      "北京/定额库/北京市建设工程预算定额2012/",
      n + "安装工程/",
      n + "安装工程/StandardConv.ormix",
      n + "安装工程/定额基础数据.mdb",
      n + "房屋建筑/",
      n + "房屋建筑/StandardConv.ormix",
      n + "房屋建筑/定额基础数据.mdb",
      "北京/定额库/天津北京联合定额/",
      "北京/定额库/天津北京联合定额/市政/",
      "北京/定额库/天津北京联合定额/市政/StandardConv.ormix",
      "北京/定额库/天津北京联合定额/市政/定额基础数据.mdb",
      "北京/清单库/",
      "北京/清单库/2013北京清单/",
      "北京/清单库/2013北京清单/清单基础数据.mdb",
      "天津/",
      "天津/专业库/",
      "天津/专业库/天津北京联合定额/",
      "天津/专业库/天津北京联合定额/信息价/",
      "天津/专业库/天津北京联合定额/市场价/",
      "天津/专业库/天津北京联合定额/市政/",
      "天津/专业库/天津北京联合定额/市政/定额专业数据.mdb",
      "天津/专业库/天津北京联合定额/市政/自定义批量换算.ORMIX",
      "天津/定额库/",
      "天津/定额库/天津北京联合定额/",
      "天津/定额库/天津北京联合定额/市政/",
      "天津/定额库/天津北京联合定额/市政/StandardConv.ormix",
      "天津/定额库/天津北京联合定额/市政/定额基础数据.mdb",
  };
  // The list above is grouped for reading; sorting puts it into the byte order in which it is
  // compared.
  std::vector<std::string> sorted = tree;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(Tree(Release()), sorted);
  // Looks at the start of the file: in spite of its extension the database is an SQLite one.
  EXPECT_EQ(ReadFileText(Tmp / ("release/" + n + "房屋建筑/定额基础数据.mdb")).rfind("SQLite format 3", 0),
            0u);
}

TEST_F(MainForm, SelectedRegionRereadsTheSelectionBeforeEachWalk) {
  FillHost();
  TVantorDeUpdateMainFrom form(nullptr, Service.get());
  // Switch to 天津 while the second walk (bill-of-quantities base) runs: the third and
  // fourth walks take the new region.
  int calls = 0;
  // The bill getter runs once for the checks and again in the second walk. By then that walk has
  // read its region, so the change shows from the third on.
  Service->OnGetBQDBs = [&] {
    // The first call is the command's checks.
    if (++calls == 2) form.cbRegionList->setCurrentIndex(form.cbRegionList->findText("天津"));
  };
  form.btnUpdateSelectNormDBClick(nullptr);
  const std::string bj = R() + "北京/", tj = R() + "天津/";
  // This command runs both base walks before the specialty walks, unlike the one for all regions.
  // 天津 has no bill library in the sample host, so the fourth walk adds neither a line nor a guide
  // folder.
  const std::vector<std::string> expected{
      bj + "定额库/北京市建设工程预算定额2012/房屋建筑/",
      bj + "定额库/北京市建设工程预算定额2012/安装工程/",
      bj + "定额库/天津北京联合定额/市政/",
      bj + "清单库/2013北京清单",
      tj + "专业库/天津北京联合定额/市政/",
      "OK!~ 恭喜生成成功~~",
  };
  EXPECT_EQ(LogLines(form.mmoLog), expected);
  for (const std::string& p : Tree(Release())) EXPECT_EQ(p.find("指引库"), std::string::npos) << p;
}

TEST_F(MainForm, NoMatchingLibraryLogsOnlyTheFinalLine) {
  Service->AddBQ("无关清单");
  TVantorDeUpdateMainFrom form(nullptr, Service.get());
  form.btnUpdateSelectNormDBClick(nullptr);
  // 北京 is selected from the start, and the one library names no region, so nothing precedes the
  // final line.
  EXPECT_EQ(LogLines(form.mmoLog), std::vector<std::string>{"OK!~ 恭喜生成成功~~"});
  Service->GiveLists = false;  // absent lists end the walks without effect
  form.btnBuildOKClick(nullptr);
  // One line again and not two: a command clears the log of the one before.
  EXPECT_EQ(LogLines(form.mmoLog), std::vector<std::string>{"OK!~ 恭喜生成成功~~"});
}

TEST_F(MainForm, FailureInsideACommand) {
  FillHost();
  TScriptedMessageBoxes boxes;
  TVantorDeUpdateMainFrom form(nullptr, Service.get());
  form.show();
  // Set inside the callback while the command runs and checked after it, when the window is
  // already enabled again.
  bool disabledMeanwhile = false, progressMeanwhile = false;
  // The template goes once the command's checks are done: its copy fails.
  const std::string gone = (Tmp / "Template" / BQBaseDBFileName).string();
  int calls = 0;
  // Deleting the template on the first call would make the checks fail instead of the copy. The
  // nested command is called through its handler, because a click on a button of a disabled window
  // does nothing in Qt and would prove nothing.
  Service->OnGetNormDBs = [&] {
    if (++calls == 2) fs::remove(gone);  // the first call is the command's checks
    disabledMeanwhile = !form.isEnabled();
    progressMeanwhile = ProgressWindowShown();
    // A second command asked for meanwhile does not start.
    form.btnUpdateSelectNormDBClick(nullptr);
  };
  form.btnBuildOK->click();
  EXPECT_TRUE(disabledMeanwhile);
  EXPECT_TRUE(progressMeanwhile);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  // Compared as a prefix, so the rest of the target path is left open. The message names the
  // release folder as the target.
  EXPECT_EQ(boxes.Shown()[0].Text.rfind(
                "拷贝临时模板失败！~ [" + gone + "]不能拷贝到[" + Release() + "/北京/清单库/", 0),
            0u)
      << boxes.Shown()[0].Text;
  EXPECT_EQ(boxes.Shown()[0].Flags, MB_OK | MB_ICONSTOP);
  EXPECT_FALSE(ProgressWindowShown());
  EXPECT_TRUE(form.isEnabled());
  EXPECT_TRUE(form.isVisible());
  EXPECT_FALSE(form.Running());
  EXPECT_TRUE(form.mmoLog->updatesEnabled());  // a paused repaint of the log ends with the command
  const auto lines = LogLines(form.mmoLog);
  // Three base lines and three specialty lines, each from two specialties of the first library and
  // one of the second. The library whose copy fails adds no line, nor does the nested command.
  ASSERT_EQ(lines.size(), 6u);  // the norm walks of 北京, then the failing library
  EXPECT_EQ(lines.back(), R() + "北京/专业库/天津北京联合定额/市政/");
  // The failed command keeps the previous tree (none: the root stays empty), and leaves
  // no working folder beside it.
  EXPECT_TRUE(Tree(Release()).empty());
  for (auto& e : fs::directory_iterator(Tmp.Path()))
    EXPECT_EQ(e.path().filename().string().find(".normdb-new-"), std::string::npos) << e.path();

  // The window stays usable: with the template back the command completes.
  Service->OnGetNormDBs = nullptr;
  // Fetched from the original template folder, since the fixture's copy was deleted by the
  // callback.
  fs::copy_file(std::string(NORMDB_TEMPLATE_DIR) + "/" + BQBaseDBFileName,
                Tmp / "Template" / BQBaseDBFileName);
  form.btnBuildOK->click();
  EXPECT_EQ(LogLines(form.mmoLog).back(), "OK!~ 恭喜生成成功~~");
  // Still the one box from the failed command, so the second run reported no error.
  EXPECT_EQ(boxes.Shown().size(), 1u);
}

TEST_F(MainForm, RefusesNamesThatAreNoFolderName) {
  struct TCase {
    // Shown is the name as the message prints it. The case with a NUL gives its length, 6 bytes
    // for 北京 plus the NUL and the x, because the string would end at the NUL otherwise; the
    // message writes that byte as a backslash and 0.
    std::string Norm, Trade, Guide, Shown;
  } cases[] = {
      {"北京/../../escape", "t", "", "北京/../../escape"},
      {std::string("北京\0x", 8), "t", "", "北京\\0x"},
      {"北京定额", "..", "", ".."},
      {"北京定额", ".", "", "."},
      {"北京定额", "", "", ""},
      {"北京定额", "a/b", "", "a/b"},
      {"北京定额", "t", "../../guide", "../../guide"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Shown);
    // A new service for each case, so that a refused name from an earlier one can't cause the box.
    Ref<fake::TService> service(new fake::TService);
    service->AddNorm(c.Norm, "", {c.Trade});
    if (!c.Guide.empty()) {
      // Takes out the norm library added above, which leaves the guide's name as the one to be
      // refused.
      service->NormDBs->Items.clear();
      service->AddBQ("北京清单", {c.Guide});
    }
    TScriptedMessageBoxes boxes;
    {
      TVantorDeUpdateMainFrom form(nullptr, service.get());
      form.btnBuildOK->click();
      const auto lines = LogLines(form.mmoLog);
      // Leaves open whether the refusal comes before the first log line or later; what counts is
      // that the command doesn't report success.
      EXPECT_TRUE(lines.empty() || lines.back() != "OK!~ 恭喜生成成功~~");
    }
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].Text, Format(SBadFolderName, c.Shown));
    EXPECT_FALSE(fs::exists(Tmp / "escape"));
    EXPECT_FALSE(fs::exists(Tmp / "guide"));
    // Goes through the whole temporary folder, so a folder made outside the release root under
    // some other name is found too.
    for (const std::string& p : Tree(Tmp.Path()))
      EXPECT_TRUE(p.rfind("release", 0) == 0 || p.rfind("Template", 0) == 0 || p == "DirConfig.ini" ||
                  p == ".release.lock")  // the release root's lock file
          << p;
  }
}

TEST_F(MainForm, UnsafeOrMissingConfigurationStopsBeforeDeleting) {
  Service->AddBQ("北京清单");
  // Shows that nothing was deleted: it has to survive each of the refused commands.
  Tmp.Write("release/keep.txt");
  // The message gives the resolved path next to the configured one, and the two differ when the
  // temporary folder is reached through a link.
  const std::string host = fs::canonical(Tmp.Path()).string();
  struct TCase {
    // An empty path and a missing file are separate cases with separate messages, hence the
    // optional. The path //.. is refused as the root it resolves to, not by its spelling.
    std::optional<std::string> Config;  // none: no DirConfig.ini
    std::string Message;
  } cases[] = {
      {"[directory]\npath=/\n", Format(SUnsafeReleaseDir, "/", "/", SRootFolderName, "/")},
      {"[directory]\npath=//..\n", Format(SUnsafeReleaseDir, "//..", "/", SRootFolderName, "/")},
      {"[directory]\npath=~\n", Format(STildeReleaseDir, "~")},
      // The host's own folder, which holds DirConfig.ini and the templates.
      {"[directory]\npath=" + Tmp.Dir() + "\n",
       Format(SUnsafeReleaseDir, Tmp.Dir(), host, SHostFolderName, host)},
      {"[directory]\npath=\n", Format(SBadReleaseDir, "")},
      {"[directory]\npath=   \n", Format(SBadReleaseDir, "")},  // outer blanks are trimmed
      {std::nullopt, Format(SNoConfigFile, Tmp.Dir() + "DirConfig.ini", Tmp.Dir())},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Message);
    if (c.Config)
      WriteConfig(*c.Config);
    else
      fs::remove(Tmp / "DirConfig.ini");
    // Made anew for each case, so the count of shown boxes starts at zero.
    TScriptedMessageBoxes boxes;
    TVantorDeUpdateMainFrom form(nullptr, Service.get());
    form.btnBuildOK->click();
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].Text.rfind(c.Message, 0), 0u) << boxes.Shown()[0].Text;
    // An empty log means the command stopped before its first walk.
    EXPECT_TRUE(LogLines(form.mmoLog).empty());
    EXPECT_TRUE(fs::exists(Tmp / "release/keep.txt"));
  }
}

}  // namespace
