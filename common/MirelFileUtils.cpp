#include "MirelFileUtils.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "FileAttrs.h"

namespace {
std::string gExePathOverride;
}

bool IsDotEntry(const std::string& Name) { return Name == "." || Name == ".."; }

bool DeleteDirectory(const std::string& Dir) {
  bool result = true;
  if (!DirectoryExists(Dir)) return true;
  const std::string base = IncludeTrailingPathDelimiter(Dir);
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
  if (result) result = rmdir(base.c_str()) == 0;
  return result;
}

std::string GetExePath() {
  if (!gExePathOverride.empty()) return IncludeTrailingPathDelimiter(gExePathOverride);
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return "./";
  std::string s = exe.string();
  return s.substr(0, s.rfind('/') + 1);
}

void SetExePathForTesting(const std::string& Path) { gExePathOverride = Path; }
