// The XML document: the root element and the settings of reading and writing; loads
// and saves texts, streams and files, recognising a byte-order mark or a declared
// encoding. Text is held as UTF-8; a document declaring another character set that it
// knows (GB2312, GBK, GB18030 and the others of XMLCharsetOf) is converted from it on
// load and to it on save. The encoding a stream's bytes are read in is the one the parse
// finds declared (a UTF-8 mark excepted), so a load and the save after it agree.
#pragma once

#include "MirelXMLDocNode.h"

class TXMLDocument : public TXMLIntfObject<IXMLDocument> {
 public:
  TXMLDocument() = default;
  ~TXMLDocument() override;

  Ref<IXMLNode> AddChild(const std::string& Name) override;
  Ref<IXMLNode> CreateNode(const std::string& Name, uint8_t NodeType = ntElement) override;
  bool GetFormatted() override { return FFormatted; }
  std::string GetXML() override;
  Ref<IXMLNode> GetDocumentElement() override { return FDocumentElement; }
  std::string GetEncoding() override { return FEncoding; }
  std::string GetFileName() override { return FFileName; }
  bool GetWriteDeclaration() override { return FWriteDeclaration; }
  uint16_t GetOptions() override { return FOptions; }
  std::string GetVersion() override { return FVersion; }
  std::string GetRawXML() override;
  bool IsEmpty() override { return !FDocumentElement; }
  void LoadFromFile(const std::string& FileName) override;
  void LoadFromStream(TStream* Stream) override;
  void SaveToFile(const std::string& FileName) override;
  void SaveToStream(TStream* Stream) override;
  void SetFormatted(bool Value) override { FFormatted = Value; }
  void SetEncoding(const std::string& Value) override { FEncoding = Value; }
  void SetFileName(const std::string& Value) override { FFileName = Value; }
  void SetWriteDeclaration(bool Value) override { FWriteDeclaration = Value; }
  void SetOptions(uint16_t Value) override { FOptions = Value; }
  void SetVersion(const std::string& Value) override { FVersion = Value; }
  void LoadXML(const std::string& Text) override { LoadXMLFrom(Text, 1); }

  // Empties the document, then parses Text from StartPosition.
  void LoadXMLFrom(const std::string& Text, int32_t StartPosition);
  // Recognises a UTF-8 byte-order mark or a declaration "<?xml " after leading blanks;
  // EncodingName is the mark's "utf-8" or the value of the declaration's encoding
  // pseudo-attribute, read as the parser reads it (any letter case of the name, single or
  // double quotes, blanks around '='); empty when the declaration has none.
  static bool DetectEncoding(const std::string& Text, bool& HasBOM, std::string& EncodingName);
  // <?xml version="1.0" encoding="utf-8"?>
  std::string GetDeclaration();
  // What a successful parse gives the document.
  void SetParsed(const Ref<IXMLNode>& Root, const std::string& Version, const std::string& Encoding);

 private:
  Ref<IXMLNode> FDocumentElement;
  bool FFormatted = true;
  bool FWriteDeclaration = true;
  std::string FEncoding = "utf-8";
  std::string FFileName;
  std::string FVersion = "1.0";
  uint16_t FOptions = 0;
};
