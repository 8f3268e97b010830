/*
 * Exercises a record rule that holds an XML definition of variables, each a field name with
 * pattern pieces, and a logical expression over the letters A, B, C. The definition is turned into
 * one "field=Base64 pattern" line per variable, and Match evaluates the letters against those
 * lines by reading the cells of a fake record. The tests build the rule with NewRule and the
 * common three-column record with Row. Several also check reference counts, because a match that
 * ends in an exception must still give the row back.
 */
#include <gtest/gtest.h>

#include "FakeRecord.h"
#include "MirelRecordRules.h"
#include "MirelRegExpr.h"
#include "MirelStrUtils.h"
#include "MirelXMLDoc.h"
#include "MirelXMLUtils.h"

namespace {

// Three variables: A on 编号 (digits), B on 名称 (an optional 单价 before digits), C on 单位.
const char* const kDefinition =
    "<Vars>"
    "<V FieldName=\"编号\"><P RegExpr=\"^\\d+$\" Dispensable=\"False\"/></V>"
    "<V FieldName=\"名称\"><P RegExpr=\"单价\" Dispensable=\"TRUE\"/><P RegExpr=\"\\d+\"/></V>"
    "<V FieldName=\"单位\"><P RegExpr=\"m&lt;3&gt;|t\"/></V>"
    "</Vars>";

// Sets only the definition, so a test that wants anything but the default logical expression has
// to call SetLogicExpr afterwards.
Ref<TLogicRegExprsRecordMapRule> NewRule(const std::string& Definition = kDefinition) {
  Ref<TLogicRegExprsRecordMapRule> rule(new TLogicRegExprsRecordMapRule);
  rule->SetRegExprs(Definition);
  return rule;
}

Ref<TFakeRecord> Row(const std::string& Id, const std::string& Name, const std::string& Unit) {
  return Ref<TFakeRecord>(new TFakeRecord({{"编号", Id}, {"名称", Name}, {"单位", Unit}}));
}

// ADD_FAILURE records the failure without throwing, so the catch below does not take it for the
// expected exception. An exception of another type escapes and fails the calling test.
void ExpectAssertion(const std::function<void()>& f) {
  try {
    f();
    ADD_FAILURE() << "no assertion failure";
  } catch (const EAssertionFailed& e) {
    EXPECT_NE(std::string(e.what()).find("Assertion failure"), std::string::npos) << e.what();
  }
}

TEST(LogicRule, DefinitionGivesOneLinePerVariable) {
  auto rule = NewRule();
  ASSERT_EQ(rule->ExprList().size(), 3u);
  // A dispensable piece is put in a group with "?" and the pieces are joined in order, so 单价 and
  // \d+ become (单价)?\d+. A piece marked "False" stays bare, and &lt; arrives as a plain "<".
  struct {
    const char* Field;
    const char* Pattern;
  } lines[] = {{"编号", "^\\d+$"}, {"名称", "(单价)?\\d+"}, {"单位", "m<3>|t"}};
  for (size_t i = 0; i < 3; ++i) {
    const std::string& line = rule->ExprList()[i];
    // Cut at the first "=", since Base64 text may itself end in "=" padding.
    size_t eq = line.find('=');
    EXPECT_EQ(line.substr(0, eq), lines[i].Field);
    EXPECT_EQ(Base64Decode(line.substr(eq + 1)), lines[i].Pattern);
  }
  EXPECT_EQ(rule->GetRegExprs(), kDefinition);
  EXPECT_EQ(rule->GetDescription(), "逻辑多列正则表达式");
}

TEST(LogicRule, DefaultExpressionIsAllVariablesAndIsKept) {
  auto rule = NewRule();
  EXPECT_EQ(rule->GetLogicExpr(), "A and B and C");
  // One variable is left, but the expression keeps its three letters. Only assigning an empty text
  // brings the default back, built from the lines present then: "A" for one line, an empty text
  // for none.
  rule->SetRegExprs("<Vars><V FieldName=\"编号\"/></Vars>");
  EXPECT_EQ(rule->GetLogicExpr(), "A and B and C");  // kept once defaulted
  rule->SetLogicExpr("");
  EXPECT_EQ(rule->GetLogicExpr(), "A");
  rule->SetRegExprs("<Vars/>");
  rule->SetLogicExpr("");
  EXPECT_EQ(rule->GetLogicExpr(), "");
}

TEST(LogicRule, MatchEvaluatesTheVariablesOnTheRawCells) {
  auto rule = NewRule();
  // Taken while the rule exists but before the rows do, so the later comparison counts only what
  // the rows and the matches leave behind.
  long live = TInterfacedBase::LiveCount();
  // An empty expression stands for all three variables. B holds on "单价 3" in spite of the blank,
  // because the search may skip the optional group and find just the 3. In the "or" row A fails on
  // x and B alone carries the result.
  struct {
    const char* What;
    Ref<TFakeRecord> Record;
    const char* Expr;
    bool Result;
  } cases[] = {
      {"all hold", Row("12", "单价 3", "t"), "", true},
      {"blank kept in 编号", Row("1 2", "单价 3", "t"), "", false},
      {"C fails", Row("12", "3", "kg"), "", false},
      {"or", Row("x", "3", "kg"), "A or B", true},
      {"lower-case variables", Row("12", "x", "m<3>"), "a and c", true},
      {"lower-case variables fail", Row("x", "x", "m<3>"), "a and c", false},
  };
  for (auto& c : cases) {
    rule->SetLogicExpr(c.Expr);
    EXPECT_EQ(rule->Match(c.Record.get(), 0), c.Result) << c.What;
    EXPECT_EQ(c.Record->RefCount(), 1) << c.What;  // the rule let go of the row
  }
  // The array is still in scope at the count, so its references have to be dropped by hand first.
  for (auto& c : cases) c.Record = nullptr;
  EXPECT_EQ(TInterfacedBase::LiveCount(), live);
}

TEST(LogicRule, BadVariablesAndPatternsRaiseAndReleaseTheRow) {
  // Two lines with different defects: A has an unclosed group, B has no pieces. C therefore has no
  // line to refer to.
  auto rule = NewRule("<Vars><V FieldName=\"编号\"><P RegExpr=\"(\"/></V><V FieldName=\"名称\"/></Vars>");
  Ref<TFakeRecord> row = Row("1", "2", "3");
  rule->SetLogicExpr("C");  // beyond the two lines
  ExpectAssertion([&] { rule->Match(row.get(), 0); });
  // The count of 1 is this test's own reference; a higher value would mean that the exception left
  // the rule holding the row.
  EXPECT_EQ(row->RefCount(), 1);
  rule->SetLogicExpr("A");  // malformed pattern
  EXPECT_THROW(rule->Match(row.get(), 0), ERegExpr);
  EXPECT_EQ(row->RefCount(), 1);
  rule->SetLogicExpr("B");  // a variable without pieces has the empty pattern
  EXPECT_THROW(rule->Match(row.get(), 0), ERegExpr);
  EXPECT_EQ(row->RefCount(), 1);
}

TEST(LogicRule, FieldNameWithEqualsIsCut) {
  auto rule = NewRule("<Vars><V FieldName=\"a=b\"><P RegExpr=\"x\"/></V></Vars>");
  Ref<TFakeRecord> row(new TFakeRecord(std::map<std::string, std::string>{{"a=b", "x"}, {"a", "y"}}));
  // The field part is "a"; the rest, "b=" and the Base64 text, is not a usable pattern.
  EXPECT_THROW(rule->Match(row.get(), 0), ERegExpr);
  // The record has cells under both names, so this list proves that the shortened name was asked
  // for, and that the cell was read before the pattern failed.
  EXPECT_EQ(row->Asked, (std::vector<std::string>{"a"}));
}

TEST(LogicRule, MalformedOrEmptyDefinitions) {
  auto rule = NewRule();
  for (const char* bad : {"<>", "</Vars>"}) {
    // A valid definition is loaded again in each round, so the empty list below shows that the
    // failed assignment cleared the old lines.
    rule->SetRegExprs(kDefinition);
    EXPECT_THROW(rule->SetRegExprs(bad), EXMLException) << bad;
    EXPECT_TRUE(rule->ExprList().empty()) << bad;
    EXPECT_EQ(rule->GetRegExprs(), bad);  // kept as assigned
  }
  // An empty text fails as an assertion, unlike the malformed texts above, which raise the XML
  // exception.
  ExpectAssertion([&] { rule->SetRegExprs(""); });

  Ref<IXMLDocument> doc = NewXMLDocument();
  Ref<IXMLNode> e = doc->AddChild("RecordMapRule");
  ExpectAssertion([&] { rule->LoadFromXML(e.get()); });  // no "RegExprs": no root
}

TEST(LogicRule, XMLFormRoundTrips) {
  auto rule = NewRule();
  Ref<IXMLDocument> doc = NewXMLDocument();
  Ref<IXMLNode> e = doc->AddChild("RecordMapRule");
  rule->SaveToXML(e.get());
  Ref<IXMLNodeAttributes> attrs = e->GetAttributes();
  ASSERT_EQ(attrs->GetCount(), 3);
  EXPECT_EQ(attrs->GetItem(0)->GetText(), "TLogicRegExprsRecordMapRule");
  EXPECT_EQ(attrs->GetItem(1)->GetName(), "RegExprs");
  EXPECT_EQ(attrs->GetItem(1)->GetText(), XMLEncode(kDefinition));  // doubly escaped
  EXPECT_EQ(attrs->GetItem(2)->GetText(), "A and B and C");         // the default is saved

  // Starts without variables, so the lines compared below can only have come from the element.
  auto back = NewRule("<Vars/>");
  back->LoadFromXML(e.get());
  EXPECT_EQ(back->GetRegExprs(), kDefinition);
  EXPECT_EQ(back->ExprList(), rule->ExprList());
  EXPECT_EQ(back->GetLogicExpr(), "A and B and C");
}

}  // namespace
