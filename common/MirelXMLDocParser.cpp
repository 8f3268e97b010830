/*
 * Scans the text once from left to right and turns each item into nodes at once, without a token
 * list. Parse cuts the text into runs and bracketed items and hands them to OpenElement,
 * CloseElement, AddLeaf or ReadDeclaration; the first two move FCurrent down and up the tree.
 * FCurrent and FCurrentNode change together; the latter is the fast route and is null for a node
 * of another implementation. Position stays at the current item until that item is done, so errors
 * point to its start.
 */
#include "MirelXMLDocParser.h"

#include <cstring>

#include "MirelXMLDocument.h"
#include "MirelXMLUtils.h"

namespace {
// Covers an item without its end as well as an end tag with nothing open.
const char kMismatch[] = "XML 标识符号不匹配";
const char kEmptyItem[] = "XML 节点内容不能为空";
const char kBadContent[] = "节点内容非法";
}  // namespace

TXMLParser::TXMLParser(const std::string& AText, IXMLNode* ARoot, uint16_t AOptions)
    : Root(ARoot), Text(AText), Options(AOptions) {}

TXMLParser::~TXMLParser() = default;

void TXMLParser::Error(const char* Msg) { RaiseXMLErrorFmt("%s，错误位置 %d", Msg, Position); }

void TXMLParser::Parse() {
  if (Text.empty()) return;
  const int32_t L = int32_t(Text.size());
  const char* t = Text.data();
  const std::string_view all(Text);
  auto at = [t, L](int32_t i) -> char { return i >= 1 && i <= L ? t[i - 1] : '\0'; };
  auto item = [t](int32_t From, int32_t Length) { return std::string_view(t + From - 1, size_t(Length)); };
  // A store of about the text's size: the names, values and texts it will hold.
  FContext = std::make_unique<TXMLBuildContext>(Text.size() + Text.size() / 2);
  FCurrent = CurrentNode.get();
  FCurrentNode = TXMLNode::Cast(FCurrent);
  FRootNode = TXMLNode::Cast(Root.get());
  // CurrentNode follows the scan's state whichever way Parse ends.
  struct Sync {
    TXMLParser& P;
    ~Sync() { P.CurrentNode = P.FCurrent; }
  } sync{*this};
  Position = StartPosition < 1 ? 1 : StartPosition;
  while (Position <= L) {
    if (t[Position - 1] != '<') {
      int32_t e = PosOutsideQuotes('<', all, Position);
      if (e == 0) e = L + 1;
      // Text with no element open is dropped.
      if (FCurrent) SetCurrentText(item(Position, e - Position));
      Position = e;
      continue;
    }
    int32_t c = PosOutsideQuotes('>', all, Position + 1);
    if (c == 0) Error(kMismatch);
    int32_t n = c - Position + 1;
    // n counts both brackets, so 2 means there is nothing between them.
    if (n <= 2) Error(kEmptyItem);
    char kind = at(Position + 1);
    if (kind == '/') {
      CloseElement();
    } else if (kind == '?') {
      ReadDeclaration(item(Position, n));
    } else if (kind == '!') {
      if (n >= 7 && at(Position + 2) == '-' && at(Position + 3) == '-') {
        // With the minimum n of 7, c - 2 is Position + 4 and the content is empty. A '>' inside
        // the comment is not its end, so the search then goes on for the full end mark.
        int32_t e = (at(c - 2) == '-' && at(c - 1) == '-') ? c - 2 : XMLPosEx("-->", Text, Position + 4);
        if (e == 0) Error(kMismatch);
        if (!(Options & xoIgnoreComments)) AddLeaf(item(Position + 4, e - Position - 4), ntComment);
        Position = e + 3;
        continue;
      }
      // Twelve bytes hold the nine-byte opening and the three-byte end, so memcmp stays within the
      // item.
      if (n >= 12 && std::memcmp(t + Position + 1, "[CDATA[", 7) == 0) {
        int32_t e = (at(c - 2) == ']' && at(c - 1) == ']') ? c - 2 : XMLPosEx("]]>", Text, Position + 9);
        if (e == 0) Error(kMismatch);
        if (!(Options & xoIgnoreCData)) AddLeaf(item(Position + 9, e - Position - 9), ntCData);
        Position = e + 3;
        continue;
      }
      // any other "<!" item (a document type declaration) is skipped
    } else {
      OpenElement(item(Position, n));
      if (at(c - 1) == '/') CloseElement();
    }
    Position = c + 1;
  }
}

