/*
 * Keeps a model in memory: the model holds named tables, a table holds a schema and records, and a
 * record holds a cell for each field. A read by name goes through the schema's IndexOf to Value or
 * GetValue, which give the identifier, the stored cell or a formula's result; SetValue converts
 * what is written to the field's data type. A table keeps an identifier index beside its record
 * list, so the two must change together. NewRecord makes a record and AddRecord puts it into the
 * table. Version numbers tell when cached plans and indexes are out of date.
 */
#include "EngineObjects.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstring>
#include <new>
#include <typeinfo>

#include "EngineFormula.h"
#include "EngineLexer.h"

// Converts Value to what a field of DataType stores; empty and null become Null for every type. A
// failed conversion and a number out of range both end in the one error at the bottom, which names
// the field.
Variant CoerceToDataType(const Variant& Value, uint8_t DataType, const std::string& FieldName) {
  if (Value.IsEmptyOrNull()) return Variant::Null();
  try {
    switch (DataType & 127) {
      case oftBoolean:
        return Variant(Value.AsBoolean());
      case oftSmallInt:
      case oftInteger:
      case oftWord: {
        int64_t v = Value.AsInt64();
        // All three kinds are held in 32 bits, so 3000000000 leaves the switch here and reaches
        // the error.
        if (v < INT32_MIN || v > INT32_MAX) break;
        return Variant(int32_t(v));
      }
      case oftLargeInt:
        return Variant(Value.AsInt64());
      case oftFloat:
        return Variant(Value.AsDouble());
      case oftCurrency:
        // A currency value has its four decimals already; rounding it again could move it.
        if (Value.Type() == TVarType::Currency) return Value;
        return Variant::FromCurrency(Value.AsDouble());
      case oftDateTime:
        return Variant::FromDateTime(Value.AsDouble());
      default:
        return Variant(Value.AsString());
    }
  } catch (const Exception&) {
  }
  throw EOrmixException(Format("Cannot store \"%s\" in field \"%s\" of data type %d", Value.AsString(),
                               FieldName, int(DataType)),
                        oecField);
}

TEngineModel* AsEngineModel(IInterface* Obj) { return dynamic_cast<TEngineModel*>(Obj); }
TEngineTable* AsEngineTable(IInterface* Obj) { return dynamic_cast<TEngineTable*>(Obj); }
TEngineRecord* AsEngineRecord(IInterface* Obj) { return dynamic_cast<TEngineRecord*>(Obj); }
TEngineRecord* AsEngineRecord(IOrmixRecord* Obj) {
  // A record of this engine is exactly a TEngineRecord (the class is final): no search of
  // the class graph is needed.
  return Obj && typeid(*Obj) == typeid(TEngineRecord) ? static_cast<TEngineRecord*>(Obj) : nullptr;
}

// ---- field definitions and schemas ----

TEngineFieldSchema::TEngineFieldSchema(TEngineSchema* Owner, uint8_t Kind)
    : FOwner(Owner), FKind(Kind), FDataType(Kind == ofkKeyField ? oftInteger : oftString) {}

void TEngineFieldSchema::SetName(const std::string& Name) {
  if (Name == FName) return;
  FName = Name;
  if (FOwner) FOwner->Changed();
}

void TEngineFieldSchema::SetDataType(uint8_t DataType) {
  if (DataType == FDataType) return;
  FDataType = DataType;
  if (FOwner) FOwner->Changed();
}

void TEngineFieldSchema::SetFormula(const std::string& Formula) {
  if (FKind == ofkKeyField && !Formula.empty())
    throw EOrmixException(Format("The key field \"%s\" cannot be calculated", FName), oecField);
  // A malformed formula is refused here, naming the text and the position.
  std::shared_ptr<TExpression> compiled = Formula.empty() ? nullptr : TExpression::Compile(Formula);
  // Nothing has been assigned before this point, so a formula that does not compile leaves the
  // field as it was.
  const bool was = IsCalculated();
  FFormula = Formula;
  FCompiled = compiled;
  FProgram = nullptr;
  // The schema is told only when the field turns from stored into calculated or back; a new
  // formula in an already calculated field does not alter the layout that assign plans rest on.
  if (FOwner && was != IsCalculated()) FOwner->Changed();
}

const TExpression& TEngineFieldSchema::Formula() {
  if (!FCompiled) FCompiled = TExpression::Compile(FFormula);
  return *FCompiled;
}

uint32_t TEngineSchema::NewVersion() {
  // One counter serves all schemas, so two of them are not given the same number until 32 bits
  // wrap round.
  static std::atomic<uint32_t> next{0};
  return ++next;
}

// Names that TNoCaseEqual takes as equal must get the same hash, so a to z are folded first:
// "Price" and "PRICE" hash alike.
size_t TEngineSchema::TNoCaseHash::operator()(const std::string& S) const {
  uint64_t h = 1469598103934665603ull;  // FNV-1a over the upper-cased bytes
  for (char c : S) {
    if (c >= 'a' && c <= 'z') c = char(c - 32);
    h = (h ^ uint8_t(c)) * 1099511628211ull;
  }
  return size_t(h);
}

bool TEngineSchema::TNoCaseEqual::operator()(const std::string& A, const std::string& B) const {
  return SameTextAscii(A, B);
}

