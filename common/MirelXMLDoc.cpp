// Shared pieces of the XML document model.
#include "MirelXMLDoc.h"

#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "CodePage.h"
#include "MirelXMLUtils.h"

EXMLException::~EXMLException() = default;

void RaiseXMLError(const std::string& Msg) { throw EXMLException(Msg); }

namespace {
inline unsigned char ByteAt(std::string_view S, int32_t Pos) {
  return static_cast<unsigned char>(S[size_t(Pos - 1)]);
}
}  // namespace

// Each step rotates the hash left by two bits and xors in the folded byte. "AB" gives 97, then 97
// * 4 = 388 xor 98 = 486, the same as "ab". Different names may share a hash, so a match still
// needs a text comparison.
uint32_t XMLNameHash(std::string_view Name) {
  uint32_t h = 0;
  for (unsigned char c : Name) {
    if (c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c + 32);
    h = ((h << 2) | (h >> 30)) ^ c;
  }
  return h;
}

// Both ends are clamped and inclusive: in " ab " the range 1..4 shrinks to 2..3, so the view
// starts at offset 1 with length 2. A range of blanks alone gives an empty view. The result points
// into S, which must outlive it.
std::string_view TrimView(std::string_view S, int32_t Start, int32_t Stop) {
  if (Start < 1) Start = 1;
  if (Stop > int32_t(S.size())) Stop = int32_t(S.size());
  while (Start <= Stop && ByteAt(S, Start) <= 32) ++Start;
  while (Stop >= Start && ByteAt(S, Stop) <= 32) --Stop;
  if (Stop < Start) return {};
  return S.substr(size_t(Start - 1), size_t(Stop - Start + 1));
}

std::string TrimCopy(std::string_view S, int32_t Start, int32_t Stop) {
  return std::string(TrimView(S, Start, Stop));
}

int32_t PosOutsideQuotes(char Ch, std::string_view S, int32_t Start) {
  // A double quote always counts as a quote, so it is never found.
  if (Ch == 0 || Ch == '"' || S.empty()) return 0;
  const int32_t L = int32_t(S.size());
  if (Start < 1) Start = 1;
  if (Start > L) Start = L;
  const char* t = S.data();
  const char* end = t + L;
  const char* p = t + (Start - 1);
  // The scan begins as if outside quotes, so Start must not lie within a quoted value: in a="=" a
  // search for '=' gives 2 from Start 1 and 0 from Start 3. The state carries over from block to
  // block and into the bytewise tail.
  bool quoted = false;
#if defined(__SSE2__)
  // Sixteen bytes at a time: the quotes and the wanted bytes of a block as bit masks,
  // taken in order.
  const __m128i quote = _mm_set1_epi8('"'), wanted = _mm_set1_epi8(Ch);
  for (; end - p >= 16; p += 16) {
    __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    unsigned q = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, quote)));
    unsigned c = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, wanted)));
    while (q | c) {
      unsigned first = (q | c) & (0u - (q | c));  // the lowest bit set
      if (q & first) {
        quoted = !quoted;
      } else if (!quoted) {
        // The bit number is the byte's offset in its block: bit 3 of the block at offset 16 is
        // position 16 + 3 + 1 = 20.
        return int32_t(p - t) + __builtin_ctz(first) + 1;
      }
      // The handled bit must leave both masks, or the loop would meet it again and never end.
      q &= ~first;
      c &= ~first;
    }
  }
#endif
  for (; p < end; ++p) {
    if (*p == '"')
      quoted = !quoted;
    else if (*p == Ch && !quoted)
      return int32_t(p - t) + 1;
  }
  return 0;
}

int32_t SkipChar(std::string_view S, char Ch, int32_t Start, bool Backward) {
  MIREL_ASSERT(Start >= 1);
  MIREL_ASSERT(Start <= int32_t(S.size()));
  if (Backward) {
    for (int32_t i = Start; i >= 1; --i)
      if (S[size_t(i - 1)] != Ch) return i;
  } else {
    for (int32_t i = Start; i <= int32_t(S.size()); ++i)
      if (S[size_t(i - 1)] != Ch) return i;
  }
  // Start can also be a genuine hit, so a caller has to look at that byte to tell it from "none".
  return Start;
}

int32_t FindChar(std::string_view S, char Ch, int32_t Start, bool Backward) {
  MIREL_ASSERT(Start >= 1);
  MIREL_ASSERT(Start <= int32_t(S.size()));
  if (Backward) {
    for (int32_t i = Start; i >= 1; --i)
      if (S[size_t(i - 1)] == Ch) return i;
  } else {
    for (int32_t i = Start; i <= int32_t(S.size()); ++i)
      if (S[size_t(i - 1)] == Ch) return i;
  }
  return Start;
}

const char kXMLNative[] = "UTF-8";

namespace {
// The names a document reads and writes; every other name is refused rather than handed
// to iconv, so that a file's text never picks the conversion module.
struct TXMLCharsetName {
  const char* Name;
  const char* Charset;
};
const TXMLCharsetName kXMLCharsets[] = {
    {"utf-8", kXMLNative},
    {"utf8", kXMLNative},
    {"", kXMLNative},
    {"gb2312", "CP936"},
    {"gbk", "CP936"},
    {"cp936", "CP936"},
    {"gb18030", "GB18030"},
    {"big5", "BIG5"},
    {"us-ascii", "ASCII"},
    {"ascii", "ASCII"},
    {"iso-8859-1", "ISO-8859-1"},
    {"latin1", "ISO-8859-1"},
};
}  // namespace

const char* XMLCharsetOf(const std::string& Encoding) {
  for (const auto& c : kXMLCharsets)
    if (XMLSameText(Encoding, c.Name)) return c.Charset;
  return nullptr;
}

bool XMLSameCharset(const std::string& A, const std::string& B) {
  const char* a = XMLCharsetOf(A);
  const char* b = XMLCharsetOf(B);
  // Compared by content, since names of one set come from separate rows: "gbk" and "gb2312" both
  // map to "CP936" and match. If either name is unknown, the names themselves are compared.
  return a && b ? std::strcmp(a, b) == 0 : XMLSameText(A, B);
}

void RaiseXMLUnknownEncoding(const std::string& Encoding) {
  RaiseXMLError(Format("无法转换的 XML 编码 \"%s\"", Encoding));
}

std::string XMLTextToEncoding(const std::string& Text, const std::string& Encoding) {
  const char* cs = XMLCharsetOf(Encoding);
  if (!cs) RaiseXMLUnknownEncoding(Encoding);
  // Comparing addresses works because the native rows all point at kXMLNative itself; a row with
  // its own "UTF-8" literal would go through ConvertCodePage.
  return cs == kXMLNative ? Text : ConvertCodePage(Text, kXMLNative, cs);
}

std::string XMLTextFromEncoding(const std::string& Bytes, const std::string& Encoding) {
  const char* cs = XMLCharsetOf(Encoding);
  if (!cs) RaiseXMLUnknownEncoding(Encoding);
  return cs == kXMLNative ? Bytes : ConvertCodePage(Bytes, cs, kXMLNative);
}
