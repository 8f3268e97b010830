/*
 * Copies folder trees, lists plain files and brings paths into a comparable form, on top of the
 * directory and whole-file helpers. The tree copy finishes a folder's files before it descends,
 * and the first failure ends it by exception, leaving what was already copied. The two path
 * functions report failure through an error code and an empty result instead of raising.
 */
#include "VantorNormDBUpdateUtils.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include "FileAttrs.h"
#include "FileSystem.h"
#include "MirelFileUtils.h"
#include "SysUtils.h"
#include "VantorNormDBUpdateConsts.h"

void CopyDirTree(const std::string& Source, const std::string& Target) {
  std::string src = Trim(Source), dst = Trim(Target);
  if (src.empty() || dst.empty()) return;
  // One level is enough for nested folders too, since each recursive call finds its parent already
  // created.
  if (!DirectoryExists(dst) && mkdir(dst.c_str(), 0777) != 0)
    throw Exception(Format(VantorConsts::SCreateDirFailedAt, dst, std::strerror(errno)));
  src = IncludeTrailingPathDelimiter(src);
  dst = IncludeTrailingPathDelimiter(dst);
  bool listed = true;
  const std::vector<TSearchRec> entries = ListDirectory(src, &listed);
  // errno still belongs to the listing here; no other call may come between the two. For a missing
  // source the target folder has been created by now and stays empty.
  if (!listed && errno != ENOENT)  // a source that is not there copies nothing
    throw Exception(Format(VantorConsts::SCopyFileFailed, src, dst, std::strerror(errno)));
  std::vector<std::string> subDirs;
  for (const TSearchRec& e : entries) {
    if (IsDotEntry(e.Name)) continue;
    if (e.Attr & faDirectory) subDirs.push_back(e.Name);
    if ((e.Attr & ~faAnyFile) != 0 || (e.Attr & faDirectory)) continue;
    // Each file through a temporary name, renamed over the target when whole.
    if (const std::string why = CopyWholeFile(src + e.Name, dst + e.Name); !why.empty())
      throw Exception(Format(VantorConsts::SCopyFileFailed, src + e.Name, dst + e.Name, why));
  }
  for (const std::string& d : subDirs) CopyDirTree(src + d, dst + d);
}

std::unique_ptr<TStringList> ListDirFiles(const std::string& Dir) {
  auto list = std::make_unique<TStringList>();
  if (Dir.empty()) return list;
  for (const TSearchRec& e : ListDirectory(Dir)) {
    if (IsDotEntry(e.Name) || e.Name == VantorConsts::ThumbsFileName) continue;
    if ((e.Attr & faDirectory) || (e.Attr & ~faAnyFile) != 0) continue;
    list->Add(e.Name);
  }
  return list;
}

void CheckFolderName(const std::string& Name) {
  if (Name.empty() || IsDotEntry(Name) || Name.find('/') != std::string::npos ||
      Name.find('\0') != std::string::npos) {
    std::string shown;
    // Writes a NUL as the two characters \0, so the message shows the whole name and is not cut
    // off there.
    for (char c : Name) shown += c == '\0' ? std::string("\\0") : std::string(1, c);
    throw Exception(Format(VantorConsts::SBadFolderName, shown));
  }
}

namespace {
std::string WithoutTrailingDelimiter(std::string S) {
  while (S.size() > 1 && S.back() == '/') S.pop_back();
  return S;
}
}  // namespace

std::string LexicalPath(const std::string& Path, std::error_code& Ec) {
  const std::filesystem::path p = std::filesystem::absolute(std::filesystem::path(Path), Ec);
  // lexically_normal keeps a final '/', hence the trimming: "/data/./x/../y/" becomes "/data/y".
  return Ec ? "" : WithoutTrailingDelimiter(p.lexically_normal().string());
}

std::string ResolvedPath(const std::string& Path, std::error_code& Ec) {
  // Differs from LexicalPath where links are involved: if /a/l links to /b/c, "/a/l/.." gives "/b"
  // here but "/a" there.
  const std::filesystem::path p =
      std::filesystem::weakly_canonical(std::filesystem::absolute(std::filesystem::path(Path), Ec), Ec);
  return Ec ? "" : WithoutTrailingDelimiter(p.lexically_normal().string());
}
