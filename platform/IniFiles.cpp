/*
 * Loads an INI file into FSections once, in the constructor, and answers later reads from that map
 * alone, so changes to the file afterwards are not seen. The constructor gathers all the bytes
 * before Parse splits them into lines. Section and key names pass through Lower both when stored
 * and when looked up; the two sides must stay alike or lookups miss.
 */
#include "IniFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "SysUtils.h"

namespace {
std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return s;
}

// Spaces and tabs, as the profile routines trim them.
std::string TrimBlanks(const std::string& s) {
  size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}
}  // namespace

TIniFile::TIniFile(const std::string& FileName) : FFileName(FileName) {
  // Only builds the exception; the callers throw it.
  auto fail = [&](int err) {
    return Exception(Format("配置文件[%s]无法读取：%s", FileName, std::strerror(err)));
  };
  const int fd = ::open(FileName.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    // A missing file answers the defaults, as a profile string does.
    if (errno == ENOENT || errno == ENOTDIR) return;
    throw fail(errno);
  }
  std::string text;
  char buf[8192];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n > 0) {
      text.append(buf, size_t(n));
    } else if (n == 0) {
      break;
    } else if (errno != EINTR) {
      // Saved before close, which may overwrite errno.
      const int err = errno;
      ::close(fd);
      throw fail(err);
    }
  }
  ::close(fd);
  // The descriptor is already closed here, so an exception from Parse cannot leak it.
  Parse(text);
}

void TIniFile::Parse(const std::string& Text) {
  size_t pos = Text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
  std::string section;
  bool inSection = false;
  for (int lineNo = 1; pos < Text.size(); ++lineNo) {
    size_t end = Text.find('\n', pos);
    if (end == std::string::npos) end = Text.size();
    std::string raw = Text.substr(pos, end - pos);
    // Moved on before any continue below, so skipped lines still advance. For a last line without
    // '\n' this is Text.size() + 1, which ends the loop.
    pos = end + 1;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    auto bad = [&](const char* why) {
      return Exception(Format("配置文件[%s]第%d行无法读取（%s）：%s", FFileName, lineNo, why, raw));
    };
    if (raw.find('\0') != std::string::npos) throw bad("含有空字符");
    const std::string line = TrimBlanks(raw);
    if (line.empty() || line[0] == ';') continue;
    if (line[0] == '[') {
      size_t close = line.find(']');
      if (close == std::string::npos) throw bad("节名缺少“]”");
      // Text after the "]" is ignored: "[ Main ] x" opens section "main".
      section = Lower(TrimBlanks(line.substr(1, close - 1)));
      inSection = true;
      // Records the section even when no key follows. A repeated header goes on filling the same
      // map.
      FSections[section];
      continue;
    }
    size_t eq = line.find('=');
    if (eq == std::string::npos) throw bad("缺少“=”");
    if (!inSection) throw bad("键不在任何节中");
    std::string v = TrimBlanks(line.substr(eq + 1));
    // One matching pair is dropped and blanks inside it stay. The size test keeps a lone quote
    // character as the value.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
      v = v.substr(1, v.size() - 2);
    FSections[section].emplace(Lower(TrimBlanks(line.substr(0, eq))), v);  // the first wins
  }
}

std::string TIniFile::ReadString(const std::string& Section, const std::string& Ident,
                                 const std::string& Default) const {
  auto s = FSections.find(Lower(Section));
  if (s == FSections.end()) return Default;
  auto k = s->second.find(Lower(Ident));
  return k == s->second.end() ? Default : k->second;
}

int TIniFile::ReadInteger(const std::string& Section, const std::string& Ident, int Default) const {
  std::string v = ReadString(Section, Ident, "");
  if (v.empty()) return Default;
  char* end = nullptr;
  // An x in second place selects base 16: "0x1F" gives 31, while "010" is decimal 10. Text left
  // over after the number, as in "12ab" or a bare "0x", gives Default.
  long r = std::strtol(v.c_str(), &end, v.size() > 2 && (v[1] == 'x' || v[1] == 'X') ? 16 : 10);
  return (end && *end == 0) ? int(r) : Default;
}

bool TIniFile::SectionExists(const std::string& Section) const {
  auto s = FSections.find(Lower(Section));
  // A header without keys left an empty map, which does not count.
  return s != FSections.end() && !s->second.empty();
}

bool TIniFile::ValueExists(const std::string& Section, const std::string& Ident) const {
  auto s = FSections.find(Lower(Section));
  return s != FSections.end() && s->second.count(Lower(Ident)) > 0;
}
