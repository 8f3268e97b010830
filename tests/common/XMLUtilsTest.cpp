// Value routines: escaping, Base64, Boolean and number texts, comparison and search.
#include <openssl/evp.h>

#include <random>

#include "Streams.h"
#include "XMLTestUtil.h"

namespace {

// Rows for both XMLEncode and XMLDecode; LineBreaks goes in as their second argument, and In and
// Out are read in the direction of the routine under test.
struct CodeCase {
  std::string In;
  bool LineBreaks;
  std::string Out;
};

// With LineBreaks on, CR LF counts as one break, while a lone CR or a lone LF counts as one each.
// So "\n\r" gives two references, and "\r\r\n\n" splits into CR, CR LF, LF and gives three. With
// LineBreaks off both bytes pass through unchanged.
TEST(XMLUtils, EncodeTable) {
  const CodeCase cases[] = {
      {"", true, ""},
      {"plain 中文", true, "plain 中文"},
      {"a<b & \"c\"", false, "a&lt;b &amp; &quot;c&quot;"},
      {"it's >", false, "it&apos;s &gt;"},
      {"x\r\ny", true, "x&#xA;y"},
      {"x\n\ry", true, "x&#xA;&#xA;y"},
      {"\r\r\n\n", true, "&#xA;&#xA;&#xA;"},
      {"x\r\ny", false, "x\r\ny"},
      {"名<值>", false, "名&lt;值&gt;"},
  };
  for (const auto& c : cases) EXPECT_EQ(XMLEncode(c.In, c.LineBreaks), c.Out) << Visible(c.In);
}

// Decoding is a single pass: "&amp;lt;" ends as "&lt;" and is not decoded again. Only the five
// lower-case named entities and, with LineBreaks on, "&#xA;" are replaced, the latter by CR and
// not LF. Other references and an entity without its semicolon stay as they are. A zero byte is
// dropped, and that row passes its length of 7 because a string built from the bare literal would
// end at the zero.
TEST(XMLUtils, DecodeTable) {
  const CodeCase cases[] = {
      {"", true, ""},
      {"&lt;&gt;&amp;&apos;&quot;", false, "<>&'\""},
      {"&amp;lt;", false, "&lt;"},
      {"&&lt;", false, "&<"},
      {"&#xA;", true, "\r"},
      {"&#xA;", false, "&#xA;"},
      {"&LT;&#10;&#x3C;&nbsp;", true, "&LT;&#10;&#x3C;&nbsp;"},
      {std::string("a\0b&lt;", 7), false, "ab<"},
      {"a&lt", false, "a&lt"},
  };
  for (const auto& c : cases) EXPECT_EQ(XMLDecode(c.In, c.LineBreaks), c.Out) << Visible(c.In);
}

// LineBreaks stays off in both directions because the mapping loses information when on: CR LF
// would become "&#xA;" and come back as a lone CR.
TEST(XMLUtils, EncodeDecodeRoundTripOnRandomBytes) {
  std::mt19937 rng(7);
  const char alphabet[] = "<>&'\"\r\nab;#xA中";
  for (int n = 0; n < 500; ++n) {
    std::string s;
    // The "- 1" leaves out the literal's closing zero byte, which XMLDecode would drop and so
    // break the round trip. The Chinese character adds three separate UTF-8 bytes, so incomplete
    // sequences occur as well.
    for (int i = rng() % 40; i > 0; --i) s += alphabet[rng() % (sizeof alphabet - 1)];
    EXPECT_EQ(XMLDecode(XMLEncode(s, false), false), s) << Visible(s);
  }
}

// Positions are 1-based and 0 means not found, which is also the answer for an empty search text
// and for a start beyond the end. In "a --->" the dashes stand at 3, 4 and 5, so a search that
// fails at 3 has to resume at 4 and not after the dashes already compared.
TEST(XMLUtils, PosExAndSameText) {
  EXPECT_EQ(XMLPosEx("-->", "a --->", 1), 4);
  EXPECT_EQ(XMLPosEx("", "abc", 1), 0);
  EXPECT_EQ(XMLPosEx("c", "abc", 3), 3);
  EXPECT_EQ(XMLPosEx("c", "abc", 4), 0);
  EXPECT_EQ(XMLPosEx("bc", "abc", 3), 0);
  EXPECT_EQ(XMLPosEx("a", "aaa", 2), 2);
  EXPECT_EQ(XMLPosEx("abcd", "abc", 1), 0);

  EXPECT_TRUE(XMLSameText("ExcelGrid", "EXCELgrid"));
  EXPECT_TRUE(XMLSameText("", ""));
  EXPECT_FALSE(XMLSameText("a", "a "));
  EXPECT_FALSE(XMLSameText("[", "{"));  // differ by 32 but are not letters
  EXPECT_FALSE(XMLSameText("@", "`"));
  // In UTF-8 these are C3 89 and C3 A9, which also differ by 32 in one byte, so folding must be
  // limited to A-Z and a-z.
  EXPECT_FALSE(XMLSameText("É", "é"));  // only ASCII letters fold
  EXPECT_TRUE(XMLSameText("名Ab", "名aB"));
}

// The lengths 0 to 6 pass through each remainder modulo 3 twice or more, so no padding, "==" and
// "=" are all met, both alone and after a full group.
TEST(XMLUtils, Base64KnownAnswers) {
  const std::pair<std::string, std::string> vectors[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
  };
  for (const auto& [plain, b64] : vectors) {
    TMemoryStream src(plain);
    EXPECT_EQ(StreamToBase64Str(&src), b64);
    TMemoryStream dst;
    EXPECT_TRUE(Base64StrToStream(b64, &dst));
    EXPECT_EQ(dst.DataString(), plain);
  }
  // Line breaks and blanks inside the text are passed over.
  TMemoryStream dst;
  // One blank falls inside the second group ("Ym Fy"), so skipping has to work per character and
  // not just between groups of four.
  EXPECT_TRUE(Base64StrToStream("Zm9v\r\n Ym Fy", &dst));
  EXPECT_EQ(dst.DataString(), "foobar");
  // Encoding starts at the source's position.
  TMemoryStream src(std::string("foobar"));
  // Three of the six bytes are already behind the position, so only "bar" is encoded.
  src.SetPosition(3);
  EXPECT_EQ(StreamToBase64Str(&src), "YmFy");
}

TEST(XMLUtils, Base64MatchesOpenSSLOnRandomData) {
  std::mt19937 rng(11);
  // Steps of 1 up to 40 cover the short lengths without a gap; steps of 97 then reach 3047,
  // changing the remainder modulo 3 each time.
  for (int len = 0; len <= 3100; len += (len < 40 ? 1 : 97)) {
    std::vector<uint8_t> data(static_cast<size_t>(len));
    for (auto& b : data) b = uint8_t(rng());
    // Base64 needs four characters per started group of three bytes, and EVP_EncodeBlock also
    // writes a closing zero. For len = 4 that is 4 * (6 / 3) + 1 = 9 bytes; the call returns 8,
    // and the resize cuts the zero off.
    std::string expected(size_t(4 * ((len + 2) / 3)) + 1, '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(expected.data()), data.data(), len);
    expected.resize(size_t(n));
    TXMLByteArray v = data;
    // Empty text decodes to "no value" and not to an empty array, so length 0 starts without a
    // value as well.
    if (len == 0) v.reset();
    std::string text = VarToBase64Str(v);
    EXPECT_EQ(text, expected) << len;
    TXMLByteArray back;
    EXPECT_TRUE(Base64StrToVar(text, back));
    if (len == 0)
      EXPECT_FALSE(back.has_value());
    else
      EXPECT_EQ(back, v) << len;
  }
}

TEST(XMLUtils, Base64ByteArrays) {
  TXMLByteArray v = std::vector<uint8_t>{1, 2, 3};
  // The array already holds three bytes, which shows that decoding replaces old content and does
  // not append to it.
  EXPECT_TRUE(Base64StrToVar("Zg==", v));
  ASSERT_TRUE(v.has_value());
  EXPECT_EQ(*v, std::vector<uint8_t>{'f'});
  EXPECT_TRUE(Base64StrToVar("", v));
  EXPECT_FALSE(v.has_value());
  // Filled again so that the check after the failed call shows that a failure empties the array
  // too.
  v = std::vector<uint8_t>{1};
  EXPECT_FALSE(Base64StrToVar("Zm9vY", v));  // one character beyond the last group
  EXPECT_FALSE(v.has_value());
  EXPECT_EQ(VarToBase64Str(std::nullopt), "");
  EXPECT_EQ(VarToBase64Str(std::vector<uint8_t>{}), "");
}

TEST(XMLUtils, BooleanAndIntegerTexts) {
  EXPECT_EQ(BoolToXMLStr(true), "True");
  EXPECT_EQ(BoolToXMLStr(false), "False");
  // Letter case is ignored, but the rest must match exactly: a trailing blank or "1" reads as
  // false and raises no error.
  EXPECT_TRUE(XMLStrToBool("TRUE"));
  EXPECT_TRUE(XMLStrToBool("true"));
  EXPECT_FALSE(XMLStrToBool("True "));
  EXPECT_FALSE(XMLStrToBool("1"));
  EXPECT_FALSE(XMLStrToBool(""));

  EXPECT_EQ(IntToXMLStr(-5), "-5");
  EXPECT_EQ(IntToXMLStr(INT32_MIN), "-2147483648");
  // Leading blanks, a sign and a "$" or "0x" prefix are accepted; reading stops at the first
  // character that does not fit, and no digits at all gives 0. An unsigned text from 2^31 up to
  // 2^32 - 1 wraps: 4278190104 - 4294967296 = -16777192. The limit applies to the value and not to
  // the digit count, so leading zeros do no harm.
  const std::pair<std::string, int32_t> ints[] = {
      {"", 0},
      {"42", 42},
      {"  42", 42},
      {"-7", -7},
      {"+8", 8},
      {"$FF", 255},
      {"0x10", 16},
      {"12a", 12},
      {"2147483647", INT32_MAX},
      {"-2147483648", INT32_MIN},
      {"abc", 0},
      // Beyond the signed range: unsigned texts keep their 32 bits, as colours are written.
      {"4278190104", -16777192},
      {"$FF000018", -16777192},
      {"0004278190104", -16777192},
      {"+4278190104", -16777192},
      {"2147483648", INT32_MIN},
      {"4294967295", -1},
      {"0xFFFFFFFF", -1},
      {"4294967295 and more", -1},
      {"-$FF", -255},
  };
  for (const auto& [s, v] : ints) EXPECT_EQ(XMLStrToInt(s), v) << s;
  // Values that do not fit even so are an error, never a part of their digits.
  for (const char* s : {"4294967296", "42781901040", "-2147483649", "-4278190104", "$100000000",
                        "0x1FFFFFFFF", "99999999999999999999999", "4294967296x"})
    EXPECT_EQ(XMLErrorOf([&] { XMLStrToInt(s); }), std::string("'") + s + "' is not a valid integer value");
}

TEST(XMLUtils, FloatTexts) {
  // Output keeps 15 significant digits and switches to an exponent from 1E15 upwards and for
  // 0.00001, while 0.0001 stays plain. The row with 0.1 is a double widened to long double; its
  // error lies beyond the 15th digit and does not show.
  const std::pair<long double, std::string> floats[] = {
      {1.5L, "1.5"},
      {0, "0"},
      {-2.25L, "-2.25"},
      {100, "100"},
      {1e20L, "1E20"},
      {1e15L, "1E15"},
      {123456789012345.0L, "123456789012345"},
      {0.0001L, "0.0001"},
      {0.00001L, "1E-5"},
      {1.0L / 3, "0.333333333333333"},
      {1.23e-10L, "1.23E-10"},
      {0.1, "0.1"},
      {-1.5e300L, "-1.5E300"},
      {2.0L / 3, "0.666666666666667"},
  };
  for (const auto& [v, s] : floats) EXPECT_EQ(FloatToXMLStr(v), s);
  EXPECT_EQ(XMLStrToFloat(""), 0);
  EXPECT_EQ(XMLStrToFloat("1.5"), 1.5L);
  EXPECT_EQ(XMLStrToFloat(" -2.5E3 "), -2500);
  EXPECT_EQ(XMLStrToFloat(".5"), 0.5L);
  // Only 15 digits survive in the text, so the result is compared with the parsed text and not
  // with 1.0L / 3 itself.
  EXPECT_EQ(XMLStrToFloat(FloatToXMLStr(1.0L / 3)), XMLStrToFloat("0.333333333333333"));
  // Unlike XMLStrToInt, which reads "12a" as 12, trailing characters make the whole float text an
  // error.
  for (const char* bad : {"abc", "1,5", "1.5x", "-", "e5", "1e"})
    EXPECT_THROW(XMLStrToFloat(bad), Exception) << bad;
}

TEST(XMLUtils, NewXMLDocumentSettings) {
  long start = TInterfacedBase::LiveCount();
  {
    // The inner block releases both documents before the live count is compared; this test has no
    // fixture to do that check.
    Ref<IXMLDocument> d = NewXMLDocument(false, true);
    EXPECT_FALSE(d->GetWriteDeclaration());
    EXPECT_TRUE(d->GetFormatted());
    EXPECT_EQ(d->GetEncoding(), "utf-8");
    EXPECT_EQ(d->GetVersion(), "1.0");
    EXPECT_EQ(d->GetOptions(), 0);
    Ref<IXMLDocument> e = NewXMLDocument(true, false);
    EXPECT_TRUE(e->GetWriteDeclaration());
    EXPECT_FALSE(e->GetFormatted());
  }
  EXPECT_EQ(TInterfacedBase::LiveCount(), start);
}

}  // namespace