TEngineSchema::~TEngineSchema() {
  // References to field definitions can outlive the schema; with FOwner cleared, their setters
  // skip the call to a schema that is gone.
  for (auto& f : FFields) f->FOwner = nullptr;
}

// Any kind but ofkKeyField gives a data field. A table has at most one key field, and FKeyIndex is
// taken before push_back, while the size is still the new field's index.
Ref<IOrmixFieldSchema> TEngineSchema::Add(uint8_t Kind) {
  if (Kind == ofkKeyField && FKeyIndex >= 0)
    throw EOrmixException(Format("The table already has the key field \"%s\"", FFields[FKeyIndex]->Name()),
                          oecField);
  Ref<TEngineFieldSchema> f(new TEngineFieldSchema(this, Kind == ofkKeyField ? ofkKeyField : ofkDataField));
  if (Kind == ofkKeyField) FKeyIndex = int(FFields.size());
  FFields.push_back(f);
  Changed();
  return f.get();
}

namespace {

// Length and first letter (either case) first: most names differ there; then the bytes as
// they are, as callers mostly write a name as it was defined.
bool SameName(const std::string& F, const std::string& Name) {
  const size_t n = Name.size();
  return F.size() == n && (n == 0 || char(F[0] | 0x20) == char(Name[0] | 0x20)) &&
         (std::memcmp(F.data(), Name.data(), n) == 0 || SameTextAscii(F, Name));
}

}  // namespace

// Notes whether the names are unique and, above 16 fields, fills the hash index. A repeated name
// keeps its first entry there, so both ways of searching in IndexOf find the first field of a
// name.
void TEngineSchema::Reindex() {
  FUniqueNames = true;
  if (FFields.size() <= 16) {
    for (size_t i = 0; i < FFields.size() && FUniqueNames; ++i)
      for (size_t j = 0; j < i && FUniqueNames; ++j)
        if (SameName(FFields[j]->Name(), FFields[i]->Name())) FUniqueNames = false;
  } else {
    FIndex.clear();
    for (size_t i = 0; i < FFields.size(); ++i)
      if (!FIndex.emplace(FFields[i]->Name(), int(i)).second) FUniqueNames = false;
  }
  FIndexDirty = false;
}

int TEngineSchema::IndexOf(const std::string& Name) {
  if (FIndexDirty) Reindex();
  // Callers mostly name the fields in their order, record after record: the field after the
  // one found last is tried first (when no two share a name, it is the first of its name).
  if (FUniqueNames && !FFields.empty()) {
    // With 5 fields and FLastFound 1, field 2 is tried; after field 4 the guess wraps to 0 for the
    // next record. With repeated names the guess could hit a later field than the search below,
    // hence the test of FUniqueNames.
    const size_t next = FLastFound + 1 < FFields.size() ? FLastFound + 1 : 0;
    if (SameName(FFields[next]->Name(), Name)) {
      FLastFound = next;
      return int(next);
    }
  }
  int found = -1;
  if (FFields.size() <= 16) {
    // A short list is searched in order: cheaper than hashing the name.
    for (size_t i = 0; i < FFields.size() && found < 0; ++i)
      if (SameName(FFields[i]->Name(), Name)) found = int(i);
  } else {
    auto it = FIndex.find(Name);
    if (it != FIndex.end()) found = it->second;
  }
  if (found >= 0) FLastFound = size_t(found);
  return found;
}

bool TEngineSchema::SameLayout(const std::vector<TFieldLayout>& Layout) const {
  if (Layout.size() != FFields.size()) return false;
  for (size_t i = 0; i < Layout.size(); ++i) {
    const TEngineFieldSchema& f = *FFields[i];
    if (Layout[i].Kind != f.Kind() || Layout[i].DataType != f.FDataType ||
        Layout[i].Calculated != f.IsCalculated() || !SameTextAscii(Layout[i].Name, f.Name()))
      return false;
  }
  return true;
}

// Works out how Assign fills each field from Source and caches the result in a fixed set of plans,
// overwritten in turn. The reference holds only until its slot is taken for another pair, so
// callers should walk it at once.
const std::vector<TAssignStep>& TEngineSchema::AssignSteps(TEngineSchema& Source) {
  // The versions must match as well as the address, since a schema can change and an address can
  // be used again.
  for (auto& p : FAssignPlans)
    if (p.Source == &Source && p.SourceVersion == Source.Version() && p.TargetVersion == FVersion)
      return p.Steps;
  // Tables of the same layout (every item model of a library has its own) share a plan.
  for (auto& p : FAssignPlans)
    if (p.Source && p.TargetVersion == FVersion && Source.SameLayout(p.SourceLayout)) {
      p.Source = &Source;
      p.SourceVersion = Source.Version();
      return p.Steps;
    }
  TAssignPlan& p = FAssignPlans[FNextAssignPlan];
  FNextAssignPlan = (FNextAssignPlan + 1) % FAssignPlans.size();
  p.Steps.clear();
  p.SourceLayout.clear();
  for (size_t j = 0; j < Source.Size(); ++j) {
    TEngineFieldSchema& sf = Source.Field(j);
    p.SourceLayout.push_back({sf.Name(), sf.Kind(), sf.GetDataType(), sf.IsCalculated()});
  }
  for (size_t i = 0; i < FFields.size(); ++i) {
    TEngineFieldSchema& f = *FFields[i];
    // Calculated fields cannot be written and names missing in the source are passed over, so
    // those get no step.
    if (f.IsCalculated()) continue;
    const int j = Source.IndexOf(f.Name());
    if (j < 0) continue;
    TEngineFieldSchema& sf = Source.Field(size_t(j));
    // Convert is the general way. Copy needs the same storage on both sides, as with two currency
    // fields, and a source that is neither key nor formula, since their values are not in a cell.
    TAssignStep::TKind kind = TAssignStep::Convert;
    if (f.IsKey())
      kind = TAssignStep::Key;
    else if (!sf.IsKey() && !sf.IsCalculated() && StorageOf(sf.GetDataType()) == StorageOf(f.GetDataType()))
      kind = TAssignStep::Copy;
    p.Steps.push_back({uint32_t(i), uint32_t(j), kind, StorageOf(f.GetDataType())});
  }
  p.Source = &Source;
  p.SourceVersion = Source.Version();
  p.TargetVersion = FVersion;
  return p.Steps;
}

