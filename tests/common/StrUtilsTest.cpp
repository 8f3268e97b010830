// Base64 of byte strings, the integer-text test and LastCharPos.
#include <gtest/gtest.h>

#include "MirelStrUtils.h"

namespace {

TEST(StrUtilsTest, Base64KnownAnswers) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
      {"单价", "5Y2V5Lu3"},
      {std::string("\0\xff\x10", 3), "AP8Q"},
  };
  for (const auto& [plain, coded] : cases) {
    EXPECT_EQ(Base64Encode(plain), coded) << coded;
    EXPECT_EQ(Base64Decode(coded), plain) << coded;
  }
  // Outside the padded form: decoded by the standard, never past the text.
  EXPECT_EQ(Base64Decode("Zm9v\r\nYg=="), "foob");
  // The lone Y carries only six bits, less than a byte, so it yields nothing.
  EXPECT_EQ(Base64Decode("Zm9vY"), "foo");
  // Padding ends the decoding: Zm gives f, and 9v after the sign is not read.
  EXPECT_EQ(Base64Decode("Zm=9v"), "f");
  EXPECT_EQ(Base64Decode("\xff\xfe"), "");
  std::string all;
  // 256 bytes are 85 groups of three plus one, so this covers every byte value, the zero byte
  // included, and a padded tail.
  for (int c = 0; c < 256; ++c) all.push_back(char(c));
  EXPECT_EQ(Base64Decode(Base64Encode(all)), all);
}

TEST(StrUtilsTest, IsIntegerAndLastCharPos) {
  // The limits are those of a signed 32-bit number; blanks around the digits are allowed, blanks
  // between them are not.
  for (const char* s : {" 42 ", "0", "-5", "+7", "2147483647", "-2147483648", "\t9\n"})
    EXPECT_TRUE(IsInteger(s)) << s;
  for (const char* s :
       {"", "   ", "4 2", "4.2", "x", "-", "2147483648", "-2147483649", "99999999999999999999", "1e3"})
    EXPECT_FALSE(IsInteger(s)) << s;
  // Positions count from 1, which leaves 0 free to mean not found.
  EXPECT_EQ(LastCharPos('.', "1.2.3"), 4);
  EXPECT_EQ(LastCharPos('.', "123"), 0);
  EXPECT_EQ(LastCharPos('.', ""), 0);
  EXPECT_EQ(LastCharPos('.', "."), 1);
}

}  // namespace
