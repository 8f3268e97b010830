#include "IniFiles.h"

#include <ini.h>

#include <cstdlib>

namespace {
std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return s;
}
}  // namespace

TIniFile::TIniFile(const std::string& FileName) : FFileName(FileName) {
  // A missing file or a malformed line leaves what could be read; that matches reading
  // a profile string, which never fails.
  ini_parse(FileName.c_str(), &TIniFile::Handler, this);
}

int TIniFile::Handler(void* User, const char* Section, const char* Name, const char* Value) {
  auto* self = static_cast<TIniFile*>(User);
  if (!Name) return 1;  // a section header alone
  auto& sec = self->FSections[Lower(Section)];
  std::string v = Value ? Value : "";
  if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
  sec.emplace(Lower(Name), v);  // keeps the first occurrence
  return 1;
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
  long r = std::strtol(v.c_str(), &end, v.size() > 2 && (v[1] == 'x' || v[1] == 'X') ? 16 : 10);
  return (end && *end == 0) ? int(r) : Default;
}

bool TIniFile::SectionExists(const std::string& Section) const {
  return FSections.count(Lower(Section)) > 0;
}

bool TIniFile::ValueExists(const std::string& Section, const std::string& Ident) const {
  auto s = FSections.find(Lower(Section));
  return s != FSections.end() && s->second.count(Lower(Ident)) > 0;
}