Ref<IOrmixFieldSchema> TEngineSchema::Find(const std::string& Name) {
  int i = IndexOf(Name);
  return i < 0 ? nullptr : Ref<IOrmixFieldSchema>(FFields[size_t(i)].get());
}

Ref<IOrmixFieldSchema> TEngineSchema::GetItem(int32_t Index) {
  if (Index < 0 || size_t(Index) >= FFields.size())
    throw EOrmixException(Format("Field index %d out of range (%d fields)", Index, int(FFields.size())),
                          oecIndex);
  return FFields[size_t(Index)].get();
}

// ---- records ----

Ref<TEngineRecord> TEngineRecord::Make(TEngineTable* Table, const Ref<TEngineSchema>& Schema) {
  // The record and its cells share one block: with 4 fields the room is one TEngineRecord plus 4
  // cells. The constructor expects the cells right behind the object, so a plain new would leave
  // no room for them.
  const uint32_t cells = uint32_t(Schema->Size());
  void* p = ::operator new(sizeof(TEngineRecord) + cells * sizeof(TEngineValue));
  return new (p) TEngineRecord(Table, Schema, cells);
}

TEngineRecord::TEngineRecord(TEngineTable* Table, Ref<TEngineSchema> Schema, uint32_t Cells)
    : FSchema(std::move(Schema)),
      FTable(Table),
      FCount(Cells),
      FCells(reinterpret_cast<TEngineValue*>(this + 1)) {
  for (uint32_t i = 0; i < Cells; ++i) new (FCells + i) TEngineValue;
}

TEngineRecord::~TEngineRecord() { DropCells(); }

// Cells behind the record are only destroyed, as their memory goes with the record's block; a
// separate array made by Cell is deleted.
void TEngineRecord::DropCells() {
  if (FOwnCells) {
    delete[] FCells;
  } else {
    for (uint32_t i = 0; i < FCount; ++i) FCells[i].~TEngineValue();
  }
}

// A record made before fields were added has fewer cells than the schema. With 3 cells, 5 fields
// and i = 3, a new array of max(4, 5) = 5 cells takes over the three old values. References to
// cells taken earlier are then invalid.
TEngineValue& TEngineRecord::Cell(size_t i) {
  if (i >= FCount) {
    const size_t n = std::max(i + 1, FSchema->Size());
    auto* cells = new TEngineValue[n];
    for (uint32_t k = 0; k < FCount; ++k) cells[k] = FCells[k];
    DropCells();
    FCells = cells;
    FCount = uint32_t(n);
    FOwnCells = true;
  }
  return FCells[i];
}

void TEngineRecord::Changed() {
  if (FInTable && FTable) FTable->Changed();
}

// Readies a record for the spare list in Clear; the cells stay allocated and only their contents
// go.
void TEngineRecord::Reset() {
  for (uint32_t i = 0; i < FCount; ++i) FCells[i].SetNull();
  FID = 0;
  FInTable = false;
  FPendingTable = nullptr;
}

int TEngineRecord::FieldIndex(const std::string& FieldName) {
  int i = FSchema->IndexOf(FieldName);
  if (i < 0)
    throw EOrmixException(
        Format("Field \"%s\" not found in table \"%s\"", FieldName, FTable ? FTable->Name() : std::string()),
        oecField);
  return i;
}

void TEngineRecord::NoFieldAt(int32_t Index) {
  throw EOrmixException(Format("Field index %d out of range (%d fields in table \"%s\")", Index,
                               int(FSchema->Size()), FTable ? FTable->Name() : std::string()),
                        oecIndex);
}

// Reads the key from FID, a plain field from its cell and a calculated one by evaluation. With
// CompiledFormulas off it hands a formula to GetValue, which hands it back when on, so each mode
// is computed in just one of the two.
TEngineValue TEngineRecord::Value(size_t i, int Depth) {
  TEngineFieldSchema& f = FSchema->Field(i);
  if (f.IsKey()) return TEngineValue::OfInteger(FID);
  if (!f.IsCalculated()) return Stored(i);
  if (!CompiledFormulas()) return TEngineValue::FromVariant(GetValue(i, Depth));
  // Depth counts formulas nested in one another: 32 is still evaluated and 33 raises, which ends a
  // formula that needs its own field.
  if (Depth > 32)
    throw EOrmixException(Format("The formula of field \"%s\" refers to itself", f.Name()), oecEvaluate);
  TEngineValue v = EvaluateFormula(f, *this, Depth);
  // A number for a float field needs no round trip through a Variant.
  if (v.IsNumber() && StorageOf(f.GetDataType()) == TStorage::Double)
    return TEngineValue::OfDouble(v.Number());
  return TEngineValue::FromVariant(CoerceToDataType(v.ToVariant(), f.GetDataType(), f.Name()));
}

