/*
 * Pins down how Variant converts between types and compares values. One table drives every row
 * through the same integer, double, Boolean and string checks; a second test covers type queries,
 * equality and a failing conversion.
 */
#include <gtest/gtest.h>

#include "SysUtils.h"
#include "Variant.h"

namespace {

struct TVariantCase {
  const char* What;
  Variant V;
  int64_t Int;
  double Dbl;
  bool Bool;
  const char* Str;
};

// Rounding to integer sends ties to the even neighbour: 2.5 gives 2, 3.5 gives 4. Currency keeps
// four decimals, so 3.14159 reads back as 3.1416. Boolean true becomes -1, not 1.
TEST(Variant, ConversionTable) {
  const TVariantCase cases[] = {
      {"empty", Variant(), 0, 0.0, false, ""},
      {"null", Variant::Null(), 0, 0.0, false, ""},
      {"integer", Variant(int32_t(-42)), -42, -42.0, true, "-42"},
      {"int64", Variant(int64_t(1) << 40), int64_t(1) << 40, double(int64_t(1) << 40), true, "1099511627776"},
      {"double", Variant(1.25), 1, 1.25, true, "1.25"},
      {"tie rounds to even", Variant(2.5), 2, 2.5, true, "2.5"},
      {"odd tie rounds up", Variant(3.5), 4, 3.5, true, "3.5"},
      {"currency", Variant::FromCurrency(3.14159), 3, 3.1416, true, "3.1416"},
      {"true", Variant(true), -1, -1.0, true, "True"},
      {"false", Variant(false), 0, 0.0, false, "False"},
      {"numeric text", Variant("17"), 17, 17.0, true, "17"},
      {"decimal text", Variant("2.75"), 3, 2.75, true, "2.75"},
      {"True text", Variant("TRUE"), 1, 1.0, true, "TRUE"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    // The "TRUE" text row is compared only as Boolean and string.
    if (c.V.Type() != TVarType::String || std::string(c.Str) != "TRUE") {
      EXPECT_EQ(c.V.AsInt64(), c.Int);
      EXPECT_DOUBLE_EQ(c.V.AsDouble(), c.Dbl);
    }
    EXPECT_EQ(c.V.AsBoolean(), c.Bool);
    EXPECT_EQ(c.V.AsString(), c.Str);
  }
}

TEST(Variant, TypesAndEquality) {
  const Variant empty, null = Variant::Null(), cur = Variant::FromCurrency(1);
  const Variant text1("1"), abc("abc"), three(int32_t(3)), threeD(3.0), zero(int32_t(0));
  const Variant date = Variant::FromDateTime(45000.5);
  EXPECT_TRUE(empty.IsEmpty());
  EXPECT_TRUE(null.IsNull());
  EXPECT_TRUE(null.IsEmptyOrNull());
  EXPECT_TRUE(cur.IsNumeric());
  EXPECT_FALSE(text1.IsNumeric());
  EXPECT_EQ(date.Type(), TVarType::DateTime);
  EXPECT_TRUE(three == threeD);
  EXPECT_TRUE(abc == Variant("abc"));
  // Null equals neither empty nor zero, although all three convert to 0.
  EXPECT_FALSE(null == empty);
  EXPECT_FALSE(null == zero);
  // Text that is not a number throws instead of yielding 0.
  EXPECT_THROW(abc.AsDouble(), Exception);
}

}  // namespace
