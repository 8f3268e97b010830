/*
 * Takes non-blocking flocks on folders so that two commands cannot work on overlapping trees. The
 * run lock takes the template folder first, then walks from "/" down to the release root, creating
 * missing folders on the way and keeping each lock in one list. A failure at any step drops the
 * locks taken so far and removes the folders created before the exception goes on.
 */
#include "VantorRunLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <utility>

#include "FileAttrs.h"
#include "SysUtils.h"
#include "VantorNormDBUpdateUtils.h"

namespace {

const char* const SFolderInUse =
    "目录[%s]正被另一个生成命令使用（进程号%"
    "s），同一时间只能运行一个命令；请等它结束后再试，本次没有做任何改动！~";
const char* const SLockFailed = "目录[%s]无法加锁：%s！~";

// The process holding an flock on the folder Fd, as /proc/locks tells it; "?" when it
// does not.
std::string HolderOf(int Fd) {
  struct stat st;
  if (fstat(Fd, &st) != 0) return "?";
  char key[64];
  // Builds the key in the form /proc/locks prints, hex major and minor, then decimal inode: device
  // 8:1 with inode 5678 gives "08:01:5678". With several shared holders, the first one listed is
  // returned.
  std::snprintf(key, sizeof key, "%02x:%02x:%llu", major(st.st_dev), minor(st.st_dev),
                (unsigned long long)st.st_ino);
  std::ifstream locks("/proc/locks");
  std::string line;
  while (std::getline(locks, line)) {
    // "1: FLOCK  ADVISORY  WRITE 1234 08:01:5678 0 EOF"; waiters carry "->".
    if (line.find("FLOCK") == std::string::npos || line.find("->") != std::string::npos) continue;
    char kind[16], mode[16], access[16], where[64];
    long pid = 0;
    if (std::sscanf(line.c_str(), "%*s %15s %15s %15s %ld %63s", kind, mode, access, &pid, where) == 5 &&
        where == std::string(key))
      return std::to_string(pid);
  }
  return "?";
}

}  // namespace

TFolderLock::TFolderLock(TFd Fd, bool Exclusive, const std::string& Shown) : FFd(std::move(Fd)) {
  if (TFileSystem::Current().Lock(FFd.Get(), (Exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) == 0) return;
  // Saved at once, because looking up the holder makes further calls that may overwrite errno.
  const int err = errno;
  const std::string holder = err == EWOULDBLOCK ? HolderOf(FFd.Get()) : "";
  if (err == EWOULDBLOCK) throw Exception(Format(SFolderInUse, Shown, holder));
  throw Exception(Format(SLockFailed, Shown, std::strerror(err)));
}

TVantorRunLock::TVantorRunLock(const std::string& TemplateDir, const std::string& ReleaseDir) {
  std::vector<std::string> made;  // folders made here, outermost first
  try {
    TFd templ(open(TemplateDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (templ.Get() < 0) throw Exception(Format(SLockFailed, TemplateDir, std::strerror(errno)));
    FLocks.push_back(std::make_unique<TFolderLock>(std::move(templ), true, TemplateDir));

    std::error_code ec;
    const std::string root = ResolvedPath(ReleaseDir, ec);
    if (ec) throw Exception(Format(SLockFailed, ReleaseDir, ec.message()));
    // Down from "/" by handle: each folder shared, the root exclusive.
    TFd at(open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (at.Get() < 0) throw Exception(Format(SLockFailed, "/", std::strerror(errno)));
    std::string path = "/";
    size_t pos = 1;
    for (;;) {
      // For root "/a/b", "/" and "/a" are locked shared with pos 1 and 3; pos 4 reaches the
      // length, so "/a/b" is locked exclusively. A root of "/" is last at once.
      const bool last = pos >= root.size();
      // flock refuses an O_PATH handle, so the folder is reopened for reading through ".".
      TFd fd(openat(at.Get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
      if (fd.Get() >= 0)
        FLocks.push_back(std::make_unique<TFolderLock>(std::move(fd), last, path));
      else if (last || errno != EACCES)
        throw Exception(Format(SLockFailed, path, std::strerror(errno)));
      if (last) break;
      const size_t slash = root.find('/', pos);
      const std::string name = root.substr(pos, slash == std::string::npos ? std::string::npos : slash - pos);
      pos = slash == std::string::npos ? root.size() : slash + 1;
      path = IncludeTrailingPathDelimiter(path) + name;
      // A failure is not checked here: the folder usually exists already, and if it is still
      // missing the open below reports it.
      if (mkdirat(at.Get(), name.c_str(), 0777) == 0) made.push_back(path);
      TFd next(openat(at.Get(), name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
      if (next.Get() < 0) throw Exception(Format(SLockFailed, path, std::strerror(errno)));
      at = std::move(next);  // the folder above is closed with next
    }
  } catch (...) {
    FLocks.clear();
    // Innermost first, since rmdir removes only empty folders.
    for (auto it = made.rbegin(); it != made.rend(); ++it) rmdir(it->c_str());
    throw;
  }
}
