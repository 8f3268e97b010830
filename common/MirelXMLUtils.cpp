/*
 * Turns values into the text an XML document stores and back: escaped strings, Base64, Booleans,
 * integers and floating point numbers. The Base64 string and byte array helpers wrap their data in
 * memory streams and leave the work to the two stream routines, which process it block by block.
 * Apart from the new document and the streams handed in, nothing is kept between calls. Number and
 * name handling looks at single ASCII bytes, so results do not depend on the locale. Malformed
 * numbers raise, whereas malformed Base64 is reported through a Boolean result.
 */
#include "MirelXMLUtils.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "MirelXMLDoc.h"
#include "MirelXMLDocument.h"
#include "Streams.h"
#include "SysUtils.h"

Ref<IXMLDocument> NewXMLDocument(bool AWriteDeclaration, bool AFormatted) {
  Ref<TXMLDocument> doc(new TXMLDocument());
  doc->SetFormatted(AFormatted);
  doc->SetWriteDeclaration(AWriteDeclaration);
  return Ref<IXMLDocument>(doc.get());
}

std::string XMLEncode(const std::string& S, bool EncodeLineBreaks) {
  if (S.empty()) return {};
  // The first pass only measures the result. It must treat each byte, and the skipped LF of a CR
  // LF pair, exactly as the second pass does.
  size_t n = S.size(), count = 0;
  for (size_t i = 0; i < n; ++i) {
    switch (S[i]) {
      case '<':
      case '>':
        count += 4;
        break;
      case '&':
        count += 5;
        break;
      case '\'':
      case '"':
        count += 6;
        break;
      case '\r':
        if (EncodeLineBreaks) {
          count += 5;
          if (i + 1 < n && S[i + 1] == '\n') ++i;
        } else {
          count += 1;
        }
        break;
      case '\n':
        count += EncodeLineBreaks ? 5 : 1;
        break;
      default:
        count += 1;
    }
  }
  // Every replacement is longer than what it replaces (even CR LF grows from 2 bytes to 5), so
  // equal lengths prove that nothing needs escaping.
  if (count == n) return S;
  std::string r;
  r.reserve(count);
  for (size_t i = 0; i < n; ++i) {
    char c = S[i];
    switch (c) {
      case '<':
        r += "&lt;";
        break;
      case '>':
        r += "&gt;";
        break;
      case '&':
        r += "&amp;";
        break;
      case '\'':
        r += "&apos;";
        break;
      case '"':
        r += "&quot;";
        break;
      case '\r':
        if (EncodeLineBreaks) {
          r += "&#xA;";
          if (i + 1 < n && S[i + 1] == '\n') ++i;
        } else {
          r += c;
        }
        break;
      case '\n':
        if (EncodeLineBreaks)
          r += "&#xA;";
        else
          r += c;
        break;
      default:
        r += c;
    }
  }
  return r;
}

namespace {
// Overwrites every occurrence of Entity in W by Ch followed by zero bytes.
void ReplaceEntity(std::string& W, const char* Entity, char Ch) {
  // The text keeps its length while entities are replaced: "&lt;" becomes "<" and three zero
  // bytes. Positions stay valid, and the caller removes the zeros in one final pass.
  size_t len = std::strlen(Entity);
  size_t p = W.find(Entity, 0, len);
  while (p != std::string::npos) {
    W[p] = Ch;
    std::memset(&W[p + 1], 0, len - 1);
    p = W.find(Entity, p + len, len);
  }
}
}  // namespace

std::string XMLDecode(const std::string& S, bool DecodeLineBreaks) {
  if (S.empty()) return {};
  // A text holding a zero byte takes the long way even without "&", so zero bytes are dropped from
  // the result in either case.
  if (S.find('&') == std::string::npos && S.find('\0') == std::string::npos) return S;
  std::string W = S;
  // The filler zeros keep a decoded "&" from forming a new entity with what follows. "&amp;apos;"
  // becomes "&", four zeros and "apos;", which the later search for "&apos;" does not match, so
  // the result is "&apos;" and not an apostrophe. Squeezing the zeros out between these calls
  // would decode such text twice.
  ReplaceEntity(W, "&lt;", '<');
  ReplaceEntity(W, "&gt;", '>');
  ReplaceEntity(W, "&amp;", '&');
  ReplaceEntity(W, "&apos;", '\'');
  ReplaceEntity(W, "&quot;", '"');
  if (DecodeLineBreaks) ReplaceEntity(W, "&#xA;", '\r');
  std::string r;
  r.reserve(W.size());
  for (char c : W)
    if (c != '\0') r += c;
  return r;
}

