// Nodes and node lists: creation, siblings and levels, markup, start-tag reading,
// cloning, list editing, parent links, streams.
#include "Streams.h"
#include "XMLTestUtil.h"

namespace {

// Builds small trees, edits them through the node, its child list or its attribute collection, and
// compares the result with exact dumps, stored text and error messages. Trees come from two
// helpers: one makes a lone node by hand, the other parses a string and hands back its root. Dump
// then walks the whole tree, so one string comparison covers names, attributes, text and child
// order. The base fixture compares the live-object count before and after each test, so a
// reference cycle or a node kept in a global during a test fails it even when its own checks pass.
class XMLNodeT : public XMLTest {
 protected:
  // The null first argument leaves the node without a parent. The name is set after construction,
  // so leaf kinds made here carry it instead of a default such as "#text".
  static Ref<IXMLNode> Node(const std::string& Name = "n", uint8_t Kind = ntElement, uint16_t Options = 0) {
    Ref<IXMLNode> n(new TXMLNode(nullptr, Kind, Options));
    n->SetNodeName(Name);
    return n;
  }
  // The document is released on return; the returned reference alone keeps the root and its
  // subtree alive.
  static Ref<IXMLNode> Parse(const std::string& Xml) {
    auto d = NewXMLDocument(true, true);
    d->LoadXML(Xml);
    return d->GetDocumentElement();
  }
};

TEST_F(XMLNodeT, AddChildInheritsOptionsAndParent) {
  auto n = Node("n", ntElement, xoEncodeLineBreaks);
  auto c = n->AddChild(" child ");
  EXPECT_EQ(c->GetNodeName(), " child ");
  EXPECT_EQ(c->GetParentNode().get(), n.get());
  EXPECT_EQ(c->GetNodeType(), ntElement);
  EXPECT_EQ(c->GetRawText(), "");
  EXPECT_EQ(c->GetLevel(), n->GetLevel() + 1);
  c->SetText("a\nb");
  EXPECT_EQ(c->GetRawText(), "a&#xA;b");  // the option word travelled
  EXPECT_TRUE(n->HasChildNodes());
  EXPECT_FALSE(c->HasChildNodes());
}

TEST_F(XMLNodeT, SiblingsAndLevels) {
  auto r = Node("r");
  EXPECT_FALSE(r->NextSibling());
  EXPECT_FALSE(r->PreviousSibling());
  EXPECT_FALSE(r->GetParentNode());
  EXPECT_EQ(r->GetLevel(), 0);
  // Each declarator is evaluated in full before the next, so the children are added in the order
  // a, b, c.
  auto a = r->AddChild("a"), b = r->AddChild("b"), c = r->AddChild("c");
  EXPECT_FALSE(a->PreviousSibling());
  EXPECT_EQ(a->NextSibling().get(), b.get());
  EXPECT_EQ(b->PreviousSibling().get(), a.get());
  EXPECT_EQ(b->NextSibling().get(), c.get());
  EXPECT_FALSE(c->NextSibling());
  // The root is level 0, so c is 1, "d" is 2 and "e" is 3.
  EXPECT_EQ(c->AddChild("d")->AddChild("e")->GetLevel(), 3);
}

TEST_F(XMLNodeT, OwnMarkup) {
  auto e = Node("n");
  EXPECT_EQ(e->GetXML(), "<n>");
  // SetText escapes the "<" before storing it; SetRawText below stores its argument verbatim. An
  // attribute without text is still written, as b="".
  e->GetAttributes()->Add("a")->SetText("1<");
  e->GetAttributes()->Add("b");
  e->SetRawText("text");
  e->AddChild("child");
  EXPECT_EQ(e->GetXML(), "<n a=\"1&lt;\" b=\"\">");  // start tag only, never "/>"
  struct Case {
    uint8_t Kind;
    std::string Xml;
  };
  // Raw text is copied unchanged between the delimiters of each kind; even the CDATA form keeps
  // "&lt;" as it is stored.
  const Case cases[] = {{ntText, "x&lt;"}, {ntCData, "<![CDATA[x&lt;]]>"}, {ntComment, "<!--x&lt;-->"}};
  for (const auto& c : cases) {
    auto n = Node("n", c.Kind);
    n->SetRawText("x&lt;");
    EXPECT_EQ(n->GetXML(), c.Xml);
  }
}

TEST_F(XMLNodeT, NodeTypeAndDefaultNames) {
  auto n = Node("e");
  // Switching to a leaf kind replaces the name with that kind's default, while switching to an
  // element keeps whatever name is there.
  n->SetNodeType(ntText);
  EXPECT_EQ(n->GetNodeName(), "#text");
  n->SetNodeType(ntElement);
  EXPECT_EQ(n->GetNodeName(), "#text");
  n->SetNodeType(ntCData);
  EXPECT_EQ(n->GetNodeName(), "#cdata-section");
  // The node is already CDATA, so setting that kind again changes nothing and the name survives;
  // the change to a comment then overwrites it.
  n->SetNodeName("kept");
  n->SetNodeType(ntCData);
  EXPECT_EQ(n->GetNodeName(), "kept");
  n->SetNodeType(ntComment);
  EXPECT_EQ(n->GetNodeName(), "#comment");
}

TEST_F(XMLNodeT, StartTagTable) {
  struct Case {
    std::string Tag, Dump, Error;
  };
  const Case cases[] = {
      {"<a x=\"1\" y='2'/>", "a(x=\"1\" y=\"2\")", ""},
      {"abc", "abc", ""},
      {"<  a  >", "a", ""},
      {"< a x='1' >", "a(x=\"1\")", ""},
      {"<a\tx=\"1\">", "a\tx=\"1\"", ""},  // a tab is no separator here
      {"<a/>", "a", ""},
      {"<>", "", ""},
      {"<名 属性=\"值\">", "名(属性=\"值\")", ""},
      {"<a bc>", "a", "XML 属性标识符号不匹配"},  // the name is stored before the attributes
      {"<a b>", "a", ""},                         // one byte of attribute text is passed over
  };
  for (const auto& c : cases) {
    // The node starts with a name, an attribute, text and a child. "stale" is missing from the
    // expected dumps because SetXML drops the old attributes, even for "<>" and when reading the
    // new ones fails.
    auto n = Node("old");
    n->GetAttributes()->Add("stale");
    n->SetRawText("t");
    n->AddChild("kid");
    std::string err = XMLErrorOf([&] { n->SetXML(c.Tag); });
    EXPECT_EQ(err, c.Error.empty() ? "<no error>" : c.Error) << c.Tag;
    std::string dump = c.Dump + "{t}[kid]";  // text and children are not touched
    if (c.Dump.empty()) dump = "{t}[kid]";
    EXPECT_EQ(Dump(n), dump) << c.Tag;
  }
  // An empty string breaks a precondition and raises EAssertionFailed, which XMLErrorOf does not
  // catch, hence the handler written out here.
  try {
    Node()->SetXML("");
    FAIL() << "no assertion";
  } catch (const EAssertionFailed& e) {
    EXPECT_NE(e.Message().find("Assertion failure"), std::string::npos);
    EXPECT_NE(e.Message().find("MirelXMLDoc"), std::string::npos);
  }
}

TEST_F(XMLNodeT, CloneNode) {
  auto src = Parse("<r a=\"1\" b=\"&lt;\">t&amp;<c x=\"2\"><d/><!--m--></c><e>v</e></r>");
  std::string before = Dump(src);
  // A shallow copy still carries attributes and raw text; only the children are left out.
  auto shallow = src->CloneNode(false);
  EXPECT_EQ(Dump(shallow), "r(a=\"1\" b=\"&lt;\"){t&amp;}");
  auto deep = src->CloneNode(true);
  EXPECT_EQ(Dump(deep), before);
  EXPECT_FALSE(deep->GetParentNode());
  EXPECT_EQ(deep->GetLevel(), 0);
  auto c = deep->GetChildNodes()->GetItem(0);
  EXPECT_EQ(c->GetParentNode().get(), deep.get());
  EXPECT_EQ(c->GetChildNodes()->GetItem(1)->GetNodeType(), ntComment);
  // Adding at two depths of the copy shows that neither the root's child list nor a nested one is
  // shared with the source.
  deep->AddChild("new");
  c->AddChild("new2");
  EXPECT_EQ(Dump(src), before);

  // Attributes travel as text: names trimmed, empty names dropped.
  auto n = Node("n");
  n->GetAttributes()->Add(" padded ")->SetRawText("1");
  n->GetAttributes()->Add("")->SetRawText("2");
  EXPECT_EQ(Dump(n->CloneNode(false)), "n(padded=\"1\")");
  // A stored double quote ends the value in the copy; the rest does not read.
  n->GetAttributes()->Add("q")->SetRawText("x\"yz");
  EXPECT_EQ(XMLErrorOf([&] { n->CloneNode(true); }), "XML 属性标识符号不匹配");
}

TEST_F(XMLNodeT, ListEditing) {
  auto r = Node("r");
  auto l = r->GetChildNodes();
  // A null node is refused quietly: Add answers -1, Insert does nothing, and neither raises.
  EXPECT_EQ(l->Add(nullptr), -1);
  l->Insert(0, nullptr);
  EXPECT_EQ(l->GetCount(), 0);
  auto a = r->AddChild("Alpha"), b = r->AddChild("beta");
  auto x = Node("x");
  // Inserting sets the parent link just as AddChild does, and moves "beta" from index 1 to 2.
  l->Insert(1, x.get());
  EXPECT_EQ(x->GetParentNode().get(), r.get());
  EXPECT_EQ(Dump(r), "r[Alpha,x,beta]");
  // Name lookups ignore case, and the removal by "X" below finds "x" the same way.
  EXPECT_EQ(l->IndexOfName("ALPHA"), 0);
  EXPECT_EQ(l->FindNode("BETA").get(), b.get());
  EXPECT_EQ(l->GetNamedItem("BETA").get(), b.get());
  EXPECT_FALSE(l->GetNamedItem("gamma"));
  EXPECT_EQ(l->GetCount(), 3);  // no node is created
  EXPECT_EQ(l->IndexOf(x.get()), 1);
  EXPECT_EQ(l->IndexOf(Node("x").get()), -1);  // identity, not name
  EXPECT_EQ(l->RemoveByName("gamma"), -1);
  EXPECT_EQ(l->RemoveByName("X"), 1);
  EXPECT_EQ(l->Remove(x.get()), -1);
  EXPECT_EQ(XMLErrorOf([&] { l->GetItem(-1); }), "访问索引越界");
  EXPECT_EQ(XMLErrorOf([&] { l->GetItem(2); }), "访问索引越界");
  // Two nodes are left, so index 2 is out of range. Delete ignores that, whereas GetItem raises
  // EXMLException and Move, Exchange and Insert raise EListError.
  l->Delete(2);
  l->Move(1, 1);
  EXPECT_EQ(Dump(r), "r[Alpha,beta]");
  l->Move(0, 1);
  EXPECT_EQ(Dump(r), "r[beta,Alpha]");
  l->Exchange(0, 1);
  EXPECT_EQ(Dump(r), "r[Alpha,beta]");
  EXPECT_THROW(l->Move(0, 2), EListError);
  EXPECT_THROW(l->Exchange(-1, 0), EListError);
  EXPECT_THROW(l->Insert(3, x.get()), EListError);
  EXPECT_EQ(l->Remove(a.get()), 0);
  l->Clear();
  EXPECT_EQ(l->GetCount(), 0);
  EXPECT_FALSE(r->HasChildNodes());
}

TEST_F(XMLNodeT, NodeInTwoLists) {
  auto p = Node("p"), q = Node("q");
  auto c = p->AddChild("c");
  // A node can sit in several lists but has a single parent link, which each list it enters
  // overwrites.
  EXPECT_EQ(q->GetChildNodes()->Add(c.get()), 0);  // not taken out of p
  EXPECT_EQ(Dump(p), "p[c]");
  EXPECT_EQ(Dump(q), "q[c]");
  EXPECT_EQ(c->GetParentNode().get(), q.get());  // the list it entered last
  EXPECT_EQ(c->PreviousSibling(), nullptr);
  p->GetChildNodes()->Delete(0);  // leaving p does not touch the link to q
  EXPECT_EQ(c->GetParentNode().get(), q.get());
}

TEST_F(XMLNodeT, ParentLinksNeverDangle) {
  // Declared outside the block so that both nodes outlive their parent. The parent link does not
  // keep the parent alive, or the node would still have one after the block.
  Ref<IXMLNode> kept, removed;
  {
    auto r = Node("r");
    kept = r->AddChild("kept");
    removed = r->AddChild("removed");
    r->GetChildNodes()->Remove(removed.get());
    EXPECT_FALSE(removed->GetParentNode());  // removal drops the link to the old owner
    EXPECT_FALSE(removed->NextSibling());
    EXPECT_EQ(kept->GetParentNode().get(), r.get());
  }
  // The parent went; the child that outlived it has no parent.
  EXPECT_FALSE(kept->GetParentNode());
  EXPECT_EQ(kept->GetLevel(), 0);
  EXPECT_FALSE(kept->NextSibling());

  // A child list that outlives its node takes new nodes without an owner.
  Ref<IXMLNodeList> list;
  {
    auto r = Node("r");
    list = r->GetChildNodes();
    r->AddChild("a");
  }
  auto n = Node("n");
  // The list still holds "a" at index 0, so the new node goes in behind it; neither has a parent
  // now that the owner is gone.
  list->Add(n.get());
  EXPECT_FALSE(n->GetParentNode());
  EXPECT_FALSE(list->GetItem(0)->GetParentNode());
}

TEST_F(XMLNodeT, TypedTextAndEscaping) {
  auto n = Node("n", ntElement, xoDecodeLineBreaks);
  // Only the decode option is set, so the line break is stored as it is and just "<" is escaped.
  // On reading, the reference &#xA; comes back as a carriage return.
  n->SetText("a<b\r\n");
  EXPECT_EQ(n->GetRawText(), "a&lt;b\r\n");
  EXPECT_EQ(n->GetText(), "a<b\r\n");
  n->SetRawText("&#xA;&amp;");
  EXPECT_EQ(n->GetText(), "\r&");
  n->SetAsInteger(42);
  EXPECT_EQ(n->GetAsInteger(), 42);
  n->SetAsBoolean(false);
  EXPECT_EQ(n->GetRawText(), "False");
  n->SetAsFloat(-0.5L);
  EXPECT_EQ(n->GetRawText(), "-0.5");
  // Two bytes give 16 bits, which fill three base64 digits, "Zm8", and one "=" of padding.
  n->SetAsBinary(std::vector<uint8_t>{'f', 'o'});
  EXPECT_EQ(n->GetRawText(), "Zm8=");
  TXMLByteArray v;
  EXPECT_TRUE(n->GetAsBinary(v));
  EXPECT_EQ(v, (std::vector<uint8_t>{'f', 'o'}));
  EXPECT_TRUE(Supports<IXMLNode>(n));
  EXPECT_TRUE(Supports<IXMLNodeList>(n->GetChildNodes()));
}

TEST_F(XMLNodeT, LoadAndSaveStreams) {
  auto n = Node("x");
  n->SetRawText("keep");
  n->GetAttributes()->Add("old");
  n->AddChild("oldchild");
  TMemoryStream empty(std::string("<r/>"));
  // Position 4 is the end of the four-byte stream, so there is nothing to read. The load still
  // clears attributes and children, but name and text stay.
  empty.SetPosition(4);
  n->LoadFromStream(&empty);
  EXPECT_EQ(Dump(n), "x{keep}");

  TMemoryStream in(std::string("junk<r a='1'>\r\n<c>x&lt;</c>中<e/></r>"));
  // Reading starts at the current position, here just past "junk". The line break after the start
  // tag is stored first and then replaced by the later text run.
  in.SetPosition(4);
  n->LoadFromStream(&in);
  EXPECT_EQ(Dump(n), "r(a=\"1\"){中}[c{x&lt;},e]");
  EXPECT_EQ(n->GetChildNodes()->GetItem(0)->GetParentNode().get(), n.get());

  TMemoryStream out(std::string("prefix:"));
  out.SetPosition(7);
  n->SaveToStream(&out);
  // The root's own text is absent from the output: an element with children writes those and not
  // its text.
  EXPECT_EQ(out.DataString(), "prefix:<r a=\"1\"><c>x&lt;</c><e/></r>");

  // End-tag names are not compared, so the second "</a>" closes r. The "</r>" at byte 15, counted
  // from 1, then has nothing left to close.
  TMemoryStream bad(std::string("<r><a></a></a></r>"));
  EXPECT_EQ(XMLErrorOf([&] { n->LoadFromStream(&bad); }), "XML 标识符号不匹配，错误位置 15");
  EXPECT_EQ(Dump(n), "r{中}[a]");  // cleared first; what was read before the error stays
  EXPECT_THROW(n->LoadFromStream(nullptr), EAssertionFailed);
}

TEST_F(XMLNodeT, LoadIntoANodeThatHasAParent) {
  auto p = Node("p");
  auto c = p->AddChild("c");
  p->SetRawText("ptext");
  // The first element names the node x and adds k. After its end tag "tail" is dropped, and the
  // next start tag renames the same node to z, sets its text to "t2" and adds m behind k.
  TMemoryStream in(std::string("<x><k/></x>tail<z>t2<m/></z>"));
  c->LoadFromStream(&in);
  // The scan stays inside the loaded node: the tail and later tags never reach p.
  EXPECT_EQ(Dump(p), "p{ptext}[z{t2}[k,m]]");
}

TEST_F(XMLNodeT, ParsedLeavesCostOneObjectEach) {
  long start = TInterfacedBase::LiveCount();
  auto d = NewXMLDocument(true, true);
  d->LoadXML("<r a=\"1\"><x b=\"2\" c=\"3\"/><y>t</y><!--m--></r>");
  // Counted before any attribute collection is requested: the three attributes in the source add
  // no objects of their own yet.
  EXPECT_EQ(TInterfacedBase::LiveCount() - start, 5);  // the document and four nodes
  auto r = d->GetDocumentElement();
  auto attrs = r->GetAttributes();
  EXPECT_EQ(r->GetAttributes().get(), attrs.get());  // made once, then kept
  auto a = attrs->GetItem(0);
  EXPECT_EQ(attrs->GetNamedItem("A").get(), a.get());  // the same attribute object each time
  // An edit through the held attribute shows up in the document's output, so the writer sees the
  // same data as the collection.
  a->SetRawText("9");
  EXPECT_EQ(d->GetRawXML(),
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<r a=\"9\">\r\n"
            "    <x b=\"2\" c=\"3\"/>\r\n    <y>t</y>\r\n    <!--m-->\r\n</r>\r\n");
}

TEST_F(XMLNodeT, PartsOfALoadOutliveItInAnyOrder) {
  Ref<IXMLNode> c, g, copy, loaded;
  Ref<IXMLNodeAttributes> attrs;
  {
    auto d = NewXMLDocument(true, true);
    d->LoadXML("<r><c k=\"v\">text<g n=\"1\">gt</g></c><e/></r>");
    auto r = d->GetDocumentElement();
    c = r->GetChildNodes()->GetItem(0);
    g = c->GetChildNodes()->GetItem(0);
    attrs = g->GetAttributes();
    // Cloned before the edits below, so the copy must keep both the deleted g and the original e.
    copy = r->CloneNode(true);
    loaded = r->GetChildNodes()->GetItem(1);
    TMemoryStream in(std::string("<z q='w'>zt<y/></z>"));
    loaded->LoadFromStream(&in);  // a node of one load filled by another
    c->GetChildNodes()->Delete(0);
  }
  EXPECT_EQ(Dump(c), "c(k=\"v\"){text}");
  EXPECT_EQ(Dump(g), "g(n=\"1\"){gt}");
  EXPECT_EQ(attrs->GetXML(), "n=\"1\"");
  g = nullptr;
  EXPECT_EQ(attrs->GetItem(0)->GetRawText(), "1");  // the collection outlives its node
  EXPECT_EQ(Dump(copy), "r[c(k=\"v\"){text}[g(n=\"1\"){gt}],e]");
  EXPECT_EQ(Dump(loaded), "z(q=\"w\"){zt}[y]");
  // Drops another piece of the first load before the surviving node is filled again, so releases
  // and reloads interleave.
  c = nullptr;
  TMemoryStream again(std::string("<u v=\"1\">ut</u>"));
  loaded->LoadFromStream(&again);
  EXPECT_EQ(Dump(loaded), "u(v=\"1\"){ut}");
  // Only the start tag is replaced, so the text "ut" from the last load remains.
  loaded->SetXML("<s t=\"2\">");
  EXPECT_EQ(Dump(loaded), "s(t=\"2\"){ut}");
}

TEST_F(XMLNodeT, DeepTreesNeedNoRecursion) {
  // Deep enough that one call frame per level could exhaust the stack in loading, cloning, saving
  // or releasing. Dump recurses, so the result is checked through the saved stream instead.
  const int depth = 200000;
  std::string xml;
  for (int i = 0; i < depth; ++i) xml += "<a>";
  for (int i = 0; i < depth; ++i) xml += "</a>";
  auto d = NewXMLDocument(false, false);
  d->LoadXML(xml);
  auto copy = d->GetDocumentElement()->CloneNode(true);
  auto root = d->GetDocumentElement();
  TMemoryStream out;
  root->SaveToStream(&out);
  std::string expected;
  // The innermost element is empty and is written as "<a/>", which leaves depth - 1 opening and
  // closing tags around it.
  for (int i = 1; i < depth; ++i) expected += "<a>";
  expected += "<a/>";
  for (int i = 1; i < depth; ++i) expected += "</a>";
  EXPECT_EQ(out.DataString(), expected);
  copy = nullptr;  // released level by level without recursion
  // Removing the single direct child sets off the release of the whole chain below it.
  root->GetChildNodes()->Clear();
}

}  // namespace

namespace {
// A tree held by a static object is released after the thread's objects at exit.
Ref<IXMLDocument> gStaticDocument = [] {
  // Built during static initialisation, so these nodes are already in the count that each test's
  // SetUp takes and do not look like a leak.
  Ref<IXMLDocument> d = NewXMLDocument(true, true);
  d->LoadXML("<r><a><b/></a><c/></r>");
  return d;
}();
}  // namespace
