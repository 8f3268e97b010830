/*
 * Keeps an ordered vector of strings and offers three views of it that are worked out on each
 * call: name=value pairs, lines and delimited text. Nothing is cached, so changing
 * NameValueSeparator, Delimiter, QuoteChar or StrictDelimiter affects the next call without
 * touching stored items. The indexed methods pass through CheckIndex, while the searches report a
 * miss as -1. SetText and SetDelimitedText drop the old items before splitting the new value.
 */
#include "Classes.h"

#include "SysUtils.h"

namespace {
char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }
}  // namespace

// Bytes outside A-Z must match exactly, so in UTF-8 text "É" and "é" differ.
bool SameText(const std::string& A, const std::string& B) {
  if (A.size() != B.size()) return false;
  for (size_t i = 0; i < A.size(); ++i)
    if (LowerAscii(A[i]) != LowerAscii(B[i])) return false;
  return true;
}

// AllowEnd admits the position just past the last item: with 3 items, index 3 is good for Insert
// but raises in Get, Put and Delete.
void TStringList::CheckIndex(int Index, bool AllowEnd) const {
  if (Index < 0 || Index > Count() || (Index == Count() && !AllowEnd))
    throw EListError(Format("List index out of bounds (%d)", Index));
}

int TStringList::Add(const std::string& S) {
  FItems.push_back(S);
  return Count() - 1;
}

void TStringList::Insert(int Index, const std::string& S) {
  CheckIndex(Index, true);
  FItems.insert(FItems.begin() + Index, S);
}

void TStringList::Delete(int Index) {
  CheckIndex(Index);
  FItems.erase(FItems.begin() + Index);
}

const std::string& TStringList::Get(int Index) const {
  CheckIndex(Index);
  return FItems[size_t(Index)];
}

void TStringList::Put(int Index, const std::string& S) {
  CheckIndex(Index);
  FItems[size_t(Index)] = S;
}

int TStringList::IndexOf(const std::string& S) const {
  for (int i = 0; i < Count(); ++i)
    if (SameText(FItems[size_t(i)], S)) return i;
  return -1;
}

std::string TStringList::Names(int Index) const {
  const std::string& s = Get(Index);
  size_t p = s.find(NameValueSeparator);
  return p == std::string::npos ? std::string() : s.substr(0, p);
}

std::string TStringList::ValueFromIndex(int Index) const {
  const std::string& s = Get(Index);
  // Splitting at the first separator leaves later ones in the value: "a=b=c" has the name "a" and
  // the value "b=c".
  size_t p = s.find(NameValueSeparator);
  return p == std::string::npos ? std::string() : s.substr(p + 1);
}

int TStringList::IndexOfName(const std::string& Name) const {
  for (int i = 0; i < Count(); ++i) {
    const std::string& s = FItems[size_t(i)];
    size_t p = s.find(NameValueSeparator);
    // An item without a separator has no name here, so even a search for "" passes over it, though
    // it finds "=x".
    if (p != std::string::npos && SameText(s.substr(0, p), Name)) return i;
  }
  return -1;
}

std::string TStringList::Values(const std::string& Name) const {
  int i = IndexOfName(Name);
  return i < 0 ? std::string() : ValueFromIndex(i);
}

void TStringList::SetValue(const std::string& Name, const std::string& Value) {
  int i = IndexOfName(Name);
  if (Value.empty()) {
    if (i >= 0) Delete(i);
    return;
  }
  // An existing pair is replaced at its own index, and the stored name takes the letter case given
  // in Name.
  std::string item = Name + NameValueSeparator + Value;
  if (i < 0)
    Add(item);
  else
    Put(i, item);
}

std::string TStringList::Text() const {
  std::string r;
  for (const auto& s : FItems) {
    r += s;
    r += '\n';
  }
  return r;
}

void TStringList::SetText(const std::string& Value) {
  FItems.clear();
  size_t start = 0, i = 0;
  while (i < Value.size()) {
    char c = Value[i];
    if (c == '\n' || c == '\r') {
      FItems.push_back(Value.substr(start, i - start));
      // Steps onto the "\n" of a "\r\n" pair so that it counts as one break; in "a\r\nb" the next
      // item starts at 3.
      if (c == '\r' && i + 1 < Value.size() && Value[i + 1] == '\n') ++i;
      start = ++i;
    } else {
      ++i;
    }
  }
  // Only an unfinished last line is added here: "a\n" gives one item, not a second empty one,
  // which matches what Text produces.
  if (start < Value.size()) FItems.push_back(Value.substr(start));
}

std::string TStringList::DelimitedText() const {
  std::string r;
  for (int i = 0; i < Count(); ++i) {
    const std::string& s = FItems[size_t(i)];
    bool quote = false;
    for (unsigned char c : s)
      if (c == (unsigned char)Delimiter || c == (unsigned char)QuoteChar || (!StrictDelimiter && c <= ' '))
        quote = true;
    if (i > 0) r += Delimiter;
    if (!quote) {
      r += s;
      continue;
    }
    r += QuoteChar;
    for (char c : s) {
      if (c == QuoteChar) r += QuoteChar;
      r += c;
    }
    r += QuoteChar;
  }
  return r;
}

void TStringList::SetDelimitedText(const std::string& Value) {
  FItems.clear();
  // Tells where an unquoted item ends; without StrictDelimiter, blanks and control characters
  // other than NUL end it as well as the delimiter.
  auto isSep = [&](unsigned char c) {
    return c == (unsigned char)Delimiter || (!StrictDelimiter && c <= ' ' && c != 0);
  };
  size_t i = 0;
  const size_t n = Value.size();
  if (!StrictDelimiter)
    while (i < n && (unsigned char)Value[i] <= ' ') ++i;
  while (i < n) {
    std::string item;
    if (Value[i] == QuoteChar) {
      ++i;
      while (i < n) {
        if (Value[i] == QuoteChar) {
          // A doubled quote stands for one quote inside the item; a single one closes the quoted
          // part.
          if (i + 1 < n && Value[i + 1] == QuoteChar) {
            item += QuoteChar;
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        item += Value[i++];
      }
      // Text after the closing quote up to the next separator belongs to the item.
      while (i < n && !isSep((unsigned char)Value[i])) item += Value[i++];
    } else {
      while (i < n && !isSep((unsigned char)Value[i])) item += Value[i++];
    }
    FItems.push_back(item);
    if (!StrictDelimiter)
      while (i < n && (unsigned char)Value[i] <= ' ') ++i;
    // Blanks before the delimiter are already skipped, so "a , b" gives two items, and "a b" also
    // gives two with no delimiter at all.
    if (i < n && Value[i] == Delimiter) {
      ++i;
      if (!StrictDelimiter)
        while (i < n && (unsigned char)Value[i] <= ' ') ++i;
      if (i == n) FItems.push_back(std::string());  // a trailing delimiter ends an empty item
    }
  }
}
