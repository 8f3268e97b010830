#include "MirelFileUtils.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "FileAttrs.h"

namespace {
std::string gExePathOverride;

// Listing a folder and deleting its entries needs read, write and search permission on
// it: its owner gets all three first. (A read-only attribute never kept a folder's
// entries from being deleted on the original platform; here a folder without write
// permission would.) A failure is left to the deletions that follow.
void MakeFolderDeletable(const std::string& Dir) {
  struct stat st;
  if (stat(Dir.c_str(), &st) == 0 && (st.st_mode & S_IRWXU) != S_IRWXU)
    chmod(Dir.c_str(), (st.st_mode & 07777) | S_IRWXU);
}
}  // namespace

bool IsDotEntry(const std::string& Name) { return Name == "." || Name == ".."; }

bool ClearDirectory(const std::string& Dir) {
  bool result = true;
  if (!DirectoryExists(Dir)) return true;
  const std::string base = IncludeTrailingPathDelimiter(Dir);
  MakeFolderDeletable(base);
  for (const TSearchRec& e : ListDirectory(base)) {
    if (e.Name.empty() || IsDotEntry(e.Name)) continue;
    const std::string path = base + e.Name;
    if (e.Attr & faDirectory) {
      if (!DeleteDirectory(path)) result = false;
    } else {
      if (e.Attr != faInvalid && (e.Attr & faReadOnly)) FileSetReadOnly(path, false);
      if (unlink(path.c_str()) != 0) result = false;
    }
  }
  return result;
}

bool DeleteDirectory(const std::string& Dir) {
  if (!DirectoryExists(Dir)) return true;
  bool result = ClearDirectory(Dir);
  if (result) result = rmdir(IncludeTrailingPathDelimiter(Dir).c_str()) == 0;
  return result;
}

std::string GetExePath() {
  if (!gExePathOverride.empty()) return IncludeTrailingPathDelimiter(gExePathOverride);
  // A process's program does not change: it is looked up once (a transfer asks for it
  // several times).
  static const std::string folder = [] {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return std::string("./");
    std::string s = exe.string();
    return s.substr(0, s.rfind('/') + 1);
  }();
  return folder;
}

void SetExePathForTesting(const std::string& Path) { gExePathOverride = Path; }
