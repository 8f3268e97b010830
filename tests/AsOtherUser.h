// Runs a piece of a test as an ordinary user: a forked child drops to nobody (65534)
// and hands back the text its body returns. Only a process running as root can do this;
// tests call CanDropPrivileges() first and skip otherwise. The child reports through a
// pipe and leaves with _exit, so nothing of the parent's shutdown runs twice.
#pragma once

#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <exception>
#include <filesystem>
#include <functional>
#include <string>

constexpr uid_t kNobody = 65534;

inline bool CanDropPrivileges() { return geteuid() == 0; }

// Hands Path and everything below it to nobody (links themselves, never their targets).
inline void GiveToNobody(const std::filesystem::path& Path) {
  lchown(Path.c_str(), kNobody, kNobody);
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(Path, ec);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
    lchown(it->path().c_str(), kNobody, kNobody);
}

// Body's text, run as nobody; "child failed: ..." when the child could not report.
inline std::string RunAsNobody(const std::function<std::string()>& Body) {
  int fds[2];
  if (pipe(fds) != 0) return "child failed: no pipe";
  const pid_t pid = fork();
  if (pid < 0) return "child failed: no fork";
  if (pid == 0) {
    close(fds[0]);
    std::string text;
    if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) {
      text = "child failed: cannot become nobody";
    } else {
      try {
        text = Body();
      } catch (const std::exception& e) {
        text = std::string("child failed: exception ") + e.what();
      }
    }
    for (size_t off = 0; off < text.size();) {
      const ssize_t n = write(fds[1], text.data() + off, text.size() - off);
      if (n <= 0) break;
      off += size_t(n);
    }
    close(fds[1]);
    _exit(0);
  }
  close(fds[1]);
  std::string out;
  char buf[4096];
  for (ssize_t n; (n = read(fds[0], buf, sizeof(buf))) > 0;) out.append(buf, size_t(n));
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return "child failed: status " + std::to_string(status) + " " + out;
  return out;
}
