#include "VantorReleaseTree.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "FileAttrs.h"
#include "FileSystem.h"
#include "SysUtils.h"
#include "VantorNormDBUpdateConsts.h"

using namespace VantorConsts;

namespace {

const char* const SForeignEntry =
    "发布目录[%s]中的[%s]不是本工具生成的发布文件，这个目录不像发布目录，不能清空；没有删除任何文件！~";
const char* const SMountInside =
    "发布目录[%s]中的[%s]是另一个文件系统的挂载点，清空时不能进入；没有删除任何文件！~";
const char* const SUnreadableEntry = "发布目录[%s]中的[%s]无法读取（%s）；没有删除任何文件！~";
const char* const SFlushFailed = "发布文件[%s]无法写入磁盘：%s！~";
const char* const SWorkLockFailed = "发布目录[%s]的临时目录无法加锁：%s！~";
const char* const SPublishFailed =
    "新的发布目录[%s]无法替换原来的发布目录[%s]：%s；原来的发布目录保持不变！~";

constexpr const char* kDesktopFiles[] = {"Thumbs.db", "desktop.ini"};
constexpr const char* kKindDirs[] = {NormBaseDirName, BQBaseDirName, TradeDirName};
constexpr const char* kWorkInfix = ".normdb-new-";

std::string ParentOf(const std::string& Path) {
  const size_t slash = Path.rfind('/');
  return slash == std::string::npos ? "." : slash == 0 ? "/" : Path.substr(0, slash);
}
std::string NameOf(const std::string& Path) { return Path.substr(Path.rfind('/') + 1); }

// The mount a folder lies on: its device, and the mount's id where the kernel gives one
// (which also tells a bind mount of the same file system apart).
struct TMount {
  dev_t Dev = 0;
  uint64_t Id = 0;
  bool operator==(const TMount&) const = default;
};
TMount MountOf(int Fd) {
  struct statx sx {};
  if (statx(Fd, "", AT_EMPTY_PATH, STATX_BASIC_STATS | STATX_MNT_ID, &sx) != 0) return {};
  return {makedev(sx.stx_dev_major, sx.stx_dev_minor), (sx.stx_mask & STATX_MNT_ID) ? sx.stx_mnt_id : 0};
}

// Opens the folder Name of the folder Parent, never through a link. A folder of the
// caller's own without read or search permission gets them first (the chmod does not
// follow a link either).
int OpenDirAt(int Parent, const std::string& Name, bool MakeReadable) {
  constexpr int kFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
  int fd = openat(Parent, Name.c_str(), kFlags);
  if (fd < 0 && errno == EACCES && MakeReadable) {
    struct stat st;
    if (fstatat(Parent, Name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode) &&
        st.st_uid == geteuid() &&
        fchmodat(Parent, Name.c_str(), (st.st_mode & 07777) | S_IRWXU, AT_SYMLINK_NOFOLLOW) == 0)
      fd = openat(Parent, Name.c_str(), kFlags);
    else
      errno = EACCES;
  }
  return fd;
}

// The names in the open folder Fd, without "." and "..". False when it cannot be read.
bool Entries(int Fd, std::vector<std::string>& Names) {
  const int copy = dup(Fd);
  if (copy < 0) return false;
  DIR* d = fdopendir(copy);
  if (!d) {
    close(copy);
    return false;
  }
  rewinddir(d);
  errno = 0;
  while (dirent* e = readdir(d)) {
    const std::string name = e->d_name;
    if (name != "." && name != "..") Names.push_back(name);
  }
  const bool ok = errno == 0;
  closedir(d);
  return ok;
}

void CheckLevel(int Fd, const std::string& Path, int Level, const TMount& Mount, const std::string& Shown) {
  std::vector<std::string> names;
  if (!Entries(Fd, names)) throw Exception(Format(SUnreadableEntry, Shown, Path, std::strerror(errno)));
  for (const std::string& name : names) {
    const std::string path = JoinPath(Path, name);
    struct stat st;
    if (fstatat(Fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
      // Gone meanwhile; or below the checked levels in a folder of the owner's without
      // search permission, which the clear makes searchable.
      if (errno == ENOENT || (errno == EACCES && Level >= 2)) continue;
      throw Exception(Format(SUnreadableEntry, Shown, path, std::strerror(errno)));
    }
    const bool dir = S_ISDIR(st.st_mode);
    if (Level < 2 && (!(dir || S_ISREG(st.st_mode)) || !IsReleaseTreeName(Level, name, dir)))
      throw Exception(Format(SForeignEntry, Shown, path));
    if (!dir) continue;
    TFd child(OpenDirAt(Fd, name, false));
    if (child.Get() < 0) {
      // Without read permission it is still ours to clear when it is the owner's.
      if (errno == EACCES && st.st_uid == geteuid() && Level >= 1) continue;
      throw Exception(Format(SUnreadableEntry, Shown, path, std::strerror(errno)));
    }
    if (!(MountOf(child.Get()) == Mount)) throw Exception(Format(SMountInside, Shown, path));
    CheckLevel(child.Get(), path, Level + 1, Mount, Shown);
  }
}

// Deletes the entries of the open folder Fd (at Path); the first entry left, or "".
std::string RemoveEntries(int Fd, const std::string& Path, const TMount& Mount) {
  struct stat self;
  if (fstat(Fd, &self) == 0 && (self.st_mode & S_IRWXU) != S_IRWXU && self.st_uid == geteuid())
    fchmod(Fd, (self.st_mode & 07777) | S_IRWXU);
  std::vector<std::string> names;
  if (!Entries(Fd, names)) return Path;
  std::string left;
  for (const std::string& name : names) {
    const std::string path = JoinPath(Path, name);
    struct stat st;
    if (fstatat(Fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
      if (errno != ENOENT && left.empty()) left = path;
      continue;
    }
    std::string inner;
    if (S_ISDIR(st.st_mode)) {
      TFd child(OpenDirAt(Fd, name, true));
      if (child.Get() < 0 && (errno == ELOOP || errno == ENOTDIR)) {
        // Swapped for a link or a file since: that goes itself.
        if (unlinkat(Fd, name.c_str(), 0) != 0) inner = path;
      } else if (child.Get() < 0 || !(MountOf(child.Get()) == Mount)) {
        inner = path;
      } else {
        inner = RemoveEntries(child.Get(), path, Mount);
        if (inner.empty() && unlinkat(Fd, name.c_str(), AT_REMOVEDIR) != 0 && errno != ENOENT) inner = path;
      }
    } else if (unlinkat(Fd, name.c_str(), 0) != 0 && errno != ENOENT) {
      inner = path;
    }
    if (left.empty()) left = inner;
  }
  return left;
}

[[noreturn]] void FlushFailed(const std::string& Path, int Err) {
  throw Exception(Format(SFlushFailed, Path, std::strerror(Err)));
}

// Fsyncs the object Name of Parent (a folder when Dir) through the seam.
void FlushAt(int Parent, const std::string& Name, const std::string& Path, bool Dir) {
  TFileSystem& fs = TFileSystem::Current();
  TFd fd(fs.Open(Parent, Name, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | (Dir ? O_DIRECTORY : 0)));
  if (fd.Get() < 0) FlushFailed(Path, errno);
  if (fs.Sync(fd.Get()) != 0) FlushFailed(Path, errno);
}

void FlushEntries(int Fd, const std::string& Path) {
  std::vector<std::string> names;
  if (!Entries(Fd, names)) FlushFailed(Path, errno);
  for (const std::string& name : names) {
    const std::string path = JoinPath(Path, name);
    struct stat st;
    if (fstatat(Fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) FlushFailed(path, errno);
    if (S_ISREG(st.st_mode)) {
      FlushAt(Fd, name, path, false);
    } else if (S_ISDIR(st.st_mode)) {
      TFd child(OpenDirAt(Fd, name, false));
      if (child.Get() < 0) FlushFailed(path, errno);
      FlushEntries(child.Get(), path);
      FlushAt(Fd, name, path, true);
    }
  }
}

// Locks the open folder Fd exclusively without waiting.
bool LockNow(int Fd) { return TFileSystem::Current().Lock(Fd, LOCK_EX | LOCK_NB) == 0; }

}  // namespace

bool IsReleaseTreeName(int Level, const std::string& Name, bool Dir) {
  if (!Dir) {
    for (const char* f : kDesktopFiles)
      if (Name == f) return true;
    return false;
  }
  if (Level == 0) {
    for (const char* r : Regions)
      if (Name == r) return true;
  } else if (Level == 1) {
    for (const char* k : kKindDirs)
      if (Name == k) return true;
  }
  return false;
}

void CheckReleaseTree(const std::string& Root, const std::string& Shown) {
  TFd parent(open(ParentOf(Root).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (parent.Get() < 0) {
    if (errno == ENOENT) return;  // no root: nothing to clear
    throw Exception(Format(SUnreadableEntry, Shown, ParentOf(Root), std::strerror(errno)));
  }
  TFd root(OpenDirAt(parent.Get(), NameOf(Root), false));
  if (root.Get() < 0) {
    if (errno == ENOENT) return;
    throw Exception(Format(SUnreadableEntry, Shown, Root, std::strerror(errno)));
  }
  CheckLevel(root.Get(), Root, 0, MountOf(root.Get()), Shown);
}

std::string RemoveTree(const std::string& Dir, bool KeepDir) {
  TFd parent(open(ParentOf(Dir).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (parent.Get() < 0) return errno == ENOENT ? "" : Dir;
  const std::string name = NameOf(Dir);
  TFd dir(OpenDirAt(parent.Get(), name, true));
  if (dir.Get() < 0) return errno == ENOENT ? "" : Dir;  // a link or file in its place stays
  const std::string left = RemoveEntries(dir.Get(), Dir, MountOf(dir.Get()));
  if (!left.empty() || KeepDir) return left;
  return unlinkat(parent.Get(), name.c_str(), AT_REMOVEDIR) == 0 || errno == ENOENT ? "" : Dir;
}

void FlushReleaseTree(const std::string& Dir) {
  const std::string parentPath = ParentOf(Dir);
  TFd parent(open(parentPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (parent.Get() < 0) FlushFailed(parentPath, errno);
  TFd dir(OpenDirAt(parent.Get(), NameOf(Dir), false));
  if (dir.Get() < 0) FlushFailed(Dir, errno);
  FlushEntries(dir.Get(), Dir);
  FlushAt(parent.Get(), NameOf(Dir), Dir, true);
  FlushAt(AT_FDCWD, parentPath, parentPath, true);
}

TReleaseBuild::TReleaseBuild(const std::string& Root) : FRoot(Root), FDir(Root) {
  const std::string parentPath = ParentOf(Root);
  TFd parent(open(parentPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  TFd root(parent.Get() < 0 ? -1 : OpenDirAt(parent.Get(), NameOf(Root), false));
  if (root.Get() < 0) {
    FInPlace = true;
    FWhy = std::strerror(errno);
    return;
  }
  if (!(MountOf(root.Get()) == MountOf(parent.Get()))) {
    FInPlace = true;
    FWhy = SRootIsMountPoint;
    return;
  }
  std::string work = JoinPath(parentPath, "." + NameOf(Root) + kWorkInfix + "XXXXXX");
  if (!mkdtemp(work.data())) {
    FInPlace = true;
    FWhy = std::strerror(errno);
    return;
  }
  FDir = work;
  FLockFd = OpenDirAt(parent.Get(), NameOf(work), false);
  if (FLockFd < 0 || !LockNow(FLockFd)) {
    const int err = errno;
    rmdir(work.c_str());
    throw Exception(Format(SWorkLockFailed, Root, std::strerror(err)));
  }
}

TReleaseBuild::~TReleaseBuild() {
  if (!FInPlace && !FPublished) RemoveTree(FDir, false);
  if (FLockFd >= 0) close(FLockFd);
}

std::string TReleaseBuild::Publish() {
  FlushReleaseTree(FDir);
  if (FInPlace) return "";
  const std::string parentPath = ParentOf(FRoot);
  TFd parent(open(parentPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (parent.Get() < 0) throw Exception(Format(SPublishFailed, FDir, FRoot, std::strerror(errno)));
  TFileSystem& fs = TFileSystem::Current();
  const std::string work = NameOf(FDir), root = NameOf(FRoot);
  std::string old = work;  // where the previous tree ends up
  if (fs.Rename(parent.Get(), work, parent.Get(), root, RENAME_EXCHANGE) != 0) {
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
      throw Exception(Format(SPublishFailed, FDir, FRoot, std::strerror(errno)));
    // A file system without the exchange: the previous tree steps aside, the new one
    // takes its name, and the previous one comes back when that fails.
    old = work + "-old";
    if (fs.Rename(parent.Get(), root, parent.Get(), old, RENAME_NOREPLACE) != 0)
      throw Exception(Format(SPublishFailed, FDir, FRoot, std::strerror(errno)));
    if (fs.Rename(parent.Get(), work, parent.Get(), root, RENAME_NOREPLACE) != 0) {
      const int err = errno;
      renameat(parent.Get(), old.c_str(), parent.Get(), root.c_str());
      throw Exception(Format(SPublishFailed, FDir, FRoot, std::strerror(err)));
    }
  }
  if (fs.Sync(parent.Get()) != 0) {
    // Not on disk for sure: the previous tree goes back to the root's name.
    const int err = errno;
    if (old == work)
      renameat2(parent.Get(), work.c_str(), parent.Get(), root.c_str(), RENAME_EXCHANGE);
    else if (renameat(parent.Get(), root.c_str(), parent.Get(), work.c_str()) == 0)
      renameat(parent.Get(), old.c_str(), parent.Get(), root.c_str());
    throw Exception(Format(SFlushFailed, parentPath, std::strerror(err)));
  }
  FPublished = true;
  return RemoveTree(JoinPath(parentPath, old), false);
}

std::string RemoveStaleWorkDirs(const std::string& Root) {
  const std::string parentPath = ParentOf(Root);
  TFd parent(open(parentPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  std::vector<std::string> names;
  if (parent.Get() < 0 || !Entries(parent.Get(), names)) return "";
  const std::string prefix = "." + NameOf(Root) + kWorkInfix;
  std::string left;
  for (const std::string& name : names) {
    // Only the names mkdtemp gives ("XXXXXX"), or such a name with "-old".
    if (name.rfind(prefix, 0) != 0) continue;
    const std::string rest = name.substr(prefix.size());
    if (!(rest.size() == 6 || (rest.size() == 10 && rest.compare(6, 4, "-old") == 0))) continue;
    const std::string path = JoinPath(parentPath, name);
    TFd dir(OpenDirAt(parent.Get(), name, false));
    if (dir.Get() < 0 || !LockNow(dir.Get())) continue;  // not a folder, or a running command's
    try {
      CheckReleaseTree(path, path);
    } catch (const Exception&) {
      if (left.empty()) left = path;  // not what the tool writes: left alone
      continue;
    }
    if (const std::string l = RemoveTree(path, false); !l.empty() && left.empty()) left = l;
  }
  return left;
}
