/*
 * Converts byte strings to and from Base64, tests text for a 32-bit integer and finds a byte's
 * last position. Encoding and decoding share one alphabet, from which the reverse table is built
 * at compile time. The functions keep no state between calls.
 */
#include "MirelStrUtils.h"

#include <cstdint>

namespace {

constexpr char Base64Alphabet[66] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";

// Reverse table: a character's value 0..63, 64 for "=", 255 for any other byte.
struct TBase64Reverse {
  uint8_t V[256];
  constexpr TBase64Reverse() : V() {
    for (auto& v : V) v = 255;
    // Index 64 is "=", which gives the padding its own value.
    for (int i = 0; i < 65; ++i) V[uint8_t(Base64Alphabet[i])] = uint8_t(i);
  }
};
constexpr TBase64Reverse Reverse;

}  // namespace

std::string Base64Encode(const std::string& S) {
  std::string r;
  if (S.empty()) return r;
  // Each started group of three bytes takes four characters: 4 bytes give 4 * (6 / 3) = 8.
  r.resize(4 * ((S.size() + 2) / 3));
  const auto* p = reinterpret_cast<const uint8_t*>(S.data());
  size_t n = S.size(), i = 0, o = 0;
  for (; i + 3 <= n; i += 3) {
    uint32_t v = (uint32_t(p[i]) << 16) | (uint32_t(p[i + 1]) << 8) | p[i + 2];
    r[o++] = Base64Alphabet[(v >> 18) & 63];
    r[o++] = Base64Alphabet[(v >> 12) & 63];
    r[o++] = Base64Alphabet[(v >> 6) & 63];
    r[o++] = Base64Alphabet[v & 63];
  }
  if (n - i == 2) {
    uint32_t v = (uint32_t(p[i]) << 16) | (uint32_t(p[i + 1]) << 8);
    r[o++] = Base64Alphabet[(v >> 18) & 63];
    r[o++] = Base64Alphabet[(v >> 12) & 63];
    r[o++] = Base64Alphabet[(v >> 6) & 63];
    r[o++] = '=';
  } else if (n - i == 1) {
    uint32_t v = uint32_t(p[i]) << 16;
    r[o++] = Base64Alphabet[(v >> 18) & 63];
    r[o++] = Base64Alphabet[(v >> 12) & 63];
    r[o++] = '=';
    r[o++] = '=';
  }
  return r;
}

std::string Base64Decode(const std::string& S) {
  std::string r;
  if (S.empty()) return r;
  r.reserve((S.size() / 4) * 3);
  uint32_t acc = 0;
  int bits = 0;
  for (unsigned char c : S) {
    uint8_t v = Reverse.V[c];
    if (v == 64) break;      // padding ends the text
    if (v == 255) continue;  // not an alphabet character
    // Older bits may shift out at the top, as just the lowest bits are still needed. "QUI=" yields
    // 1044 >> 4 = 65 after "U" and 66 after "I"; the 2 bits left over are dropped.
    acc = (acc << 6) | v;
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      r.push_back(char((acc >> bits) & 0xFF));
    }
  }
  return r;
}

bool IsInteger(const std::string& S) {
  size_t b = 0, e = S.size();
  while (b < e && static_cast<unsigned char>(S[b]) <= 32) ++b;
  while (e > b && static_cast<unsigned char>(S[e - 1]) <= 32) --e;
  if (b == e) return false;
  bool neg = false;
  if (S[b] == '+' || S[b] == '-') {
    neg = S[b] == '-';
    ++b;
  }
  if (b == e) return false;
  int64_t v = 0;
  for (size_t i = b; i < e; ++i) {
    if (S[i] < '0' || S[i] > '9') return false;
    v = v * 10 + (S[i] - '0');
    // Stopping here keeps v from overflowing on long digit runs. 2147483648 gets through because
    // it is valid with a minus sign; the return below refuses it without one.
    if (v > int64_t(INT32_MAX) + 1) return false;
  }
  return neg ? -v >= INT32_MIN : v <= INT32_MAX;
}

int LastCharPos(char C, const std::string& S) {
  for (size_t i = S.size(); i > 0; --i)
    if (S[i - 1] == C) return int(i);
  return 0;
}
