/*
 * Turns a document or a node's subtree into XML text. One depth-first walk sends pieces to a sink,
 * and the sink decides whether they are counted, appended to one string or gathered as separate
 * lines. Text and stream output run the walk twice, first to count bytes, then to fill a string
 * reserved at that size. A line list stores its lines without the break and adds it when they are
 * joined. Saving a document or a line list converts the finished text to the encoding as the last
 * step; saving a node does not convert.
 */
#include "MirelXMLDocWriter.h"

#include <cstring>
#include <memory>

#include "MirelXMLDocument.h"
#include "MirelXMLUtils.h"
#include "Streams.h"

namespace {

// Writes Text to Stream in the bytes of Encoding: utf-8 and no name as it stands (the
// text here is UTF-8 already), the other sets converted; a name the document cannot
// convert raises before anything is written.
void WriteEncoded(TStream* Stream, const std::string& Text, const std::string& Encoding) {
  const char* cs = XMLCharsetOf(Encoding);
  if (cs == kXMLNative) {
    Stream->WriteBuffer(Text.data(), int64_t(Text.size()));
  } else {
    std::string s = XMLTextToEncoding(Text, Encoding);
    Stream->WriteBuffer(s.data(), int64_t(s.size()));
  }
}

// Where the walk's lines go: each line is Begin (its indentation level), pieces, End.
class TSizeSink {
 public:
  explicit TSizeSink(size_t BreakSize) : FBreak(BreakSize) {}
  // Must count what TTextSink writes: at level 2 the line "<a>" with a two-byte break adds 8 + 3 +
  // 2 = 13.
  void Begin(int32_t Level) { Size += size_t(Level) * 4; }
  void Put(std::string_view Piece) { Size += Piece.size(); }
  void End() { Size += FBreak; }
  size_t Size = 0;

 private:
  size_t FBreak;
};

// Appends to a string the caller owns. The break is only viewed, so its bytes must outlive the
// sink.
class TTextSink {
 public:
  TTextSink(std::string& Out, std::string_view LineBreak) : FOut(Out), FBreak(LineBreak) {}
  void Begin(int32_t Level) { FOut.append(size_t(Level) * 4, ' '); }
  void Put(std::string_view Piece) { FOut.append(Piece); }
  void End() { FOut.append(FBreak); }

 private:
  std::string& FOut;
  std::string_view FBreak;
};

// Collects the pieces of one line in FLine and hands the line over at End. The break is not part
// of the line; the list adds it in GetText.
class TLineSink {
 public:
  explicit TLineSink(TXMLStringList& Lines) : FLines(Lines) {}
  void Begin(int32_t Level) { FLine.assign(size_t(Level) * 4, ' '); }
  void Put(std::string_view Piece) { FLine.append(Piece); }
  // The exchange moves the line out and leaves FLine empty for the next one.
  void End() { FLines.Add(std::exchange(FLine, {})); }

 private:
  TXMLStringList& FLines;
  std::string FLine;
};

template <class Sink>
void PutLine(Sink& S, int32_t Level, std::string_view Line) {
  S.Begin(Level);
  S.Put(Line);
  S.End();
}

// The walk of WriteNode over any sink. Nodes of the model are read in place; nodes of
// another implementation through their interface, as the writer always did.
template <class Sink>
class TWalk {
 public:
  TWalk(TXMLBuilder& Builder, Sink& S, bool RawText, bool Formatted)
      : FBuilder(Builder), FSink(S), FRawText(RawText), FFormatted(Formatted) {}

  // Each turn of the loop either closes the element on top of the stack or takes its next child.
  // OpenNode returns true only for a node with children, so leaves are written at once and never
  // pushed. A null Node writes nothing.
  void Run(IXMLNode* Node) {
    if (!Node) return;
    // Depth first with an explicit stack, so deep trees need no recursion.
    struct Open {
      // Keeps the node alive while its children are being written.
      Ref<IXMLNode> Node;
      TXMLNode* Model;
      int32_t Level;
      int32_t Next;
    };
    std::vector<Open> stack;
    TXMLNode* model = TXMLNode::Cast(Node);
    // A formatted walk starts at the node's own depth in its tree, so a nested node keeps its
    // indentation.
    int32_t level = FFormatted ? Node->GetLevel() : 0;
    if (OpenNode(Node, model, level)) stack.push_back({Ref<IXMLNode>(Node), model, level, 0});
    while (!stack.empty()) {
      // This reference dies when push_back reallocates the stack. Next is therefore advanced, and
      // the child's level computed from top, before the push at the end of the turn.
      Open& top = stack.back();
      Ref<IXMLNodeList> list = top.Model ? nullptr : top.Node->GetChildNodes();
      int32_t count = top.Model ? top.Model->Children().GetCount() : list->GetCount();
      if (top.Next >= count) {
        EndTag(top.Node.get(), top.Model, top.Level);
        stack.pop_back();
        continue;
      }
      int32_t i = top.Next++;
      // A child of a model node is held by its list while the walk reads it.
      Ref<IXMLNode> held = top.Model ? nullptr : list->GetItem(i);
      IXMLNode* child = top.Model ? top.Model->Children().At(i) : held.get();
      if (!child) continue;  // a nil entry is passed over
      TXMLNode* m = TXMLNode::Cast(child);
      int32_t l = LevelOf(child, m, top);
      if (OpenNode(child, m, l)) stack.push_back({Ref<IXMLNode>(child), m, l, 0});
    }
  }