namespace {

// A value that a field of storage S keeps as it is (CoerceToDataType would give it back).
bool OfStorage(const Variant& V, TStorage S) {
  switch (V.Type()) {
    case TVarType::Empty:
    case TVarType::Null:
      return true;
    case TVarType::Integer:
      return S == TStorage::Integer;
    case TVarType::Int64:
      return S == TStorage::Int64;
    case TVarType::Double:
      return S == TStorage::Double;
    case TVarType::Currency:
      return S == TStorage::Currency;
    case TVarType::DateTime:
      return S == TStorage::DateTime;
    case TVarType::Boolean:
      return S == TStorage::Boolean;
    case TVarType::String:
      return S == TStorage::Text;
  }
  return false;
}

}  // namespace

Variant TEngineRecord::GetValue(size_t i, int Depth) {
  TEngineFieldSchema& f = FSchema->Field(i);
  if (f.IsKey()) return Variant(FID);
  if (f.IsCalculated()) {
    if (CompiledFormulas()) return Value(i, Depth).ToVariant();
    if (Depth > 32)
      throw EOrmixException(Format("The formula of field \"%s\" refers to itself", f.Name()), oecEvaluate);
    TEvalContext c;
    // The formula sees this one record as its scope, and no model when the record has no table.
    c.Model = FTable ? FTable->Model() : nullptr;
    c.Scopes.push_back({FTable, this});
    c.Depth = Depth + 1;
    Variant v = EvaluateExpression(f.Formula(), c);
    return CoerceToDataType(v, f.GetDataType(), f.Name());
  }
  return Stored(i).ToVariant();
}

void TEngineRecord::SetValue(size_t i, const Variant& Value) {
  TEngineFieldSchema& f = FSchema->Field(i);
  if (f.IsKey()) {
    // Null sets the identifier to 0, which ChangeID refuses once the record is in a table.
    SetID(Value.IsEmptyOrNull() ? 0 : CoerceToDataType(Value, oftInteger, f.Name()).AsInteger());
    return;
  }
  if (f.IsCalculated()) throw EOrmixException(Format("Field \"%s\" is calculated", f.Name()), oecField);
  // A value of the field's own kind needs no conversion (and a text no copy on the way).
  TEngineValue v = OfStorage(Value, StorageOf(f.GetDataType()))
                       ? TEngineValue::FromVariant(Value)
                       : TEngineValue::FromVariant(CoerceToDataType(Value, f.GetDataType(), f.Name()));
  // The conversion has succeeded by now, so a refused value leaves the old one in place.
  Cell(i) = v;
  Changed();
}

// In a table the identifier index has to follow, and ChangeID may refuse the number; outside one
// the number is simply stored.
void TEngineRecord::SetID(int32_t ID) {
  if (FInTable && FTable)
    FTable->ChangeID(this, ID);
  else
    FID = ID;
}

// Copies the fields that both records have by name; the others here keep their values. Null and
// the record itself are passed over silently, while a record of another engine raises.
void TEngineRecord::Assign(IOrmixRecord* Source) {
  TEngineRecord* src = AsEngineRecord(Source);
  if (!Source || src == this) return;
  if (!src) throw EOrmixException("Assign needs a record of this engine", oecRecord);
  for (const TAssignStep& step : FSchema->AssignSteps(src->Schema())) {
    switch (step.Kind) {
      case TAssignStep::Copy: {
        // A value kept from before its field was retyped is converted as any other.
        const TEngineValue& v = src->Stored(step.Source);
        if (!v.Fits(step.Storage)) {
          SetValue(step.Target, v.ToVariant());
          break;
        }
        // src is another record, so if Cell has to grow this one's cells, v does not move.
        Cell(step.Target) = v;
        Changed();
        break;
      }
      case TAssignStep::Key: {
        const TEngineValue c = src->Value(step.Source);
        if (c.IsInteger()) {  // the source's key field, mostly
          // A source identifier of 0 is ignored, so it does not wipe the one this record already
          // has.
          if (c.Int() != 0 && c.Int() != FID) SetID(int32_t(c.Int()));
          break;
        }
        Variant v = c.ToVariant();
        int32_t id = v.IsEmptyOrNull()
                         ? 0
                         : CoerceToDataType(v, oftInteger, FSchema->Field(step.Target).Name()).AsInteger();
        if (id != 0 && id != FID) SetID(id);
        break;
      }
      case TAssignStep::Convert:
        SetValue(step.Target, src->GetValue(step.Source));
        break;
    }
  }
}

