// Runs a program from an argument list, without a shell, and gives back its exit code and
// what it wrote on each stream; so a test's paths and arguments reach the program exactly
// as written, whatever quotes or blanks they hold.
#pragma once

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

struct TProcessResult {
  int ExitCode = -1;  // the exit status; 128+N when signal N ended it; -1 when it never ran
  std::string Out, Err;
  // Both streams, the output first, for a failure message.
  std::string All() const { return Out + Err; }
};

struct TProcessOptions {
  std::string WorkDir;  // empty: the test's own folder
  // Variables set (a value) or removed (no value) for the program; the rest are inherited.
  std::map<std::string, std::optional<std::string>> Env;
  // After this many seconds the program is killed (its exit code is then 128+SIGKILL);
  // 0 waits for ever.
  int TimeoutSeconds = 120;
};

// Runs Argv[0] (looked up on PATH when it holds no '/') with the rest as its arguments.
inline TProcessResult RunProcess(const std::vector<std::string>& Argv, const TProcessOptions& Options = {}) {
  TProcessResult r;
  if (Argv.empty()) return r;
  std::vector<std::string> envText;
  for (char** e = environ; *e; ++e) {
    const std::string kv = *e;
    if (!Options.Env.count(kv.substr(0, kv.find('=')))) envText.push_back(kv);
  }
  for (const auto& [name, value] : Options.Env)
    if (value) envText.push_back(name + "=" + *value);
  std::vector<char*> argv, envp;
  for (const auto& a : Argv) argv.push_back(const_cast<char*>(a.c_str()));
  for (const auto& e : envText) envp.push_back(const_cast<char*>(e.c_str()));
  argv.push_back(nullptr);
  envp.push_back(nullptr);

  int out[2], err[2];
  if (pipe2(out, O_CLOEXEC) != 0) return r;
  if (pipe2(err, O_CLOEXEC) != 0) {
    close(out[0]), close(out[1]);
    return r;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_adddup2(&actions, err[1], 2);
  if (!Options.WorkDir.empty()) posix_spawn_file_actions_addchdir_np(&actions, Options.WorkDir.c_str());
  pid_t pid = -1;
  const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]), close(err[1]);
  if (spawned != 0) {
    close(out[0]), close(err[0]);
    r.Err = "cannot start " + Argv[0];
    return r;
  }

  // Both streams drained together, so a program that fills one pipe never stalls.
  const long long deadline = Options.TimeoutSeconds > 0 ? Options.TimeoutSeconds * 1000LL : -1;
  long long waited = 0;
  bool killed = false;
  pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
  std::string* sinks[2] = {&r.Out, &r.Err};
  for (int open = 2; open > 0;) {
    const int slice = 200;
    const int n = poll(fds, 2, slice);
    if (n == 0) {
      waited += slice;
      if (deadline >= 0 && waited >= deadline && !killed) {
        kill(pid, SIGKILL);
        killed = true;
      }
      if (killed && waited >= deadline + 5000) break;  // a descendant still holds a pipe
      continue;
    }
    if (n < 0) continue;  // EINTR
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      char buf[8192];
      const ssize_t got = read(fds[i].fd, buf, sizeof buf);
      if (got > 0) {
        sinks[i]->append(buf, size_t(got));
      } else {
        close(fds[i].fd);
        fds[i].fd = -1;
        --open;
      }
    }
  }
  for (pollfd& f : fds)
    if (f.fd >= 0) close(f.fd);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  r.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
  return r;
}
