// TStringList: the class library's list of strings, with the operations the system uses:
// add and insert, index access, case-insensitive find, name=value pairs and delimited
// text. Indexes count from 0; a bad index raises EListError.
#pragma once

#include <string>
#include <vector>

#include "PlatformExport.h"

class MIREL_EXPORT TStringList {
 public:
  TStringList() = default;

  int Count() const { return int(FItems.size()); }
  // Appends S and returns its index.
  int Add(const std::string& S);
  void Insert(int Index, const std::string& S);
  void Delete(int Index);
  void Clear() { FItems.clear(); }

  const std::string& Get(int Index) const;
  void Put(int Index, const std::string& S);
  const std::string& operator[](int Index) const { return Get(Index); }

  // Index of the first item equal to S ignoring ASCII letter case, or -1.
  int IndexOf(const std::string& S) const;

  // Name=value pairs: the name is the text before the first NameValueSeparator.
  char NameValueSeparator = '=';
  std::string Names(int Index) const;  // "" for an item without a separator
  std::string ValueFromIndex(int Index) const;
  int IndexOfName(const std::string& Name) const;     // ignoring ASCII letter case, or -1
  std::string Values(const std::string& Name) const;  // "" when absent
  // Sets the value of Name; appends the pair when absent, deletes it for an empty value.
  void SetValue(const std::string& Name, const std::string& Value);

  // The items joined by line breaks ("\n" after each); setting splits at "\n", "\r\n" or "\r".
  std::string Text() const;
  void SetText(const std::string& Value);

  // Delimited text: items joined by Delimiter; an item holding the delimiter, the quote
  // character or (unless StrictDelimiter) a blank or control character is quoted with
  // QuoteChar, inner quotes doubled. Setting splits the other way round; without
  // StrictDelimiter blanks separate items too.
  char Delimiter = ',';
  char QuoteChar = '"';
  bool StrictDelimiter = false;
  std::string DelimitedText() const;
  void SetDelimitedText(const std::string& Value);

  std::vector<std::string>::const_iterator begin() const { return FItems.begin(); }
  std::vector<std::string>::const_iterator end() const { return FItems.end(); }

 private:
  void CheckIndex(int Index, bool AllowEnd = false) const;
  std::vector<std::string> FItems;
};

// ASCII case-insensitive comparison as the list's find uses it.
MIREL_EXPORT bool SameText(const std::string& A, const std::string& B);
