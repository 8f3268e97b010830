/*
 * Converts text both ways between UTF-8 and UTF-16 without reporting errors: whatever is malformed
 * turns into U+FFFD. The conversion to UTF-16 and the length count both step through the bytes
 * with Next, so they agree on malformed input too. Utf8Valid does its own byte checks and builds
 * no code points, but accepts exactly the sequences Next decodes.
 */
#include "Utf16.h"

#include <cstdint>
#include <cstring>

namespace {

// Decodes one code point at s[i]; advances i. Malformed input yields U+FFFD.
char32_t Next(const std::string& s, size_t& i) {
  auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char c = b(i);
  if (c < 0x80) {
    ++i;
    return c;
  }
  int n = (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
  // A failure here or below consumes just the lead byte, so decoding resumes at the next one: E2
  // 82 cut off at the end gives two U+FFFD.
  if (n < 0 || i + static_cast<size_t>(n) >= s.size()) {
    ++i;
    return 0xFFFD;
  }
  // The mask keeps the lead's payload: 5, 4 or 3 bits for n of 1, 2 or 3. E2 82 AC gives 2, then
  // 0x82, then 0x20AC.
  char32_t cp = c & (0x3F >> n);
  for (int k = 1; k <= n; ++k) {
    unsigned char d = b(i + k);
    if ((d & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (d & 0x3F);
  }
  static const char32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
  if (cp < kMin[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++i;
    return 0xFFFD;
  }
  i += n + 1;
  return cp;
}

}  // namespace

std::u16string Utf8ToUtf16(const std::string& Text) {
  std::u16string r;
  Utf8ToUtf16(Text, r);
  return r;
}

void Utf8ToUtf16(const std::string& Text, std::u16string& r) {
  r.clear();
  // Enough for any input, since no sequence yields more units than it has bytes.
  r.reserve(Text.size());
  for (size_t i = 0; i < Text.size();) {
    char32_t cp = Next(Text, i);
    if (cp >= 0x10000) {
      // U+1F600 leaves 0xF600, which splits into D83D and DE00.
      cp -= 0x10000;
      r.push_back(char16_t(0xD800 + (cp >> 10)));
      r.push_back(char16_t(0xDC00 + (cp & 0x3FF)));
    } else {
      r.push_back(char16_t(cp));
    }
  }
}

std::string Utf16ToUtf8(const std::u16string& Text) {
  std::string r;
  r.reserve(Text.size() * 3 / 2);
  for (size_t i = 0; i < Text.size(); ++i) {
    char32_t cp = Text[i];
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < Text.size() && Text[i + 1] >= 0xDC00 &&
        Text[i + 1] <= 0xDFFF) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (Text[i + 1] - 0xDC00);
      ++i;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      cp = 0xFFFD;
    }
    if (cp < 0x80) {
      r.push_back(char(cp));
    } else if (cp < 0x800) {
      r.push_back(char(0xC0 | (cp >> 6)));
      r.push_back(char(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      r.push_back(char(0xE0 | (cp >> 12)));
      r.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
      r.push_back(char(0x80 | (cp & 0x3F)));
    } else {
      r.push_back(char(0xF0 | (cp >> 18)));
      r.push_back(char(0x80 | ((cp >> 12) & 0x3F)));
      r.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
      r.push_back(char(0x80 | (cp & 0x3F)));
    }
  }
  return r;
}

size_t Utf16Length(const std::string& Text) {
  size_t n = 0;
  for (size_t i = 0; i < Text.size();) n += Next(Text, i) >= 0x10000 ? 2 : 1;
  return n;
}

bool Utf8Valid(const std::string& Text) {
  const auto* p = reinterpret_cast<const unsigned char*>(Text.data());
  const size_t n = Text.size();
  size_t i = 0;
  while (i < n) {
    // Plain ASCII runs, eight bytes at a time.
    if (i + 8 <= n) {
      uint64_t w;
      std::memcpy(&w, p + i, 8);
      // Tests the top bit of all eight bytes at once, so byte order is irrelevant.
      if ((w & 0x8080808080808080ULL) == 0) {
        i += 8;
        continue;
      }
    }
    const unsigned char c = p[i];
    if (c < 0x80) {
      ++i;
      continue;
    }
    const int more = c >= 0xC2 && c <= 0xDF ? 1 : (c & 0xF0) == 0xE0 ? 2 : c >= 0xF0 && c <= 0xF4 ? 3 : -1;
    if (more < 0 || i + size_t(more) >= n) return false;
    for (int k = 1; k <= more; ++k)
      if ((p[i + k] & 0xC0) != 0x80) return false;
    // Lead and second byte alone settle the range, so later bytes need no such test: ED A0 80
    // would be U+D800.
    const unsigned char d = p[i + 1];
    if (c == 0xE0 && d < 0xA0) return false;  // overlong
    if (c == 0xED && d > 0x9F) return false;  // a surrogate
    if (c == 0xF0 && d < 0x90) return false;  // overlong
    if (c == 0xF4 && d > 0x8F) return false;  // past U+10FFFF
    i += size_t(more) + 1;
  }
  return true;
}
