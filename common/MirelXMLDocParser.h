// The XML parser: one tolerant forward scan of a text into the node tree. End-tag names
// are not compared, entities stay escaped in the stored texts, "<!" items other than
// comments and CDATA sections are skipped, and an element left open is no error.
// Errors raise EXMLException "<message>，错误位置 <position of the item's '<'>".
//
// The scan reads the text in place; names, values and texts are copied once into the
// store of the parse (MirelXMLDocStore.h), names interned there.
#pragma once

#include <memory>

#include "MirelXMLDocNode.h"

class TXMLDocument;

class TXMLParser {
 public:
  // Root nil builds a new root (document mode); a node is filled (node mode).
  // Text is read in place: it must outlive the parser (a temporary is refused).
  TXMLParser(const std::string& Text, IXMLNode* Root, uint16_t Options);
  TXMLParser(std::string&& Text, IXMLNode* Root, uint16_t Options) = delete;
  ~TXMLParser();
  void Parse();

  Ref<IXMLNode> Root;
  Ref<IXMLNode> CurrentNode;  // the innermost open element once Parse returns or raises
  const std::string& Text;    // the caller keeps it alive for the parse
  int32_t Position = 1;
  int32_t StartPosition = 1;
  std::string Encoding = "utf-8";
  std::string Version = "1.0";
  bool EncodingDeclared = false;  // some "<?...?>" item read so far named an encoding
  uint16_t Options = 0;

 private:
  [[noreturn]] void Error(const char* Msg);
  void OpenElement(std::string_view Tag);
  void CloseElement();
  void AddLeaf(std::string_view Content, uint8_t Kind);
  void ReadDeclaration(std::string_view Item);
  void SetCurrentText(std::string_view Run);
  void AppendToCurrent(TXMLNode* Node);

  // The scan's state: the innermost open element (raw: the tree under Root holds it),
  // and the same as a model node (nullptr for a root of another implementation).
  IXMLNode* FCurrent = nullptr;
  TXMLNode* FCurrentNode = nullptr;
  TXMLNode* FRootNode = nullptr;
  std::unique_ptr<TXMLBuildContext> FContext;
};

// Reads a whole "<?...?>" item as the parser does: the values of its pseudo-attributes
// encoding and version (names in any ASCII letter case, values in single or double
// quotes, blanks around '=') replace Encoding and Version when present. Raises
// EXMLException "XML 属性标识符号不匹配" for attribute text that does not read.
// Returns True when the item names an encoding.
bool ReadDeclarationValues(const std::string& Item, uint16_t Options, std::string& Encoding,
                           std::string& Version);
// Parses Text from StartPosition into a new root of Document and takes the declaration's
// version and encoding; on an error the document is left as the caller had it.
void ParseXMLIntoDocument(const std::string& Text, TXMLDocument* Document, int32_t StartPosition);
// Parses Text into Node: its first start tag names Node, the content becomes its children.
void ParseXMLIntoNode(const std::string& Text, IXMLNode* Node, uint16_t Options);
