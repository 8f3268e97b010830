// Attributes of the XML document model: one attribute, and a node's collection of them
// with the reading of a start tag's attribute text.
#pragma once

#include "MirelXMLDoc.h"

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

class TXMLNodeAttributes : public TXMLIntfObject<IXMLNodeAttributes> {
 public:
  explicit TXMLNodeAttributes(uint16_t Options);
  ~TXMLNodeAttributes() override;

  Ref<IXMLNodeAttribute> Add(const std::string& Name) override;
  int32_t IndexOf(const std::string& Name) override;
  void Clear() override { FList.Clear(); }
  void Delete(int32_t Index) override { FList.Delete(Index); }
  int32_t GetCount() override { return FList.GetCount(); }
  Ref<IXMLNodeAttribute> GetItem(int32_t Index) override { return FList.GetItem(Index); }
  Ref<IXMLNodeAttribute> GetNamedItem(const std::string& Name) override { return Add(Name); }
  std::string GetXML() override;
  void SetXML(const std::string& Value) override;

  // Sets the stored value of Name (appended when absent); an empty name does nothing.
  void SetRawValue(const std::string& Name, const std::string& Value);
  // Finds the next quoted value (double or single quotes) from Start; EndPos is the
  // closing quote. False when there is none or it is never closed.
  static bool ReadQuotedValue(const std::string& S, int32_t Start, int32_t& EndPos, std::string& Value);

 private:
  TXMLList<IXMLNodeAttribute> FList;
  uint16_t FOptions = 0;
};
