/*
 * Switches off the application's enabled top-level windows while a long command runs, and turns
 * escaping exceptions into error boxes. DisableWindows notes in gDisabled which windows it turned
 * off, and EnableWindows turns on just those and forgets them, so calls belong in pairs.
 * CallGuarded passes what its handler throws to the ShowException overloads, which end in a
 * message box.
 */
#include "Application.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <vector>

#include "Dialogs.h"

namespace {
const char* const kKeepEnabled = "MirelKeepEnabled";
// QPointer becomes null when its window is destroyed, so a window closed during the command is
// skipped later.
std::vector<QPointer<QWidget>> gDisabled;  // windows that DisableWindows turned off
}  // namespace

namespace Application {

void ProcessMessages() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void DisableWindows(const QWidget* Except) {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w == Except || !w->isWindow() || w->property(kKeepEnabled).toBool()) continue;
    const Qt::WindowType type = w->windowType();
    if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::Desktop) continue;
    if (!w->isEnabled()) continue;  // ours already, or someone else's: leave it
    w->setEnabled(false);
    gDisabled.emplace_back(w);
  }
}

void EnableWindows() {
  std::vector<QPointer<QWidget>> list;
  // Emptying the shared list first keeps it intact if enabling a window leads back into
  // DisableWindows.
  list.swap(gDisabled);
  for (auto& w : list)
    if (w) w->setEnabled(true);
}

void KeepEnabled(QWidget* Window) { Window->setProperty(kKeepEnabled, true); }

std::string Title() { return QCoreApplication::applicationName().toStdString(); }

void ShowException(const std::exception& E) { ApplicationMessageBox(E.what(), Title(), MB_OK | MB_ICONSTOP); }

void ShowException(std::exception_ptr E) {
  try {
    std::rethrow_exception(E);
  } catch (const std::exception& e) {
    ShowException(e);
  } catch (...) {
    ApplicationMessageBox("Unknown exception", Title(), MB_OK | MB_ICONSTOP);
  }
}

void CallGuarded(const std::function<void()>& Handler) {
  try {
    Handler();
  } catch (...) {
    try {
      ShowException(std::current_exception());
    } catch (...) {
      // The error box itself failed; nothing may leave into the event loop.
    }
  }
}

}  // namespace Application
