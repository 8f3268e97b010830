// An in-memory stand-in for the engine's tables, views, records and schemas, for the
// transfer tests and the benchmark: values by field position, a record identifier in
// the key field, and switches that make a getter or a record fetch fail.
#pragma once

#include <strings.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "OrmixEngineIntf.h"
#include "SysUtils.h"

namespace fake {

// Folds ASCII letters only ('a', 97, becomes 'A', 65), so the bytes of a multi-byte UTF-8 name
// pass unchanged and must match exactly.
inline std::string Upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = char(c - 32);
  return s;
}

class TField : public TInterfacedObject<IOrmixFieldSchema> {
 public:
  TField(uint8_t Kind) : FKind(Kind) {}
  std::string GetName() override { return FName; }
  void SetName(const std::string& Name) override;
  bool IsDataField() override { return FKind != ofkKeyField; }
  uint8_t GetDataType() override { return FType; }
  void SetDataType(uint8_t T) override { FType = T; }
  uint8_t GetSize() override { return FSize; }
  void SetSize(uint8_t S) override { FSize = S; }
  std::string GetFormula() override { return ""; }
  void SetFormula(const std::string&) override {}

  uint8_t FKind;
  std::string FName;
  uint8_t FType = oftInteger;
  uint8_t FSize = 0;
  // A plain pointer, because the list already owns the field and a counted one back would form a
  // cycle. Add sets it, and SetName follows it, so a field in a list may be renamed only while
  // that list lives.
  class TFields* FOwner = nullptr;
};

class TFields : public TInterfacedObject<IOrmixFieldSchemas> {
 public:
  // The new field is unnamed, and its place in FItems is also its place in every record's FValues.
  // Records that already exist are not widened here; TRecord::Get and Set cope with the shorter
  // vector.
  Ref<IOrmixFieldSchema> Add(uint8_t Kind) override {
    Ref<TField> f(new TField(Kind));
    f->FOwner = this;
    FItems.push_back(f);
    FIndex.clear();
    return f;
  }
  Ref<IOrmixFieldSchema> Find(const std::string& Name) override {
    int i = IndexOf(Name);
    return i < 0 ? nullptr : Ref<IOrmixFieldSchema>(FItems[size_t(i)].get());
  }
  int32_t GetCount() override { return int32_t(FItems.size()); }
  Ref<IOrmixFieldSchema> GetItem(int32_t Index) override { return FItems.at(size_t(Index)).get(); }

  // Rebuilds the name index when it is empty, then looks the name up without regard to case. With
  // the fields ID and Name, "NAME" gives 1 and an unknown name gives -1. Of two fields with the
  // same name the first wins, as emplace keeps the existing entry.
  int IndexOf(const std::string& Name) {
    if (FIndex.empty())
      for (size_t i = 0; i < FItems.size(); ++i) FIndex.emplace(Upper(FItems[i]->FName), int(i));
    auto it = FIndex.find(Upper(Name));
    return it == FIndex.end() ? -1 : it->second;
  }
  // Returns the position of the first key field, or -1, which equals no valid position, so a table
  // without a key field treats all its fields as plain values.
  int KeyIndex() {
    for (size_t i = 0; i < FItems.size(); ++i)
      if (FItems[i]->FKind == ofkKeyField) return int(i);
    return -1;
  }
  // Adds a field with a name, type and size in one step.
  TFields& Field(uint8_t Kind, const std::string& Name, uint8_t Type = oftInteger, uint8_t Size = 0) {
    Ref<IOrmixFieldSchema> f = Add(Kind);
    f->SetName(Name);
    f->SetDataType(Type);
    f->SetSize(Size);
    return *this;
  }

  std::vector<Ref<TField>> FItems;
  // Upper-cased name to position, where empty means out of date. Add and SetName clear it; code
  // that changes FItems or a field's FName directly must do so too, or IndexOf answers from the
  // old names.
  std::unordered_map<std::string, int> FIndex;
};

// Defined after TFields because it needs the complete type. Without clearing the index, the old
// name would still be found and the new one would not.
inline void TField::SetName(const std::string& Name) {
  FName = Name;
  if (FOwner) FOwner->FIndex.clear();
}

class TSchema : public TInterfacedObject<IOrmixTableSchema> {
 public:
  Ref<IOrmixFieldSchemas> GetFieldSchemas() override { return FFields.get(); }
  Ref<TFields> FFields{new TFields};
};

class TTable;

