// TIniFile: reading a Windows INI file (read-only, as the system uses it), the way the
// Windows profile routines read it: a value is the whole text after the first "=", outer
// blanks (spaces, tabs) trimmed, with no inline comments and no line-length limit; a pair
// of single or double quotes around it is dropped. Sections and keys compare ignoring
// ASCII letter case; the first occurrence of a key wins. A line starting with ";" is a
// comment; a UTF-8 byte-order mark before the first line is skipped.
//
// A missing file reads as empty, so every read answers its default. A file that exists
// but cannot be read, or holds a line the reader cannot take (a section header without
// "]", a line without "=", a key before any section, a NUL byte), raises Exception naming
// the file and the line: a setting is read whole or refused, never half-read.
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
  void Parse(const std::string& Text);
  std::string FFileName;
  // lower-cased "section" -> lower-cased key -> value
  std::map<std::string, std::map<std::string, std::string>> FSections;
};
