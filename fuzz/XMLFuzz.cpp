// Fuzz target of the XML document model: any text goes through LoadXML (and through
// LoadFromStream with a declared code page); what loads is written, cloned and read
// again. Errors must be EXMLException; nothing may crash, leak or touch memory outside.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Interface.h"
#include "MirelXMLDoc.h"
#include "MirelXMLUtils.h"
#include "Streams.h"

namespace {

void Exercise(IXMLDocument* Doc) {
  std::string raw = Doc->GetRawXML();
  std::string decoded = Doc->GetXML();
  Ref<IXMLNode> root = Doc->GetDocumentElement();
  if (!root) return;
  Ref<IXMLNode> copy;
  try {
    copy = root->CloneNode(true);  // may refuse stored values that hold a double quote
  } catch (const EXMLException&) {
  }
  TMemoryStream m;
  root->SaveToStream(&m);
  Ref<IXMLDocument> again = NewXMLDocument(true, true);
  try {
    again->LoadXML(raw);
  } catch (const EXMLException&) {
  }
  Ref<IXMLNodeList> kids = root->GetChildNodes();
  if (kids->GetCount() > 0) {
    Ref<IXMLNode> first = kids->GetItem(0);
    first->NextSibling();
    first->GetLevel();
    first->GetText();
    kids->Delete(0);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  long live = TInterfacedBase::LiveCount();
  {
    std::string text(reinterpret_cast<const char*>(Data), Size);
    uint16_t options = Size > 0 ? uint16_t(Data[0] & 0x16) | (Size > 1 && (Data[1] & 1) ? 0x100 : 0) : 0;
    Ref<IXMLDocument> doc = NewXMLDocument(true, Size % 2 == 0);
    doc->SetOptions(options);
    try {
      doc->LoadXML(text);
      Exercise(doc.get());
    } catch (const EXMLException&) {
    }
    // The same bytes as a stream whose document expects code page 936.
    Ref<IXMLDocument> gb = NewXMLDocument(true, true);
    gb->SetEncoding("gbk");
    TMemoryStream in(text);
    try {
      gb->LoadFromStream(&in);
      TMemoryStream out;
      gb->SaveToStream(&out);
    } catch (const EXMLException&) {
    }
  }
  if (TInterfacedBase::LiveCount() != live) {
    std::fprintf(stderr, "counted objects leaked: %ld\n", TInterfacedBase::LiveCount() - live);
    std::abort();
  }
  return 0;
}
