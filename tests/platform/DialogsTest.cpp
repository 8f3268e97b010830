/*
 * Checks how message box flags become buttons and a default, and how the application layer reports
 * exceptions and disables windows. A TScriptedMessageBoxes object takes over as presenter for its
 * lifetime, recording the boxes and answering them without a user, and gives the place back to its
 * predecessor when it ends. The guarded-handler test depends on that to read the error boxes.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include "Application.h"
#include "Dialogs.h"
#include "SysUtils.h"

namespace {

TEST(Dialogs, ButtonsAndDefaults) {
  struct TCase {
    int32_t Flags;
    std::vector<int32_t> Buttons;
    int32_t Default;
  } cases[] = {
      {MB_OK | MB_ICONERROR, {IDOK}, IDOK},
      {MB_OKCANCEL | MB_DEFBUTTON2, {IDOK, IDCANCEL}, IDCANCEL},
      {MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON3, {IDYES, IDNO, IDCANCEL}, IDCANCEL},
      {MB_YESNO | MB_DEFBUTTON3, {IDYES, IDNO}, IDYES},  // no third button: the first
      {MB_YESNO | MB_DEFBUTTON4, {IDYES, IDNO}, IDYES},
      {MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, {IDABORT, IDRETRY, IDIGNORE}, IDRETRY},
      {MB_RETRYCANCEL, {IDRETRY, IDCANCEL}, IDRETRY},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Flags);
    EXPECT_EQ(MessageBoxButtons(c.Flags), c.Buttons);
    EXPECT_EQ(MessageBoxDefaultButton(c.Flags), c.Default);
  }
}

TEST(Dialogs, ScriptedPresenterRecordsAndAnswers) {
  TMessageBoxPresenter* before = &MessageBoxPresenter();
  {
    TScriptedMessageBoxes boxes;
    // One answer is queued for two boxes: the first uses it up, and the second falls back to its
    // default button, the second of Yes and No.
    boxes.Answer(IDNO);
    EXPECT_EQ(ApplicationMessageBox("q?", "确认", MB_YESNO), IDNO);
    EXPECT_EQ(ApplicationMessageBox("q2?", "确认", MB_YESNO | MB_DEFBUTTON2), IDNO);  // default
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[0].Text, "q?");
    EXPECT_EQ(boxes.Shown()[1].Flags, MB_YESNO | MB_DEFBUTTON2);
    {
      // While the nested script lives, boxes go to it alone, so the outer count moves from 2 to 3
      // only with the box shown after this block.
      TScriptedMessageBoxes inner;
      ApplicationMessageBox("inner", "", MB_OK);
      EXPECT_EQ(inner.Shown().size(), 1u);
    }
    ApplicationMessageBox("outer again", "", MB_OK);
    EXPECT_EQ(boxes.Shown().size(), 3u);
  }
  EXPECT_EQ(&MessageBoxPresenter(), before);
}

TEST(Application, GuardedHandlerShowsTheErrorInABox) {
  TScriptedMessageBoxes boxes;
  QCoreApplication::setApplicationName("normdb");
  bool after = false;
  Application::CallGuarded([] { throw Exception("创建目录失败！~"); });
  // An int carries no message, so a fixed text is shown instead; the exception must still not
  // escape the guard.
  Application::CallGuarded([] { throw 42; });
  Application::CallGuarded([&] { after = true; });
  EXPECT_TRUE(after);
  ASSERT_EQ(boxes.Shown().size(), 2u);
  EXPECT_EQ(boxes.Shown()[0].Text, "创建目录失败！~");
  EXPECT_EQ(boxes.Shown()[0].Caption, "normdb");
  EXPECT_EQ(boxes.Shown()[0].Flags, MB_OK | MB_ICONSTOP);
  EXPECT_EQ(boxes.Shown()[1].Text, "Unknown exception");
}

TEST(Application, DisableSparesMarkedWindowsAndEnableUndoesOnce) {
  QWidget main, other, progress, foreign;
  main.show();
  other.show();
  progress.show();
  foreign.show();
  foreign.setEnabled(false);  // disabled by someone else: must stay so
  Application::KeepEnabled(&progress);
  Application::DisableWindows();
  Application::DisableWindows();  // twice, as two progress windows would
  EXPECT_FALSE(main.isEnabled());
  EXPECT_FALSE(other.isEnabled());
  EXPECT_TRUE(progress.isEnabled());
  // Disabling is not counted: one enable undoes both calls above, and leaves alone a window that
  // was already disabled before them.
  Application::EnableWindows();
  EXPECT_TRUE(main.isEnabled());
  EXPECT_TRUE(other.isEnabled());
  EXPECT_FALSE(foreign.isEnabled());
  // The argument spares one window for this call, without marking it through KeepEnabled.
  Application::DisableWindows(&other);
  EXPECT_TRUE(other.isEnabled());
  EXPECT_FALSE(main.isEnabled());
  Application::EnableWindows();
  Application::EnableWindows();  // nothing left to do
  EXPECT_TRUE(main.isEnabled());
}

}  // namespace
