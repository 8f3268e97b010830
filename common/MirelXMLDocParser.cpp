#include "MirelXMLDocParser.h"

#include <cstring>

#include "MirelXMLDocument.h"
#include "MirelXMLUtils.h"

namespace {
const char kMismatch[] = "XML 标识符号不匹配";
const char kEmptyItem[] = "XML 节点内容不能为空";
const char kBadContent[] = "节点内容非法";
}  // namespace

TXMLParser::TXMLParser(const std::string& AText, IXMLNode* ARoot, uint16_t AOptions)
    : Root(ARoot), Text(AText), Options(AOptions) {}

void TXMLParser::Error(const char* Msg) { RaiseXMLErrorFmt("%s，错误位置 %d", Msg, Position); }

void TXMLParser::Parse() {
  if (Text.empty()) return;
  const int32_t L = int32_t(Text.size());
  const char* t = Text.data();
  auto at = [t, L](int32_t i) -> char { return i >= 1 && i <= L ? t[i - 1] : '\0'; };
  Position = StartPosition < 1 ? 1 : StartPosition;
  while (Position <= L) {
    if (at(Position) != '<') {
      int32_t e = PosOutsideQuotes('<', Text, Position);
      if (e == 0) e = L + 1;
      if (CurrentNode) CurrentNode->SetRawText(Text.substr(size_t(Position - 1), size_t(e - Position)));
      Position = e;
      continue;
    }
    int32_t c = PosOutsideQuotes('>', Text, Position + 1);
    if (c == 0) Error(kMismatch);
    int32_t n = c - Position + 1;
    if (n <= 2) Error(kEmptyItem);
    char kind = at(Position + 1);
    if (kind == '/') {
      CloseElement();
    } else if (kind == '?') {
      ReadDeclaration(Text.substr(size_t(Position - 1), size_t(n)));
    } else if (kind == '!') {
      if (n >= 7 && at(Position + 2) == '-' && at(Position + 3) == '-') {
        int32_t e = (at(c - 2) == '-' && at(c - 1) == '-') ? c - 2 : XMLPosEx("-->", Text, Position + 4);
        if (e == 0) Error(kMismatch);
        if (!(Options & xoIgnoreComments))
          AddLeaf(Text.substr(size_t(Position + 3), size_t(e - Position - 4)), ntComment);
        Position = e + 3;
        continue;
      }
      if (n >= 12 && std::memcmp(t + Position + 1, "[CDATA[", 7) == 0) {
        int32_t e = (at(c - 2) == ']' && at(c - 1) == ']') ? c - 2 : XMLPosEx("]]>", Text, Position + 9);
        if (e == 0) Error(kMismatch);
        if (!(Options & xoIgnoreCData))
          AddLeaf(Text.substr(size_t(Position + 8), size_t(e - Position - 9)), ntCData);
        Position = e + 3;
        continue;
      }
      // any other "<!" item (a document type declaration) is skipped
    } else {
      OpenElement(Text.substr(size_t(Position - 1), size_t(n)));
      if (at(c - 1) == '/') CloseElement();
    }
    Position = c + 1;
  }
}

void TXMLParser::OpenElement(const std::string& Tag) {
  if (!CurrentNode && Root) {
    Root->SetXML(Tag);
    CurrentNode = Root;
    return;
  }
  Ref<IXMLNode> node(new TXMLNode(CurrentNode.get(), ntElement, Options));
  node->SetXML(Tag);
  if (!CurrentNode)
    Root = node;
  else
    CurrentNode->GetChildNodes()->Add(node.get());
  CurrentNode = std::move(node);
}

void TXMLParser::CloseElement() {
  if (!CurrentNode) Error(kMismatch);
  // The root's end tag ends the nesting, also when the root has a parent of its own
  // (a node loaded in place): the scan never climbs out of the tree it fills.
  if (CurrentNode == Root)
    CurrentNode = nullptr;
  else
    CurrentNode = CurrentNode->GetParentNode();
}

void TXMLParser::AddLeaf(const std::string& Content, uint8_t Kind) {
  if (!CurrentNode && Root) Error(kBadContent);
  Ref<IXMLNode> node(new TXMLNode(CurrentNode.get(), Kind, Options));
  node->SetNodeName(Kind == ntCData ? "#cdata-section" : "#comment");
  node->SetRawText(Content);
  if (!CurrentNode)
    Root = node;
  else
    CurrentNode->GetChildNodes()->Add(node.get());
}

void TXMLParser::ReadDeclaration(const std::string& Item) { ReadDeclarationValues(Item, Options, Encoding, Version); }

void ReadDeclarationValues(const std::string& Item, uint16_t Options, std::string& Encoding,
                           std::string& Version) {
  // <?xml a="1"?> read as the start tag <xml a="1">
  std::string s;
  size_t l = Item.size();
  if (l >= 4)
    s = Item.substr(0, 1) + Item.substr(2, l - 4) + Item.substr(l - 1, 1);
  else
    s = Item.substr(0, 1) + Item.substr(2);
  Ref<IXMLNode> scratch(new TXMLNode(nullptr, ntElement, Options));
  scratch->SetXML(s);
  Ref<IXMLNodeAttributes> attrs = scratch->GetAttributes();
  int32_t i = attrs->IndexOf("encoding");
  if (i != -1) Encoding = attrs->GetItem(i)->GetText();
  i = attrs->IndexOf("version");
  if (i != -1) Version = attrs->GetItem(i)->GetText();
}

void ParseXMLIntoDocument(const std::string& Text, TXMLDocument* Document, int32_t StartPosition) {
  MIREL_ASSERT(Document != nullptr);
  TXMLParser parser(Text, nullptr, Document->GetOptions());
  parser.StartPosition = StartPosition;
  parser.Parse();
  Document->SetParsed(parser.Root, parser.Version, parser.Encoding);
}

void ParseXMLIntoNode(const std::string& Text, IXMLNode* Node, uint16_t Options) {
  TXMLParser parser(Text, Node, Options);
  parser.Parse();
}
