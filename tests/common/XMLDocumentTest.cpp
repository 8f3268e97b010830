// The document: root creation, loading and saving texts, streams and files, byte-order
// marks, encoding detection and the GB code pages byte for byte.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "Streams.h"
#include "XMLTestUtil.h"

namespace {

namespace fs = std::filesystem;

// Gives each test an empty working directory and helpers that move raw bytes in and out of it, so
// expectations can be stated byte for byte.
class XMLDoc : public XMLTest {
 protected:
  void SetUp() override {
    XMLTest::SetUp();
    // The process number keeps test processes that run at the same time out of each other's files.
    FDir = fs::temp_directory_path() / ("xmldoc-" + std::to_string(getpid()));
    fs::create_directories(FDir);
  }
  void TearDown() override {
    // The directory goes before the base class is torn down, the reverse of the order in SetUp.
    fs::remove_all(FDir);
    XMLTest::TearDown();
  }
  std::string Path(const std::string& Name) { return (FDir / Name).string(); }
  void WriteFile(const std::string& Name, const std::string& Bytes) {
    // The temporary stream is closed at the end of this statement, so the bytes are on hand for
    // the next reader. Binary mode keeps the line breaks as given.
    std::ofstream(Path(Name), std::ios::binary) << Bytes;
  }
  std::string ReadFile(const std::string& Name) {
    std::ifstream f(Path(Name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  // Bytes converted by the iconv program, the outside reference for the code pages.
  std::string Iconv(const std::string& Bytes, const std::string& From, const std::string& To) {
    WriteFile("iconv.in", Bytes);
    // The command goes through the shell: the path is quoted, the charset names are not and must
    // be plain words.
    std::string cmd = "iconv -f " + From + " -t " + To + " '" + Path("iconv.in") + "'";
    FILE* p = popen(cmd.c_str(), "r");
    // The error comes back as text, so the caller's comparison fails and shows it.
    if (!p) return "<popen failed>";
    std::string out;
    char buf[4096];
    // Appending by count keeps zero bytes in the output.
    for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    // iconv ends with a nonzero status on bytes it cannot convert; without this check a shortened
    // output would be compared as if it were complete.
    if (pclose(p) != 0) ADD_FAILURE() << cmd << " failed";
    return out;
  }
  fs::path FDir;
};

TEST_F(XMLDoc, RootCreation) {
  // The first flag makes the document write its declaration, the second lays the output out with
  // line breaks and indentation. With false for both, only the bare elements are written.
  auto d = NewXMLDocument(true, true);
  EXPECT_TRUE(d->IsEmpty());
  EXPECT_EQ(d->GetXML(), "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n");
  auto r = d->AddChild("r");
  EXPECT_FALSE(d->IsEmpty());
  EXPECT_EQ(d->GetDocumentElement().get(), r.get());
  EXPECT_EQ(XMLErrorOf([&] { d->AddChild("s"); }), "XML 文档只能有一个顶层节点");
  // A root that came from a load blocks a second one just as an added root does, and the refused
  // call leaves the tree as it was.
  d->LoadXML("<t/>");
  EXPECT_EQ(XMLErrorOf([&] { d->AddChild("s"); }), "XML 文档只能有一个顶层节点");
  EXPECT_EQ(Dump(d->GetDocumentElement()), "t");

  d->SetOptions(xoEncodeLineBreaks);
  // CreateNode makes a node without attaching it, which is why it works although the document has
  // its root. The node takes the document's options, seen in the encoded line break below.
  auto c = d->CreateNode("x", ntComment);
  EXPECT_EQ(c->GetNodeName(), "x");
  EXPECT_EQ(c->GetNodeType(), ntComment);
  EXPECT_FALSE(c->GetParentNode());
  c->SetText("\n");
  EXPECT_EQ(c->GetRawText(), "&#xA;");
  EXPECT_TRUE(Supports<IXMLDocument>(d));
}

// The answer tells whether a mark or a declaration was found, not whether a name was: a
// declaration without a readable encoding gives true and an empty name. A mark wins over the
// declared name. The match on "<?xml" minds case and wants a blank or line break that these rows
// show as a space; with a tab the answer is false, and the load has to find the encoding while
// parsing.
TEST_F(XMLDoc, DetectEncodingTable) {
  struct Case {
    std::string Text;
    bool Recognised, HasBOM;
    std::string Name;
  };
  const Case cases[] = {
      {"", false, false, ""},
      {" \t\r\n", false, false, ""},
      {"\xEF\xBB\xBF<r/>", true, true, "utf-8"},
      {"  \xEF\xBB\xBF<?xml encoding=\"gbk\"?>", true, true, "utf-8"},
      {"<?xml version=\"1.0\"?><r/>", true, false, ""},
      {"<?XML encoding=\"x\"?>", false, false, ""},
      {"<?xml\tencoding=\"x\"?>", false, false, ""},
      {"<?xml encoding='gbk'?>", true, false, "gbk"},
      {"<?xml encoding = \"gbk\" ?>", true, false, "gbk"},
      {"<?xml version=\"1.0\" Encoding=\"GBK\"?>", true, false, "GBK"},
      {"<?xml version=\"1.0\"\r\n      encoding=\"gb2312\"?>", true, false, "gb2312"},
      {"<?xml note=\"a>b\" encoding=\"gbk\"?>", true, false, "gbk"},
      {"<?xml ?><r encoding=\"late\"/>", true, false, ""},  // only the declaration counts
      {"<?xml encoding=gbk?>", true, false, ""},            // does not read: the parse refuses it
      {" \t\r\n<?xml encoding=\"GBK\"?>", true, false, "GBK"},
      {"<?xml encoding=\"abc", true, false, ""},
      {"<?xml encoding=\"\"?>", true, false, ""},
      {"<r/>", false, false, ""},
  };
  for (const auto& c : cases) {
    // Both outputs start with wrong values, so a row also fails if the function leaves one unset,
    // even when it recognises nothing.
    bool bom = true;
    std::string name = "stale";
    EXPECT_EQ(TXMLDocument::DetectEncoding(c.Text, bom, name), c.Recognised) << Visible(c.Text);
    EXPECT_EQ(bom, c.HasBOM) << Visible(c.Text);
    EXPECT_EQ(name, c.Name) << Visible(c.Text);
  }
}

TEST_F(XMLDoc, Utf8FileWithByteOrderMark) {
  WriteFile("bom.xml", "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<r a=\"值\">中文</r>\r\n");
  auto d = NewXMLDocument(true, true);
  d->LoadFromFile(Path("bom.xml"));
  EXPECT_EQ(Dump(d->GetDocumentElement()), "r(a=\"值\"){中文}");
  EXPECT_EQ(d->GetFileName(), Path("bom.xml"));
  d->SaveToFile(Path("out.xml"));
  // The mark is not written back, although the file was read with one.
  EXPECT_EQ(ReadFile("out.xml"), "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<r a=\"值\">中文</r>\r\n");
  EXPECT_EQ(d->GetFileName(), Path("bom.xml"));  // saving does not change it

  TMemoryStream bad(std::string("\xEF\xBB\xBF<>"));
  // The position counts the three bytes of the mark, so the opening bracket is at 4.
  EXPECT_EQ(XMLErrorOf([&] { d->LoadFromStream(&bad); }), "XML 节点内容不能为空，错误位置 4");
}

TEST_F(XMLDoc, GBCodePagesRoundTripByteForByte) {
  struct Case {
    std::string Encoding, Bytes, Text;
  };
  // The euro sign is the single byte 80 in GBK but A2 E3 in gb18030, and the emoji needs the four
  // bytes 94 39 FC 36. One table for all three pages could not pass these rows.
  const Case cases[] = {
      {"gb2312", "\xD6\xD0\xCE\xC4", "中文"},
      {"GBK", "\xD6\xD0\xCE\xC4\x80", "中文€"},
      {"gb18030", "\xD6\xD0\x94\x39\xFC\x36\xA2\xE3", "中😀€"},
  };
  for (const auto& c : cases) {
    std::string file = "<?xml version=\"1.0\" encoding=\"" + c.Encoding + "\"?>\r\n<r \xCA\xF4\xD0\xD4=\"" +
                       c.Bytes + "\">\r\n    <c>" + c.Bytes + "&lt;</c>\r\n</r>\r\n";
    WriteFile("gb.xml", file);
    auto d = NewXMLDocument(true, true);
    d->LoadFromFile(Path("gb.xml"));
    EXPECT_EQ(d->GetEncoding(), c.Encoding);
    // The dump shows the stored text, in which the entity is still escaped; an unescaped form
    // would not come back as the same bytes.
    EXPECT_EQ(Dump(d->GetDocumentElement()), "r(属性=\"" + c.Text + "\"){\\r\\n}[c{" + c.Text + "&lt;}]");
    d->SaveToFile(Path("gb-out.xml"));
    // The whole file can be compared because its line breaks and indentation already follow the
    // layout the document writes.
    EXPECT_EQ(ReadFile("gb-out.xml"), file) << c.Encoding;
  }
}

TEST_F(XMLDoc, EveryDeclarationFormOfAGBDocumentRoundTrips) {
  // The body in code page 936; the declaration's encoding written in each legal form.
  const std::string body = "\r\n<r a=\"\xD6\xD0\xCE\xC4\">\r\n    <c>\xD6\xD0\xCE\xC4</c>\r\n</r>\r\n";
  struct Case {
    std::string Declaration, Encoding;
  };
  const Case cases[] = {
      {"<?xml version=\"1.0\" encoding=\"gbk\"?>", "gbk"},
      {"<?xml version=\"1.0\" encoding='gbk'?>", "gbk"},
      {"<?xml version='1.0' encoding = \"gbk\" ?>", "gbk"},
      {"<?xml version=\"1.0\" Encoding=\"GBK\"?>", "GBK"},
      {"<?xml version=\"1.0\"\r\n      encoding='GB2312'?>", "GB2312"},
  };
  for (const auto& c : cases) {
    WriteFile("decl.xml", c.Declaration + body);
    auto d = NewXMLDocument(true, true);
    d->LoadFromFile(Path("decl.xml"));
    // The encoding name keeps the spelling of the declaration, capitals included, and is written
    // back that way.
    EXPECT_EQ(d->GetEncoding(), c.Encoding) << c.Declaration;
    EXPECT_EQ(Dump(d->GetDocumentElement()), "r(a=\"中文\"){\\r\\n}[c{中文}]") << c.Declaration;
    d->SaveToFile(Path("decl-out.xml"));
    // The declaration is written in its one form; every byte after it comes back.
    EXPECT_EQ(ReadFile("decl-out.xml"), "<?xml version=\"1.0\" encoding=\"" + c.Encoding + "\"?>" + body)
        << c.Declaration;
  }
}

TEST_F(XMLDoc, TheEncodingALoadReadsIsTheOneItSaves) {
  // Each text is written in Charset by iconv (after a UTF-8 mark when Mark is set),
  // loaded from a stream and from a file, and saved: the characters loaded are iconv's
  // reading of the bytes, and the saved bytes, read by iconv in the encoding the
  // document reports, are the declaration and Saved.
  const std::string body = "<r a=\"中文\">汉字</r>";
  const std::string tree = "r(a=\"中文\"){汉字}";
  struct Case {
    std::string Text, Charset;
    bool Mark;
    // This matters only where the bytes carry neither mark nor encoding name. The last row is read
    // as GBK because of it, yet reports and saves utf-8.
    std::string Before;  // the document's encoding before the load
    // Reading and saving may differ: text with a UTF-8 mark that declares gbk is read as UTF-8 and
    // then saved as GBK, since saving follows the reported name.
    std::string Encoding, SavedCharset, Tree, Saved;
  };
  const Case cases[] = {
      {"<?xml version=\"1.0\" encoding=\"gbk\"?>" + body, "GBK", false, "utf-8", "gbk", "GBK", tree, body},
      {"<?xml version='1.0' encoding='gbk'?>" + body, "GBK", false, "utf-8", "gbk", "GBK", tree, body},
      {"<?xml version = \"1.0\" encoding = \"gbk\" ?>" + body, "GBK", false, "utf-8", "gbk", "GBK", tree,
       body},
      {"<?xml\tversion=\"1.0\" encoding=\"gbk\"?>" + body, "GBK", false, "utf-8", "gbk", "GBK", tree, body},
      {"<?xml\r\nversion=\"1.0\" encoding='gbk'?>\r\n" + body, "GBK", false, "utf-8", "gbk", "GBK", tree,
       body},
      {"<?xml\nversion=\"1.0\"\n  encoding=\"GB2312\"?>" + body, "GBK", false, "utf-8", "GB2312", "GBK", tree,
       body},
      {"<?XML version=\"1.0\" encoding=\"gbk\"?>" + body, "GBK", false, "utf-8", "gbk", "GBK", tree, body},
      {"<?Xml version=\"1.0\" ENCODING=\"GBK\"?>" + body, "GBK", false, "utf-8", "GBK", "GBK", tree, body},
      // a comment before the root element becomes the root (and keeps its kind)
      {"<!-- 注释 --><?xml version=\"1.0\" encoding=\"gbk\"?>" + body, "GBK", false, "utf-8", "gbk", "GBK",
       "comment:" + tree, "<!--汉字-->"},
      {"<!DOCTYPE r><?xml version=\"1.0\" encoding=\"gbk\"?>" + body, "GBK", false, "utf-8", "gbk", "GBK",
       tree, body},
      {"x<?xml version=\"1.0\" encoding=\"gbk\"?>" + body, "GBK", false, "utf-8", "gbk", "GBK", tree, body},
      {"<?xml version=\"1.0\"?><?app encoding=\"gbk\"?>" + body, "GBK", false, "utf-8", "gbk", "GBK", tree,
       body},
      {body + "<?app encoding=\"gbk\"?>", "GBK", false, "utf-8", "gbk", "GBK", tree, body},
      // the later item wins, also over the declaration that the detection read
      {"<?xml version=\"1.0\" encoding=\"gbk\"?><?app encoding=\"utf-8\"?>" + body, "UTF-8", false, "utf-8",
       "utf-8", "UTF-8", tree, body},
      {"<?xml version=\"1.0\" encoding=\"utf-8\"?><?app encoding='gb18030'?><r a=\"中文\">😀</r>", "GB18030",
       false, "utf-8", "gb18030", "GB18030", "r(a=\"中文\"){😀}", "<r a=\"中文\">😀</r>"},
      {"<?xml version=\"1.0\" encoding=\"big5\"?><r a=\"中文\">漢字</r>", "BIG5", false, "utf-8", "big5",
       "BIG5", "r(a=\"中文\"){漢字}", "<r a=\"中文\">漢字</r>"},
      {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r>café</r>", "ISO-8859-1", false, "utf-8",
       "ISO-8859-1", "ISO-8859-1", "r{café}", "<r>café</r>"},
      // a UTF-8 mark: the text is UTF-8, whatever the declaration names
      {"<?xml version=\"1.0\" encoding=\"utf-8\"?>" + body, "UTF-8", true, "gbk", "utf-8", "UTF-8", tree,
       body},
      {"<?xml version=\"1.0\" encoding=\"gbk\"?>" + body, "UTF-8", true, "utf-8", "gbk", "GBK", tree, body},
      {body, "UTF-8", true, "gbk", "utf-8", "UTF-8", tree, body},
      // no declaration: read in the document's encoding, reported as utf-8
      {body, "UTF-8", false, "utf-8", "utf-8", "UTF-8", tree, body},
      {body, "GBK", false, "gbk", "utf-8", "UTF-8", tree, body},
  };
  for (const auto& c : cases) {
    const std::string bytes =
        (c.Mark ? "\xEF\xBB\xBF" : "") + (c.Charset == "UTF-8" ? c.Text : Iconv(c.Text, "UTF-8", c.Charset));
    // Checks the test data first: if the charset could not hold the text, the comparisons below
    // would prove nothing. The three bytes of the mark are cut off because they are not part of
    // the text.
    ASSERT_EQ(Iconv(bytes.substr(c.Mark ? 3 : 0), c.Charset, "UTF-8"), c.Text);
    WriteFile("in.xml", bytes);
    for (bool fromFile : {false, true}) {
      SCOPED_TRACE(Visible(c.Text) + (fromFile ? " from a file" : " from a stream"));
      // A new document for each pass, because a load changes the encoding that the next load would
      // start from.
      auto d = NewXMLDocument(true, false);
      // Has to come before the load, which takes its fallback encoding from here.
      d->SetEncoding(c.Before);
      TMemoryStream in(bytes);
      if (fromFile)
        d->LoadFromFile(Path("in.xml"));
      else
        d->LoadFromStream(&in);
      EXPECT_EQ(d->GetEncoding(), c.Encoding);
      EXPECT_EQ(Dump(d->GetDocumentElement()), c.Tree);
      // No line break follows the declaration, as the document was created without layout.
      const std::string saved = "<?xml version=\"1.0\" encoding=\"" + c.Encoding + "\"?>" + c.Saved;
      TMemoryStream out;
      d->SaveToStream(&out);
      // iconv reads the saved bytes, not the document itself; equal mistakes in loading and saving
      // would otherwise cancel out.
      EXPECT_EQ(Iconv(out.DataString(), c.SavedCharset, "UTF-8"), saved);
      d->SaveToFile(Path("out.xml"));
      EXPECT_EQ(Iconv(ReadFile("out.xml"), c.SavedCharset, "UTF-8"), saved);
    }
  }
}

TEST_F(XMLDoc, AnEncodingTheDocumentCannotConvertIsAnError) {
  // Loading, from a stream or a file, fails with the name and leaves the document empty;
  // nothing is read as '?' or kept unconverted.
  const std::string gbk = "\xBA\xBA\xD7\xD6";  // 汉字
  struct Case {
    std::string Bytes, Before, Message;
  };
  // The refused name can come from the declaration, from a later item or from the document's own
  // setting. In the last two rows the names are known but the bytes do not fit: BA cannot begin a
  // UTF-8 character.
  const Case cases[] = {
      {"<?xml version=\"1.0\" encoding=\"x-unknown\"?><r>" + gbk + "</r>", "utf-8",
       "无法转换的 XML 编码 \"x-unknown\""},
      {"<?xml version=\"1.0\"?><?app encoding=\"utf-16\"?><r>" + gbk + "</r>", "utf-8",
       "无法转换的 XML 编码 \"utf-16\""},
      {"<?XML encoding=\"big-5\"?><r/>", "utf-8", "无法转换的 XML 编码 \"big-5\""},
      {"<r>" + gbk + "</r>", "shift_jis", "无法转换的 XML 编码 \"shift_jis\""},
      {"\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"ebcdic\"?><r/>", "utf-8",
       "无法转换的 XML 编码 \"ebcdic\""},
      // the encoding names its bytes wrongly: clear errors, never a guess
      {"\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"gbk\"?><r>" + gbk + "</r>", "utf-8",
       "XML 文档的内容不是 UTF-8 文本（UTF-8 字节顺序标记，声明的编码 \"gbk\"）"},
      {"<?xml version=\"1.0\" encoding=\"gbk\"?><?app encoding=\"utf-8\"?><r>" + gbk + "</r>", "utf-8",
       "XML 文档的内容不是 UTF-8 文本（先按 \"gbk\" 读取，声明的编码 \"utf-8\"）"},
  };
  for (const auto& c : cases) {
    WriteFile("bad.xml", c.Bytes);
    for (bool fromFile : {false, true}) {
      SCOPED_TRACE(Visible(c.Bytes) + (fromFile ? " from a file" : " from a stream"));
      auto d = NewXMLDocument(true, false);
      // An old root is put in first, so that the empty document below shows that the failed load
      // removed it.
      d->LoadXML("<old/>");
      d->SetEncoding(c.Before);
      d->SetFileName("before");
      TMemoryStream in(c.Bytes);
      EXPECT_EQ(XMLErrorOf([&] {
                  if (fromFile)
                    d->LoadFromFile(Path("bad.xml"));
                  else
                    d->LoadFromStream(&in);
                }),
                c.Message);
      EXPECT_TRUE(d->IsEmpty());
      // The file name is taken over only after a successful load, so it still names the earlier
      // file.
      EXPECT_EQ(d->GetFileName(), "before");
    }
  }
  // A document set to such a name writes nothing.
  auto d = NewXMLDocument(true, false);
  d->AddChild("r")->SetText("汉字");
  d->SetEncoding("x-unknown");
  TMemoryStream out;
  EXPECT_EQ(XMLErrorOf([&] { d->SaveToStream(&out); }), "无法转换的 XML 编码 \"x-unknown\"");
  // Nothing has reached the stream when the error comes, so a failed save leaves no partial text
  // behind.
  EXPECT_EQ(out.GetSize(), 0);
  EXPECT_EQ(d->GetXML(), "<?xml version=\"1.0\" encoding=\"x-unknown\"?><r>汉字</r>");  // no conversion here
}

TEST_F(XMLDoc, CharactersTheCodePageLacks) {
  auto d = NewXMLDocument(false, false);
  d->SetEncoding("gb2312");
  d->AddChild("r")->SetText("a😀b");
  TMemoryStream m;
  d->SaveToStream(&m);
  // The emoji becomes one question mark, not one for each of its four UTF-8 bytes. A missing
  // character is replaced, while an unknown encoding name is an error.
  EXPECT_EQ(m.DataString(), "<r>a?b</r>");
  // Bytes that are not GBK come in as '?': the load goes on.
  TMemoryStream in(std::string("<?xml version=\"1.0\" encoding=\"gbk\"?><r>\xD6\xD0\xFF</r>"));
  d->LoadFromStream(&in);
  EXPECT_EQ(d->GetDocumentElement()->GetText(), "中?");
}

TEST_F(XMLDoc, ConversionFollowsTheEncodingBeforeTheLoad) {
  // Without declaration and mark the document's own encoding decides the conversion.
  auto d = NewXMLDocument(true, true);
  TMemoryStream u(std::string("<r>中</r>"));
  d->LoadFromStream(&u);
  EXPECT_EQ(d->GetDocumentElement()->GetText(), "中");
  // The load above left utf-8 here, so the encoding has to be set again before bytes in another
  // code page are read.
  d->SetEncoding("gbk");
  TMemoryStream g(std::string("<r>\xD6\xD0</r>"));
  d->LoadFromStream(&g);
  EXPECT_EQ(d->GetDocumentElement()->GetText(), "中");
  EXPECT_EQ(d->GetEncoding(), "utf-8");  // no declaration: the parse's default
  // Blanks and line breaks before the declaration do not prevent its recognition.
  TMemoryStream b(std::string("\r\n  <?xml version=\"1.0\" encoding=\"gbk\"?><r>\xD6\xD0</r>"));
  d->LoadFromStream(&b);
  EXPECT_EQ(d->GetDocumentElement()->GetText(), "中");
  EXPECT_EQ(d->GetEncoding(), "gbk");
  // A failed load keeps the encoding that decided its conversion.
  d->SetEncoding("utf-8");
  TMemoryStream bad(std::string("<?xml version=\"1.2\" encoding=\"gb2312\"?><r></r></r>"));
  EXPECT_THROW(d->LoadFromStream(&bad), EXMLException);
  EXPECT_TRUE(d->IsEmpty());
  // The name found before parsing stays after the failure, while the version answers 1.0 and not
  // the 1.2 of the text.
  EXPECT_EQ(d->GetEncoding(), "gb2312");
  EXPECT_EQ(d->GetVersion(), "1.0");
}

TEST_F(XMLDoc, StreamsFromAndToTheirPositions) {
  auto d = NewXMLDocument(false, false);
  TMemoryStream in(std::string("skip<r>x</r>"));
  // Loading starts at the current position, so the four bytes of "skip" are never parsed.
  in.SetPosition(4);
  d->LoadFromStream(&in);
  EXPECT_EQ(Dump(d->GetDocumentElement()), "r{x}");
  TMemoryStream out(std::string("head"));
  // Saving writes from the current position too; it is moved behind "head" so that those bytes are
  // kept.
  out.SetPosition(4);
  d->SaveToStream(&out);
  EXPECT_EQ(out.DataString(), "head<r>x</r>");
  EXPECT_THROW(d->LoadFromStream(nullptr), EAssertionFailed);
}

TEST_F(XMLDoc, FileErrorsLeaveTheDocument) {
  auto d = NewXMLDocument(true, true);
  d->LoadXML("<keep/>");
  d->SetFileName("before");
  EXPECT_THROW(d->LoadFromFile(Path("missing.xml")), EFOpenError);
  // A file that cannot be opened is noticed before the document is touched. Broken content, tried
  // next, is noticed only after the old tree is gone.
  EXPECT_EQ(Dump(d->GetDocumentElement()), "keep");
  EXPECT_EQ(d->GetFileName(), "before");
  WriteFile("broken.xml", "<a></a></a>");
  // The first seven bytes form a complete element; the surplus closing tag begins at 8.
  EXPECT_EQ(XMLErrorOf([&] { d->LoadFromFile(Path("broken.xml")); }), "XML 标识符号不匹配，错误位置 8");
  EXPECT_TRUE(d->IsEmpty());
  EXPECT_EQ(d->GetFileName(), "before");
  EXPECT_THROW(d->SaveToFile(Path("no-such-dir/x.xml")), EFCreateError);
}

TEST_F(XMLDoc, RoundTripThroughFilesIsStable) {
  const std::string xml =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<ExcelGrid Name=\"规则&amp;&quot;\">\r\n"
      "    <Field Key=\"单价\" Enabled=\"True\">a &lt; b</Field>\r\n"
      "    <![CDATA[<raw> & ]]>\r\n    <!-- 注释 -->\r\n    <Empty/>\r\n"
      "    <Nested>\r\n        <Deep N=\"1\"/>\r\n    </Nested>\r\n</ExcelGrid>\r\n";
  for (std::string enc : {"utf-8", "gbk"}) {
    std::string text = xml;
    // Only the first match is replaced, which is the name in the declaration.
    if (enc == "gbk") text.replace(text.find("utf-8"), 5, "gbk");
    auto d = NewXMLDocument(true, true);
    // LoadXML takes the text as it is in memory, in UTF-8, even when it declares gbk; the
    // conversion happens in SaveToFile.
    d->LoadXML(text);
    // Equality holds because the text is already in the written form: CR LF, four blanks for each
    // level and double quotes. Other input would come back in changed layout.
    EXPECT_EQ(d->GetRawXML(), text);
    d->SaveToFile(Path("rt.xml"));
    auto e = NewXMLDocument(true, true);
    e->LoadFromFile(Path("rt.xml"));
    EXPECT_EQ(e->GetRawXML(), text) << enc;
    EXPECT_EQ(Dump(e->GetDocumentElement()), Dump(d->GetDocumentElement()));
  }
}

TEST_F(XMLDoc, NodesOutliveTheirDocument) {
  // Declared outside the block, so this reference is the one thing left that holds the node when
  // the document goes.
  Ref<IXMLNode> child;
  {
    auto d = NewXMLDocument(true, true);
    d->LoadXML("<r><c><g/></c></r>");
    child = d->GetDocumentElement()->GetChildNodes()->GetItem(0);
  }
  EXPECT_EQ(Dump(child), "c[g]");
  // A child does not keep its parent alive, and its link is emptied when the parent goes, so the
  // caller gets no node instead of a dangling one.
  EXPECT_FALSE(child->GetParentNode());
  // The level is counted up the parents that still exist: c is now the top, and g is one step
  // below it.
  EXPECT_EQ(child->GetChildNodes()->GetItem(0)->GetLevel(), 1);
}

}  // namespace