namespace {
const char kBase64Digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";
}

void EncodeBase64Stream(TStream* Source, TStream* Target) {
  MIREL_ASSERT(Source != nullptr && Target != nullptr);
  unsigned char in[3 * 1024];
  char out[4 * 1024];
  size_t carry = 0;  // bytes left at the front of in from the last read
  for (;;) {
    // A short read does not end the input; only a result of 0 or less does. At most 2 bytes are
    // carried over, so there is always room to read, and a full block of 3072 bytes gives exactly
    // the 4096 characters that out holds.
    int64_t got = Source->Read(in + carry, int64_t(sizeof in - carry));
    size_t have = carry + size_t(got > 0 ? got : 0);
    bool end = got <= 0;
    size_t whole = have - have % 3;  // complete groups; the rest waits for more or the end
    size_t o = 0;
    for (size_t i = 0; i < whole; i += 3) {
      uint32_t v = (uint32_t(in[i]) << 16) | (uint32_t(in[i + 1]) << 8) | in[i + 2];
      out[o++] = kBase64Digits[(v >> 18) & 63];
      out[o++] = kBase64Digits[(v >> 12) & 63];
      out[o++] = kBase64Digits[(v >> 6) & 63];
      out[o++] = kBase64Digits[v & 63];
    }
    carry = have - whole;
    if (carry > 0) std::memmove(in, in + whole, carry);
    // On the final pass no complete group can be left, because carry is below 3 and nothing was
    // added, so the tail starts at in[0]. One byte 0x41 gives v = 0x410000, hence digits 16 and 16
    // and the text "QQ==".
    if (end) {
      if (carry == 2) {
        uint32_t v = (uint32_t(in[0]) << 16) | (uint32_t(in[1]) << 8);
        out[o++] = kBase64Digits[(v >> 18) & 63];
        out[o++] = kBase64Digits[(v >> 12) & 63];
        out[o++] = kBase64Digits[(v >> 6) & 63];
        out[o++] = '=';
      } else if (carry == 1) {
        uint32_t v = uint32_t(in[0]) << 16;
        out[o++] = kBase64Digits[(v >> 18) & 63];
        out[o++] = kBase64Digits[(v >> 12) & 63];
        out[o++] = '=';
        out[o++] = '=';
      }
    }
    if (o > 0) Target->WriteBuffer(out, int64_t(o));
    if (end) break;
  }
}

bool DecodeBase64Stream(TStream* Source, TStream* Target) {
  MIREL_ASSERT(Source != nullptr && Target != nullptr);
  // acc and count live outside the read loop, since a group of four characters may straddle two
  // blocks.
  uint32_t acc = 0;
  int count = 0;
  unsigned char in[4096];
  std::string out;
  for (;;) {
    int64_t got = Source->Read(in, sizeof in);
    if (got <= 0) break;
    out.clear();
    for (int64_t i = 0; i < got; ++i) {
      unsigned char c = in[i];
      uint32_t v;
      if (c >= 'A' && c <= 'Z')
        v = c - 'A';
      else if (c >= 'a' && c <= 'z')
        v = c - 'a' + 26;
      else if (c >= '0' && c <= '9')
        v = c - '0' + 52;
      else if (c == '+')
        v = 62;
      else if (c == '/')
        v = 63;
      else if (c == '=') {
        // Padding shifts the bits as a digit would but is not counted. For "QQ==" acc goes from
        // 1040 to 4259840, which puts the byte 65 in bits 16 to 23, where the tail is taken from.
        acc = acc * 64;
        continue;
      } else {
        continue;
      }
      acc = acc * 64 + v;
      count = (count + 1) % 4;
      if (count == 0) {
        out += char((acc >> 16) & 0xFF);
        out += char((acc >> 8) & 0xFF);
        out += char(acc & 0xFF);
        acc = 0;
      }
    }
    if (!out.empty()) Target->WriteBuffer(out.data(), int64_t(out.size()));
  }
  char tail[2] = {char((acc >> 16) & 0xFF), char((acc >> 8) & 0xFF)};
  // Two digits carry one whole byte and three carry two. A single digit has only 6 bits, too few
  // for a byte, so the result is False; the groups before it have already been written to Target.
  switch (count) {
    case 2:
      Target->WriteBuffer(tail, 1);
      break;
    case 3:
      Target->WriteBuffer(tail, 2);
      break;
    case 1:
      return false;
    default:
      break;
  }
  return true;
}

