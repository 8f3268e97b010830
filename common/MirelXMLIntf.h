// Interfaces of the XML document model: document, node, node list, attribute collection
// and attribute. Every object is reference counted and reached only through these; a
// node's parent and a list's owner are non-owning back references.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Interface.h"

class TStream;

// A byte array (lower bound 0) or null, as exchanged with Base64 text.
using TXMLByteArray = std::optional<std::vector<uint8_t>>;

// Node kinds.
constexpr uint8_t ntElement = 0;
constexpr uint8_t ntText = 1;
constexpr uint8_t ntCData = 2;
constexpr uint8_t ntComment = 3;

// Bits of a document's option word; 0 after construction.
constexpr uint16_t xoDecodeLineBreaks = 0x02;  // text reading turns "&#xA;" into CR
constexpr uint16_t xoEncodeLineBreaks = 0x04;  // text writing turns CR, LF, CR LF into "&#xA;"
constexpr uint16_t xoIgnoreCData = 0x10;       // the parser drops CDATA sections
constexpr uint16_t xoIgnoreComments = 0x100;   // the parser drops comments

class IXMLNode;
class IXMLNodeList;

// One attribute: a name and its value, stored escaped.
class IXMLNodeAttribute : public IInterface {
 public:
  static constexpr TGUID IID = MakeGUID("{FAE28ACE-04F6-4395-8F76-6EEFE495BDB1}");
  virtual bool GetAsBoolean() = 0;
  virtual long double GetAsFloat() = 0;
  virtual int32_t GetAsInteger() = 0;
  // The value decoded (entities; "&#xA;" too when the option word says so).
  virtual std::string GetText() = 0;
  virtual bool GetAsBinary(TXMLByteArray& Value) = 0;
  virtual uint32_t GetNameHash() = 0;
  virtual std::string GetName() = 0;
  // The value as stored, still escaped.
  virtual std::string GetRawText() = 0;
  // name="stored value".
  virtual std::string GetXML() = 0;
  virtual void SetAsBoolean(bool Value) = 0;
  virtual void SetAsFloat(long double Value) = 0;
  virtual void SetAsInteger(int32_t Value) = 0;
  // Stores Value escaped.
  virtual void SetText(const std::string& Value) = 0;
  virtual void SetAsBinary(const TXMLByteArray& Value) = 0;
  // Stores Value without its leading and trailing bytes of code 32 or less.
  virtual void SetName(const std::string& Value) = 0;
  // Stores Value as it is (the caller gives the escaped form).
  virtual void SetRawText(const std::string& Value) = 0;
  // Reads name=value text.
  virtual void SetXML(const std::string& Value) = 0;
};

// The attributes of a node, in the order they were added; names match without regard
// to ASCII letter case.
class IXMLNodeAttributes : public IInterface {
 public:
  static constexpr TGUID IID = MakeGUID("{F5755073-FC55-4077-9729-D4FA833BDB15}");
  // The attribute of that name; appended with an empty value when there is none.
  virtual Ref<IXMLNodeAttribute> Add(const std::string& Name) = 0;
  virtual int32_t IndexOf(const std::string& Name) = 0;
  virtual void Clear() = 0;
  // Out of range does nothing.
  virtual void Delete(int32_t Index) = 0;
  virtual int32_t GetCount() = 0;
  // Out of range raises EXMLException "访问索引越界".
  virtual Ref<IXMLNodeAttribute> GetItem(int32_t Index) = 0;
  // As Add: reading a missing name creates it.
  virtual Ref<IXMLNodeAttribute> GetNamedItem(const std::string& Name) = 0;
  virtual std::string GetXML() = 0;
  // Replaces every attribute by those read from attribute text.
  virtual void SetXML(const std::string& Value) = 0;
};