class TRecord : public TInterfacedObject<IOrmixRecord> {
 public:
  explicit TRecord(TTable* Table) : FTable(Table) {}
  void Assign(IOrmixRecord* Source) override;
  int32_t GetID() override { return FID; }
  std::string GetAsString(const std::string& F) override { return Get(F).AsString(); }
  void SetAsString(const std::string& F, const std::string& V) override { Set(F, Variant(V)); }
  int32_t GetAsInteger(const std::string& F) override { return Get(F).AsInteger(); }
  void SetAsInteger(const std::string& F, int32_t V) override { Set(F, Variant(V)); }
  bool GetAsBoolean(const std::string& F) override { return Get(F).AsBoolean(); }
  void SetAsBoolean(const std::string& F, bool V) override { Set(F, Variant(V)); }
  double GetAsFloat(const std::string& F) override { return Get(F).AsDouble(); }
  void SetAsFloat(const std::string& F, double V) override { Set(F, Variant(V)); }
  Variant GetAsVariant(const std::string& F) override;
  void SetAsVariant(const std::string& F, const Variant& V) override { Set(F, V); }
  bool IsNull(const std::string& F) override { return Get(F).IsEmptyOrNull(); }
  void SetNull(const std::string& F) override { Set(F, Variant::Null()); }
  Ref<IOrmixTable> GetTable() override;

  Variant Get(const std::string& F);
  void Set(const std::string& F, const Variant& V);

  // Not owned: the table holds its records, so the table must outlive any use of a record's
  // values.
  TTable* FTable;
  // 0 means no identifier yet; AddRecord then hands out the next one.
  int32_t FID = 0;
  bool FAdded = false;
  // Values by field position, possibly fewer than the fields. The key field's slot is never read,
  // since Get answers that field from FID.
  std::vector<Variant> FValues;
  std::string FFailOn;  // GetAsVariant of this field raises
};

// Holds its own list of references, so records added to or cleared from the table later do not
// change it. The reference to the table keeps the records' plain table pointers valid while the
// view lives.
class TView : public TInterfacedObject<IOrmixView> {
 public:
  TView(IOrmixTable* Table, std::vector<Ref<IOrmixRecord>> Records)
      : FTable(Table), FRecords(std::move(Records)) {}
  Ref<IOrmixTable> GetTable() override { return FTable; }
  int32_t GetRecordCount() override { return int32_t(FRecords.size()); }
  Ref<IOrmixRecord> GetRecord(int32_t Index) override { return FRecords.at(size_t(Index)); }

  Ref<IOrmixTable> FTable;
  std::vector<Ref<IOrmixRecord>> FRecords;
};

class TTable : public TInterfacedObject<IOrmixTable> {
 public:
  explicit TTable(std::string Name = "") : FName(std::move(Name)) {}
  Ref<IOrmixRecord> NewRecord() override { return Ref<IOrmixRecord>(new TRecord(this)); }
  void AddRecord(IOrmixRecord* R) override {
    auto* rec = static_cast<TRecord*>(R);
    // A record with its own ID keeps it and lifts the counter, so later automatic IDs do not
    // collide: after ID 7, a record with ID 0 gets 8. The order matters, as the counter must see
    // the final ID.
    if (rec->FID == 0) rec->FID = ++FLastID;
    FLastID = std::max(FLastID, rec->FID);
    rec->FAdded = true;
    // For a repeated ID the newest record takes over the lookup, while both stay in FRecords.
    FByID[rec->FID] = int(FRecords.size());
    FRecords.push_back(Ref<TRecord>(rec));
  }
  // The fields and FLastID stay, so automatic IDs go on from the old count and are not used again.
  void Clear() override {
    FRecords.clear();
    FByID.clear();
  }
  // Scans in the order of adding and returns the first match or null. An unknown field name raises
  // from Get, but only if there is a record to compare.
  Ref<IOrmixRecord> Locate(const std::string& F, const Variant& V) override {
    for (auto& r : FRecords)
      if (r->Get(F) == V) return r.get();
    return nullptr;
  }
  Ref<IOrmixRecord> FindFirst(const std::string&, int32_t) override { return nullptr; }
  Ref<IOrmixRecord> FindByID(int32_t ID) override {
    auto it = FByID.find(ID);
    return it == FByID.end() ? nullptr : Ref<IOrmixRecord>(FRecords[size_t(it->second)].get());
  }
  // The text and both numbers are ignored: the view holds every record, in the order of adding.
  void CreateView(const std::string&, Ref<IOrmixView>& View, int32_t, int32_t) override {
    std::vector<Ref<IOrmixRecord>> all(FRecords.begin(), FRecords.end());
    View = new TView(this, std::move(all));
  }
  void CopyFrom(IOrmixTable*) override {}
  Ref<IOrmixTableSchema> GetSchema() override { return FSchema.get(); }
  int32_t GetRecordCount() override { return int32_t(FRecords.size()); }
  Ref<IOrmixRecord> GetRecord(int32_t Index) override {
    // Raises on each fetch of the chosen index, unlike FFailOn, which works once. The default of
    // -1 is no valid index.
    if (Index == FFailAtRecord) throw Exception("record fetch failed");
    return FRecords.at(size_t(Index)).get();
  }
  uint8_t GetState() override { return FState; }
  void SetState(uint8_t S) override { FState = S; }
  std::string GetName() override { return FName; }
  void SetName(const std::string& N) override { FName = N; }
  Ref<IOrmixModel> GetModel() override { return nullptr; }

