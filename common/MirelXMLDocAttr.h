// Attributes of the XML document model: one attribute, the table in which a node keeps
// its attributes, and the collection through which callers reach them, with the reading
// of a start tag's attribute text.
//
// Attributes that were read are held compactly (an interned name and the stored value in
// the store of the read); an attribute object is made the first time an attribute is
// handed out through the interface, and the table then holds that object for good, so
// the same attribute always comes back as the same object.
#pragma once

#include "MirelXMLDoc.h"
#include "MirelXMLDocStore.h"

class TXMLNodeAttribute : public TXMLIntfObject<IXMLNodeAttribute> {
 public:
  // Name is stored exactly (not trimmed); the value starts empty.
  TXMLNodeAttribute(const std::string& Name, uint16_t Options);
  ~TXMLNodeAttribute() override;

  bool GetAsBoolean() override;
  long double GetAsFloat() override;
  int32_t GetAsInteger() override;
  std::string GetText() override;
  bool GetAsBinary(TXMLByteArray& Value) override;
  uint32_t GetNameHash() override { return FNameHash; }
  std::string GetName() override { return FName; }
  std::string GetRawText() override { return FText; }
  std::string GetXML() override;
  void SetAsBoolean(bool Value) override;
  void SetAsFloat(long double Value) override;
  void SetAsInteger(int32_t Value) override;
  void SetText(const std::string& Value) override;
  void SetAsBinary(const TXMLByteArray& Value) override;
  void SetName(const std::string& Value) override;
  void SetRawText(const std::string& Value) override { FText = Value; }
  void SetXML(const std::string& Value) override;

  // The fields without copies, for the collection and the writer.
  const std::string& Name() const { return FName; }
  const std::string& RawText() const { return FText; }
  uint32_t NameHash() const { return FNameHash; }
  void AssignRawText(std::string_view Value) { FText.assign(Value); }
  // Appends GetXML to Out.
  void AppendXML(std::string& Out) const;
  // The value part of name=value text from Start: blanks and one double quote on each
  // side dropped.
  static std::string UnquoteValue(const std::string& S, int32_t Start);

 private:
  std::string FName;
  std::string FText;
  uint32_t FNameHash = 0;
  uint16_t FOptions = 0;
};

// The attributes of one node in insertion order. Names match through their hash and
// then XMLSameText; the first match wins.
class TXMLAttrTable {
 public:
  TXMLAttrTable() = default;
  ~TXMLAttrTable() { Clear(); }
  TXMLAttrTable(const TXMLAttrTable&) = delete;
  TXMLAttrTable& operator=(const TXMLAttrTable&) = delete;
  void Swap(TXMLAttrTable& Other) noexcept;

  int32_t Count() const { return int32_t(FCount); }
  // Name and stored value of the attribute at Index (0..Count-1), in either form.
  std::string_view NameAt(int32_t Index) const;
  std::string_view ValueAt(int32_t Index) const;
  int32_t IndexOf(std::string_view Name) const;
  // The object of the attribute at Index (0..Count-1), made from the attribute as read
  // on first request with the given option word; the table keeps its reference.
  TXMLNodeAttribute* ObjectAt(int32_t Index, uint16_t Options);
  // Appends Attribute, taking one reference.
  void Append(TXMLNodeAttribute* Attribute);
  // Out of range does nothing.
  void Delete(int32_t Index);
  void Clear();
  // name="value" pairs as stored, separated by one blank; and their length.
  void AppendXML(std::string& Out) const;
  size_t XMLSize() const;
  // Replaces every attribute by those read from attribute text (collection SetXML):
  // names and values are copied into the build's store, which the table then keeps.
  // Raises EXMLException "XML 属性标识符号不匹配"; what was read before stays.
  void Read(std::string_view S, TXMLBuildContext& Context);

 private:
  static constexpr uint32_t kInStore = 0x80000000u;  // flag in FCapacity: FData lies in FStore
  uint32_t Capacity() const { return FCapacity & ~kInStore; }
  void Grow(uint32_t MinCapacity);
  void Commit(const std::vector<TXMLAttrEntry>& Entries, TXMLBuildContext& Context);

  TXMLAttrEntry* FData = nullptr;
  uint32_t FCount = 0;
  uint32_t FCapacity = 0;
  Ref<TXMLStore> FStore;  // keeps the names and values as read, and a read array
};

class TXMLNodeAttributes : public TXMLIntfObject<IXMLNodeAttributes> {
 public:
  explicit TXMLNodeAttributes(uint16_t Options);
  ~TXMLNodeAttributes() override;

  Ref<IXMLNodeAttribute> Add(const std::string& Name) override;
  int32_t IndexOf(const std::string& Name) override { return FTable.IndexOf(Name); }
  void Clear() override { FTable.Clear(); }
  void Delete(int32_t Index) override { FTable.Delete(Index); }
  int32_t GetCount() override { return FTable.Count(); }
  Ref<IXMLNodeAttribute> GetItem(int32_t Index) override;
  Ref<IXMLNodeAttribute> GetNamedItem(const std::string& Name) override { return Add(Name); }
  std::string GetXML() override;
  void SetXML(const std::string& Value) override;

  // Sets the stored value of Name (appended when absent); an empty name does nothing.
  void SetRawValue(const std::string& Name, const std::string& Value);
  // Finds the next quoted value (double or single quotes) from Start; EndPos is the
  // closing quote. False when there is none or it is never closed.
  static bool ReadQuotedValue(const std::string& S, int32_t Start, int32_t& EndPos, std::string& Value);
  // The same over a view; Value views S.
  static bool ReadQuotedView(std::string_view S, int32_t Start, int32_t& EndPos, std::string_view& Value);

  // The attributes themselves, for the node that handed them over and for the writer.
  TXMLAttrTable& Table() { return FTable; }

 private:
  TXMLAttrTable FTable;
  uint16_t FOptions = 0;
};
