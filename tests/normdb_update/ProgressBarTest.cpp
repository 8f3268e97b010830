/*
 * Checks the progress bar both as a window of its own and as a part filling a parent widget. The
 * first test shows it beside another window, compares texts and layout, advances the timer by
 * hand, then shows it again and hides it twice. Form() has an object to give only while the bar is
 * shown, so the tests fetch it after Show and do not use it after Hide. They create widgets but no
 * QApplication, so one must already exist.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>

#include "VantorProgressBarFrm.h"

namespace {

TEST(ProgressBar, WindowAndTicks) {
  QWidget app;
  app.show();
  TVantorProgressBar bar;
  bar.Show(nullptr, "", 50);
  TVantorProgressBarForm* form = bar.Form();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->windowTitle().toStdString(), "进度条");  // an empty caption keeps it
  EXPECT_EQ(form->size(), QSize(624, 75));
  EXPECT_EQ(form->Label1->text().toStdString(), "正在执行操作,请稍候");
  EXPECT_EQ(form->Label2->text().toStdString(), "...");
  EXPECT_EQ(form->Label1->pos(), QPoint(16, 6));
  EXPECT_EQ(form->Label2->pos(), QPoint(134, 6));
  EXPECT_EQ(form->Panel1->geometry(), QRect(0, 0, 624, 17));
  EXPECT_EQ(form->Panel3->geometry(), QRect(0, 46, 624, 29));
  EXPECT_EQ(form->pbProcess->geometry(), QRect(8, 8, 608, 13));
  EXPECT_FALSE(form->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_TRUE(form->isVisible());
  EXPECT_TRUE(form->isEnabled());
  EXPECT_FALSE(app.isEnabled());
  EXPECT_TRUE(form->Timer1->isActive());
  EXPECT_EQ(form->Timer1->interval(), 50);
  EXPECT_EQ(form->pbProcess->value(), 0);
  if (QScreen* s = QGuiApplication::primaryScreen()) {
    EXPECT_LE((form->geometry().center() - s->availableGeometry().center()).manhattanLength(), 4);
  }

  // Each tick adds 10. After 90 the bar goes back to 0 and never shows 100, so a round takes ten
  // ticks.
  const int expected[] = {10, 20, 30, 40, 50, 60, 70, 80, 90, 0, 10};
  for (int v : expected) {
    // Emits the signal directly, so its slots have run when the call returns and the test need not
    // wait 50 ms per tick.
    ASSERT_TRUE(QMetaObject::invokeMethod(form->Timer1, "timeout", Qt::DirectConnection));
    EXPECT_EQ(form->pbProcess->value(), v);
  }

  // A second Show reuses the window with the new settings; one Hide undoes both.
  bar.Show(nullptr, "定额库升级!~", 20);
  EXPECT_EQ(bar.Form(), form);
  EXPECT_EQ(form->windowTitle().toStdString(), "定额库升级!~");
  EXPECT_EQ(form->Timer1->interval(), 20);
  bar.Hide();
  EXPECT_EQ(bar.Form(), nullptr);
  EXPECT_TRUE(app.isEnabled());
  bar.Hide();  // while hidden: nothing but enabling
  EXPECT_TRUE(app.isEnabled());
}

TEST(ProgressBar, InsideAParentFillsIt) {
  QWidget parent;
  parent.resize(300, 120);
  parent.show();
  TVantorProgressBar bar;
  bar.Show(&parent, "x", 50);
  TVantorProgressBarForm* form = bar.Form();
  EXPECT_EQ(form->parentWidget(), &parent);
  EXPECT_FALSE(form->isWindow());
  EXPECT_EQ(form->geometry(), QRect(0, 0, 300, 120));
  EXPECT_EQ(form->pbProcess->geometry(), QRect(0, 0, 300, 29));  // margins off
  EXPECT_TRUE(parent.isEnabled());                               // only windows are disabled, not their parts
  bar.Hide();
}

}  // namespace
