/*
 * Pins down the search and replace-all functions on UTF-8 text: how anchors, the dot and letter
 * case behave, that the replacement is taken literally, and that unusable expressions or text
 * raise ERegExpr.
 */
#include <gtest/gtest.h>

#include "MirelRegExpr.h"

namespace {

TEST(RegExpr, SearchFlags) {
  struct {
    const char* Expr;
    const char* Text;
    bool Found;
  } cases[] = {
      {"\\d+", "ab12", true},  {"^\\d+$", "12\n", false},  // "$" only at the very end
      {"a.b", "a\nb", true},                               // "." matches a line break
      {"ABC", "abc", false},                               // case-sensitive
      {"^单.$", "单价", true},                             // "." is one character, not one byte
      {"^b", "a\nb", false},                               // "^" only at the start of the whole text
  };
  for (const auto& c : cases) EXPECT_EQ(RegExprSearch(c.Expr, c.Text), c.Found) << c.Expr;
}

TEST(RegExpr, ReplaceAllIsLiteralAndGreedy) {
  // The run 12 is one greedy match and gives a single "&". Neither "&" nor the group references in
  // the next line are expanded.
  EXPECT_EQ(RegExprReplaceAll("\\d+", "12a34", "&"), "&a&");
  EXPECT_EQ(RegExprReplaceAll("(\\d)", "1x", "$1\\0"), "$1\\0x");
  EXPECT_EQ(RegExprReplaceAll("x", "", "&"), "");
  std::string longText(5000, 'a');
  // The result is twice as long as the input, so the output must be able to grow.
  EXPECT_EQ(RegExprReplaceAll("a", longText, "bb"), std::string(10000, 'b'));
}

TEST(RegExpr, BadExpressionsNameThemselves) {
  for (const char* expr : {"(", "[a-", "a{2,1}"}) {
    try {
      RegExprSearch(expr, "a");
      ADD_FAILURE() << expr;
    } catch (const ERegExpr& e) {
      // The message has to quote the expression, so that a user can tell which one failed.
      EXPECT_NE(std::string(e.what()).find(std::string("\"") + expr + "\""), std::string::npos) << e.what();
    }
    EXPECT_THROW(RegExprReplaceAll(expr, "a", "&"), ERegExpr);
  }
  EXPECT_THROW(RegExprSearch("", "a"), ERegExpr);
  EXPECT_THROW(RegExprSearch("a", "\xFF"), ERegExpr);  // not UTF-8
}

}  // namespace
