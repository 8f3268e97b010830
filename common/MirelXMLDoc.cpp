// Shared pieces of the XML document model.
#include "MirelXMLDoc.h"

#include "CodePage.h"
#include "MirelXMLUtils.h"

EXMLException::~EXMLException() = default;

void RaiseXMLError(const std::string& Msg) { throw EXMLException(Msg); }

namespace {
inline unsigned char ByteAt(const std::string& S, int32_t Pos) {
  return static_cast<unsigned char>(S[size_t(Pos - 1)]);
}
}  // namespace

uint32_t XMLNameHash(const std::string& Name) {
  uint32_t h = 0;
  for (unsigned char c : Name) {
    if (c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c + 32);
    h = ((h << 2) | (h >> 30)) ^ c;
  }
  return h;
}

std::string TrimCopy(const std::string& S, int32_t Start, int32_t Stop) {
  if (Start < 1) Start = 1;
  if (Stop > int32_t(S.size())) Stop = int32_t(S.size());
  while (Start <= Stop && ByteAt(S, Start) <= 32) ++Start;
  while (Stop >= Start && ByteAt(S, Stop) <= 32) --Stop;
  if (Stop < Start) return {};
  return S.substr(size_t(Start - 1), size_t(Stop - Start + 1));
}

int32_t PosOutsideQuotes(char Ch, const std::string& S, int32_t Start) {
  if (Ch == 0 || S.empty()) return 0;
  int32_t L = int32_t(S.size());
  if (Start < 1) Start = 1;
  if (Start > L) Start = L;
  uint32_t q = 0;
  const char* p = S.data();
  for (int32_t i = Start; i <= L; ++i) {
    char c = p[i - 1];
    if (c == '"')
      ++q;
    else if (c == Ch && (q & 1) == 0)
      return i;
  }
  return 0;
}

int32_t SkipChar(const std::string& S, char Ch, int32_t Start, bool Backward) {
  MIREL_ASSERT(Start >= 1);
  MIREL_ASSERT(Start <= int32_t(S.size()));
  if (Backward) {
    for (int32_t i = Start; i >= 1; --i)
      if (S[size_t(i - 1)] != Ch) return i;
  } else {
    for (int32_t i = Start; i <= int32_t(S.size()); ++i)
      if (S[size_t(i - 1)] != Ch) return i;
  }
  return Start;
}

int32_t FindChar(const std::string& S, char Ch, int32_t Start, bool Backward) {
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

const char* XMLCodePageOf(const std::string& Encoding) {
  if (XMLSameText(Encoding, "gb2312") || XMLSameText(Encoding, "gbk")) return "CP936";
  if (XMLSameText(Encoding, "gb18030")) return "GB18030";
  return nullptr;
}

std::string XMLTextToEncoding(const std::string& Text, const std::string& Encoding) {
  const char* cp = XMLCodePageOf(Encoding);
  return cp ? ConvertCodePage(Text, "UTF-8", cp) : Text;
}

std::string XMLTextFromEncoding(const std::string& Bytes, const std::string& Encoding) {
  const char* cp = XMLCodePageOf(Encoding);
  return cp ? ConvertCodePage(Bytes, cp, "UTF-8") : Bytes;
}