  TFields& Fields() { return *FSchema->FFields; }
  // Adds a record with the values in field order (the key field's value sets the ID).
  Ref<TRecord> Add(std::vector<Variant> Values) {
    Ref<TRecord> r(new TRecord(this));
    int key = Fields().KeyIndex();
    // The ID is read before the resize and the move: afterwards a missing key would look like a
    // given Null, or the values would be gone. If the list is too short to reach the key, FID
    // stays 0 and AddRecord numbers the record.
    if (key >= 0 && size_t(key) < Values.size()) r->FID = Values[size_t(key)].AsInteger();
    // Pads or cuts to the number of fields: with three fields, the values 5 and "a" become 5, "a",
    // Null.
    Values.resize(Fields().FItems.size(), Variant::Null());
    r->FValues = std::move(Values);
    AddRecord(r.get());
    return r;
  }
  Ref<IOrmixView> All() {
    Ref<IOrmixView> v;
    CreateView("", v, 0, 0);
    return v;
  }

  std::string FName;
  Ref<TSchema> FSchema{new TSchema};
  std::vector<Ref<TRecord>> FRecords;
  std::unordered_map<int32_t, int> FByID;
  int32_t FLastID = 0;
  uint8_t FState = osReady;
  int32_t FFailAtRecord = -1;
};

// Null until AddRecord has run, so a record fresh from NewRecord does not yet name its table.
inline Ref<IOrmixTable> TRecord::GetTable() { return FAdded ? Ref<IOrmixTable>(FTable) : nullptr; }

inline Variant TRecord::Get(const std::string& F) {
  TFields& fields = FTable->Fields();
  int i = fields.IndexOf(F);
  if (i < 0) throw Exception("Field '" + F + "' not found");
  if (i == fields.KeyIndex()) return Variant(FID);
  // A field added after the record was filled has no slot yet and reads as Null.
  return size_t(i) < FValues.size() ? FValues[size_t(i)] : Variant::Null();
}

inline void TRecord::Set(const std::string& F, const Variant& V) {
  TFields& fields = FTable->Fields();
  int i = fields.IndexOf(F);
  if (i < 0) throw Exception("Field '" + F + "' not found");
  if (i == fields.KeyIndex()) {
    FID = V.AsInteger();
    return;
  }
  // Widens to the whole field list, not just to i, so that one resize serves the other fields too.
  if (FValues.size() < fields.FItems.size()) FValues.resize(fields.FItems.size(), Variant::Null());
  FValues[size_t(i)] = V;
}

// Only this getter honours FFailOn; the typed getters, IsNull and Assign go through Get and do not
// raise for it.
inline Variant TRecord::GetAsVariant(const std::string& F) {
  if (!FFailOn.empty() && strcasecmp(FFailOn.c_str(), F.c_str()) == 0) {
    FFailOn.clear();  // fails once; the error text reads the value again
    throw Exception("conversion failed");
  }
  return Get(F);
}

// Copies by name, so the two tables may order their fields differently, and a field the source
// lacks keeps its value. If the key names match, the ID comes along and a later AddRecord keeps it
// instead of giving a new one.
inline void TRecord::Assign(IOrmixRecord* Source) {
  auto* src = static_cast<TRecord*>(Source);
  TFields& mine = FTable->Fields();
  for (auto& f : mine.FItems)  // the key field too, as the engine does
    if (src->FTable->Fields().IndexOf(f->FName) >= 0) Set(f->FName, src->Get(f->FName));
}

class TTables : public TInterfacedObject<IOrmixTables> {
 public:
  Ref<IOrmixTable> FindTable(const std::string& Name) override {
    for (auto& t : FItems)
      if (strcasecmp(t->FName.c_str(), Name.c_str()) == 0) return t.get();
    return nullptr;
  }
  int32_t GetCount() override { return int32_t(FItems.size()); }
  Ref<IOrmixTable> GetItem(int32_t Index) override { return FItems.at(size_t(Index)).get(); }
  // Does not look for an existing table of that name; FindTable would go on returning the earlier
  // one.
  Ref<IOrmixTable> AddTable(const std::string& Name) override {
    FItems.push_back(Ref<TTable>(new TTable(Name)));
    return FItems.back().get();
  }
  std::vector<Ref<TTable>> FItems;
};

class TDatabase : public TInterfacedObject<IOrmixDatabase> {
 public:
  Ref<IOrmixTables> GetTables() override { return FTables.get(); }
  Ref<TTables> FTables{new TTables};
};

class TModel : public TInterfacedObject<IOrmixModel> {
 public:
  Ref<IOrmixTable> Query(const std::string&, int32_t) override { return nullptr; }
  // Any index gives the same single database.
  Ref<IOrmixDatabase> GetDatabase(int32_t) override { return FDatabase.get(); }
  uint8_t GetState() override { return FState; }
  void SetState(uint8_t S) override {
    FState = S;
    ++FSetStateCalls;
  }
  Ref<TDatabase> FDatabase{new TDatabase};
  uint8_t FState = osEditing;
  // Counts every SetState call, even one that sets the current state again, so a test can tell
  // whether the state was touched at all.
  int FSetStateCalls = 0;
};

}  // namespace fake