// One element, text, CDATA section or comment with its attributes and children.
class IXMLNode : public IInterface {
 public:
  static constexpr TGUID IID = MakeGUID("{4C7DD0DC-7E8D-4479-9B8D-637D097CE206}");
  virtual Ref<IXMLNode> AddChild(const std::string& Name) = 0;
  // A copy without parent; with its subtree when Deep.
  virtual Ref<IXMLNode> CloneNode(bool Deep) = 0;
  virtual bool HasAttribute(const std::string& Name) = 0;
  virtual Ref<IXMLNode> NextSibling() = 0;
  virtual Ref<IXMLNode> PreviousSibling() = 0;
  virtual bool GetAsBoolean() = 0;
  virtual long double GetAsFloat() = 0;
  virtual int32_t GetAsInteger() = 0;
  virtual std::string GetText() = 0;
  virtual bool GetAsBinary(TXMLByteArray& Value) = 0;
  virtual Ref<IXMLNodeAttributes> GetAttributes() = 0;
  virtual Ref<IXMLNodeList> GetChildNodes() = 0;
  virtual bool HasChildNodes() = 0;
  // Number of ancestors.
  virtual int32_t GetLevel() = 0;
  virtual std::string GetNodeName() = 0;
  virtual uint8_t GetNodeType() = 0;
  virtual Ref<IXMLNode> GetParentNode() = 0;
  virtual std::string GetRawText() = 0;
  // The node's own markup: an element's start tag, a leaf's whole text.
  virtual std::string GetXML() = 0;
  virtual void SetAsBoolean(bool Value) = 0;
  virtual void SetAsFloat(long double Value) = 0;
  virtual void SetAsInteger(int32_t Value) = 0;
  virtual void SetText(const std::string& Value) = 0;
  virtual void SetAsBinary(const TXMLByteArray& Value) = 0;
  virtual void SetNodeName(const std::string& Value) = 0;
  virtual void SetNodeType(uint8_t Value) = 0;
  // Non-owning: no reference is taken.
  virtual void SetParentNode(IXMLNode* Value) = 0;
  virtual void SetRawText(const std::string& Value) = 0;
  // Splits a start tag into name and attributes.
  virtual void SetXML(const std::string& Value) = 0;
  // Replaces children and attributes by what the parser reads from the rest of Stream.
  virtual void LoadFromStream(TStream* Stream) = 0;
  // Writes this node and its subtree, stored texts, no declaration, no line breaks.
  virtual void SaveToStream(TStream* Stream) = 0;
};

// The ordered children of a node; it holds one reference to each.
class IXMLNodeList : public IInterface {
 public:
  static constexpr TGUID IID = MakeGUID("{A97C487B-F099-4798-A62B-D2C5BF742711}");
  // Appends Node and makes the list's owner its parent; nil gives -1.
  virtual int32_t Add(IXMLNode* Node) = 0;
  virtual int32_t RemoveByName(const std::string& Name) = 0;
  virtual void Delete(int32_t Index) = 0;
  virtual Ref<IXMLNode> FindNode(const std::string& Name) = 0;
  virtual int32_t IndexOf(IXMLNode* Node) = 0;
  virtual int32_t IndexOfName(const std::string& Name) = 0;
  virtual int32_t Remove(IXMLNode* Node) = 0;
  virtual void Clear() = 0;
  virtual void Insert(int32_t Index, IXMLNode* Node) = 0;
  virtual void Move(int32_t CurIndex, int32_t NewIndex) = 0;
  virtual void Exchange(int32_t Index1, int32_t Index2) = 0;
  virtual int32_t GetCount() = 0;
  virtual Ref<IXMLNode> GetItem(int32_t Index) = 0;
  // As FindNode: no node is created.
  virtual Ref<IXMLNode> GetNamedItem(const std::string& Name) = 0;
};

// A document: one root element and the settings of reading and writing.
class IXMLDocument : public IInterface {
 public:
  static constexpr TGUID IID = MakeGUID("{10774EA2-0132-4D59-A799-9D4CA4A69626}");
  // Creates the root; raises EXMLException when there is one.
  virtual Ref<IXMLNode> AddChild(const std::string& Name) = 0;
  virtual Ref<IXMLNode> CreateNode(const std::string& Name, uint8_t NodeType = ntElement) = 0;
  virtual bool GetFormatted() = 0;
  // The document as text, leaf texts decoded.
  virtual std::string GetXML() = 0;
  virtual Ref<IXMLNode> GetDocumentElement() = 0;
  virtual std::string GetEncoding() = 0;
  virtual std::string GetFileName() = 0;
  virtual bool GetWriteDeclaration() = 0;
  virtual uint16_t GetOptions() = 0;
  virtual std::string GetVersion() = 0;
  // The document as text, leaf texts as stored.
  virtual std::string GetRawXML() = 0;
  virtual bool IsEmpty() = 0;
  virtual void LoadFromFile(const std::string& FileName) = 0;
  virtual void LoadFromStream(TStream* Stream) = 0;
  virtual void SaveToFile(const std::string& FileName) = 0;
  virtual void SaveToStream(TStream* Stream) = 0;
  virtual void SetFormatted(bool Value) = 0;
  virtual void SetEncoding(const std::string& Value) = 0;
  virtual void SetFileName(const std::string& Value) = 0;
  virtual void SetWriteDeclaration(bool Value) = 0;
  virtual void SetOptions(uint16_t Value) = 0;
  virtual void SetVersion(const std::string& Value) = 0;
  virtual void LoadXML(const std::string& Text) = 0;
};
