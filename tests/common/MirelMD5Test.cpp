// MD5 against the RFC 1321 test suite and against OpenSSL as an oracle.
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "MirelMD5.h"

namespace {

std::string Hex(const uint8_t* d) {
  static const char* kDigits = "0123456789abcdef";
  std::string s;
  for (int i = 0; i < 16; ++i) {
    s += kDigits[d[i] >> 4];
    s += kDigits[d[i] & 15];
  }
  return s;
}

std::string Md5Hex(const std::string& s) {
  uint8_t d[16];
  MD5Buffer(d, s.data(), uint32_t(s.size()));
  return Hex(d);
}

std::string OpenSslHex(const uint8_t* p, size_t n) {
  uint8_t d[16];
  unsigned len = 0;
  EXPECT_EQ(1, EVP_Digest(p, n, d, &len, EVP_md5(), nullptr));
  EXPECT_EQ(16u, len);
  return Hex(d);
}

std::vector<uint8_t> RandomBytes(std::mt19937& rng, size_t n) {
  std::vector<uint8_t> v(n);
  for (auto& b : v) b = uint8_t(rng());
  return v;
}

}  // namespace

TEST(MirelMD5, Rfc1321Suite) {
  struct Case {
    const char* Input;
    const char* Digest;
  };
  const Case cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"1234567890123456789012345678901234567890123456789012345678901234567890123456789"
       "0",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.Digest, Md5Hex(c.Input)) << '"' << c.Input << '"';
}

// Every length from 0 to 200 covers both padding lengths (55/56 and 63/64/65 bytes in
// particular: one or two final blocks).
TEST(MirelMD5, EqualsOpenSslOnEveryLengthUpTo200) {
  std::mt19937 rng(1321);
  for (size_t n = 0; n <= 200; ++n) {
    auto v = RandomBytes(rng, n);
    uint8_t d[16];
    MD5Buffer(d, v.data(), uint32_t(n));
    EXPECT_EQ(OpenSslHex(v.data(), n), Hex(d)) << "length " << n;
  }
}

TEST(MirelMD5, SplitFeedsGiveTheOneCallDigest) {
  std::mt19937 rng(7);
  for (int round = 0; round < 300; ++round) {
    const size_t n = rng() % 700;
    auto v = RandomBytes(rng, n);
    TMD5Context c;
    MD5Init(c);
    size_t pos = 0;
    while (pos < n) {
      // Pieces of 0 to 130 bytes: zero-length feeds, partial and whole blocks.
      size_t piece = std::min<size_t>(rng() % 131, n - pos);
      MD5Update(c, v.data() + pos, uint32_t(piece));
      pos += piece;
    }
    MD5Update(c, nullptr, 0);
    uint8_t d[16];
    MD5Final(c, d);
    EXPECT_EQ(OpenSslHex(v.data(), n), Hex(d)) << "length " << n;
  }
}

TEST(MirelMD5, ContextCountsBitsAndKeepsInitialValues) {
  TMD5Context c;
  std::memset(&c, 0xAB, sizeof c);
  MD5Init(c);
  EXPECT_EQ(0u, c.Count[0]);
  EXPECT_EQ(0u, c.Count[1]);
  EXPECT_EQ(0x67452301u, c.State[0]);
  EXPECT_EQ(0x10325476u, c.State[3]);
  EXPECT_EQ(0xABu, c.Buffer[0]);  // the buffer is not touched by the initialisation
  std::string s(100, 'x');
  MD5Update(c, s.data(), 100);
  EXPECT_EQ(800u, c.Count[0]);
  // Bit count past 2^32: the low word wraps into the high word.
  c.Count[0] = 0xFFFFFF00u;
  MD5Update(c, s.data(), 40);
  EXPECT_EQ(0x40u, c.Count[0]);
  EXPECT_EQ(1u, c.Count[1]);
}
