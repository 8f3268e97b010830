// Run by ProgressStackingTest on an X display with a window manager: opens the tool's
// main window as the host does (maximised, modal), presses "生成所有地区目录" once the
// window manager has taken the window, and while the command runs reads what the window
// manager and the X server say about the progress window (xprop). Prints one
// "name=value" line per finding, then "done".
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Application.h"
#include "Dialogs.h"
#include "FakeHost.h"
#include "MirelFileUtils.h"
#include "Process.h"
#include "TestTempDir.h"
#include "UnitInit.h"
#include "VantorDeUpdateMainFrm.h"
#include "VantorNormDBUpdateConsts.h"

namespace {

// A property of a window (or of the root window for 0), as xprop prints it.
std::string Property(WId Window, const char* Name) {
  std::vector<std::string> argv = {"xprop"};
  if (Window)
    argv.insert(argv.end(), {"-id", std::to_string(Window)});
  else
    argv.push_back("-root");
  argv.push_back(Name);
  return RunProcess(argv).Out;
}

// The window ids a property lists ("window id # 0x..., 0x...").
std::vector<WId> WindowIds(const std::string& Text) {
  std::vector<WId> r;
  const size_t hash = Text.find('#');
  if (hash == std::string::npos) return r;
  for (size_t at = Text.find("0x", hash); at != std::string::npos; at = Text.find("0x", at + 2))
    r.push_back(WId(std::strtoull(Text.c_str() + at, nullptr, 16)));
  return r;
}

// Where Window stands in the window manager's stacking order, bottom first; -1 if absent.
int StackIndex(WId Window) {
  const std::vector<WId> ids = WindowIds(Property(0, "_NET_CLIENT_LIST_STACKING"));
  for (size_t i = 0; i < ids.size(); ++i)
    if (ids[i] == Window) return int(i);
  return -1;
}

WId Single(const std::string& Text) {
  const std::vector<WId> ids = WindowIds(Text);
  return ids.empty() ? 0 : ids.front();
}

// Whether the window's Motif hints ask for a close function: no hints, or the "all"
// bit without the close bit excluded, or the close bit listed.
bool AsksForClose(WId Window) {
  const std::string text = Property(Window, "_MOTIF_WM_HINTS");
  unsigned long flags = 0, functions = 0;
  const size_t eq = text.find('=');
  if (eq == std::string::npos || std::sscanf(text.c_str() + eq + 1, " %lx, %lx", &flags, &functions) != 2)
    return true;
  if (!(flags & 1)) return true;  // functions not given: all of them
  const bool all = functions & 1, close = functions & 0x20;
  return all ? !close : close;
}

// Processes events until Done answers true or Ms milliseconds have passed.
template <class F>
bool WaitFor(F Done, int Ms) {
  QElapsedTimer t;
  t.start();
  while (!Done()) {
    if (t.elapsed() > Ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    usleep(20000);
  }
  return true;
}

QWidget* ProgressWindow() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "TVantorProgressBarForm" && w->isVisible()) return w;
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  QApplication app(argc, argv);
  const bool atOnce = argc > 1 && std::string(argv[1]) == "at-once";
  RunUnitInitializations();
  TTempDir host;  // the host's folder: DirConfig.ini, the template folder, the release root
  host.Write("DirConfig.ini", "[directory]\npath=" + (host / "release").string() + "\n");
  host.Write("Template/keep.txt");
  for (const char* t :
       {"清单基础数据.mdb", "清单专业库.MDB", "定额基础数据.mdb", "StandardConv.ormix", "定额专业数据.mdb"})
    host.Write(std::string("Template/") + t, "template");  // the command checks them first
  SetExePathForTesting(host.Dir());
  TScriptedMessageBoxes boxes;
  Ref<fake::TService> service(new fake::TService);
  service->AddNorm("北京定额", "", {});

  std::vector<std::string> findings;
  auto note = [&](const std::string& Name, const std::string& Value) {
    findings.push_back(Name + "=" + Value);
  };
  {
    TVantorDeUpdateMainFrom form(nullptr, service.get());
    bool looked = false;
    service->OnGetNormDBs = [&] {  // inside the running command
      if (looked) return;
      looked = true;
      QWidget* progress = ProgressWindow();
      if (!progress) {
        note("progress", "not shown");
        return;
      }
      const WId main = form.winId(), own = progress->winId();
      auto stacking = [&] {
        const int p = StackIndex(own), m = StackIndex(main);
        return p < 0 || m < 0 ? "unmanaged" : p > m ? "progress above main" : "progress below main";
      };
      auto active = [&] {
        const WId a = Single(Property(0, "_NET_ACTIVE_WINDOW"));
        return a == own ? "progress" : a == main ? "main" : "other";
      };
      // Until both windows are managed and the progress window is on top and active;
      // then it must stay so for a while (the main window settling later must not cover it).
      const bool settled = WaitFor(
          [&] {
            return std::string(stacking()) == "progress above main" && std::string(active()) == "progress";
          },
          10000);
      note("settled", settled ? "yes" : "no");
      std::string seenStacking = stacking(), seenActive = active();
      WaitFor(
          [&] {
            if (seenStacking == "progress above main") seenStacking = stacking();
            if (seenActive == "progress") seenActive = active();
            return false;
          },
          2000);
      note("stacking", seenStacking);
      note("active", seenActive);
      const WId transient = Single(Property(own, "WM_TRANSIENT_FOR"));
      note("transient-for", transient == main ? "main" : transient ? "other" : "none");
      note("close", AsksForClose(own) ? "asked" : "not asked");
      note("main", form.isEnabled() ? "enabled" : "disabled");
    };
    QTimer::singleShot(0, [&] {
      // As a person presses it: once the window manager has taken the main window and
      // made it active. "at-once": as normdb-host --run does, as soon as the window opens.
      if (!atOnce) {
        const bool managed = WaitFor(
            [&] {
              return StackIndex(form.winId()) >= 0 &&
                     Single(Property(0, "_NET_ACTIVE_WINDOW")) == form.winId();
            },
            10000);
        note("main-managed", managed ? "yes" : "no");
      }
      form.btnBuildOK->click();
      note("log", form.mmoLog->toPlainText().split('\n').last().toStdString());
      form.done(2);
    });
    form.ShowModal();
  }
  for (const auto& b : boxes.Shown()) note("box", b.Text);
  for (const std::string& f : findings) std::printf("%s\n", f.c_str());
  std::printf("done\n");
  SetExePathForTesting("");
  RunUnitFinalizations();
  return 0;
}
