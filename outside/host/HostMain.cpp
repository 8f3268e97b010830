// normdb-host: the stand-in host program. It loads a data directory, loads the tool
// library at run time, finds NormDBUpdate and calls it with its context service. With
// --run it presses the command itself and closes the window when the command ends, so
// the tool runs without a person at the screen (offscreen when there is no display).
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Dialogs.h"
#include "HostData.h"
#include "HostStats.h"
#include "IniFiles.h"
#include "SysUtils.h"

namespace {

// The tool library, loaded for the program's run.
class TToolLibrary {
 public:
  explicit TToolLibrary(const std::string& Path) : FHandle(dlopen(Path.c_str(), RTLD_NOW | RTLD_LOCAL)) {
    if (!FHandle) throw Exception(Format("Cannot load %s: %s", Path, dlerror()));
  }
  ~TToolLibrary() {
    if (FHandle) dlclose(FHandle);
  }
  TToolLibrary(const TToolLibrary&) = delete;
  TToolLibrary& operator=(const TToolLibrary&) = delete;
  void* Symbol(const char* Name) const { return dlsym(FHandle, Name); }

 private:
  void* FHandle;
};

using TNormDBUpdate = int32_t (*)(IVantorContextService*);

// Unattended: every box goes to the error stream and gets its default answer; an error
// box marks the run as failed.
class TUnattendedMessageBoxes : public TMessageBoxPresenter {
 public:
  bool Failed = false;
  int32_t MessageBox(const std::string& Text, const std::string& Caption, int32_t Flags) override {
    std::fprintf(stderr, "[%s] %s\n", Caption.c_str(), Text.c_str());
    if ((Flags & 0xF0) == MB_ICONSTOP) Failed = true;
    return MessageBoxDefaultButton(Flags);
  }
};

std::string ExeDir() {
  char buf[4096];
  ssize_t n = readlink("/proc/self/exe", buf, sizeof(buf) - 1);
  if (n <= 0) return "./";
  std::string s(buf, size_t(n));
  return s.substr(0, s.rfind('/') + 1);
}

// The sample data: an installed host finds it in share/normdb beside its bin folder; a host in
// the build tree reads the source tree's.
std::string DefaultDataDir() {
  const std::string installed = ExeDir() + "../share/normdb/sample";
  struct stat st;
  if (stat(installed.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return installed;
  return NORMDB_SAMPLE_DIR;
}

// The usage text, on Out (stdout when asked for, stderr after a wrong argument).
void Usage(FILE* Out) {
  std::fprintf(
      Out,
      "usage: normdb-host [--data DIR] [--library FILE] [--run all | --run region NAME] [--screenshot FILE]\n"
      "  --data DIR         the host's data directory (default: the sample data)\n"
      "  --library FILE     the tool library (default: libNormDBUpdate.so beside this program)\n"
      "  --run all          press \"生成所有地区目录\" and close the window when it ends\n"
      "  --run region NAME  select NAME, press \"升级选择地区的定额库\" and close the window\n"
      "  --screenshot FILE  write a PNG of the window (after the command with --run) and close it\n"
      "environment: NORMDB_HOST_STATS=FILE (or - for the error stream) writes the host's\n"
      "  accounting after the call into the tool: its loading time apart from the tool's own\n");
}

// A wrong command line: what was wrong, then the usage, on stderr; exit code 2.
[[noreturn]] void BadArguments(const std::string& What) {
  std::fprintf(stderr, "normdb-host: %s\n", What.c_str());
  Usage(stderr);
  std::exit(2);
}

QWidget* FindToolWindow() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "TVantorDeUpdateMainFrom" && w->isVisible()) return w;
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  if (!getenv("DISPLAY") && !getenv("WAYLAND_DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
  if (!getenv("XDG_RUNTIME_DIR")) {  // Qt wants one; a private folder of our own
    const std::string dir = "/tmp/runtime-" + std::to_string(getuid());
    mkdir(dir.c_str(), 0700);
    setenv("XDG_RUNTIME_DIR", dir.c_str(), 0);
  }
  std::string dataDir = DefaultDataDir(), library = ExeDir() + "libNormDBUpdate.so", run, region, shot;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto next = [&]() -> std::string {
      if (i + 1 >= argc) BadArguments(a + " needs a value");
      return argv[++i];
    };
    if (a == "--data")
      dataDir = next();
    else if (a == "--library")
      library = next();
    else if (a == "--screenshot")
      shot = next();
    else if (a == "--run") {
      run = next();
      if (run == "region")
        region = next();
      else if (run != "all")
        BadArguments("--run takes \"all\" or \"region NAME\", not \"" + run + "\"");
    } else if (a == "--help" || a == "-h") {
      Usage(stdout);
      return 0;
    } else {
      BadArguments("unknown argument \"" + a + "\"");
    }
  }

  QApplication app(argc, argv);
  QApplication::setApplicationName("normdb-host");
  TUnattendedMessageBoxes unattended;
  if (!run.empty()) SetMessageBoxPresenter(&unattended);

  int rc = 0;
  try {
    Ref<THostContextService> service = LoadHostData(dataDir);
    TToolLibrary tool(library);
    auto entry = reinterpret_cast<TNormDBUpdate>(tool.Symbol("NormDBUpdate"));
    if (!entry) throw Exception(Format("%s exports no NormDBUpdate", library));

    bool pressed = false;
    QTimer::singleShot(0, [&] {
      QWidget* window = FindToolWindow();
      if (!window) {
        std::fprintf(stderr, "normdb-host: the tool's window did not open\n");
        rc = 1;
        return;
      }
      if (!run.empty()) {
        const char* button = "btnBuildOK";
        if (run == "region") {
          auto* regions = window->findChild<QComboBox*>("cbRegionList");
          const int index = regions ? regions->findText(QString::fromStdString(region)) : -1;
          if (index < 0) {
            std::fprintf(stderr, "normdb-host: no region \"%s\" in the list\n", region.c_str());
            rc = 2;
            window->close();
            return;
          }
          regions->setCurrentIndex(index);
          button = "btnUpdateSelectNormDB";
        }
        if (auto* b = window->findChild<QPushButton*>(button)) b->click();  // returns when the command ends
        pressed = true;
        if (auto* log = window->findChild<QPlainTextEdit*>("mmoLog"))
          std::printf("%s\n", log->toPlainText().toStdString().c_str());
      }
      if (!shot.empty() && !window->grab().save(QString::fromStdString(shot), "PNG")) {
        std::fprintf(stderr, "normdb-host: cannot write %s\n", shot.c_str());
        rc = 1;
      }
      // Unattended (a command, or only a picture of the window): the window closes.
      if (!run.empty() || !shot.empty()) window->close();
    });
    // The host's own accounting (HostStats.h), when NORMDB_HOST_STATS asks for it.
    const THostTimes loadBefore = HostLoadStats().Time;
    THostTimes call;
    int32_t result;
    {
      THostStopwatch watch(call);
      result = entry(service.get());
    }
    WriteHostStatsIfAsked(call, loadBefore);
    if (!run.empty()) {
      if (!pressed && rc == 0) rc = 1;
      // Only a command that ended well has a release tree to name. The tool's window
      // answers 2 when it was closed (as the host closes it after the command).
      const char* how = result == 2 ? "and its window was closed" : "and the tool returned";
      if (pressed && !unattended.Failed) {
        TIniFile ini(ExeDir() + "DirConfig.ini");
        std::printf("the command ended well %s; release tree: %s\n", how,
                    ini.ReadString("directory", "path", "~/DeRelease").c_str());
      } else if (pressed) {
        std::fprintf(stderr, "normdb-host: the command failed %s; the message above says why\n", how);
      }
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "normdb-host: %s\n", e.what());
    rc = 1;
  }
  SetMessageBoxPresenter(nullptr);
  if (rc == 0 && unattended.Failed) rc = 1;
  return rc;
}
