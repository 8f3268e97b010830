// The mapping model of a spreadsheet grid: the fields its columns carry and the record
// kinds its rows belong to, the rule interfaces that recognise them, and the rule base.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Interface.h"
#include "MirelExcelGridIntfs.h"
#include "SysUtils.h"

class IXMLNode;

// A column rule: scores how well a column's cells carry its field.
class IMapFieldRule : public IInterface {
 public:
  static constexpr TGUID IID = MakeGUID("{26686381-693F-4A69-B96A-DF03201B9470}");
  // Cells are the texts of one column, topmost first. Returns 0 (not this field's column)
  // to 100 (the key covers the whole matched cell); Row gets the index in Cells of the
  // matching cell, -1 when none did. A score above 0 always comes with a Row >= 0.
  virtual uint8_t Match(const std::vector<std::string>& Cells, int32_t& Row) = 0;
};

// A row rule: tells whether a row belongs to its record kind.
class IMapRecordRule : public IInterface {
 public:
  static constexpr TGUID IID = MakeGUID("{37BEC151-7E4D-4050-82C7-3CFEC60ECA70}");
  // Record is the row under test; Row is passed on by the grid and not read by the rules.
  virtual bool Match(IRiloRecord* Record, int32_t Row) = 0;
};

// The XML form of a rule: its class name and its keys as attributes of one element.
class IRuleMarshal : public IInterface {
 public:
  static constexpr TGUID IID = MakeGUID("{3CA57215-E87C-4220-9EC0-B6D58F9DD1F3}");
  // Writes "ClassName" and then the rule's keys as attributes of Node.
  virtual void SaveToXML(IXMLNode* Node) = 0;
  // Reads the rule's keys from the attributes of Node.
  virtual void LoadFromXML(IXMLNode* Node) = 0;
};

// An interface asked of an object that does not implement it.
class EIntfCastError : public Exception {
 public:
  EIntfCastError() : Exception("Interface not supported") {}
  ~EIntfCastError() override;
};

// Base of every rule: a counted object created without arguments from its registry
// entry, with a fixed caption and the class name it is registered and stored under.
class TMapRule : public TInterfacedObject<IInterface> {
 public:
  TMapRule() = default;
  // The rule's display caption, fixed per class.
  virtual std::string GetDescription() = 0;
  // The class name, as registered with the factory and written as "ClassName".
  virtual std::string ClassName() const = 0;
};

// Implements the interfaces Intfs on top of the rule class Base: the counting and the
// interface queries are the rule object's own.
template <class Base, class... Intfs>
class TMapRuleWith : public Base, public Intfs... {
 public:
  int32_t AddRef() override { return Base::AddRef(); }
  int32_t Release() override { return Base::Release(); }
  int32_t QueryInterface(const TGUID& IID, void** Obj) override { return Base::QueryInterface(IID, Obj); }

 protected:
  bool QueryExtra(const TGUID& IID, void** Obj) override {
    return Find<Intfs...>(IID, Obj) || Base::QueryExtra(IID, Obj);
  }

 private:
  template <class I, class... Rest>
  bool Find(const TGUID& IID, void** Obj) {
    if (IID == I::IID) {
      *Obj = static_cast<IInterface*>(static_cast<I*>(this));
      return true;
    }
    if constexpr (sizeof...(Rest) > 0) return Find<Rest...>(IID, Obj);
    return false;
  }
};

// One field that a grid column can be mapped to.
class TMappedField {
 public:
  // Rule must not be nil (assertion failure).
  explicit TMappedField(Ref<IMapFieldRule> ARule);

  Ref<IMapFieldRule> Rule;  // recognises this field's column
  std::string Name;
  uint8_t DataKind = 0;  // the grid's kind of data
  std::string Code;
  bool Visible = false;
  std::string ExtendInfo;
};

// One record kind that a grid row can be classified as.
class TMappedRecord {
 public:
  explicit TMappedRecord(Ref<IMapRecordRule> ARule);

  const std::string& Name() const { return FName; }
  // Stores the text trimmed of characters at or below the blank; a text holding ","
  // is an assertion failure and keeps the old name.
  void SetName(const std::string& Value);

  Ref<IMapRecordRule> Rule;  // recognises rows of this kind
  std::string Code;
  int32_t BKColor = 0;  // background colour of rows of this kind

 private:
  std::string FName;
};

// A list of items of type T, owning them unless created otherwise (the grid's column
// lists refer to fields that its field list owns).
template <class T>
class TMappedList {
 public:
  explicit TMappedList(bool OwnsObjects = true) : FOwnsObjects(OwnsObjects) {}
  TMappedList(const TMappedList&) = delete;
  TMappedList& operator=(const TMappedList&) = delete;
  ~TMappedList() { Clear(); }

  // Appends Item (taking it over when the list owns its items); returns its index.
  int32_t Add(T* Item) {
    std::unique_ptr<T> guard(FOwnsObjects ? Item : nullptr);
    FItems.push_back(Item);
    guard.release();
    return static_cast<int32_t>(FItems.size()) - 1;
  }
  int32_t Add(std::unique_ptr<T> Item) {
    int32_t i = Add(Item.get());
    if (FOwnsObjects) Item.release();
    return i;
  }
  // Empties the list, freeing the items it owns.
  void Clear() {
    std::vector<T*> items;
    items.swap(FItems);
    if (FOwnsObjects)
      for (T* p : items) delete p;
  }
  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  // The item at Index; out of range is the list's index error.
  T* Items(int32_t Index) const {
    if (Index < 0 || Index >= Count()) throw EListError(Format("List index out of bounds (%d)", Index));
    return FItems[static_cast<size_t>(Index)];
  }
  bool OwnsObjects() const { return FOwnsObjects; }

 private:
  bool FOwnsObjects;
  std::vector<T*> FItems;
};

using TMappedFieldList = TMappedList<TMappedField>;
using TMappedRecordList = TMappedList<TMappedRecord>;