std::string TEngineRecord::GetAsString(const std::string& FieldName) {
  const TEngineValue c = Value(size_t(FieldIndex(FieldName)));
  return c.IsText() ? std::string(c.TextView()) : c.ToVariant().AsString();
}
void TEngineRecord::SetAsString(const std::string& FieldName, const std::string& Value) {
  SetValue(size_t(FieldIndex(FieldName)), Variant(Value));
}
int32_t TEngineRecord::GetAsInteger(const std::string& FieldName) {
  int i = FieldIndex(FieldName);
  const TEngineValue c = Value(size_t(i));
  if (c.IsInteger()) return int32_t(c.Int());
  Variant v = c.ToVariant();
  // Null reads as 0. Other kinds go through CoerceToDataType, which raises for what does not fit a
  // 32-bit integer.
  return v.IsEmptyOrNull() ? 0 : CoerceToDataType(v, oftInteger, FieldName).AsInteger();
}
void TEngineRecord::SetAsInteger(const std::string& FieldName, int32_t Value) {
  SetValue(size_t(FieldIndex(FieldName)), Variant(Value));
}
// Shared by the access by name and by index. Null reads as False, and the name serves only the
// error message.
bool TEngineRecord::BooleanOf(size_t i, const std::string& FieldName) {
  Variant v = GetValue(i);
  return v.IsEmptyOrNull() ? false : CoerceToDataType(v, oftBoolean, FieldName).AsBoolean();
}
bool TEngineRecord::GetAsBoolean(const std::string& FieldName) {
  return BooleanOf(size_t(FieldIndex(FieldName)), FieldName);
}
bool TEngineRecord::GetAsBooleanAt(int32_t Index) {
  const size_t i = FieldAt(Index);
  return BooleanOf(i, FSchema->Field(i).Name());
}
void TEngineRecord::SetAsBoolean(const std::string& FieldName, bool Value) {
  SetValue(size_t(FieldIndex(FieldName)), Variant(Value));
}
double TEngineRecord::FloatOf(size_t i, const std::string& FieldName) {
  const TEngineValue c = Value(i);
  if (c.IsNull()) return 0.0;
  if (c.IsNumber()) return c.Number();  // as Variant::AsDouble gives it
  Variant v = c.ToVariant();
  return v.IsEmptyOrNull() ? 0.0 : CoerceToDataType(v, oftFloat, FieldName).AsDouble();
}
double TEngineRecord::GetAsFloat(const std::string& FieldName) {
  return FloatOf(size_t(FieldIndex(FieldName)), FieldName);
}
double TEngineRecord::GetAsFloatAt(int32_t Index) {
  const size_t i = FieldAt(Index);
  return FloatOf(i, FSchema->Field(i).Name());
}
void TEngineRecord::SetAsFloat(const std::string& FieldName, double Value) {
  SetValue(size_t(FieldIndex(FieldName)), Variant(Value));
}
Variant TEngineRecord::VariantOf(size_t i) {
  Variant v = GetValue(i);
  // Callers get Null for a missing value and not Empty, so they have one case to test.
  if (v.IsEmpty()) return Variant::Null();
  return v;  // moved, not copied
}
Variant TEngineRecord::GetAsVariant(const std::string& FieldName) {
  return VariantOf(size_t(FieldIndex(FieldName)));
}
Variant TEngineRecord::GetAsVariantAt(int32_t Index) { return VariantOf(FieldAt(Index)); }

namespace {
// IOrmixIndexedRecord of one record, made when asked for and gone with its last
// reference. Every other identity is the record's own.
class TIndexedRecord final : public TSingleThreadObject<IOrmixIndexedRecord> {
 public:
  explicit TIndexedRecord(TEngineRecord* Record) : FRecord(Record) {}
  int32_t QueryInterface(const TGUID& IID, void** Obj) override {
    if (IID == IOrmixIndexedRecord::IID) return TSingleThreadObject::QueryInterface(IID, Obj);
    return FRecord->QueryInterface(IID, Obj);
  }
  Ref<IOrmixFieldSchemas> GetFieldSchemas() override { return FRecord->GetFieldSchemas(); }
  int32_t IndexOfField(const std::string& FieldName) override { return FRecord->IndexOfField(FieldName); }
  bool GetAsBooleanAt(int32_t Index) override { return FRecord->GetAsBooleanAt(Index); }
  double GetAsFloatAt(int32_t Index) override { return FRecord->GetAsFloatAt(Index); }
  Variant GetAsVariantAt(int32_t Index) override { return FRecord->GetAsVariantAt(Index); }

 private:
  Ref<TEngineRecord> FRecord;
};
}  // namespace

bool TEngineRecord::QueryExtra(const TGUID& IID, void** Obj) {
  // Each request makes a new wrapper, so a caller reading many fields does well to keep the one it
  // got.
  if (IID != IOrmixIndexedRecord::IID) return false;
  *Obj = static_cast<IInterface*>(static_cast<IOrmixIndexedRecord*>(new TIndexedRecord(this)));
  return true;
}
void TEngineRecord::SetAsVariant(const std::string& FieldName, const Variant& Value) {
  SetValue(size_t(FieldIndex(FieldName)), Value);
}
bool TEngineRecord::IsNull(const std::string& FieldName) {
  return Value(size_t(FieldIndex(FieldName))).IsNull();
}
void TEngineRecord::SetNull(const std::string& FieldName) {
  SetValue(size_t(FieldIndex(FieldName)), Variant::Null());
}
// A record from NewRecord answers no table until it is added, though FTable is set already.
Ref<IOrmixTable> TEngineRecord::GetTable() { return FInTable && FTable ? Ref<IOrmixTable>(FTable) : nullptr; }

