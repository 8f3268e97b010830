// TIniFile: reading a Windows INI file (read-only, as the system uses it). Sections and
// keys compare ignoring ASCII letter case; the first occurrence of a key wins; a value
// enclosed in a pair of double quotes loses them. A missing or unreadable file reads as
// empty, so every read answers its default.
#pragma once

#include <map>
#include <string>

#include "PlatformExport.h"

class MIREL_EXPORT TIniFile {
 public:
  explicit TIniFile(const std::string& FileName);

  const std::string& FileName() const { return FFileName; }
  std::string ReadString(const std::string& Section, const std::string& Ident,
                         const std::string& Default) const;
  int ReadInteger(const std::string& Section, const std::string& Ident, int Default) const;
  // True when the section holds at least one key.
  bool SectionExists(const std::string& Section) const;
  bool ValueExists(const std::string& Section, const std::string& Ident) const;

 private:
  static int Handler(void* User, const char* Section, const char* Name, const char* Value);
  std::string FFileName;
  // lower-cased "section" -> lower-cased key -> value
  std::map<std::string, std::map<std::string, std::string>> FSections;
};
