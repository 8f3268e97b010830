/*
 * Checks how the mapping rules are stored as attributes of an XML element and read back. SaveToXML
 * writes ClassName first and then the keys of the rule, in a fixed order that the tests compare as
 * text. LoadFromXML takes the same keys by name and overwrites what the rule held. Lists travel as
 * one delimited text, so their quoting has to survive the XML escaping.
 */
#include <gtest/gtest.h>

#include "MirelFieldRules.h"
#include "MirelRecordRules.h"
#include "MirelXMLUtils.h"

namespace {

// The reference to the document ends on return, so the callers work with the node alone.
Ref<IXMLNode> NewElement() {
  Ref<IXMLDocument> doc = NewXMLDocument();
  return doc->AddChild("R");
}

// The element's attributes as name="stored value" text, in order.
std::string AttrXML(IXMLNode* Node) { return Node->GetAttributes()->GetXML(); }

TEST(RuleXML, FieldRulesWriteTheirKeysInOrder) {
  TNameFieldMapRule name;
  name.KeyName = "单价<元>";
  TPairNameFieldMapRule pair;
  pair.KeyName1 = "单价";
  pair.KeyName2 = "金额";
  TAliasNameFieldMapRule alias;
  alias.KeyNames = {"单价", "综合 单价"};
  // The pointers do not own the rules; they refer to the locals above, which outlive the loop. A
  // plain key is escaped once, so "<" becomes &lt;, while a quote in a list is escaped twice and
  // goes through &quot; to &amp;quot;.
  struct {
    IRuleMarshal* Rule;
    std::string Attrs;
  } cases[] = {
      {&name, "ClassName=\"TNameFieldMapRule\" KeyName=\"单价&lt;元&gt;\""},
      {&pair, "ClassName=\"TPairNameFieldMapRule\" KeyName1=\"单价\" KeyName2=\"金额\""},
      // the delimited text is encoded before the setter escapes it again
      {&alias, "ClassName=\"TAliasNameFieldMapRule\" KeyNames=\"单价,&amp;quot;综合 单价&amp;quot;\""},
  };
  for (const auto& c : cases) {
    Ref<IXMLNode> e = NewElement();
    c.Rule->SaveToXML(e.get());
    EXPECT_EQ(AttrXML(e.get()), c.Attrs);
  }
}

TEST(RuleXML, FieldRulesReadBackTheirKeys) {
  TAliasNameFieldMapRule alias;
  // The items cover the plain form, the quoting because of a blank, and the doubling of an inner
  // quote.
  alias.KeyNames = {"单价", "综合 单价", "a\"b"};
  Ref<IXMLNode> e = NewElement();
  alias.SaveToXML(e.get());
  TAliasNameFieldMapRule back;
  back.LoadFromXML(e.get());
  EXPECT_EQ(back.KeyNames, alias.KeyNames);

  // Without the quotes the blank splits the item.
  Ref<IXMLNode> plain = NewElement();
  // Asking for an attribute that is absent adds it, so the text can be set on a bare element.
  plain->GetAttributes()->GetNamedItem("KeyNames")->SetText("单价,综合 单价");
  back.LoadFromXML(plain.get());
  EXPECT_EQ(back.KeyNames, (std::vector<std::string>{"单价", "综合", "单价"}));

  TPairNameFieldMapRule pair;
  pair.KeyName1 = "old";
  Ref<IXMLNode> empty = NewElement();
  pair.LoadFromXML(empty.get());  // absent keys read as empty and are added, empty
  EXPECT_EQ(pair.KeyName1, "");
  EXPECT_EQ(AttrXML(empty.get()), "KeyName1=\"\" KeyName2=\"\"");
}

TEST(RuleXML, RecordRulesWriteAndReadTheirKeys) {
  TRegExprRecordMapRule single;
  single.RegExpr = "^\\d+&";
  single.FieldName = "编号";
  Ref<IXMLNode> e = NewElement();
  single.SaveToXML(e.get());
  EXPECT_EQ(AttrXML(e.get()),
            "ClassName=\"TRegExprRecordMapRule\" RegExpr=\"^\\d+&amp;\" FieldName=\"编号\"");
  TRegExprRecordMapRule singleBack;
  singleBack.LoadFromXML(e.get());
  EXPECT_EQ(singleBack.RegExpr, single.RegExpr);
  EXPECT_EQ(singleBack.FieldName, single.FieldName);

  TRegExprsRecordMapRule multi;
  // The word 逗号 is stored as it stands and becomes a comma only when matching, so it cannot split
  // the list.
  multi.RegExprs = {"\\d+", "12逗号5", "a b"};
  multi.FieldNames = {"编号", "单价", "名称"};
  multi.LogicElement = true;
  // A new element, since the old one still carries the attributes of the single-field rule.
  e = NewElement();
  multi.SaveToXML(e.get());
  EXPECT_EQ(AttrXML(e.get()),
            "ClassName=\"TRegExprsRecordMapRule\" RegExprs=\"\\d+,12逗号5,&amp;quot;a b&amp;quot;\" "
            "FieldNames=\"编号,单价,名称\" LogicElement=\"1\"");
  TRegExprsRecordMapRule multiBack;
  multiBack.LoadFromXML(e.get());
  EXPECT_EQ(multiBack.RegExprs, multi.RegExprs);
  EXPECT_EQ(multiBack.FieldNames, multi.FieldNames);
  EXPECT_TRUE(multiBack.LogicElement);

  // The outcomes follow the low byte of the number: 256 has a low byte of 0 and reads as false,
  // 257 has 1 and reads as true. An empty text counts as 0.
  struct {
    const char* Stored;
    bool Any;
  } flags[] = {{"0", false}, {"1", true}, {"256", false}, {"257", true}, {"", false}};
  for (const auto& f : flags) {
    e->GetAttributes()->GetNamedItem("LogicElement")->SetRawText(f.Stored);
    multiBack.LoadFromXML(e.get());
    EXPECT_EQ(multiBack.LogicElement, f.Any) << f.Stored;
  }
}

}  // namespace