// ---- views ----

TEngineView::TEngineView(TEngineTable* Table, std::vector<Ref<TEngineRecord>> Records)
    : FTable(Table), FRecords(std::move(Records)) {}

Ref<IOrmixTable> TEngineView::GetTable() { return FTable; }

Ref<IOrmixRecord> TEngineView::GetRecord(int32_t Index) {
  if (Index < 0 || size_t(Index) >= FRecords.size())
    throw EOrmixException(Format("Record index %d out of range (%d records)", Index, int(FRecords.size())),
                          oecIndex);
  return FRecords[size_t(Index)].get();
}

// ---- tables ----

TEngineTable::TEngineTable() : FSchema(new TEngineSchema) {}

TEngineTable::~TEngineTable() {
  // Records held elsewhere outlive the table. Without this their setters would call into a table
  // that is gone.
  for (auto& r : FRecords) {
    r->FTable = nullptr;
    r->FInTable = false;
  }
}

// Makes a record of this table's schema that is not yet in the list or the index. A spare one is
// taken first; Clear has cut it off from the table, so FTable is set again.
Ref<IOrmixRecord> TEngineTable::NewRecord() {
  Ref<TEngineRecord> r;
  if (!FSpare.empty()) {
    r = std::move(FSpare.back());
    FSpare.pop_back();
    r->FTable = this;
  } else {
    r = TEngineRecord::Make(this, FSchema);
  }
  r->FPendingTable = this;
  return r.get();
}

void TEngineTable::AddRecord(IOrmixRecord* Record) {
  TEngineRecord* r = AsEngineRecord(Record);
  if (!r) throw EOrmixException("AddRecord needs a record of this engine", oecRecord);
  if (r->FInTable) throw EOrmixException(Format("The record %d is already in a table", r->FID), oecRecord);
  // Schemas are compared by identity, so an equal layout in another table is not enough. A record
  // dropped by Clear but held elsewhere still passes, and keeps its identifier.
  if (r->FSchema.get() != FSchema.get())
    throw EOrmixException(Format("The record was not made by table \"%s\"", FName), oecRecord);
  Append(r);
}

// Puts the record at the end of the list. Identifier 0 asks for the next free one: with FNextID 5
// and both 5 and 6 taken it becomes 7, and FNextID then 8. A given identifier must be unused.
void TEngineTable::Append(TEngineRecord* Record) {
  // Holds the table until the method returns, so that it outlives the reset of FPendingTable at
  // the end.
  Ref<IOrmixTable> keep(this);
  int32_t id = Record->FID;
  if (id == 0) {
    id = FNextID;
    while (id == 0 || FIndex.Contains(id)) ++id;
  } else if (FIndex.Contains(id)) {
    throw EOrmixException(Format("Table \"%s\" already holds a record with identifier %d", FName, id),
                          oecRecord);
  }
  Record->FID = id;
  // The position is the list's size before the record is appended, so these two lines must stay in
  // this order.
  FIndex.Insert(id, uint32_t(FRecords.size()));
  FRecords.emplace_back(Record);
  Changed();
  // INT32_MAX is left out because adding 1 to it would overflow.
  if (id >= FNextID && id < INT32_MAX) FNextID = id + 1;
  Record->FTable = this;
  Record->FInTable = true;
  Record->FPendingTable = nullptr;
}

// Moves the index entry to the new identifier while the record keeps its place in the list. The
// refusals come before the first change.
void TEngineTable::ChangeID(TEngineRecord* Record, int32_t NewID) {
  if (NewID == Record->FID) return;
  if (NewID == 0) throw EOrmixException("A record in a table needs an identifier", oecRecord);
  if (FIndex.Contains(NewID))
    throw EOrmixException(Format("Table \"%s\" already holds a record with identifier %d", FName, NewID),
                          oecRecord);
  // Read before Erase, which forgets the position.
  const uint32_t position = FIndex.Find(Record->FID);
  FIndex.Erase(Record->FID);
  FIndex.Insert(NewID, position);
  Record->FID = NewID;
  Changed();
  if (NewID >= FNextID && NewID < INT32_MAX) FNextID = NewID + 1;
}

void TEngineTable::Clear() {
  // A table emptied and refilled over and over (the tool's calculation model) keeps the
  // records that nobody else holds, to hand them out again instead of making new ones.
  constexpr size_t MaxSpare = 1024;
  std::vector<Ref<TEngineRecord>> old;
  old.swap(FRecords);
  for (auto& r : old) {
    r->FTable = nullptr;
    r->FInTable = false;
    // The one reference counted here is the one in old. A record that someone else holds must keep
    // its values, so it is not reused.
    if (r->RefCount() == 1 && FSpare.size() < MaxSpare) {
      r->Reset();
      FSpare.push_back(std::move(r));
    }
  }
  old.clear();
  old.swap(FRecords);  // the list keeps its room
  FIndex.Clear();
  FNextID = 1;
  Changed();
}

TEngineRecord* TEngineTable::FindRecord(int32_t ID) {
  const uint32_t i = ID == 0 ? TIdIndex::None : FIndex.Find(ID);
  return i == TIdIndex::None ? nullptr : FRecords[i].get();
}

