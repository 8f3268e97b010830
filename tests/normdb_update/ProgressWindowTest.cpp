// How the progress window is shown: as a transient child of the window it belongs to,
// raised and activated, refusing to be closed; and, on a real X server (Xvfb) with a
// window manager (openbox), above the main window for as long as a command runs.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QWindow>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "Process.h"
#include "VantorProgressBarFrm.h"

namespace {

TEST(ProgressWindow, BelongsToTheActiveOrElseTheModalWindowAndCannotBeClosed) {
  for (const bool modal : {false, true}) {
    SCOPED_TRACE(modal ? "modal window" : "active window");
    QDialog main;
    main.setModal(modal);
    main.show();
    if (!modal) {
      main.activateWindow();
      QApplication::processEvents();
      ASSERT_EQ(QApplication::activeWindow(), &main);
    }
    TVantorProgressBar bar;
    bar.Show(nullptr, "定额库升级!~", 50);
    TVantorProgressBarForm* form = bar.Form();
    ASSERT_NE(form->windowHandle(), nullptr);
    EXPECT_EQ(form->windowHandle()->transientParent(), main.windowHandle());
    EXPECT_TRUE(form->isWindow());
    EXPECT_FALSE(form->windowFlags() & Qt::WindowCloseButtonHint);

    QCloseEvent close;  // what the window manager's close button sends
    QApplication::sendEvent(form, &close);
    EXPECT_FALSE(close.isAccepted());
    EXPECT_TRUE(form->isVisible());
    bar.Hide();
    EXPECT_EQ(bar.Form(), nullptr);
    EXPECT_TRUE(main.isEnabled());
  }
}

// ---- On a real X server

bool OnPath(const std::string& Program) {
  const char* path = getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  for (size_t b = 0; b <= dirs.size();) {
    const size_t e = std::min(dirs.find(':', b), dirs.size());
    if (access((dirs.substr(b, e - b) + "/" + Program).c_str(), X_OK) == 0) return true;
    b = e + 1;
  }
  return false;
}

// A child process, ended (TERM, then KILL) and reaped when the object goes.
class TChild {
 public:
  // Starts Argv with Env added to the environment; its output goes to OutFd (merged
  // with its errors), or nowhere for -1. KeepFd stays open in the child.
  TChild(const std::vector<std::string>& Argv, const std::vector<std::string>& Env, int OutFd,
         int KeepFd = -1) {
    // Everything the child needs is made before the fork: it only calls what is safe
    // between fork and exec.
    std::vector<std::string> env = Env;
    for (char** e = environ; *e; ++e) {
      const std::string entry = *e;
      bool replaced = false;
      for (const std::string& mine : Env)
        replaced |= entry.substr(0, entry.find('=') + 1) == mine.substr(0, mine.find('=') + 1);
      if (!replaced) env.push_back(entry);
    }
    std::vector<char*> argv, envp;
    for (const std::string& a : Argv) argv.push_back(const_cast<char*>(a.c_str()));
    for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    FPid = fork();
    if (FPid != 0) return;
    const int out = OutFd >= 0 ? OutFd : open("/dev/null", O_WRONLY);
    dup2(out, 1);
    dup2(out, 2);
    for (int fd = 3; fd < 1024; ++fd)
      if (fd != KeepFd) close(fd);
    execvpe(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  ~TChild() {
    if (FPid <= 0 || Wait(0) >= 0) return;
    kill(FPid, SIGTERM);
    if (Wait(3000) < 0) {
      kill(FPid, SIGKILL);
      Wait(-1);
    }
  }
  TChild(const TChild&) = delete;
  TChild& operator=(const TChild&) = delete;

  // The exit status once the child has ended within Ms milliseconds (-1: wait as long
  // as it takes); -1 while it still runs.
  int Wait(int Ms) {
    if (FDone) return FStatus;
    for (int waited = 0;; waited += 20) {
      int status = 0;
      const pid_t r = waitpid(FPid, &status, Ms < 0 ? 0 : WNOHANG);
      if (r == FPid) {
        FDone = true;
        FStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return FStatus;
      }
      if (r < 0 || (Ms >= 0 && waited >= Ms)) return -1;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
  bool Started() const { return FPid > 0; }

 private:
  pid_t FPid = -1;
  bool FDone = false;
  int FStatus = -1;
};

// Reads Fd until it closes or Ms milliseconds have passed.
std::string ReadAll(int Fd, int Ms) {
  std::string out;
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(Ms);
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd p{Fd, POLLIN, 0};
    if (poll(&p, 1, int(left.count())) <= 0) break;
    char buf[4096];
    const ssize_t n = read(Fd, buf, sizeof(buf));
    if (n <= 0) break;
    out.append(buf, size_t(n));
  }
  return out;
}

// A property of the root window on Display, as xprop prints it.
std::string RootProperty(const std::string& Display, const std::string& Name) {
  TProcessOptions options;
  options.Env = {{"DISPLAY", Display}};
  return RunProcess({"xprop", "-root", Name}, options).Out;
}

// An X server of its own on a free display, with openbox managing its windows.
class XSession : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!OnPath("Xvfb"))
      GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs xvfb): not checked on X";
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    FServer =
        std::make_unique<TChild>(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(fds[1]),
                                                          "-screen", "0", "1280x1024x24", "-nolisten", "tcp"},
                                 std::vector<std::string>{}, -1, fds[1]);
    close(fds[1]);
    std::string number = ReadAll(fds[0], 15000);
    close(fds[0]);
    while (!number.empty() && (number.back() == '\n' || number.back() == ' ')) number.pop_back();
    ASSERT_FALSE(number.empty()) << "Xvfb did not say which display it took";
    Display = ":" + number;
    ASSERT_TRUE(OnPath("openbox")) << "openbox is not installed (scripts/setup installs it)";
    ASSERT_TRUE(OnPath("xprop")) << "xprop is not installed (scripts/setup installs x11-utils)";
    FManager = std::make_unique<TChild>(std::vector<std::string>{"openbox", "--sm-disable"},
                                        std::vector<std::string>{"DISPLAY=" + Display}, -1);
    // The window manager is up once it names its check window on the root window.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (RootProperty(Display, "_NET_SUPPORTING_WM_CHECK").find("window id") == std::string::npos) {
      ASSERT_LT(std::chrono::steady_clock::now(), end) << "openbox did not start on " << Display;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }
  void TearDown() override {
    FManager.reset();
    FServer.reset();
  }

  // Runs the probe program on this display; its output.
  std::string RunProbe(const std::string& Mode) {
    int fds[2];
    if (pipe(fds) != 0) return "no pipe";
    std::string out;
    {
      // No session bus: the probe needs none, and a failed attempt to reach one leaks
      // inside libdbus, which LeakSanitizer would report.
      TChild probe({PROGRESS_STACKING_PROBE, Mode},
                   {"DISPLAY=" + Display, "QT_QPA_PLATFORM=xcb", "DBUS_SESSION_BUS_ADDRESS=disabled:"},
                   fds[1]);
      close(fds[1]);
      out = ReadAll(fds[0], 90000);
      const int status = probe.Wait(5000);
      if (status != 0) out += "exit status " + std::to_string(status) + "\n";
    }
    close(fds[0]);
    return out;
  }

  std::string Display;

 private:
  std::unique_ptr<TChild> FServer, FManager;
};

