#include "MirelXMLDocWriter.h"

#include <cstring>
#include <memory>

#include "MirelXMLDocument.h"
#include "MirelXMLUtils.h"
#include "Streams.h"

int32_t TXMLStringList::Add(std::string&& Line) {
  if (FCount == FCapacity) Grow();
  FItems[size_t(FCount)] = std::move(Line);
  return FCount++;
}

void TXMLStringList::Grow() {
  int32_t delta = FCapacity <= 8 ? 4 : FCapacity <= 64 ? 16 : FCapacity / 4;
  SetCapacity(FCapacity + delta);
}

void TXMLStringList::SetCapacity(int32_t NewCapacity) {
  if (NewCapacity < FCount || NewCapacity > 0x7FFFFFF) RaiseXMLError("设置容量越界");
  if (NewCapacity != FCapacity) {
    FItems.resize(size_t(NewCapacity));
    FCapacity = NewCapacity;
  }
}

std::string TXMLStringList::GetText() const {
  size_t size = 0;
  for (int32_t i = 0; i < FCount; ++i) size += FItems[size_t(i)].size();
  size += size_t(FCount) * LineBreak.size();
  std::string r;
  r.resize(size);
  char* p = r.data();
  for (int32_t i = 0; i < FCount; ++i) {
    const std::string& s = FItems[size_t(i)];
    if (!s.empty()) std::memcpy(p, s.data(), s.size());
    p += s.size();
    if (!LineBreak.empty()) std::memcpy(p, LineBreak.data(), LineBreak.size());
    p += LineBreak.size();
  }
  return r;
}

void TXMLStringList::SaveToStream(TStream* Stream) const {
  MIREL_ASSERT(Stream != nullptr);
  // Text here is UTF-8 already: "utf-8" is written as it is, the GB code pages converted.
  std::string s = XMLTextToEncoding(GetText(), Encoding);
  Stream->WriteBuffer(s.data(), int64_t(s.size()));
}

std::string TXMLBuilder::DocumentToText(TXMLDocument* Document, bool RawText) {
  TXMLBuilder b;
  return b.GetText(Document, RawText);
}

void TXMLBuilder::DocumentToStream(TXMLDocument* Document, TStream* Stream) {
  TXMLBuilder b;
  b.SaveDocument(Document, Stream);
}

void TXMLBuilder::NodeToStream(IXMLNode* Node, TStream* Stream) {
  TXMLBuilder b;
  b.SaveNode(Node, Stream);
}

std::string TXMLBuilder::GetText(TXMLDocument* Document, bool RawText) {
  return BuildLines(Document, RawText)->GetText();
}

void TXMLBuilder::SaveDocument(TXMLDocument* Document, TStream* Stream) {
  MIREL_ASSERT(Stream != nullptr);
  BuildLines(Document, true)->SaveToStream(Stream);
}

void TXMLBuilder::SaveNode(IXMLNode* Node, TStream* Stream) {
  TXMLStringList lines;
  lines.Encoding.clear();
  lines.LineBreak.clear();
  WriteNode(Node, lines, true, false);
  lines.SaveToStream(Stream);
}

std::unique_ptr<TXMLStringList> TXMLBuilder::BuildLines(TXMLDocument* Document, bool RawText) {
  MIREL_ASSERT(Document != nullptr);
  auto lines = std::make_unique<TXMLStringList>();
  lines->Encoding = Document->GetEncoding();
  if (Document->GetWriteDeclaration()) lines->Add(Document->GetDeclaration());
  WriteNode(Document->GetDocumentElement().get(), *lines, RawText, Document->GetFormatted());
  lines->LineBreak = Document->GetFormatted() ? "\r\n" : "";
  return lines;
}

void TXMLBuilder::WriteNode(IXMLNode* Node, TXMLStringList& Lines, bool RawText, bool Formatted) {
  if (!Node) return;
  auto add = [&](IXMLNode* n, std::string&& line) {
    int32_t level = Formatted ? n->GetLevel() : 0;
    if (level > 0) {
      std::string indented(size_t(level) * 4, ' ');
      indented += line;
      Lines.Add(std::move(indented));
    } else {
      Lines.Add(std::move(line));
    }
  };
  // Writes a leaf whole, or an element's start tag; true when children follow.
  auto open = [&](IXMLNode* n) -> bool {
    if (n->GetChildNodes()->GetCount() != 0) {
      add(n, GetStartTag(n, false));
      return true;
    }
    std::string t = RawText ? n->GetRawText() : n->GetText();
    switch (n->GetNodeType()) {
      case ntText:
        add(n, std::move(t));
        break;
      case ntCData:
        add(n, "<![CDATA[" + t + "]]>");
        break;
      case ntComment:
        add(n, "<!--" + t + "-->");
        break;
      default:
        if (!t.empty())
          add(n, GetStartTag(n, false) + t + GetEndTag(n));
        else
          add(n, GetStartTag(n, true));
    }
    return false;
  };
  // Depth first with an explicit stack, so deep trees need no recursion.
  std::vector<std::pair<Ref<IXMLNode>, int32_t>> stack;  // node, next child index
  if (open(Node)) stack.emplace_back(Ref<IXMLNode>(Node), 0);
  while (!stack.empty()) {
    IXMLNode* top = stack.back().first.get();
    Ref<IXMLNodeList> kids = top->GetChildNodes();
    int32_t i = stack.back().second;
    if (i < kids->GetCount()) {
      ++stack.back().second;
      Ref<IXMLNode> child = kids->GetItem(i);
      if (child && open(child.get())) stack.emplace_back(std::move(child), 0);
    } else {
      add(top, GetEndTag(top));
      stack.pop_back();
    }
  }
}

std::string TXMLBuilder::GetStartTag(IXMLNode* Node, bool SelfClosing) {
  MIREL_ASSERT(Node != nullptr);
  Ref<IXMLNodeAttributes> attrs = Node->GetAttributes();
  std::string r = "<";
  r += Node->GetNodeName();
  if (attrs->GetCount() != 0) {
    r += ' ';
    r += attrs->GetXML();
  }
  r += SelfClosing ? "/>" : ">";
  return r;
}

std::string TXMLBuilder::GetEndTag(IXMLNode* Node) {
  MIREL_ASSERT(Node != nullptr);
  return "</" + Node->GetNodeName() + ">";
}
