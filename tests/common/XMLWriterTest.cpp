// The writer: formatted and compact output byte for byte, declaration, leaf shapes,
// decoded and stored texts, the line buffer.
#include "Streams.h"
#include "XMLTestUtil.h"

namespace {

// The inherited TearDown compares live-object counts, so documents and nodes must be held in
// locals that are gone when the test body ends.
class XMLWrite : public XMLTest {
 protected:
  // r with child c (text x) and empty child e.
  static Ref<IXMLDocument> Sample(bool Declaration, bool Formatted) {
    auto d = NewXMLDocument(Declaration, Formatted);
    auto r = d->AddChild("r");
    // AddChild returns the new child, so the text goes to c and not to r; e stays without content
    // to get the short "<e/>" form.
    r->AddChild("c")->SetText("x");
    r->AddChild("e");
    return d;
  }
};

// Formatted output indents by four blanks per level and ends every line, the last one included,
// with CR LF; compact output adds nothing between tags.
TEST_F(XMLWrite, OutputShapesTable) {
  struct Case {
    bool Declaration, Formatted;
    std::string Xml;
  };
  const Case cases[] = {
      {true, true,
       "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<r>\r\n    <c>x</c>\r\n    <e/>\r\n</r>\r\n"},
      {true, false, "<?xml version=\"1.0\" encoding=\"utf-8\"?><r><c>x</c><e/></r>"},
      {false, true, "<r>\r\n    <c>x</c>\r\n    <e/>\r\n</r>\r\n"},
      {false, false, "<r><c>x</c><e/></r>"},
  };
  for (const auto& c : cases) {
    auto d = Sample(c.Declaration, c.Formatted);
    EXPECT_EQ(Visible(d->GetXML()), Visible(c.Xml));
    // The sample holds no escaped characters and keeps the default utf-8, so decoded text, stored
    // text and stream bytes must all be identical here.
    EXPECT_EQ(Visible(d->GetRawXML()), Visible(c.Xml));
    TMemoryStream m;
    d->SaveToStream(&m);
    EXPECT_EQ(Visible(m.DataString()), Visible(c.Xml));
  }
}

// The declaration does not depend on a root element; without it an empty document gives an empty
// string, with no stray line break.
TEST_F(XMLWrite, EmptyDocument) {
  EXPECT_EQ(NewXMLDocument(true, true)->GetXML(), "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n");
  EXPECT_EQ(NewXMLDocument(true, false)->GetXML(), "<?xml version=\"1.0\" encoding=\"utf-8\"?>");
  EXPECT_EQ(NewXMLDocument(false, true)->GetXML(), "");
}

// The two empty values differ: an empty version is written as 1.0, while an empty encoding leaves
// its attribute out. With compact output and no root, the declaration is the entire result.
TEST_F(XMLWrite, DeclarationTable) {
  struct Case {
    std::string Version, Encoding, Line;
  };
  const Case cases[] = {
      {"1.0", "utf-8", "<?xml version=\"1.0\" encoding=\"utf-8\"?>"},
      {"", "utf-8", "<?xml version=\"1.0\" encoding=\"utf-8\"?>"},
      {"1.1", "", "<?xml version=\"1.1\"?>"},
      {"1.0", "gb2312", "<?xml version=\"1.0\" encoding=\"gb2312\"?>"},
      {"a\"b", "<&>", "<?xml version=\"a\"b\" encoding=\"<&>\"?>"},  // inserted unchanged
  };
  for (const auto& c : cases) {
    auto d = NewXMLDocument(true, false);
    d->SetVersion(c.Version);
    d->SetEncoding(c.Encoding);
    EXPECT_EQ(d->GetXML(), c.Line);
  }
}

TEST_F(XMLWrite, LeafShapesAndTexts) {
  auto d = NewXMLDocument(false, true);
  auto r = d->AddChild("r");
  r->SetRawText("own text of an element with children is not written");
  auto a = r->AddChild("a");
  // SetText stores the escaped form "&lt;v&gt;", whereas SetRawText below stores its argument as
  // given.
  a->GetAttributes()->Add("k")->SetText("<v>");
  auto b = r->AddChild("b");
  b->SetRawText("line1\r\nline2 &lt;x&gt;");
  // The Ref returned by CreateNode ends with this statement, so from here on the child list keeps
  // the node alive. It is the third child after a and b, hence index 2 below.
  r->GetChildNodes()->Add(d->CreateNode("#text", ntText).get());
  r->GetChildNodes()->GetItem(2)->SetRawText("bare &amp; text");
  // A CDATA leaf is written without its name. The comment node below gets the same name, and there
  // it does appear, because its child turns it into an element and its own text is then left out.
  auto cd = d->CreateNode("ignored", ntCData);
  cd->SetRawText("a<b");
  r->GetChildNodes()->Add(cd.get());
  auto cm = d->CreateNode("ignored", ntComment);
  cm->SetRawText(" note ");
  cm->AddChild("inner");  // a leaf kind with children is written as an element
  r->GetChildNodes()->Add(cm.get());
  // With a child, b no longer writes its own text; the text stays stored and shows again once the
  // children are cleared.
  auto deep = b->AddChild("d");
  deep->AddChild("e")->SetRawText("&quot;");
  EXPECT_EQ(Visible(d->GetRawXML()), Visible("<r>\r\n"
                                             "    <a k=\"&lt;v&gt;\"/>\r\n"
                                             "    <b>\r\n"
                                             "        <d>\r\n"
                                             "            <e>&quot;</e>\r\n"
                                             "        </d>\r\n"
                                             "    </b>\r\n"
                                             "    bare &amp; text\r\n"
                                             "    <![CDATA[a<b]]>\r\n"
                                             "    <ignored>\r\n"
                                             "        <inner/>\r\n"
                                             "    </ignored>\r\n"
                                             "</r>\r\n"));
  // b is a leaf again, so its stored text returns. The line break inside it is written as it
  // stands, with no indentation added to the second line.
  b->GetChildNodes()->Clear();
  // GetXML decodes leaf texts (attribute values stay as stored).
  EXPECT_EQ(Visible(d->GetXML()), Visible("<r>\r\n"
                                          "    <a k=\"&lt;v&gt;\"/>\r\n"
                                          "    <b>line1\r\nline2 <x></b>\r\n"
                                          "    bare & text\r\n"
                                          "    <![CDATA[a<b]]>\r\n"
                                          "    <ignored>\r\n"
                                          "        <inner/>\r\n"
                                          "    </ignored>\r\n"
                                          "</r>\r\n"));
}

// Saving a node ignores the document's settings: although the document is formatted and has a
// declaration, the stream gets neither indentation nor declaration.
TEST_F(XMLWrite, NodeToStreamWritesCompactStoredTexts) {
  auto d = Sample(true, true);
  auto c = d->GetDocumentElement()->GetChildNodes()->GetItem(0);
  c->SetText("<中>");
  // The child suppresses the text set just above, so the first stream holds only "<k/>" inside c;
  // after Clear the text is back, still in its escaped form.
  c->AddChild("k");
  TMemoryStream m;
  c->SaveToStream(&m);  // no indentation although c has level 1, no conversion
  EXPECT_EQ(m.DataString(), "<c><k/></c>");
  TMemoryStream m2;
  c->GetChildNodes()->Clear();
  c->SaveToStream(&m2);
  EXPECT_EQ(m2.DataString(), "<c>&lt;中&gt;</c>");
  EXPECT_THROW(d->SaveToStream(nullptr), EAssertionFailed);
}

// The encoding name is copied into the declaration in its given letter case, yet selects the
// conversion in either case. An empty name gives UTF-8 bytes.
TEST_F(XMLWrite, EncodingDecidesTheBytes) {
  struct Case {
    std::string Encoding, Bytes;
  };
  // The three Chinese encodings share the same two-byte codes for these characters, D6 D0 and CE
  // C4, where UTF-8 takes three bytes each.
  const Case cases[] = {
      {"utf-8", "<?xml version=\"1.0\" encoding=\"utf-8\"?><r>中文</r>"},
      {"UTF-8", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><r>中文</r>"},
      {"", "<?xml version=\"1.0\"?><r>中文</r>"},
      {"gb2312", "<?xml version=\"1.0\" encoding=\"gb2312\"?><r>\xD6\xD0\xCE\xC4</r>"},
      {"GBK", "<?xml version=\"1.0\" encoding=\"GBK\"?><r>\xD6\xD0\xCE\xC4</r>"},
      {"gb18030", "<?xml version=\"1.0\" encoding=\"gb18030\"?><r>\xD6\xD0\xCE\xC4</r>"},
  };
  for (const auto& c : cases) {
    auto d = NewXMLDocument(true, false);
    d->SetEncoding(c.Encoding);
    d->AddChild("r")->SetText("中文");
    TMemoryStream m;
    d->SaveToStream(&m);
    EXPECT_EQ(m.DataString(), c.Bytes) << c.Encoding;
    EXPECT_EQ(d->GetRawXML().find("中文") != std::string::npos, true);  // text in memory stays UTF-8
  }
}

TEST_F(XMLWrite, StringListGrowthAndCapacity) {
  TXMLStringList l;
  EXPECT_EQ(l.Encoding, "utf-8");
  EXPECT_EQ(l.Capacity(), 0);
  std::vector<int32_t> caps;
  for (int i = 0; i < 120; ++i) {
    // Taken before Add, so that caps records only the calls that enlarged the buffer, starting
    // with the step from 0 to 4.
    int32_t before = l.Capacity();
    EXPECT_EQ(l.Add(std::to_string(i)), i);
    if (l.Capacity() != before) caps.push_back(l.Capacity());
  }
  // The steps are 4 up to 12, then 16 up to 76, then a quarter of the current capacity rounded
  // down: 76 + 19 = 95, 95 + 23 = 118, 118 + 29 = 147.
  EXPECT_EQ(caps, (std::vector<int32_t>{4, 8, 12, 28, 44, 60, 76, 95, 118, 147}));
  // 119 is one less than the 120 strings held and would cut one off; the other value is too large.
  // Neither failed call changes capacity or count, while exactly 120 is accepted further down.
  EXPECT_EQ(XMLErrorOf([&] { l.SetCapacity(119); }), "设置容量越界");
  EXPECT_EQ(XMLErrorOf([&] { l.SetCapacity(0x8000000); }), "设置容量越界");
  EXPECT_EQ(l.Capacity(), 147);
  EXPECT_EQ(l.Count(), 120);
  l.SetCapacity(120);
  EXPECT_EQ(l.Capacity(), 120);
  TXMLStringList j;
  j.Add("a");
  j.Add("");
  j.Add("b");
  // LineBreak starts out empty, so the strings are simply joined. Once set, it follows every
  // string, including the empty one and the last.
  EXPECT_EQ(j.GetText(), "ab");
  j.LineBreak = "\r\n";
  EXPECT_EQ(j.GetText(), "a\r\n\r\nb\r\n");
}

}  // namespace