// Gives an index of one field's numbers, built on first use and again once the data version has
// moved, or null when the index is not usable. Each entry is allocated on its own, so adding one
// for another field does not move it.
const TEqualityIndex* TEngineTable::EqualityIndex(size_t Field) {
  TFieldIndex* e = nullptr;
  for (auto& x : FFieldIndexes)
    if (x->Field == Field) e = x.get();
  if (!e) {
    FFieldIndexes.push_back(std::make_unique<TFieldIndex>());
    e = FFieldIndexes.back().get();
    e->Field = Field;
    // Any version but the current one forces the first build just below.
    e->Version = FDataVersion - 1;
  }
  if (e->Version != FDataVersion) {
    e->Index.Build(FRecords.size(), [&](size_t r, double& d) {
      // The answer sorts the record: 0 for null, 1 for a number put in d, 2 for anything else. NaN
      // goes with the 2s, as it does not equal even itself.
      const TEngineValue& v = FRecords[r]->Stored(Field);
      if (v.IsNull()) return 0;
      if (!v.IsPlainNumber()) return 2;
      d = v.Number();
      return d == d ? 1 : 2;
    });
    e->Version = FDataVersion;
  }
  return e->Index.Usable() ? &e->Index : nullptr;
}

Ref<IOrmixRecord> TEngineTable::FindByID(int32_t ID) { return FindRecord(ID); }

// Returns the first record in list order whose field equals Value, or null. The key field is
// looked up in the identifier index, a calculated one is evaluated record by record, and stored
// cells are compared directly.
Ref<IOrmixRecord> TEngineTable::Locate(const std::string& FieldName, const Variant& Value) {
  int i = FSchema->IndexOf(FieldName);
  if (i < 0)
    throw EOrmixException(Format("Field \"%s\" not found in table \"%s\"", FieldName, FName), oecField);
  // Without a key field KeyIndex is negative, and the cast makes it larger than any field index,
  // so the test fails as it must.
  if (size_t(i) == size_t(FSchema->KeyIndex())) {
    if (Value.IsEmptyOrNull()) return nullptr;
    Variant id;
    try {
      id = CoerceToDataType(Value, oftInteger, FieldName);
    } catch (const EOrmixException&) {
      return nullptr;  // not an identifier: no record holds it
    }
    return FindRecord(id.AsInteger());
  }
  if (FSchema->Field(size_t(i)).IsCalculated()) {
    for (auto& r : FRecords)
      if (r->GetValue(size_t(i)) == Value) return r.get();
    return nullptr;
  }
  const std::string text = Value.AsString();
  for (auto& r : FRecords)
    if (r->Stored(size_t(i)).Equals(Value, text)) return r.get();
  return nullptr;
}

std::shared_ptr<TExpression> TEngineTable::CompiledFilter(const std::string& Filter) {
  // Only the last filter is kept. If Compile raises, the earlier text and expression still belong
  // together. Callers share the pointer, so their expression survives when another filter takes
  // its place.
  if (!FLastCompiled || FLastFilter != Filter) {
    FLastCompiled = TExpression::Compile(Filter);
    FLastFilter = Filter;
  }
  return FLastCompiled;
}

// A blank filter takes records from the start of the list. Otherwise SelectByIndex may supply the
// rows; when it declines, each record is evaluated in turn until Limit is reached.
std::vector<Ref<TEngineRecord>> TEngineTable::Select(const std::string& Filter, size_t Limit) {
  std::vector<Ref<TEngineRecord>> out;
  // The cast matters: where char is signed, the bytes of non-ASCII text are negative and would
  // count as blank.
  bool blank =
      std::all_of(Filter.begin(), Filter.end(), [](char c) { return static_cast<unsigned char>(c) <= 32; });
  if (blank) {
    out.assign(FRecords.begin(), FRecords.begin() + std::min(Limit, FRecords.size()));
    return out;
  }
  std::shared_ptr<TExpression> e = CompiledFilter(Filter);
  std::vector<uint32_t> rows;
  if (SelectByIndex(*e, *this, rows)) {
    for (size_t k = 0; k < rows.size() && out.size() < Limit; ++k) out.push_back(FRecords[rows[k]]);
    return out;
  }
  TEvalContext c;
  c.Model = FModel;
  for (auto& r : FRecords) {
    if (out.size() >= Limit) break;
    c.Scopes.assign(1, TEvalScope{this, r.get()});
    if (IsTruthy(EvaluateExpression(*e, c))) out.push_back(r);
  }
  return out;
}

Ref<IOrmixRecord> TEngineTable::FindFirst(const std::string& Filter, int32_t) {
  auto v = Select(Filter, 1);
  return v.empty() ? nullptr : Ref<IOrmixRecord>(v.front().get());
}

void TEngineTable::CreateView(const std::string& Filter, Ref<IOrmixView>& View, int32_t, int32_t) {
  // Emptied first, so a filter that raises leaves no old view with the caller. The new view keeps
  // the records found now; later additions or changes do not alter its list.
  View = nullptr;
  View = new TEngineView(this, Select(Filter, SIZE_MAX));
}