// The findings of the probe that matter, one per line.
std::string Findings(const std::string& Out) {
  std::string r;
  for (size_t b = 0; b < Out.size();) {
    size_t e = Out.find('\n', b);
    if (e == std::string::npos) e = Out.size();
    const std::string line = Out.substr(b, e - b);
    for (const char* key : {"main-managed=", "stacking=", "active=", "transient-for=", "close=", "main=",
                            "log=", "box=", "progress=", "exit status", "done"})
      if (line.rfind(key, 0) == 0) r += line + "\n";
    b = e + 1;
  }
  return r;
}

TEST_F(XSession, TheProgressWindowStaysAboveTheMainWindowWhileACommandRuns) {
  struct TCase {
    const char* Mode;
    std::string Expected;
  } cases[] = {
      // Pressed by a person, once the main window is up and active.
      {"person", "main-managed=yes\n"},
      // Pressed by normdb-host --run, as soon as the window opens.
      {"at-once", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Mode);
    const std::string out = RunProbe(c.Mode);
    EXPECT_EQ(Findings(out), c.Expected +
                                 "stacking=progress above main\n"
                                 "active=progress\n"
                                 "transient-for=main\n"
                                 "close=not asked\n"
                                 "main=disabled\n"
                                 "log=OK!~ 恭喜生成成功~~\n"
                                 "done\n")
        << out;
  }
}

}  // namespace
