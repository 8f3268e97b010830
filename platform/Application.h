// Application services over Qt, as the class library's application object offered them:
// message processing, disabling and re-enabling the application's windows while a long
// command runs, and the default exception handler that turns an escaping exception into
// an error box so that no exception crosses the Qt event loop.
#pragma once

#include <exception>
#include <functional>
#include <string>

#include "PlatformExport.h"

class QWidget;

namespace Application {

// Delivers the pending events (repaints, timer ticks) and returns.
MIREL_EXPORT void ProcessMessages();

// Disables every top-level window of the application but Except and the windows marked
// with KeepEnabled (the progress window), so no second command can start while one
// runs. Windows disabled by someone else stay out of it; calling it twice is harmless.
MIREL_EXPORT void DisableWindows(const QWidget* Except = nullptr);
// Re-enables every window that DisableWindows disabled (once, however often it ran).
MIREL_EXPORT void EnableWindows();
// Marks a window as one that DisableWindows leaves alone.
MIREL_EXPORT void KeepEnabled(QWidget* Window);

// The caption of the application's error boxes: the application name.
MIREL_EXPORT std::string Title();

// The default exception handler: shows the exception's message in an error box
// (MB_OK | MB_ICONSTOP, captioned with the application's title).
MIREL_EXPORT void ShowException(const std::exception& E);
MIREL_EXPORT void ShowException(std::exception_ptr E);

// Runs Handler; an exception that leaves it goes to ShowException instead of the event
// loop. Every slot of the system's windows runs through this.
MIREL_EXPORT void CallGuarded(const std::function<void()>& Handler);

}  // namespace Application