void TEngineTable::CopyFrom(IOrmixTable* Source) {
  if (!Source) return;
  if (Source == static_cast<IOrmixTable*>(this))
    throw EOrmixException(Format("Table \"%s\" cannot be copied into itself", FName), oecRecord);
  int32_t n = Source->GetRecordCount();
  std::vector<Ref<IOrmixRecord>> src;
  src.reserve(size_t(n));
  std::unordered_map<int32_t, bool> seen;
  // Identifiers already used here or repeated in the source are refused before the first record is
  // added. Identifier 0 is let through, and Append numbers that record.
  for (int32_t i = 0; i < n; ++i) {
    src.push_back(Source->GetRecord(i));
    int32_t id = src.back()->GetID();
    if (id != 0 && (FIndex.Contains(id) || !seen.emplace(id, true).second))
      throw EOrmixException(Format("Table \"%s\" already holds a record with identifier %d", FName, id),
                            oecRecord);
  }
  for (auto& s : src) {
    Ref<TEngineRecord> r = TEngineRecord::Make(this, FSchema);
    r->Assign(s.get());
    // Assign sets FID only through a key field matched by name, so this carries the identifier
    // over for tables without one as well.
    r->FID = s->GetID();
    Append(r.get());
  }
}

Ref<IOrmixRecord> TEngineTable::GetRecord(int32_t Index) {
  if (Index < 0 || size_t(Index) >= FRecords.size())
    throw EOrmixException(Format("Record index %d out of range (%d records in table \"%s\")", Index,
                                 int(FRecords.size()), FName),
                          oecIndex);
  return FRecords[size_t(Index)].get();
}

void TEngineTable::SetName(const std::string& Name) {
  if (FModel && Name != FName) {
    // The search ignores letter case, so it can find this very table when "Items" becomes "ITEMS",
    // and that is allowed.
    TEngineTable* other = FModel->FindEngineTable(Name);
    if (other && other != this)
      throw EOrmixException(Format("The model already has a table named \"%s\"", Name), oecTable);
  }
  FName = Name;
  if (FModel) FModel->TablesChanged();
}

Ref<IOrmixModel> TEngineTable::GetModel() { return FModel; }

// ---- models ----

TEngineModel::~TEngineModel() { ClearTables(); }

// Tables that others hold live on without a model. The list is emptied first, so no lookup finds a
// table on its way out.
void TEngineModel::ClearTables() {
  std::vector<Ref<TEngineTable>> old;
  old.swap(FTables);
  for (auto& t : old) t->SetModel(nullptr);
  TablesChanged();
}

void TEngineModel::TablesChanged() {
  // The counter is shared by all models, so a version number seen in one is not met in another.
  static std::atomic<uint64_t> next{0};
  FVersion = ++next;
}

Ref<IOrmixTable> TEngineModel::Query(const std::string& QueryText, int32_t) {
  return RunQuery(*this, QueryText);
}

// A model is its own only database, at index 0; other indexes give null rather than an error.
Ref<IOrmixDatabase> TEngineModel::GetDatabase(int32_t Index) {
  return Index == 0 ? Ref<IOrmixDatabase>(this) : nullptr;
}

TEngineTable* TEngineModel::FindEngineTable(const std::string& Name) {
  for (auto& t : FTables)
    if (SameTextAscii(t->Name(), Name)) return t.get();
  return nullptr;
}

Ref<IOrmixTable> TEngineModel::FindTable(const std::string& Name) { return FindEngineTable(Name); }

Ref<IOrmixTable> TEngineModel::GetItem(int32_t Index) {
  if (Index < 0 || size_t(Index) >= FTables.size())
    throw EOrmixException(Format("Table index %d out of range (%d tables)", Index, int(FTables.size())),
                          oecIndex);
  return FTables[size_t(Index)].get();
}

// All checks come before the first change, so a refused table stays as it was. A table already in
// this model is refused too, because its own name is found.
void TEngineModel::Adopt(const Ref<TEngineTable>& Table) {
  if (Table->Name().empty()) throw EOrmixException("A model table needs a name", oecTable);
  if (FindEngineTable(Table->Name()))
    throw EOrmixException(Format("The model already has a table named \"%s\"", Table->Name()), oecTable);
  if (Table->Model() && Table->Model() != this)
    throw EOrmixException(Format("Table \"%s\" belongs to another model", Table->Name()), oecTable);
  Table->SetModel(this);
  FTables.push_back(Table);
  TablesChanged();
}

Ref<IOrmixTable> TEngineModel::AddTable(const std::string& Name) {
  Ref<TEngineTable> t(new TEngineTable);
  // The table has no model yet, so SetName accepts a name already in use; Adopt then refuses it,
  // and the new table goes away with t.
  t->SetName(Name);
  Adopt(t);
  return t.get();
}

// ---- engine ----

Ref<IOrmixModel> TEngine::CreateModel(int32_t, IInterface*) { return new TEngineModel; }
Ref<IOrmixTable> TEngine::CreateTable(IInterface*, int32_t, int32_t) { return new TEngineTable; }
Ref<IOrmixModelLoader> TEngine::GetModelLoader() { return NewModelLoader(); }
Ref<IOrmixModelSaver> TEngine::GetModelSaver() { return NewModelSaver(); }
Ref<IOrmixParserProvider> TEngine::GetParserProvider() { return NewParserProvider(); }
