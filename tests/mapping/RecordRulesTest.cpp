/*
 * Checks the rules that accept or reject a record by holding its cells against regular
 * expressions. MatchWhole wants the expression to cover the whole trimmed text, the single-field
 * rule searches the raw cell, and the multi-field rule combines one result per field by any or
 * all. The fake record logs each field it is asked for in Asked, which shows where an evaluation
 * stopped.
 */
#include <gtest/gtest.h>

#include "FakeRecord.h"
#include "MirelRecordRules.h"
#include "MirelRegExpr.h"

namespace {

TEST(RecordRules, MatchWhole) {
  // An empty expression is simply no match here, while a* accepts the empty text because its empty
  // match covers all of it.
  struct {
    const char* Expr;
    const char* Text;
    bool Whole;
  } cases[] = {
      {"\\d+", "1234", true}, {"\\d+", " 1234\t", true},  // the text is trimmed first
      {"\\d+", "12a", false}, {"\\d+", "12 34", false},   // two matches
      {"", "12", false},      {"[一-龥]+", "分部工程", true}, {"a*", "", true},
  };
  for (const auto& c : cases) EXPECT_EQ(MatchWhole(c.Expr, c.Text), c.Whole) << c.Expr << " / " << c.Text;
  EXPECT_THROW(MatchWhole("(", "1"), ERegExpr);
}

TEST(RecordRules, ReplaceNameChars) {
  EXPECT_EQ(ReplaceNameChars("12逗号5"), "12,5");
  EXPECT_EQ(ReplaceNameChars("a空格b逗号逗号"), "a b,,");
  // The word is replaced only when its two characters stand together.
  EXPECT_EQ(ReplaceNameChars("逗 号"), "逗 号");
}

TEST(RecordRules, SingleFieldRule) {
  TRegExprRecordMapRule rule;
  rule.RegExpr = "^\\d+";
  Ref<TFakeRecord> rec(new TFakeRecord({{"编号", "12 单价"}, {"名称", "土方"}}));
  EXPECT_FALSE(rule.Match(rec.get(), 0));  // no field name: the record is not read
  EXPECT_TRUE(rec->Asked.empty());
  rule.FieldName = "编号";
  EXPECT_TRUE(rule.Match(rec.get(), 0));  // raw text, searched anywhere
  rule.FieldName = "名称";
  EXPECT_FALSE(rule.Match(rec.get(), 7));
  // Unlike MatchWhole, this rule passes the empty expression on to the search, which raises.
  rule.RegExpr = "";
  EXPECT_THROW(rule.Match(rec.get(), 0), ERegExpr);
  EXPECT_EQ(rule.GetDescription(), "单列匹配");
}

TEST(RecordRules, MultiFieldRuleAnyAndAll) {
  Ref<TFakeRecord> rec(new TFakeRecord({{"编号", "12 34"}, {"名称", "12a"}, {"单价", "12,5"}}));
  // The cell "12 34" satisfies \d+ here although MatchWhole alone rejects it, so blanks are
  // dropped from the cell first. The expression 12逗号5 is turned into 12,5 before it meets the
  // cell. "All" stops at the first failure and "any" at the first success. Without fields both
  // give false, so an empty "all" does not count as fulfilled.
  struct {
    const char* What;
    std::vector<std::string> Fields;
    std::vector<std::string> Exprs;
    bool Any;
    bool Result;
    std::vector<std::string> Asked;
  } cases[] = {
      {"all, first fails", {"名称", "编号"}, {"\\d+", "\\d+"}, false, false, {"名称"}},
      {"all, both hold", {"编号", "单价"}, {"\\d+", "12逗号5"}, false, true, {"编号", "单价"}},
      {"any, second holds", {"名称", "编号"}, {"\\d+", "\\d+"}, true, true, {"名称", "编号"}},
      {"any, first holds", {"编号", "名称"}, {"\\d+", "\\d+"}, true, true, {"编号"}},
      {"any, none holds", {"名称"}, {"\\d+"}, true, false, {"名称"}},
      {"all, empty", {}, {}, false, false, {}},
      {"any, empty", {}, {}, true, false, {}},
      {"extra expressions unused", {"编号"}, {"\\d+", "("}, false, true, {"编号"}},
  };
  for (const auto& c : cases) {
    TRegExprsRecordMapRule rule;
    rule.FieldNames = c.Fields;
    rule.RegExprs = c.Exprs;
    rule.LogicElement = c.Any;
    // The record is shared by all cases, so its log has to start empty in each.
    rec->Asked.clear();
    EXPECT_EQ(rule.Match(rec.get(), 0), c.Result) << c.What;
    EXPECT_EQ(rec->Asked, c.Asked) << c.What;
  }
}

TEST(RecordRules, MultiFieldRuleWithMissingExpression) {
  Ref<TFakeRecord> rec(new TFakeRecord(std::map<std::string, std::string>{{"编号", "1"}}));
  TRegExprsRecordMapRule rule;
  // The first pair holds, so the evaluation goes on to the second field, whose expression is
  // missing from the list.
  rule.FieldNames = {"编号", "名称"};
  rule.RegExprs = {"\\d+"};
  EXPECT_THROW(rule.Match(rec.get(), 0), EListError);
  EXPECT_EQ(rule.GetDescription(), "多列匹配");
}

}  // namespace