 private:
  // The indentation level: GetLevel, taken from the parent when the child's parent link
  // names the model node the walk came from.
  template <class O>
  int32_t LevelOf(IXMLNode* Child, TXMLNode* Model, const O& Parent) {
    // Level 0 means no indentation for the whole walk.
    if (!FFormatted) return 0;
    // A child of a level 2 parent gets 3 without asking GetLevel. If the child's link names some
    // other node, GetLevel decides.
    if (Model && Parent.Model && Model->RawParentNode() == Parent.Node.get()) return Parent.Level + 1;
    return Child->GetLevel();
  }

  // Values go out as stored, with no escaping here. Two attributes give a="1" b="2", with a space
  // only between them.
  void PutAttributes(const TXMLAttrTable& A) {
    for (int32_t i = 0; i < A.Count(); ++i) {
      if (i) FSink.Put(" ");
      FSink.Put(A.NameAt(i));
      FSink.Put("=\"");
      FSink.Put(A.ValueAt(i));
      FSink.Put("\"");
    }
  }
  void PutStartTag(TXMLNode* M, bool SelfClosing) {
    FSink.Put("<");
    FSink.Put(M->NameView());
    const TXMLAttrTable& a = M->Attributes();
    if (a.Count() != 0) {
      FSink.Put(" ");
      PutAttributes(a);
    }
    FSink.Put(SelfClosing ? "/>" : ">");
  }
  void PutEndTag(TXMLNode* M) {
    FSink.Put("</");
    FSink.Put(M->NameView());
    FSink.Put(">");
  }

  void EndTag(IXMLNode* Node, TXMLNode* Model, int32_t Level) {
    if (!Model) return PutLine(FSink, Level, FBuilder.GetEndTag(Node));
    FSink.Begin(Level);
    PutEndTag(Model);
    FSink.End();
  }

  // Writes a leaf whole, or an element's start tag; true when children follow.
  bool OpenNode(IXMLNode* Node, TXMLNode* M, int32_t Level) {
    if (!M) return OpenOther(Node, Level);
    // With children present, the node's own text and type are not looked at: it is written as an
    // element tag pair around them.
    if (M->Children().GetCount() != 0) {
      FSink.Begin(Level);
      PutStartTag(M, false);
      FSink.End();
      return true;
    }
    // Declared outside the if because t views its bytes until the line is finished.
    std::string decoded;
    std::string_view t = M->TextView();
    if (!FRawText && !t.empty()) {
      decoded = XMLDecode(std::string(t), (M->Options() & xoDecodeLineBreaks) != 0);
      t = decoded;
    }
    FSink.Begin(Level);
    switch (M->GetNodeType()) {
      case ntText:
        FSink.Put(t);
        break;
      case ntCData:
        FSink.Put("<![CDATA[");
        FSink.Put(t);
        FSink.Put("]]>");
        break;
      case ntComment:
        FSink.Put("<!--");
        FSink.Put(t);
        FSink.Put("-->");
        break;
      default:
        // An element without children stays on one line: <n>text</n>, or <n/> when the text is
        // empty.
        if (!t.empty()) {
          PutStartTag(M, false);
          FSink.Put(t);
          PutEndTag(M);
        } else {
          PutStartTag(M, true);
        }
    }
    FSink.End();
    return false;
  }

  // Makes the same line shapes as OpenNode, but from the strings the interface returns.
  bool OpenOther(IXMLNode* N, int32_t Level) {
    if (N->GetChildNodes()->GetCount() != 0) {
      PutLine(FSink, Level, FBuilder.GetStartTag(N, false));
      return true;
    }
    std::string t = FRawText ? N->GetRawText() : N->GetText();
    switch (N->GetNodeType()) {
      case ntText:
        PutLine(FSink, Level, t);
        break;
      case ntCData:
        PutLine(FSink, Level, "<![CDATA[" + t + "]]>");
        break;
      case ntComment:
        PutLine(FSink, Level, "<!--" + t + "-->");
        break;
      default:
        if (!t.empty())
          PutLine(FSink, Level, FBuilder.GetStartTag(N, false) + t + FBuilder.GetEndTag(N));
        else
          PutLine(FSink, Level, FBuilder.GetStartTag(N, true));
    }
    return false;
  }

