#include "MirelXMLDocument.h"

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

void TXMLDocument::LoadFromStream(TStream* Stream) {
  MIREL_ASSERT(Stream != nullptr);
  std::string t = Stream->ReadRest();
  bool hasBOM = false;
  std::string e;
  if (DetectEncoding(t, hasBOM, e) && !e.empty()) FEncoding = e;
  // "utf-8", no encoding and any other name: the text is this platform's already.
  if (XMLCodePageOf(FEncoding)) t = XMLTextFromEncoding(t, FEncoding);
  // The mark is three bytes here; blanks before it leave it as text before the root.
  LoadXMLFrom(t, hasBOM && t.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 4 : 1);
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
