// The parser: tolerant paths as whole-tree dumps, errors with their positions.
#include "XMLTestUtil.h"

namespace {

class XMLParse : public XMLTest {
 protected:
  // Dump of the root after LoadXML, or the error message.
  static std::string Run(const std::string& Xml, uint16_t Options = 0) {
    auto d = NewXMLDocument(true, true);
    d->SetOptions(Options);
    try {
      d->LoadXML(Xml);
    } catch (const EXMLException& e) {
      EXPECT_TRUE(d->IsEmpty()) << Xml;
      return "error: " + e.Message();
    }
    return Dump(d->GetDocumentElement());
  }
};

struct ParseCase {
  std::string Xml;
  uint16_t Options;
  std::string Expected;
};

TEST_F(XMLParse, TolerantPathsTable) {
  const ParseCase cases[] = {
      {"", 0, "<none>"},
      {"just text", 0, "<none>"},
      {"<r>", 0, "r"},
      {"<a><b>x</b></c>", 0, "a[b{x}]"},  // end-tag names are not compared
      {"<a>x<b/>y</a>", 0, "a{y}[b]"},    // every run replaces the element's text
      {"<a>\r\n    <b>1</b>\r\n</a>", 0, "a{\\r\\n}[b{1}]"},
      {"<a x=\">\">t</a>", 0, "a(x=\">\"){t}"},
      {"<r><a>x\"y<b/>z</a>\"w</r>", 0, "r[a{x\"y<b/>z</a>\"w}]"},  // odd quotes run on
      {"<a>&lt;&amp;</a>", 0, "a{&lt;&amp;}"},
      {"<!DOCTYPE r [<!ENTITY e \"x\">]><r/>", 0, "r"},
      {"<!DOCTYPE r><r/>", 0, "r"},
      {"<?xml version=\"1.0\"?>\r\n<r/>\r\n", 0, "r"},
      {"<!--c--><r a=\"1\"><x/></r>", 0, "comment:r(a=\"1\"){c}[x]"},  // a leaf became the root
      {"<r><![CDATA[x]]></r>", 0, "r[cdata:#cdata-section{x}]"},
      {"<r><![CDATA[x]]></r>", xoIgnoreCData, "r"},
      {"<r><!--x--></r>", xoIgnoreComments, "r"},
      {"<r><!-- a > b --></r>", 0, "r[comment:#comment{ a > b }]"},
      {"<r><!----></r>", 0, "r[comment:#comment]"},
      {"<r><![CDATA[]]></r>", 0, "r[cdata:#cdata-section]"},
      {"<r><![CDATA[ab>c<d>]]></r>", 0, "r[cdata:#cdata-section{ab>c<d>}]"},
      // An item whose first '>' comes before a comment's 7th or a CDATA section's 12th
      // byte is no comment or CDATA section: it is skipped as another "<!" item.
      {"<r><![CDATA[a>b]]></r>", 0, "r{b]]>}"},
      {"<r><!--x>y--></r>", 0, "r{y-->}"},
      {"<r><!--a\"b--></r>\">", 0, "r[comment:#comment{a\"b}]"},  // a later '>' outside quotes
      {"<r><!-x-><![CDAT[y]]></r>", 0, "r"},                      // other "<!" items skipped
      {"<r><?pi x?></r>", 0, "r"},
      {"<r/>tail", 0, "r"},
      {"<r a=\"1\"/><s b=\"2\"><t/></s>", 0, "s(b=\"2\")[t]"},  // a later start tag renames the root
      {"<a><b/><c/></a>", 0, "a[b,c]"},
      {"<a><b/>  </a>", 0, "a{  }[b]"},
      {"<名 属性=\"值\">文本</名>", 0, "名(属性=\"值\"){文本}"},
      {"<r><c/><!--m--><c/></r>", 0, "r[c,comment:#comment{m},c]"},
      {"<r/><!--c-->", xoIgnoreComments, "r"},
      {"<r>a<!--m-->b</r>", 0, "r{b}[comment:#comment{m}]"},
      {"< r >", 0, "r"},
  };
  for (const auto& c : cases) EXPECT_EQ(Run(c.Xml, c.Options), c.Expected) << c.Xml;
}

TEST_F(XMLParse, ErrorsTable) {
  const ParseCase cases[] = {
      {"<>", 0, "error: XML 节点内容不能为空，错误位置 1"},
      {"<r><></r>", 0, "error: XML 节点内容不能为空，错误位置 4"},
      {"<a></a></a>", 0, "error: XML 标识符号不匹配，错误位置 8"},
      {"</a>", 0, "error: XML 标识符号不匹配，错误位置 1"},
      {"<a", 0, "error: XML 标识符号不匹配，错误位置 1"},
      {"<r><", 0, "error: XML 标识符号不匹配，错误位置 4"},
      {"<r a=\">", 0, "error: XML 标识符号不匹配，错误位置 1"},
      {"<r/><!--c-->", 0, "error: 节点内容非法，错误位置 5"},
      {"<r/><![CDATA[x]]>", 0, "error: 节点内容非法，错误位置 5"},
      {"<r><!--x", 0, "error: XML 标识符号不匹配，错误位置 4"},
      {"<r><!--xy>", 0, "error: XML 标识符号不匹配，错误位置 4"},
      {"<r><![CDATA[xx>", 0, "error: XML 标识符号不匹配，错误位置 4"},
      {"<r><!--a\"b--></r>", 0, "error: XML 标识符号不匹配，错误位置 4"},
      {"<r>中</r></r>", 0, "error: XML 标识符号不匹配，错误位置 11"},  // UTF-8 bytes
      {"<a bc></a>", 0, "error: XML 属性标识符号不匹配"},              // the node's error, no position
      {"<a x='>'>t</a>", 0, "error: XML 属性标识符号不匹配"},          // single quotes do not hide '>'
      {"<r><?xml bad?></r>", 0, "error: XML 属性标识符号不匹配"},
  };
  for (const auto& c : cases) EXPECT_EQ(Run(c.Xml, c.Options), c.Expected) << c.Xml;
}

TEST_F(XMLParse, DeclarationSetsVersionAndEncoding) {
  auto d = NewXMLDocument(true, true);
  d->LoadXML("<?xml version=\"1.1\" encoding=\"gb2312\"?><r/>");
  EXPECT_EQ(d->GetEncoding(), "gb2312");
  EXPECT_EQ(d->GetVersion(), "1.1");
  d->LoadXML("<r/>");
  EXPECT_EQ(d->GetEncoding(), "utf-8");
  EXPECT_EQ(d->GetVersion(), "1.0");
  d->LoadXML("<r><?x encoding='a&amp;b' version=\"2\"?></r>");  // wherever it stands, decoded
  EXPECT_EQ(d->GetEncoding(), "a&b");
  EXPECT_EQ(d->GetVersion(), "2");
  d->SetEncoding("gbk");
  d->SetVersion("9");
  d->LoadXML("");
  EXPECT_TRUE(d->IsEmpty());
  EXPECT_EQ(d->GetEncoding(), "utf-8");
  EXPECT_EQ(d->GetVersion(), "1.0");
  d->SetEncoding("gbk");
  EXPECT_THROW(d->LoadXML("<>"), EXMLException);
  EXPECT_EQ(d->GetEncoding(), "gbk");  // a failed load keeps it
  EXPECT_EQ(d->GetVersion(), "1.0");
}

TEST_F(XMLParse, ParserCreatesNodesWithTheOptionWord) {
  auto d = NewXMLDocument(true, true);
  d->SetOptions(xoEncodeLineBreaks | xoDecodeLineBreaks);
  d->LoadXML("<r a=\"x&#xA;y\">t&#xA;</r>");
  auto r = d->GetDocumentElement();
  EXPECT_EQ(r->GetText(), "t\r");
  EXPECT_EQ(r->GetAttributes()->GetItem(0)->GetText(), "x\ry");
  r->AddChild("c")->SetText("1\n2");
  EXPECT_EQ(r->GetChildNodes()->GetItem(0)->GetRawText(), "1&#xA;2");
}

TEST_F(XMLParse, ParserDirect) {
  const std::string bom = "\xEF\xBB\xBF<r/>", open = "<r>";
  TXMLParser p(bom, nullptr, 0);
  p.StartPosition = 4;
  p.Parse();
  EXPECT_EQ(Dump(p.Root), "r");
  EXPECT_FALSE(p.CurrentNode);
  TXMLParser q(open, nullptr, 0);
  q.Parse();
  EXPECT_EQ(q.CurrentNode.get(), q.Root.get());  // left open, no error
}

}  // namespace
