// Attributes and attribute collections: names and hashes, reading attribute text,
// escaping and line-break options, typed values, the list of references.
#include "XMLTestUtil.h"

namespace {

class XMLAttr : public XMLTest {
 protected:
  Ref<IXMLNodeAttributes> Attrs(uint16_t Options = 0) {
    return Ref<IXMLNodeAttributes>(new TXMLNodeAttributes(Options));
  }
};

TEST_F(XMLAttr, NameHash) {
  // Letters are lowered first. The running value is rotated left by two bits and combined with the
  // next byte by exclusive or: 97 * 4 = 388, and 388 ^ 98 = 486.
  EXPECT_EQ(XMLNameHash("ab"), 486u);
  EXPECT_EQ(XMLNameHash("AB"), 486u);
  EXPECT_EQ(XMLNameHash(""), 0u);
  // The bytes are E4 B8 AD: 228 * 4 ^ 184 = 808, then 808 * 4 ^ 173 = 3085.
  EXPECT_EQ(XMLNameHash("中"), 3085u);  // every byte of a multi-byte character enters unchanged
  EXPECT_EQ(XMLNameHash("abcdefghijklmnopqrstuvwxyz"), 3331675469u);  // rotation wraps
  EXPECT_EQ(XMLNameHash("ExcelGrid"), 8181536u);
}

TEST_F(XMLAttr, NamesMatchWithoutCase) {
  auto a = Attrs();
  auto id = a->Add("Id");
  EXPECT_EQ(a->IndexOf("ID"), 0);
  // Adding a name that is already there returns the existing attribute, which keeps its first
  // spelling, Id.
  EXPECT_EQ(a->Add("ID").get(), id.get());
  EXPECT_EQ(a->GetCount(), 1);
  EXPECT_EQ(a->IndexOf("Idx"), -1);

  a->GetNamedItem("missing");  // reading a missing name creates it
  EXPECT_EQ(a->GetCount(), 2);
  EXPECT_EQ(a->GetXML(), "Id=\"\" missing=\"\"");

  auto padded = a->Add(" p ");  // kept exactly
  EXPECT_EQ(padded->GetName(), " p ");
  EXPECT_EQ(a->IndexOf("p"), -1);
  padded->SetName(" p ");  // trimmed, hash recomputed
  EXPECT_EQ(padded->GetName(), "p");
  EXPECT_EQ(a->IndexOf("P"), 2);
  EXPECT_TRUE(a->GetItem(2)->GetNameHash() == XMLNameHash("p"));
}

TEST_F(XMLAttr, IndexRangeAndDelete) {
  auto a = Attrs();
  a->Add("x");
  a->Add("y");
  // Reading outside the range raises an error, while Delete outside the range does nothing, so
  // callers get no signal from a wrong index there.
  EXPECT_EQ(XMLErrorOf([&] { a->GetItem(-1); }), "访问索引越界");
  EXPECT_EQ(XMLErrorOf([&] { a->GetItem(2); }), "访问索引越界");
  a->Delete(2);
  a->Delete(-1);
  EXPECT_EQ(a->GetCount(), 2);
  auto keep = a->GetItem(0);
  a->Delete(0);  // the caller's reference keeps it alive
  EXPECT_EQ(keep->GetName(), "x");
  EXPECT_EQ(a->GetXML(), "y=\"\"");
  a->Clear();
  EXPECT_EQ(a->GetCount(), 0);
  EXPECT_EQ(a->GetXML(), "");
}

struct ReadCase {
  std::string In;
  std::string Xml;    // collection's GetXML afterwards
  std::string Error;  // expected message, empty for none
};

// The text is read in rounds of name, equals sign and quoted value. A rest of one byte ends the
// reading quietly, so "x" gives no error, while the two bytes of " /" start another round and fail
// for want of an equals sign. An item with an empty name is dropped.
TEST_F(XMLAttr, CollectionSetXMLTable) {
  const std::string mismatch = "XML 属性标识符号不匹配";
  const ReadCase cases[] = {
      {"a=\"1\" b='2'", "a=\"1\" b=\"2\"", ""},
      {"a='x\"y'", "a=\"x\"y\"", ""},  // stored unchanged, written between double quotes
      {"a=\"1\"/", "a=\"1\"", ""},     // one byte left ends the reading
      {"a=\"1\" /", "a=\"1\"", mismatch},
      {"a=1", "", mismatch},
      {"a=1 b=\"2\"", "a=\"2\"", ""},  // everything up to the first quote is passed over
      {"=\"1\" b=\"2\"", "b=\"2\"", ""},
      {"a=\"1\" a=\"2\"", "a=\"2\"", ""},
      {"A=\"1\" a=\"2\"", "A=\"2\"", ""},
      {"a=\"x=y\"", "a=\"x=y\"", ""},
      {"a=\"&lt;\"", "a=\"&lt;\"", ""},  // still escaped
      {"", "", ""},
      {"x", "", ""},
      {"a=\"1\"\tb=\"2\"", "a=\"1\" b=\"2\"", ""},
      {"\r\n a = \"1\"", "a=\"1\"", ""},
      {"a=\"1", "", mismatch},
      {"a=\"1\" bc", "a=\"1\"", mismatch},  // read before the error stays
      {"名=\"值\" 属性='x'", "名=\"值\" 属性=\"x\"", ""},
  };
  for (const auto& c : cases) {
    auto a = Attrs();
    // This attribute must be gone in every row, the failing ones included: SetXML replaces the
    // content rather than adding to it.
    a->Add("old");
    std::string err = XMLErrorOf([&] { a->SetXML(c.In); });
    EXPECT_EQ(err, c.Error.empty() ? "<no error>" : c.Error) << c.In;
    EXPECT_EQ(a->GetXML(), c.Xml) << c.In;
  }
}

struct AttrSetCase {
  std::string In, Name, Raw;
};

// The name is what stands before the first equals sign outside double quotes, and a blank at its
// end stays. The value loses its outer blanks and then a double quote at either end, even an
// unpaired one: a="1 gives 1. Without an equals sign the whole text is the name. None of these
// rows raises an error.
TEST_F(XMLAttr, AttributeSetXMLTable) {
  const AttrSetCase cases[] = {
      {"a = \"1\"", "a ", "1"},  {"abc", "abc", ""},
      {"a=\"1", "a", "1"},       {"a=1\"", "a", "1"},
      {"a='1'", "a", "'1'"},  // single quotes are not recognised here
      {"a=\"x=y\"", "a", "x=y"}, {"\"a=b\"=c", "\"a=b\"", "c"},
      {"a=", "a", ""},           {"a= \" x \" ", "a", " x "},
      {"a=\"\"", "a", ""},
  };
  for (const auto& c : cases) {
    auto a = Attrs();
    auto at = a->Add("z");
    at->SetXML(c.In);
    EXPECT_EQ(at->GetName(), c.Name) << c.In;
    EXPECT_EQ(at->GetRawText(), c.Raw) << c.In;
    EXPECT_EQ(at->GetNameHash(), XMLNameHash(c.Name)) << c.In;
  }
}

TEST_F(XMLAttr, EscapedStorage) {
  // The collection is released at the end of this line; the attribute lives on through the
  // returned reference.
  auto at = Attrs()->Add("n");
  at->SetText("<a & 'b'>");
  EXPECT_EQ(at->GetRawText(), "&lt;a &amp; &apos;b&apos;&gt;");
  EXPECT_EQ(at->GetText(), "<a & 'b'>");
  EXPECT_EQ(at->GetXML(), "n=\"&lt;a &amp; &apos;b&apos;&gt;\"");
  // Raw text goes in as it is, already escaped, and is only decoded by GetText.
  at->SetRawText("&quot;");
  EXPECT_EQ(at->GetText(), "\"");
}

TEST_F(XMLAttr, LineBreakOptions) {
  struct Case {
    uint16_t Options;
    std::string Set, Raw, Get;
  };
  // Encoding turns CR LF into one mark, and a lone CR or LF into one mark too. Decoding yields CR,
  // so a CR LF pair comes back as a single CR when both options are set. Without the decoding
  // option the mark stays visible in GetText.
  const Case cases[] = {
      {0, "a\r\nb\rc\nd", "a\r\nb\rc\nd", "a\r\nb\rc\nd"},
      {xoEncodeLineBreaks, "a\r\nb\rc\nd", "a&#xA;b&#xA;c&#xA;d", "a&#xA;b&#xA;c&#xA;d"},
      {xoEncodeLineBreaks | xoDecodeLineBreaks, "a\r\nb", "a&#xA;b", "a\rb"},
      {xoDecodeLineBreaks, "a\nb", "a\nb", "a\nb"},
  };
  for (const auto& c : cases) {
    auto at = Attrs(c.Options)->Add("n");
    at->SetText(c.Set);
    EXPECT_EQ(at->GetRawText(), c.Raw) << c.Options;
    EXPECT_EQ(at->GetText(), c.Get) << c.Options;
  }
}

TEST_F(XMLAttr, TypedValues) {
  auto at = Attrs()->Add("n");
  // An empty attribute reads as zero or false instead of raising an error.
  EXPECT_EQ(at->GetAsInteger(), 0);
  EXPECT_EQ(at->GetAsFloat(), 0);
  EXPECT_FALSE(at->GetAsBoolean());
  at->SetAsInteger(-5);
  EXPECT_EQ(at->GetRawText(), "-5");
  EXPECT_EQ(at->GetAsInteger(), -5);
  at->SetRawText("4278190104");  // a colour written unsigned
  // The value is above the signed 32-bit range and wraps to -16777192 with its bits unchanged.
  EXPECT_EQ(at->GetAsInteger(), int32_t(0xFF000018u));
  at->SetAsBoolean(true);
  EXPECT_EQ(at->GetRawText(), "True");
  EXPECT_TRUE(at->GetAsBoolean());
  at->SetAsFloat(1.5L);
  EXPECT_EQ(at->GetRawText(), "1.5");
  EXPECT_EQ(at->GetAsFloat(), 1.5L);
  at->SetAsBinary(std::vector<uint8_t>{0, 255, 10});
  // Binary values are stored as Base64: the 24 bits of 00 FF 0A split into the four characters
  // AP8K.
  EXPECT_EQ(at->GetRawText(), "AP8K");
  TXMLByteArray v;
  EXPECT_TRUE(at->GetAsBinary(v));
  EXPECT_EQ(v, (std::vector<uint8_t>{0, 255, 10}));
  // No value is stored as empty text.
  at->SetAsBinary(std::nullopt);
  EXPECT_EQ(at->GetRawText(), "");
}

TEST_F(XMLAttr, TextRoutines) {
  EXPECT_EQ(TrimCopy(" a b ", 1, 5), "a b");
  EXPECT_EQ(TrimCopy(" ", 1, 1), "");
  EXPECT_EQ(TrimCopy("\tx\n", 1, 3), "x");
  // The two numbers are the first and last position, counted from 1 and both included; a length of
  // 3 would have given bcd.
  EXPECT_EQ(TrimCopy("abcd", 2, 3), "bc");

  // The equals sign at 3 lies between double quotes, so the one at 5 is found. The result 0 means
  // not found.
  EXPECT_EQ(PosOutsideQuotes('=', "a\"=\"=", 1), 5);
  EXPECT_EQ(PosOutsideQuotes('x', "'x'", 1), 2);  // single quotes do not count
  EXPECT_EQ(PosOutsideQuotes('\0', "abc", 1), 0);
  EXPECT_EQ(PosOutsideQuotes('a', "", 1), 0);
  EXPECT_EQ(PosOutsideQuotes('a', "abc", 0), 1);
  // A start outside the text is brought back into it: 0 still finds a at 1, and 9 still finds c at
  // 3.
  EXPECT_EQ(PosOutsideQuotes('c', "abc", 9), 3);
  EXPECT_EQ(PosOutsideQuotes('<', "\"<\"", 1), 0);
  EXPECT_EQ(PosOutsideQuotes('<', "\"<\"<", 2), 2);  // quotes count from Start only

  struct Q {
    std::string S;
    int32_t Start;
    bool Ok;
    std::string Value;
    int32_t EndPos;
  };
  const Q qs[] = {
      {"x=\"a'b\"", 1, true, "a'b", 7}, {"'a\"b'", 1, true, "a\"b", 5}, {"abc", 1, false, "", 0},
      {"\"abc", 1, false, "", 0},       {"", 1, false, "", 0},          {"\"a\" \"b\"", 4, true, "b", 7},
      {"\"\"", 0, true, "", 2},         {"\"a\"", 9, false, "", 0},
  };
  // The end position is that of the closing quote. From 4 in "a" "b" the blank is skipped, the
  // value opens at 5 and closes at 7. A start past the end fails here.
  for (const auto& q : qs) {
    int32_t end = 0;
    std::string v;
    EXPECT_EQ(TXMLNodeAttributes::ReadQuotedValue(q.S, q.Start, end, v), q.Ok) << q.S;
    // Value and end position are compared only after a successful read.
    if (q.Ok) {
      EXPECT_EQ(v, q.Value) << q.S;
      EXPECT_EQ(end, q.EndPos) << q.S;
    }
  }
}

TEST_F(XMLAttr, ListOfReferences) {
  TXMLList<IXMLNodeAttribute> l;
  Ref<IXMLNodeAttribute> a(new TXMLNodeAttribute("a", 0)), b(new TXMLNodeAttribute("b", 0)),
      c(new TXMLNodeAttribute("c", 0));
  EXPECT_EQ(l.Add(a.get()), 0);
  EXPECT_EQ(l.Add(b.get()), 1);
  // An index equal to the count appends; one beyond it raises EListError, as tried below with 5 on
  // four entries.
  l.Insert(2, c.get());
  l.Insert(0, c.get());
  auto names = [&] {
    std::string r;
    for (int32_t i = 0; i < l.GetCount(); ++i) r += l.GetItem(i)->GetName();
    return r;
  };
  EXPECT_EQ(names(), "cabc");
  EXPECT_EQ(l.IndexOf(c.get()), 0);
  // The entry is taken out first and then put in at the target index: cabc becomes abc, then abcc.
  l.Move(0, 3);
  EXPECT_EQ(names(), "abcc");
  l.Move(1, 1);
  l.Exchange(0, 3);
  EXPECT_EQ(names(), "cbca");
  EXPECT_THROW(l.Insert(5, a.get()), EListError);
  EXPECT_THROW(l.Insert(-1, a.get()), EListError);
  EXPECT_THROW(l.Exchange(0, 4), EListError);
  EXPECT_THROW(l.Move(4, 0), EListError);
  EXPECT_EQ(XMLErrorOf([&] { l.GetItem(4); }), "访问索引越界");
  EXPECT_EQ(names(), "cbca");
  // One reference is held by the variable c and one by each of the list entries 0 and 2, so the
  // same object may stand in the list twice.
  EXPECT_EQ(static_cast<TXMLNodeAttribute*>(c.get())->RefCount(), 3);
  l.Delete(0);
  // An index out of range is ignored and releases nothing.
  l.Delete(7);
  EXPECT_EQ(static_cast<TXMLNodeAttribute*>(c.get())->RefCount(), 2);
  l.Clear();
  EXPECT_EQ(static_cast<TXMLNodeAttribute*>(c.get())->RefCount(), 1);
}

TEST_F(XMLAttr, QueryInterfaceByGUID) {
  Ref<IXMLNodeAttribute> a(new TXMLNodeAttribute("a", 0));
  EXPECT_TRUE(Supports<IXMLNodeAttribute>(a));
  // An attribute is not a node, so code that walks nodes cannot take one by asking for IXMLNode.
  EXPECT_FALSE(Supports<IXMLNode>(a));
  auto attrs = Attrs();
  EXPECT_TRUE(Supports<IXMLNodeAttributes>(attrs));
}

}  // namespace
