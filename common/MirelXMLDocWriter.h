// The XML writer: a walk over a document or a node that makes one line per start tag,
// end tag, leaf and declaration. Texts and streams are written into one buffer whose size
// a first walk measured; the line buffer TXMLStringList collects the same lines one by
// one for callers that want them apart.
#pragma once

#include <memory>

#include "MirelXMLDocNode.h"

class TStream;
class TXMLDocument;

using TXMLStringDynArray = std::vector<std::string>;

// Lines joined with LineBreak after each; saved converted to the encoding's bytes.
class TXMLStringList {
 public:
  TXMLStringList() = default;
  int32_t Add(const std::string& Line) { return Add(std::string(Line)); }
  int32_t Add(std::string&& Line);
  void Grow();
  // Raises EXMLException "设置容量越界" below Count or above 0x7FFFFFF.
  void SetCapacity(int32_t NewCapacity);
  std::string GetText() const;
  void SaveToStream(TStream* Stream) const;

  int32_t Count() const { return FCount; }
  int32_t Capacity() const { return FCapacity; }
  const std::string& operator[](int32_t Index) const { return FItems[size_t(Index)]; }

  std::string Encoding = "utf-8";
  std::string LineBreak;

 private:
  TXMLStringDynArray FItems;
  int32_t FCount = 0;
  int32_t FCapacity = 0;
};

class TXMLBuilder {
 public:
  // The document as text; leaf texts as stored when RawText, else decoded. No conversion.
  static std::string DocumentToText(TXMLDocument* Document, bool RawText);
  // The document as its encoding's bytes, stored texts, at the stream's position.
  static void DocumentToStream(TXMLDocument* Document, TStream* Stream);
  // The node and its subtree, stored texts, no declaration, no line breaks, no conversion.
  static void NodeToStream(IXMLNode* Node, TStream* Stream);

  std::string GetText(TXMLDocument* Document, bool RawText);
  void SaveDocument(TXMLDocument* Document, TStream* Stream);
  void SaveNode(IXMLNode* Node, TStream* Stream);
  // A new line list owned by the caller.
  std::unique_ptr<TXMLStringList> BuildLines(TXMLDocument* Document, bool RawText);
  void WriteNode(IXMLNode* Node, TXMLStringList& Lines, bool RawText, bool Formatted);
  std::string GetStartTag(IXMLNode* Node, bool SelfClosing);
  std::string GetEndTag(IXMLNode* Node);
};
