#include "MirelXMLDocument.h"

#include <exception>

#include "CodePage.h"
#include "MirelXMLDocParser.h"
#include "MirelXMLDocWriter.h"
#include "MirelXMLUtils.h"
#include "Streams.h"

TXMLDocument::~TXMLDocument() = default;

Ref<IXMLNode> TXMLDocument::AddChild(const std::string& Name) {
  if (FDocumentElement) RaiseXMLError("XML 文档只能有一个顶层节点");
  FDocumentElement = CreateNode(Name, ntElement);
  return FDocumentElement;
}

Ref<IXMLNode> TXMLDocument::CreateNode(const std::string& Name, uint8_t NodeType) {
  Ref<IXMLNode> n(new TXMLNode(nullptr, NodeType, FOptions));
  n->SetNodeName(Name);
  return n;
}

std::string TXMLDocument::GetXML() { return TXMLBuilder::DocumentToText(this, false); }

std::string TXMLDocument::GetRawXML() { return TXMLBuilder::DocumentToText(this, true); }

void TXMLDocument::LoadXMLFrom(const std::string& Text, int32_t StartPosition) {
  FDocumentElement = nullptr;
  FVersion = "1.0";
  ParseXMLIntoDocument(Text, this, StartPosition);
}

void TXMLDocument::SetParsed(const Ref<IXMLNode>& Root, const std::string& Version,
                             const std::string& Encoding) {
  FDocumentElement = Root;
  FVersion = Version;
  FEncoding = Encoding;
}

bool TXMLDocument::DetectEncoding(const std::string& Text, bool& HasBOM, std::string& EncodingName) {
  HasBOM = false;
  EncodingName.clear();
  size_t i = 0, n = Text.size();
  while (i < n && (Text[i] == 9 || Text[i] == 10 || Text[i] == 13 || Text[i] == 32)) ++i;
  if (i >= n) return false;
  if (Text.compare(i, 3, "\xEF\xBB\xBF") == 0) {
    HasBOM = true;
    EncodingName = "utf-8";
    return true;
  }
  if (Text.compare(i, 6, "<?xml ") != 0) return false;
  // The declaration item ends where the parser ends it; its encoding is read the way the
  // parser reads it, so that the conversion here and the encoding the parse reports (the
  // one a save converts to) are the same.
  int32_t close = PosOutsideQuotes('>', Text, int32_t(i + 2));
  if (close == 0) return true;  // the parse refuses the text
  std::string version;
  try {
    ReadDeclarationValues(Text.substr(i, size_t(close) - i), 0, EncodingName, version);
  } catch (const EXMLException&) {
    EncodingName.clear();  // the parse refuses the declaration with the same error
  }
  return true;
}

namespace {

// Where the parse of a loaded text starts: after the byte-order mark (three bytes here)
// when it opens the text; blanks before it leave it as text before the root.
int32_t StartAfterMark(const std::string& Text, bool HasBOM) {
  return HasBOM && Text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 4 : 1;
}

// True when Text is well-formed UTF-8: a conversion from UTF-8 then changes nothing.
bool IsUtf8Text(const std::string& Text) { return ConvertCodePage(Text, kXMLNative, kXMLNative) == Text; }

// Why: what made the text be read in another encoding first.
[[noreturn]] void RaiseNotUtf8(const std::string& Why, const std::string& Encoding) {
  RaiseXMLError(Format("XML 文档的内容不是 UTF-8 文本（%s，声明的编码 \"%s\"）", Why, Encoding));
}

}  // namespace

void TXMLDocument::LoadFromStream(TStream* Stream) {
  MIREL_ASSERT(Stream != nullptr);
  const std::string bytes = Stream->ReadRest();
  bool hasBOM = false;
  std::string e;
  if (DetectEncoding(bytes, hasBOM, e) && !e.empty()) FEncoding = e;
  FDocumentElement = nullptr;
  FVersion = "1.0";
  // The bytes are first read in the encoding found so far. The parse has the last word:
  // it takes the encoding from every "<?...?>" item, in forms and places the detection
  // does not look at, and when that names another character set the bytes are read
  // again in it. So the characters of a document always come from the encoding it then
  // reports and saves with. A byte-order mark fixes UTF-8 whatever the declaration says
  // (a file converted to UTF-8 keeps its old declaration), and a text that names no
  // encoding is read in the document's own, as before the load.
  const std::string read = FEncoding;
  const char* charset = XMLCharsetOf(read);
  std::string declared;
  {
    std::string converted;
    if (charset && charset != kXMLNative) converted = XMLTextFromEncoding(bytes, read);
    // A name that cannot be converted is parsed as it stands, only to learn what the
    // text declares.
    const std::string& text = charset && charset != kXMLNative ? converted : bytes;
    TXMLParser parser(text, nullptr, FOptions);
    parser.StartPosition = StartAfterMark(text, hasBOM);
    std::exception_ptr failure;
    try {
      parser.Parse();
    } catch (const EXMLException&) {
      failure = std::current_exception();
    }
    if (!parser.EncodingDeclared || hasBOM || XMLSameCharset(parser.Encoding, read)) {
      if (!charset) RaiseXMLUnknownEncoding(read);
      if (failure) std::rethrow_exception(failure);
      if (hasBOM && parser.EncodingDeclared) {
        const char* named = XMLCharsetOf(parser.Encoding);
        if (!named) RaiseXMLUnknownEncoding(parser.Encoding);
        if (named != kXMLNative && !IsUtf8Text(text)) RaiseNotUtf8("UTF-8 字节顺序标记", parser.Encoding);
      }
      SetParsed(parser.Root, parser.Version, parser.Encoding);
      return;
    }
    declared = parser.Encoding;
  }  // the first reading's tree goes before the second is built
  const char* again = XMLCharsetOf(declared);
  if (!again) RaiseXMLUnknownEncoding(declared);
  std::string converted;
  if (again != kXMLNative)
    converted = XMLTextFromEncoding(bytes, declared);
  else if (!IsUtf8Text(bytes))  // the text names two encodings, and its bytes are not UTF-8
    RaiseNotUtf8(Format("先按 \"%s\" 读取", read), declared);
  const std::string& text = again != kXMLNative ? converted : bytes;
  TXMLParser parser(text, nullptr, FOptions);
  parser.Parse();
  if (!parser.EncodingDeclared || !XMLSameCharset(parser.Encoding, declared))
    RaiseXMLError(Format("XML 文档的编码无法确定：按 \"%s\" 读取时声明 \"%s\"", declared,
                         parser.EncodingDeclared ? parser.Encoding : std::string()));
  SetParsed(parser.Root, parser.Version, parser.Encoding);
}

void TXMLDocument::LoadFromFile(const std::string& FileName) {
  TFileStream f(FileName, fmOpenRead | fmShareDenyWrite);
  f.SetPosition(0);
  LoadFromStream(&f);
  FFileName = FileName;
}

void TXMLDocument::SaveToFile(const std::string& FileName) {
  TFileStream f(FileName, fmCreate);
  SaveToStream(&f);
}

void TXMLDocument::SaveToStream(TStream* Stream) {
  MIREL_ASSERT(Stream != nullptr);
  TXMLBuilder::DocumentToStream(this, Stream);
}

std::string TXMLDocument::GetDeclaration() {
  std::string v = "version=\"" + (FVersion.empty() ? std::string("1.0") : FVersion) + "\"";
  if (FEncoding.empty()) return "<?xml " + v + "?>";
  return "<?xml " + v + " encoding=\"" + FEncoding + "\"?>";
}
