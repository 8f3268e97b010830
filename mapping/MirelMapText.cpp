/*
 * Measures, cleans and searches UTF-8 text byte by byte, and packs string lists into one text and
 * back. The functions keep no state. Match scores rest on AnsiLength, while the two delimited-text
 * functions form a pair whose quoting rules have to stay in step.
 */
#include "MirelMapText.h"

#include "SysUtils.h"

namespace mapping_text {

namespace {
constexpr const char kFullWidthBlank[] = "\xE3\x80\x80";  // U+3000 in UTF-8
// Where char is signed, the bytes of Chinese characters are negative and would pass as blanks
// without the cast.
bool AtOrBelowBlank(char c) { return static_cast<unsigned char>(c) <= 0x20; }
}  // namespace

size_t AnsiLength(const std::string& S) {
  size_t n = 0;
  for (unsigned char c : S) {
    // Continuation bytes, 0x80 to 0xBF, add nothing: "A中" has four bytes and counts 1 + 2 = 3.
    if (c < 0x80)
      n += 1;
    else if (c >= 0xC0)  // lead byte of a multi-byte character
      n += 2;
  }
  return n;
}

std::string TrimBlanks(const std::string& S) {
  size_t b = 0, e = S.size();
  while (b < e && AtOrBelowBlank(S[b])) ++b;
  while (e > b && AtOrBelowBlank(S[e - 1])) --e;
  return S.substr(b, e - b);
}

std::string RemoveBlanks(const std::string& S) {
  std::string r;
  r.reserve(S.size());
  for (size_t i = 0; i < S.size();) {
    // Tabs and line breaks stay. Near the end of the text compare sees fewer than three bytes and
    // simply finds them unequal.
    if (S[i] == ' ') {
      ++i;
    } else if (S.compare(i, 3, kFullWidthBlank) == 0) {
      i += 3;
    } else {
      r += S[i++];
    }
  }
  return r;
}

bool ContainsKey(const std::string& Text, const std::string& Key) {
  return !Key.empty() && !Text.empty() && Text.find(Key) != std::string::npos;
}

unsigned char KeyScore(const std::string& Key, const std::string& Text) {
  size_t len = AnsiLength(Text);
  if (len == 0) return 0;
  // A text that holds the key is at least as wide, so the result stays within 100 and fits the
  // byte. A key of 4 in a text of 6 gives 66.
  return static_cast<unsigned char>(AnsiLength(Key) * 100 / len);
}

std::string GetDelimitedText(const std::vector<std::string>& Items) {
  // Joined plainly, this list would give an empty text, which reads back as no items.
  if (Items.size() == 1 && Items[0].empty()) return "\"\"";
  std::string r;
  for (size_t i = 0; i < Items.size(); ++i) {
    if (i > 0) r += ',';
    const std::string& s = Items[i];
    bool quote = false;
    for (char c : s)
      if (AtOrBelowBlank(c) || c == '"' || c == ',') {
        quote = true;
        break;
      }
    if (!quote) {
      r += s;
      continue;
    }
    r += '"';
    for (char c : s) {
      if (c == '"') r += '"';
      r += c;
    }
    r += '"';
  }
  return r;
}

void SetDelimitedText(std::vector<std::string>& Items, const std::string& Text) {
  Items.clear();
  // The text ends at its first zero byte, as a C string does.
  const char* p = Text.c_str();
  auto skipBlanks = [&p] {
    while (*p != 0 && AtOrBelowBlank(*p)) ++p;
  };
  skipBlanks();
  while (*p != 0) {
    std::string s;
    if (*p == '"') {
      ++p;
      // A quote that is never closed runs to the end of the text.
      while (*p != 0) {
        if (*p == '"') {
          if (p[1] != '"') {
            ++p;
            break;
          }
          ++p;  // a doubled quote stands for one
        }
        s += *p++;
      }
    } else {
      const char* b = p;
      while (*p != 0 && !AtOrBelowBlank(*p) && *p != ',') ++p;
      s.assign(b, p);
    }
    Items.push_back(std::move(s));
    skipBlanks();
    if (*p == ',') {
      // The loop ends with the text, so the empty item after a final comma is added here: "a,"
      // gives "a" and "". In "a,,b" the loop itself produces the middle one.
      if (p[1] == 0) Items.emplace_back();
      ++p;
      skipBlanks();
    }
  }
}

const std::string& ItemAt(const std::vector<std::string>& Items, int Index) {
  if (Index < 0 || static_cast<size_t>(Index) >= Items.size())
    throw EListError(Format("List index out of bounds (%d)", Index));
  return Items[static_cast<size_t>(Index)];
}

}  // namespace mapping_text