  TXMLBuilder& FBuilder;
  Sink& FSink;
  bool FRawText;
  bool FFormatted;
};

// An empty document has a null root, which Run accepts, so the result is the declaration alone, or
// nothing when that is switched off.
template <class Sink>
void WalkDocument(TXMLBuilder& Builder, TXMLDocument* Document, bool RawText, Sink& S) {
  if (Document->GetWriteDeclaration()) PutLine(S, 0, Document->GetDeclaration());
  TWalk<Sink>(Builder, S, RawText, Document->GetFormatted()).Run(Document->GetDocumentElement().get());
}

const char kCRLF[] = "\r\n";

}  // namespace

// FItems has FCapacity strings, of which the first FCount are in use. The result is the index of
// the new line.
int32_t TXMLStringList::Add(std::string&& Line) {
  if (FCount == FCapacity) Grow();
  FItems[size_t(FCount)] = std::move(Line);
  return FCount++;
}

// From empty the capacity goes 4, 8, 12, 28, 44, 60, 76, 95: small fixed steps first, then a
// quarter more each time.
void TXMLStringList::Grow() {
  int32_t delta = FCapacity <= 8 ? 4 : FCapacity <= 64 ? 16 : FCapacity / 4;
  SetCapacity(FCapacity + delta);
}

// Keeps the size of FItems equal to FCapacity. Refusing a value below FCount means that shrinking
// drops unused slots only. When growth passes the upper limit, Add raises before it stores the
// line.
void TXMLStringList::SetCapacity(int32_t NewCapacity) {
  if (NewCapacity < FCount || NewCapacity > 0x7FFFFFF) RaiseXMLError("设置容量越界");
  if (NewCapacity != FCapacity) {
    FItems.resize(size_t(NewCapacity));
    FCapacity = NewCapacity;
  }
}

// Sizes the result first, then copies into it. The last line gets a break too: "ab" and "c" with
// "\r\n" make 2 + 1 + 2 * 2 = 7 bytes.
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
  WriteEncoded(Stream, GetText(), Encoding);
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

// The size is only a reservation: the string would still grow if the second walk wrote more. The
// first walk asks for stored texts even when RawText is false, which spares decoding them twice.
std::string TXMLBuilder::GetText(TXMLDocument* Document, bool RawText) {
  MIREL_ASSERT(Document != nullptr);
  std::string_view lineBreak = Document->GetFormatted() ? kCRLF : "";
  // The stored texts measure the result exactly, and bound it when texts are decoded.
  TSizeSink size(lineBreak.size());
  WalkDocument(*this, Document, true, size);
  std::string r;
  r.reserve(size.Size);
  TTextSink text(r, lineBreak);
  WalkDocument(*this, Document, RawText, text);
  return r;
}

// Stored texts are written undecoded, so escapes in them reach the stream as they are.
void TXMLBuilder::SaveDocument(TXMLDocument* Document, TStream* Stream) {
  MIREL_ASSERT(Stream != nullptr);
  WriteEncoded(Stream, GetText(Document, true), Document->GetEncoding());
}

// A break of size 0 and an unformatted walk join the pieces without gaps. The bytes stay UTF-8
// whatever encoding a document has.
void TXMLBuilder::SaveNode(IXMLNode* Node, TStream* Stream) {
  TSizeSink size(0);
  TWalk<TSizeSink>(*this, size, true, false).Run(Node);
  std::string r;
  r.reserve(size.Size);
  TTextSink text(r, "");
  TWalk<TTextSink>(*this, text, true, false).Run(Node);
  MIREL_ASSERT(Stream != nullptr);
  Stream->WriteBuffer(r.data(), int64_t(r.size()));
}

// Joining these lines with GetText gives the same text as TXMLBuilder::GetText with the same
// RawText, because the list takes over the break and the lines carry their indentation.
std::unique_ptr<TXMLStringList> TXMLBuilder::BuildLines(TXMLDocument* Document, bool RawText) {
  MIREL_ASSERT(Document != nullptr);
  auto lines = std::make_unique<TXMLStringList>();
  lines->Encoding = Document->GetEncoding();
  TLineSink sink(*lines);
  WalkDocument(*this, Document, RawText, sink);
  lines->LineBreak = Document->GetFormatted() ? kCRLF : "";
  return lines;
}

// Appends to what Lines already holds and leaves its LineBreak and Encoding to the caller.
void TXMLBuilder::WriteNode(IXMLNode* Node, TXMLStringList& Lines, bool RawText, bool Formatted) {
  TLineSink sink(Lines);
  TWalk<TLineSink>(*this, sink, RawText, Formatted).Run(Node);
}

// The walk uses this for nodes that are not TXMLNode; PutStartTag writes the same form for the
// model's own. The space after the name appears only when there are attributes.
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
