/*
 * Converts a whole string in one pass through iconv, growing the output as needed and putting '?'
 * where the input cannot be converted. The descriptor lives in a TIconv for the length of the
 * call, so it is closed on exceptions too. After the input is used up, a last loop flushes the
 * conversion state and the result is cut to the bytes produced.
 */
#include "CodePage.h"

#include <iconv.h>
#include <strings.h>

#include <cerrno>
#include <utility>

#include "SysUtils.h"

namespace {

// Owns one iconv descriptor.
class TIconv {
 public:
  // iconv_open takes the target first. When it fails the constructor throws, so the destructor
  // never closes the invalid descriptor.
  TIconv(const char* From, const char* To) : FCd(iconv_open(To, From)) {
    if (FCd == reinterpret_cast<iconv_t>(-1))
      throw Exception(Format("Unknown conversion from %s to %s", From, To));
  }
  ~TIconv() { iconv_close(FCd); }
  TIconv(const TIconv&) = delete;
  TIconv& operator=(const TIconv&) = delete;
  iconv_t get() const { return FCd; }

 private:
  iconv_t FCd;
};

bool IsUtf8Name(const char* Name) { return strcasecmp(Name, "UTF-8") == 0 || strcasecmp(Name, "UTF8") == 0; }

// Length of the invalid or unconvertible sequence at p: a whole UTF-8 character when the
// source is UTF-8, else one byte.
size_t SkipLength(const char* p, size_t left, bool utf8) {
  // Counting continuation bytes makes a three-byte character such as "€" (E2 82 AC) one '?'
  // instead of three.
  if (!utf8 || left == 0) return 1;
  size_t n = 1;
  while (n < left && n < 4 && (static_cast<unsigned char>(p[n]) & 0xC0) == 0x80) ++n;
  return n;
}

}  // namespace

std::string ConvertCodePage(const std::string& Text, const char* FromCode, const char* ToCode) {
  if (Text.empty()) return {};
  TIconv cd(FromCode, ToCode);
  bool utf8 = IsUtf8Name(FromCode);
  std::string out;
  out.resize(Text.size() * 2 + 16);
  char* in = const_cast<char*>(Text.data());
  size_t inLeft = Text.size();
  size_t outPos = 0;
  while (inLeft > 0) {
    // Taken afresh from outPos in each round, because a resize may move the buffer.
    char* o = out.data() + outPos;
    size_t outLeft = out.size() - outPos;
    size_t r = iconv(cd.get(), &in, &inLeft, &o, &outLeft);
    outPos = out.size() - outLeft;
    if (r != size_t(-1)) break;
    if (errno == E2BIG) {
      // iconv has already advanced past the input it converted, so the next round carries on from
      // there.
      out.resize(out.size() * 2);
    } else if (errno == EILSEQ || errno == EINVAL) {
      // EINVAL means the input ends inside a character, so the whole remainder becomes a single
      // '?'.
      size_t skip = errno == EINVAL ? inLeft : SkipLength(in, inLeft, utf8);
      in += skip;
      inLeft -= skip;
      if (outPos + 1 > out.size()) out.resize(out.size() * 2);
      out[outPos++] = '?';
      iconv(cd.get(), nullptr, nullptr, nullptr, nullptr);  // back to the initial state
    } else {
      throw Exception(Format("Conversion from %s to %s failed", FromCode, ToCode));
    }
  }
  // Flush any shift state (none for these sets, but iconv asks for it).
  for (;;) {
    char* o = out.data() + outPos;
    size_t outLeft = out.size() - outPos;
    size_t r = iconv(cd.get(), nullptr, nullptr, &o, &outLeft);
    outPos = out.size() - outLeft;
    if (r != size_t(-1) || errno != E2BIG) break;
    out.resize(out.size() * 2);
  }
  out.resize(outPos);
  return out;
}
