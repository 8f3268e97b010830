// Nodes of the XML document model and their child lists. A node owns its attributes and
// its children, the child list owns its nodes; a node's parent and a list's owner are
// non-owning and are cleared when what they name goes away.
//
// A node keeps its attributes and children itself until a caller asks for the
// collection (GetAttributes) or the list (GetChildNodes): then that object is made, takes
// them over and stays with the node, so a leaf that nobody asked about costs one object.
// Names and texts that a load read are views into the load's store (MirelXMLDocStore.h);
// what a caller sets is copied.
#pragma once

#include "MirelXMLDocAttr.h"

class TXMLNodeList;

class TXMLNode : public TXMLIntfObject<IXMLNode> {
 public:
  // The parent is stored non-owning; its child list is not touched.
  TXMLNode(IXMLNode* ParentNode, uint8_t NodeType, uint16_t Options);
  ~TXMLNode() override;

  // A node comes from the heap, or from the store of a build with new (Store)
  // TXMLNode(...), where it keeps the store alive until it goes. Either way it goes with
  // the usual delete of its last Release.
  static void* operator new(size_t Size);
  static void* operator new(size_t Size, TXMLStore& Store);
  static void operator delete(void* P);
  static void operator delete(void* P, TXMLStore& Store);

  Ref<IXMLNode> AddChild(const std::string& Name) override;
  Ref<IXMLNode> CloneNode(bool Deep) override;
  bool HasAttribute(const std::string& Name) override;
  Ref<IXMLNode> NextSibling() override;
  Ref<IXMLNode> PreviousSibling() override;
  bool GetAsBoolean() override;
  long double GetAsFloat() override;
  int32_t GetAsInteger() override;
  std::string GetText() override;
  bool GetAsBinary(TXMLByteArray& Value) override;
  Ref<IXMLNodeAttributes> GetAttributes() override;
  Ref<IXMLNodeList> GetChildNodes() override;
  bool HasChildNodes() override;
  int32_t GetLevel() override;
  std::string GetNodeName() override { return FNodeName.Str(); }
  uint8_t GetNodeType() override { return FNodeType; }
  Ref<IXMLNode> GetParentNode() override { return Ref<IXMLNode>(FParentNode); }
  std::string GetRawText() override { return FText.Str(); }
  std::string GetXML() override;
  void SetAsBoolean(bool Value) override;
  void SetAsFloat(long double Value) override;
  void SetAsInteger(int32_t Value) override;
  void SetText(const std::string& Value) override;
  void SetAsBinary(const TXMLByteArray& Value) override;
  void SetNodeName(const std::string& Value) override { FNodeName.Assign(Value); }
  void SetNodeType(uint8_t Value) override;
  void SetParentNode(IXMLNode* Value) override { FParentNode = Value; }
  void SetRawText(const std::string& Value) override { FText.Assign(Value); }
  void SetXML(const std::string& Value) override;
  void LoadFromStream(TStream* Stream) override;
  void SaveToStream(TStream* Stream) override;

  // The parent without taking a reference (nullptr when none).
  IXMLNode* RawParentNode() const { return FParentNode; }
  // The parent of any model node without taking a reference.
  static IXMLNode* ParentOf(IXMLNode* Node);
  // The node behind an interface of the model, nullptr for any other.
  static TXMLNode* Cast(IXMLNode* Node);

  // Reading and writing without copies, for the parser, the writer and the lists.
  std::string_view NameView() const { return FNodeName.View(); }
  std::string_view TextView() const { return FText.View(); }
  uint16_t Options() const { return FOptions; }
  const TXMLAttrTable& Attributes() const;
  const TXMLList<IXMLNode>& Children() const;
  // SetXML for a tag read by a build: names and values go into the build's store.
  void ReadStartTag(std::string_view Tag, TXMLBuildContext& Context);
  // SetRawText with a text copied into the build's store.
  void SetReadText(std::string_view Text, TXMLBuildContext& Context);
  // A leaf of a build: its default name and its text.
  void SetReadLeaf(std::string_view Name, std::string_view Text, TXMLBuildContext& Context);
  // Appends Child to the children, as IXMLNodeList.Add does.
  void AppendChild(IXMLNode* Child);

 private:
  TXMLAttrTable& AttrTable();
  TXMLList<IXMLNode>& ChildList();
  // Makes Context's store the one this node's views may point into (its name and text
  // are copied first when they view another).
  void UseStore(TXMLBuildContext& Context);
  // A copy of this node alone, through Context; attributes travel as text.
  TXMLNode* CopyOf(TXMLBuildContext& Context) const;

  IXMLNode* FParentNode = nullptr;
  TXMLNodeAttributes* FAttributeObject = nullptr;  // one reference, once asked for
  TXMLNodeList* FChildObject = nullptr;            // one reference, once asked for
  TXMLAttrTable FAttributes;                       // until FAttributeObject takes them
  TXMLList<IXMLNode> FChildren;                    // until FChildObject takes them
  Ref<TXMLStore> FStore;                           // what FNodeName and FText view
  TXMLText FNodeName;
  TXMLText FText;
  uint16_t FOptions = 0;
  uint8_t FNodeType = ntElement;
};

class TXMLNodeList : public TXMLIntfObject<IXMLNodeList> {
 public:
  explicit TXMLNodeList(IXMLNode* OwnerNode) : FOwnerNode(OwnerNode) {}
  ~TXMLNodeList() override;

  int32_t Add(IXMLNode* Node) override;
  int32_t RemoveByName(const std::string& Name) override;
  void Delete(int32_t Index) override;
  Ref<IXMLNode> FindNode(const std::string& Name) override;
  int32_t IndexOf(IXMLNode* Node) override { return FList.IndexOf(Node); }
  int32_t IndexOfName(const std::string& Name) override;
  int32_t Remove(IXMLNode* Node) override;
  void Clear() override;
  void Insert(int32_t Index, IXMLNode* Node) override;
  void Move(int32_t CurIndex, int32_t NewIndex) override { FList.Move(CurIndex, NewIndex); }
  void Exchange(int32_t Index1, int32_t Index2) override { FList.Exchange(Index1, Index2); }
  int32_t GetCount() override { return FList.GetCount(); }
  Ref<IXMLNode> GetItem(int32_t Index) override { return FList.GetItem(Index); }
  Ref<IXMLNode> GetNamedItem(const std::string& Name) override { return FindNode(Name); }

  IXMLNode* At(int32_t Index) const { return FList.At(Index); }

 private:
  friend class TXMLNode;
  // Called by the owner as it goes: its children lose their parent.
  void OwnerGone();
  // Drops the parent of a node that left the list, when the list's owner was it.
  void Unparent(IXMLNode* Node);

  IXMLNode* FOwnerNode = nullptr;
  TXMLList<IXMLNode> FList;
};