bool Base64StrToStream(const std::string& Text, TStream* Target) {
  TMemoryStream src(Text);
  return DecodeBase64Stream(&src, Target);
}

std::string StreamToBase64Str(TStream* Source) {
  TMemoryStream out;
  EncodeBase64Stream(Source, &out);
  return out.DataString();
}

bool Base64StrToVar(const std::string& Text, TXMLByteArray& Value) {
  // Cleared first, so a failed decoding leaves null and not the previous value. Text that decodes
  // to no bytes, such as "====", also gives null, but with True.
  Value.reset();
  if (Text.empty()) return true;
  TMemoryStream m;
  bool ok = Base64StrToStream(Text, &m);
  if (ok && !m.DataString().empty()) Value.emplace(m.DataString().begin(), m.DataString().end());
  return ok;
}

std::string VarToBase64Str(const TXMLByteArray& Value) {
  if (!Value) return {};
  TMemoryStream m(std::string(Value->begin(), Value->end()));
  return StreamToBase64Str(&m);
}

std::string BoolToXMLStr(bool Value) { return Value ? "True" : "False"; }

bool XMLStrToBool(const std::string& S) { return XMLSameText(S, "True"); }

std::string IntToXMLStr(int32_t Value) { return std::to_string(Value); }

int32_t XMLStrToInt(const std::string& S) {
  if (S.empty()) return 0;
  size_t i = 0, n = S.size();
  while (i < n && S[i] == ' ') ++i;
  bool neg = false;
  if (i < n && (S[i] == '+' || S[i] == '-')) neg = S[i++] == '-';
  int base = 10;
  if (i < n && S[i] == '$') {
    base = 16;
    ++i;
  } else if (i < n && (S[i] == 'x' || S[i] == 'X')) {
    base = 16;
    ++i;
  } else if (i + 1 < n && S[i] == '0' && (S[i + 1] == 'x' || S[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  // A negative decimal reaches down to -2147483648; every other text up to 4294967295
  // (0xFFFFFFFF), which keeps its 32 bits: "4278190104", a colour written unsigned, and
  // "$FF000018" are the same value.
  const uint64_t limit = base == 10 && neg ? 2147483648u : 4294967295u;
  uint64_t v = 0;
  for (; i < n; ++i) {
    char c = S[i];
    int d;
    if (c >= '0' && c <= '9')
      d = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f')
      d = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F')
      d = c - 'A' + 10;
    else
      break;
    v = v * uint64_t(base) + uint64_t(d);
    // Checked after every digit, so v stays at or below 4294967295 before the next multiplication
    // and cannot overflow 64 bits.
    if (v > limit) RaiseXMLErrorFmt("'%s' is not a valid integer value", S);
  }
  uint32_t bits = uint32_t(v);
  // Negating as unsigned keeps "-2147483648" well defined: 0 - 0x80000000 is again 0x80000000, the
  // bits of the lowest integer.
  return int32_t(neg ? 0u - bits : bits);
}

std::string FloatToXMLStr(long double Value) {
  if (std::isnan(Value)) return "NAN";
  if (std::isinf(Value)) return Value < 0 ? "-INF" : "INF";
  // Also catches negative zero, which is written without its sign. From here on the first digit is
  // not 0, so stripping trailing zeros leaves at least one digit.
  if (Value == 0) return "0";
  // 15 significant digits: d.dddddddddddddde+X
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, Value, std::chars_format::scientific, 14);
  std::string t(buf, res.ptr);
  bool neg = t[0] == '-';
  if (neg) t.erase(0, 1);
  size_t e = t.find('e');
  std::string digits = t.substr(0, 1) + t.substr(2, e - 2);
  int exp10 = std::stoi(t.substr(e + 1));
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  int exponent = exp10 + 1;  // value = 0.d1d2... x 10^exponent
  std::string r = neg ? "-" : "";
  // Plain notation covers exponents -3 to 15: 0.0001 has exponent -3 and gives "0.0001", while
  // 0.00001 gives "1E-5". At the upper end 1E14 is written out in full and 1E15 becomes "1E15".
  // Within the range, 1500 has digits "15" and exponent 4, so two zeros are appended; 1.5 has
  // exponent 1, so the point goes after the first digit.
  if (exponent > 15 || exponent < -3) {
    r += digits[0];
    if (digits.size() > 1) r += "." + digits.substr(1);
    r += "E" + std::to_string(exp10);
  } else if (exponent <= 0) {
    r += "0." + std::string(size_t(-exponent), '0') + digits;
  } else if (size_t(exponent) >= digits.size()) {
    r += digits + std::string(size_t(exponent) - digits.size(), '0');
  } else {
    r += digits.substr(0, size_t(exponent)) + "." + digits.substr(size_t(exponent));
  }
  return r;
}

long double XMLStrToFloat(const std::string& S) {
  if (S.empty()) return 0;
  // Blanks around, an optional sign, digits with one optional ".", an optional exponent.
  size_t b = 0, e = S.size();
  while (b < e && S[b] == ' ') ++b;
  while (e > b && S[e - 1] == ' ') --e;
  // The syntax is checked by hand before from_chars runs, because from_chars would also take words
  // such as "inf" and "nan" and does not accept a leading "+". At least one digit is required,
  // before or after the point, and an "e" must be followed by digits.
  size_t i = b;
  bool neg = false;
  if (i < e && (S[i] == '+' || S[i] == '-')) neg = S[i++] == '-';
  size_t numStart = i;
  size_t nd = 0;
  while (i < e && S[i] >= '0' && S[i] <= '9') ++i, ++nd;
  if (i < e && S[i] == '.') {
    ++i;
    while (i < e && S[i] >= '0' && S[i] <= '9') ++i, ++nd;
  }
  bool ok = nd > 0;
  if (ok && i < e && (S[i] == 'e' || S[i] == 'E')) {
    size_t j = i + 1;
    if (j < e && (S[j] == '+' || S[j] == '-')) ++j;
    size_t ed = 0;
    while (j < e && S[j] >= '0' && S[j] <= '9') ++j, ++ed;
    ok = ed > 0;
    i = j;
  }
  long double v = 0;
  if (ok && i == e) {
    std::string num = S.substr(numStart, e - numStart);
    if (num[0] == '.') num.insert(0, "0");
    auto res = std::from_chars(num.data(), num.data() + num.size(), v);
    ok = res.ec == std::errc() && res.ptr == num.data() + num.size();
    // A number too large or too small for the type raises like malformed text.
    if (res.ec == std::errc::result_out_of_range) ok = false;
  } else {
    ok = false;
  }
  if (!ok) throw Exception(Format("'%s' is not a valid floating point value", S));
  return neg ? -v : v;
}

bool XMLSameText(std::string_view A, std::string_view B) {
  if (A.size() != B.size()) return false;
  for (size_t i = 0; i < A.size(); ++i) {
    unsigned char a = static_cast<unsigned char>(A[i]), b = static_cast<unsigned char>(B[i]);
    // Only ASCII letters are folded, so the bytes of a multi-byte UTF-8 character must match
    // exactly.
    if (a == b) continue;
    if (a >= 'A' && a <= 'Z') a = static_cast<unsigned char>(a + 32);
    if (b >= 'A' && b <= 'Z') b = static_cast<unsigned char>(b + 32);
    if (a != b) return false;
  }
  return true;
}

int32_t XMLPosEx(const std::string& SubText, const std::string& S, int32_t Offset) {
  if (SubText.empty() || Offset < 1) return 0;
  // Computed in 64 bits so that a large Offset cannot overflow. Positions count from 1: "c" in
  // "abc" from Offset 3 gives 3 + 1 <= 3 + 1, still fits, and is found at 3.
  if (int64_t(Offset) + int64_t(SubText.size()) > int64_t(S.size()) + 1) return 0;
  size_t p = S.find(SubText, size_t(Offset - 1));
  return p == std::string::npos ? 0 : int32_t(p + 1);
}
