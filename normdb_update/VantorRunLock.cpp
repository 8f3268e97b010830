#include "VantorRunLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "SysUtils.h"
#include "VantorNormDBUpdateUtils.h"

namespace fs = std::filesystem;

namespace {

const char* const SFolderInUse =
    "目录[%s]正被另一个生成命令使用（进程号%s），同一时间只能运行一个命令；请等它结束后再试，本次没有做任何改动！~";
const char* const SLockFailed = "目录[%s]的锁文件[%s]无法建立：%s！~";
const char* const SFlushFailed = "发布文件[%s]无法写入磁盘：%s！~";

std::string ErrnoText(int Code) { return std::strerror(Code); }

// The process id a holder wrote into the lock file, or "?" while it has written none.
std::string HolderOf(int Fd) {
  char buf[32] = {};
  const ssize_t n = pread(Fd, buf, sizeof(buf) - 1, 0);
  std::string pid(buf, n > 0 ? size_t(n) : 0);
  while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
  return pid.empty() ? "?" : pid;
}

// Flushes one file or folder; O_RDONLY is enough for fsync.
void Flush(const std::string& Path, bool Folder) {
  const int fd = open(Path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | (Folder ? O_DIRECTORY : 0));
  if (fd < 0) throw Exception(Format(SFlushFailed, Path, ErrnoText(errno)));
  const int rc = fsync(fd);
  const int err = errno;
  close(fd);
  if (rc != 0) throw Exception(Format(SFlushFailed, Path, ErrnoText(err)));
}

}  // namespace

TFileLock::TFileLock(const std::string& LockFile, const std::string& Folder) {
  std::error_code ec;
  fs::create_directories(fs::path(LockFile).parent_path(), ec);
  FFd = open(LockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (FFd < 0) throw Exception(Format(SLockFailed, Folder, LockFile, ErrnoText(errno)));
  if (flock(FFd, LOCK_EX | LOCK_NB) != 0) {
    const int err = errno;
    const std::string holder = err == EWOULDBLOCK ? HolderOf(FFd) : "";
    close(FFd);
    FFd = -1;
    if (err == EWOULDBLOCK) throw Exception(Format(SFolderInUse, Folder, holder));
    throw Exception(Format(SLockFailed, Folder, LockFile, ErrnoText(err)));
  }
  // Who holds it, for the message of the next one; the lock itself does not depend on it.
  const std::string pid = std::to_string(getpid()) + "\n";
  const ssize_t written = ftruncate(FFd, 0) == 0 ? pwrite(FFd, pid.data(), pid.size(), 0) : -1;
  (void)written;
}

TFileLock::~TFileLock() {
  if (FFd >= 0) close(FFd);
}

TVantorRunLock::TVantorRunLock(const std::string& TemplateDir, const std::string& ReleaseDir)
    : FTemplate(TemplateLockFile(TemplateDir), TemplateDir), FRelease(ReleaseLockFile(ReleaseDir), ReleaseDir) {}

std::string TVantorRunLock::TemplateLockFile(const std::string& TemplateDir) {
  return (fs::path(TemplateDir) / "Template.xls.lock").string();
}

std::string TVantorRunLock::ReleaseLockFile(const std::string& ReleaseDir) {
  // Resolved as the root check resolves it, so every spelling of a root meets one lock.
  std::error_code ec;
  std::string resolved = ResolvedPath(ReleaseDir, ec);
  if (ec) resolved = LexicalPath(ReleaseDir, ec);
  const fs::path root(resolved);
  return (root.parent_path() / ("." + root.filename().string() + ".lock")).string();
}

void FlushReleaseTree(const std::string& ReleaseDir) {
  const fs::path root(ReleaseDir);
  std::error_code ec;
  if (!fs::is_directory(root, ec)) return;
  // Every file and folder below the root (links are not followed), the root, and the
  // parent that names the root.
  for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    const fs::file_status st = it->symlink_status(ec);
    if (ec) break;
    if (fs::is_regular_file(st)) Flush(it->path().string(), false);
    else if (fs::is_directory(st)) Flush(it->path().string(), true);
  }
  if (ec) throw Exception(Format(SFlushFailed, ReleaseDir, ec.message()));
  Flush(root.string(), true);
  fs::path parent = fs::absolute(root, ec).lexically_normal();
  if (!parent.has_filename()) parent = parent.parent_path();
  Flush(parent.parent_path().string(), true);
}
