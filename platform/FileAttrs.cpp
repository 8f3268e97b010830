/*
 * Maps what lstat reports about a path to Windows-style attribute bits, and lists folders with
 * those bits. ListDirectory passes each name to FileGetAttr, which reads the entry itself and
 * leaves the choice of bits to AttrOf. No state is kept between calls, so each answer describes
 * only the moment it was taken.
 */
#include "FileAttrs.h"

#include <dirent.h>
#include <sys/stat.h>

#include <memory>

namespace {

// Links and devices return early and so never carry faReadOnly. A regular file of mode 0444 gives
// 0x20 | 0x01 = 0x21; mode 0464 gives 0x20, since one write bit is enough.
uint32_t AttrOf(const struct stat& st) {
  if (S_ISLNK(st.st_mode)) return faSymLink;
  uint32_t a = 0;
  if (S_ISDIR(st.st_mode))
    a = faDirectory;
  else if (S_ISREG(st.st_mode))
    a = faArchive;
  else
    return faDevice;
  if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) a |= faReadOnly;
  return a;
}

struct TDirCloser {
  void operator()(DIR* d) const {
    if (d) closedir(d);
  }
};

}  // namespace

uint32_t FileGetAttr(const std::string& Path) {
  struct stat st;
  if (lstat(Path.c_str(), &st) != 0) return faInvalid;
  return AttrOf(st);
}

bool FileSetReadOnly(const std::string& Path, bool ReadOnly) {
  struct stat st;
  if (lstat(Path.c_str(), &st) != 0 || S_ISLNK(st.st_mode)) return false;
  mode_t m = st.st_mode & 07777;
  // Not a full undo: 0664 made read-only is 0444, and clearing that gives 0644.
  m = ReadOnly ? (m & ~mode_t(S_IWUSR | S_IWGRP | S_IWOTH)) : (m | S_IWUSR);
  return chmod(Path.c_str(), m) == 0;
}

std::vector<TSearchRec> ListDirectory(const std::string& Dir, bool* Ok) {
  std::vector<TSearchRec> r;
  std::unique_ptr<DIR, TDirCloser> d(opendir(Dir.empty() ? "." : Dir.c_str()));
  if (Ok) *Ok = d != nullptr;
  if (!d) return r;
  // An empty Dir lists "." but keeps an empty base, so bare names still resolve against the
  // current folder.
  const std::string base = IncludeTrailingPathDelimiter(Dir);
  while (dirent* e = readdir(d.get())) {
    std::string name = e->d_name;
    uint32_t attr = FileGetAttr(base + name);
    if (attr == faInvalid) continue;  // vanished meanwhile
    r.push_back({name, attr});
  }
  return r;
}

std::string IncludeTrailingPathDelimiter(const std::string& Path) {
  if (Path.empty() || Path.back() == '/') return Path;
  return Path + '/';
}

std::string JoinPath(const std::string& Dir, const std::string& Name) {
  return IncludeTrailingPathDelimiter(Dir) + Name;
}

bool DirectoryExists(const std::string& Path) {
  struct stat st;
  return !Path.empty() && stat(Path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool FileExists(const std::string& Path) {
  struct stat st;
  return !Path.empty() && lstat(Path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}