// Replaces earlier text: with runs x and y around a child, the element ends up with y.
void TXMLParser::SetCurrentText(std::string_view Run) {
  if (FCurrentNode)
    FCurrentNode->SetReadText(Run, *FContext);
  else
    FCurrent->SetRawText(std::string(Run));
}

void TXMLParser::AppendToCurrent(TXMLNode* Node) {
  if (FCurrentNode)
    FCurrentNode->AppendChild(Node);
  else
    FCurrent->GetChildNodes()->Add(Node);
}

void TXMLParser::OpenElement(std::string_view Tag) {
  // With nothing open, a start tag fills an existing Root instead of making a node.
  if (!FCurrent && Root) {
    if (FRootNode)
      FRootNode->ReadStartTag(Tag, *FContext);
    else
      Root->SetXML(std::string(Tag));
    FCurrent = Root.get();
    FCurrentNode = FRootNode;
    return;
  }
  Ref<TXMLNode> node(new (*FContext->Store) TXMLNode(FCurrent, ntElement, Options));
  // Read before the node joins the tree, so a tag that raises leaves no half-read child.
  node->ReadStartTag(Tag, *FContext);
  if (!FCurrent) {
    Root = node.get();
    FRootNode = node.get();
  } else {
    AppendToCurrent(node.get());
  }
  FCurrent = node.get();
  FCurrentNode = node.get();
}

void TXMLParser::CloseElement() {
  if (!FCurrent) Error(kMismatch);
  // The root's end tag ends the nesting, also when the root has a parent of its own
  // (a node loaded in place): the scan never climbs out of the tree it fills. Every other
  // open element is a node this parse made.
  if (FCurrent == Root.get()) {
    FCurrent = nullptr;
    FCurrentNode = nullptr;
    return;
  }
  IXMLNode* parent = FCurrentNode ? FCurrentNode->RawParentNode() : FCurrent->GetParentNode().get();
  FCurrent = parent;
  FCurrentNode = parent == Root.get() ? FRootNode : TXMLNode::Cast(parent);
}

void TXMLParser::AddLeaf(std::string_view Content, uint8_t Kind) {
  // Once the root is closed, or before a given root's tag is read, a leaf has no parent to join.
  if (!FCurrent && Root) Error(kBadContent);
  Ref<TXMLNode> node(new (*FContext->Store) TXMLNode(FCurrent, Kind, Options));
  node->SetReadLeaf(Kind == ntCData ? "#cdata-section" : "#comment", Content, *FContext);
  if (!FCurrent) {
    Root = node.get();
    FRootNode = node.get();
  } else {
    AppendToCurrent(node.get());
  }
}

void TXMLParser::ReadDeclaration(std::string_view Item) {
  // The flag is only ever set, so a later item without an encoding does not clear it.
  if (ReadDeclarationValues(std::string(Item), Options, Encoding, Version)) EncodingDeclared = true;
}

bool ReadDeclarationValues(const std::string& Item, uint16_t Options, std::string& Encoding,
                           std::string& Version) {
  // <?xml a="1"?> read as the start tag <xml a="1">
  std::string s;
  size_t l = Item.size();
  if (l >= 4)
    s = Item.substr(0, 1) + Item.substr(2, l - 4) + Item.substr(l - 1, 1);
  else
    s = Item.substr(0, 1) + Item.substr(2);
  TXMLBuildContext context(s.size());
  Ref<TXMLNode> scratch(new TXMLNode(nullptr, ntElement, Options));
  scratch->ReadStartTag(s, context);
  const TXMLAttrTable& attrs = scratch->Attributes();
  int32_t i = attrs.IndexOf("encoding");
  bool decode = (Options & xoDecodeLineBreaks) != 0;
  const bool named = i != -1;
  // Copied out as strings, since scratch and its store end with this function.
  if (named) Encoding = XMLDecode(std::string(attrs.ValueAt(i)), decode);
  i = attrs.IndexOf("version");
  if (i != -1) Version = XMLDecode(std::string(attrs.ValueAt(i)), decode);
  return named;
}

void ParseXMLIntoDocument(const std::string& Text, TXMLDocument* Document, int32_t StartPosition) {
  MIREL_ASSERT(Document != nullptr);
  TXMLParser parser(Text, nullptr, Document->GetOptions());
  parser.StartPosition = StartPosition;
  parser.Parse();
  // For an empty text, Root is null here and the declared values are the defaults 1.0 and utf-8.
  Document->SetParsed(parser.Root, parser.Version, parser.Encoding);
}

void ParseXMLIntoNode(const std::string& Text, IXMLNode* Node, uint16_t Options) {
  // A version or encoding found here ends with the parser.
  TXMLParser parser(Text, Node, Options);
  parser.Parse();
}
