// The engine's objects: field definitions and schemas, records, tables, views and
// models. Records keep their values by field position in compact cells (EngineValue.h);
// the key field of a table holds the record identifier. Back references (record ->
// table, table -> model, field -> schema) are non-owning and cleared when the owner goes.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "EngineExpr.h"
#include "EngineIndex.h"
#include "EngineValue.h"
#include "OrmixEngineIntf.h"
#include "OrmixException.h"

// Error codes of the engine's exceptions.
constexpr int32_t oecSyntax = 1;     // malformed expression or query
constexpr int32_t oecEvaluate = 2;   // an expression failed while it ran
constexpr int32_t oecField = 3;      // unknown field, wrong use of a field
constexpr int32_t oecRecord = 4;     // record identifiers, record ownership
constexpr int32_t oecIndex = 5;      // index out of range
constexpr int32_t oecModelFile = 6;  // model file cannot be read or written
constexpr int32_t oecTable = 7;      // table names

class TEngineSchema;
class TEngineTable;
class TEngineModel;
class TFormulaProgram;

// The value stored for a field of DataType (low 7 bits count): null stays null.
Variant CoerceToDataType(const Variant& Value, uint8_t DataType, const std::string& FieldName);

class TEngineFieldSchema : public TInterfacedObject<IOrmixFieldSchema> {
 public:
  TEngineFieldSchema(TEngineSchema* Owner, uint8_t Kind);
  std::string GetName() override { return FName; }
  void SetName(const std::string& Name) override;
  bool IsDataField() override { return FKind != ofkKeyField; }
  uint8_t GetDataType() override { return FDataType; }
  void SetDataType(uint8_t DataType) override;
  uint8_t GetSize() override { return FSize; }
  void SetSize(uint8_t Size) override { FSize = Size; }
  std::string GetFormula() override { return FFormula; }
  void SetFormula(const std::string& Formula) override;

  bool IsKey() const { return FKind == ofkKeyField; }
  bool IsCalculated() const { return !FFormula.empty(); }
  uint8_t Kind() const { return FKind; }
  const std::string& Name() const { return FName; }
  // The compiled formula (compiled on first use); raises for a malformed one.
  const TExpression& Formula();
  std::shared_ptr<TExpression> CompiledFormula() {
    Formula();
    return FCompiled;
  }
  // The formula as compiled for the schemas it last ran over (EngineFormula.h).
  std::shared_ptr<TFormulaProgram>& Program() { return FProgram; }

 private:
  friend class TEngineSchema;
  TEngineSchema* FOwner;
  uint8_t FKind;
  std::string FName;
  uint8_t FDataType;
  uint8_t FSize = 0;
  std::string FFormula;
  std::shared_ptr<TExpression> FCompiled;
  std::shared_ptr<TFormulaProgram> FProgram;
};

// How Assign fills one field of a target record from a source record.
struct TAssignStep {
  enum TKind : uint8_t {
    Key,      // the target's key field: the identifier, from the source's value
    Copy,     // a stored value of the same kind: the cell is copied as it is
    Convert,  // any other: the source's value, converted to the target field's type
  };
  uint32_t Target, Source;
  TKind Kind;
  TStorage Storage;  // the target field's (a cell of another kind is converted)
};

// A table's field list; it is its own IOrmixTableSchema.
class TEngineSchema : public TInterfacedObject<IOrmixTableSchema, IOrmixFieldSchemas> {
 public:
  ~TEngineSchema() override;
  Ref<IOrmixFieldSchemas> GetFieldSchemas() override { return this; }
  Ref<IOrmixFieldSchema> Add(uint8_t Kind) override;
  Ref<IOrmixFieldSchema> Find(const std::string& Name) override;
  int32_t GetCount() override { return int32_t(FFields.size()); }
  Ref<IOrmixFieldSchema> GetItem(int32_t Index) override;

  // Position of the field of that name (ASCII case ignored), -1 when absent; IndexOfUpper
  // is the same lookup, kept for callers that hold the name in upper case.
  int IndexOfUpper(const std::string& UpperName) { return IndexOf(UpperName); }
  int IndexOf(const std::string& Name);
  int KeyIndex() const { return FKeyIndex; }
  size_t Size() const { return FFields.size(); }
  TEngineFieldSchema& Field(size_t i) { return *FFields[i]; }
  // Changes with every field added, renamed, retyped or given a formula; unique across all
  // schemas of the process, so a cached (schema, version) pair never matches a later
  // schema at the same address.
  uint32_t Version() const { return FVersion; }
  void Changed() {
    FVersion = NewVersion();
    FIndexDirty = true;
  }
  // The steps of an assignment from a record of Source to one of this schema, worked out
  // once per pair of schema versions (a few pairs are remembered).
  const std::vector<TAssignStep>& AssignSteps(TEngineSchema& Source);

 private:
  // Field names hashed and compared ignoring ASCII case.
  struct TNoCaseHash {
    size_t operator()(const std::string& S) const;
  };
  struct TNoCaseEqual {
    bool operator()(const std::string& A, const std::string& B) const;
  };
  // What an assignment plan depends on in its source schema.
  struct TFieldLayout {
    std::string Name;
    uint8_t Kind, DataType;
    bool Calculated;
  };
  struct TAssignPlan {
    const TEngineSchema* Source = nullptr;  // the schema last served; may be gone
    uint32_t SourceVersion = 0, TargetVersion = 0;
    std::vector<TFieldLayout> SourceLayout;
    std::vector<TAssignStep> Steps;
  };
  bool SameLayout(const std::vector<TFieldLayout>& Layout) const;
  void Reindex();  // the name index and FUniqueNames, after a change
  std::vector<Ref<TEngineFieldSchema>> FFields;
  std::unordered_map<std::string, int, TNoCaseHash, TNoCaseEqual> FIndex;
  bool FIndexDirty = false;
  bool FUniqueNames = true;  // no two fields share a name (ASCII case ignored)
  size_t FLastFound = 0;     // the field IndexOf found last
  int FKeyIndex = -1;
  std::array<TAssignPlan, 4> FAssignPlans;
  size_t FNextAssignPlan = 0;
  static uint32_t NewVersion();
  uint32_t FVersion = NewVersion();
};

// Records, views and tables are counted for one thread at a time, as the engine is used.
// A record: its identifier and one cell per field. The cells for the fields its schema
// had when it was made follow the object in the same allocation.
class TEngineRecord final : public TSingleThreadObject<IOrmixRecord> {
 public:
  // A new record of Table's (nil: of no table) with Schema's fields all null.
  static Ref<TEngineRecord> Make(TEngineTable* Table, const Ref<TEngineSchema>& Schema);
  static void operator delete(void* P) { ::operator delete(P); }
  ~TEngineRecord() override;
  void Assign(IOrmixRecord* Source) override;
  int32_t GetID() override { return FID; }
  std::string GetAsString(const std::string& FieldName) override;
  void SetAsString(const std::string& FieldName, const std::string& Value) override;
  int32_t GetAsInteger(const std::string& FieldName) override;
  void SetAsInteger(const std::string& FieldName, int32_t Value) override;
  bool GetAsBoolean(const std::string& FieldName) override;
  void SetAsBoolean(const std::string& FieldName, bool Value) override;
  double GetAsFloat(const std::string& FieldName) override;
  void SetAsFloat(const std::string& FieldName, double Value) override;
  Variant GetAsVariant(const std::string& FieldName) override;
  void SetAsVariant(const std::string& FieldName, const Variant& Value) override;
  bool IsNull(const std::string& FieldName) override;
  void SetNull(const std::string& FieldName) override;
  Ref<IOrmixTable> GetTable() override;
  // The fields by position in the record's schema, which IOrmixIndexedRecord answers
  // through a small object made on request: a second interface base would cost every
  // record of a model another pointer.
  Ref<IOrmixFieldSchemas> GetFieldSchemas() { return FSchema.get(); }
  int32_t IndexOfField(const std::string& FieldName) { return FSchema->IndexOf(FieldName); }
  bool GetAsBooleanAt(int32_t Index);
  double GetAsFloatAt(int32_t Index);
  Variant GetAsVariantAt(int32_t Index);

  // Value of field i (the identifier for the key field, the formula's result for a
  // calculated field); Depth counts nested formula evaluations.
  Variant GetValue(size_t i, int Depth = 0);
  // The same as a cell.
  TEngineValue Value(size_t i, int Depth = 0);
  void SetValue(size_t i, const Variant& Value);
  void SetID(int32_t ID);  // keeps the owning table's index up to date
  TEngineSchema& Schema() { return *FSchema; }
  TEngineTable* OwnerTable() const { return FTable; }
  bool InTable() const { return FInTable; }
  // A stored value as it is, without formulas (for saving); null for a field never written.
  Variant StoredValue(size_t i) const { return Stored(i).ToVariant(); }
  const TEngineValue& Stored(size_t i) const {
    static const TEngineValue null;
    return i < FCount ? FCells[i] : null;
  }

 protected:
  bool QueryExtra(const TGUID& IID, void** Obj) override;

 private:
  friend class TEngineTable;
  TEngineRecord(TEngineTable* Table, Ref<TEngineSchema> Schema, uint32_t Cells);
  int FieldIndex(const std::string& FieldName);  // raises for an unknown field
  size_t FieldAt(int32_t Index) {                // raises for a position out of range
    if (uint32_t(Index) >= FSchema->Size()) NoFieldAt(Index);
    return size_t(Index);
  }
  [[noreturn]] void NoFieldAt(int32_t Index);
  // The getters by position i, naming the field as FieldName in a conversion's error.
  bool BooleanOf(size_t i, const std::string& FieldName);
  double FloatOf(size_t i, const std::string& FieldName);
  Variant VariantOf(size_t i);
  TEngineValue& Cell(size_t i);  // room made for a field added later
  void Changed();                // a stored value changed
  void Reset();                  // back to a new record, for reuse
  void DropCells();
  Ref<TEngineSchema> FSchema;
  TEngineTable* FTable;            // the table that made it; nil once that table is gone
  Ref<IOrmixTable> FPendingTable;  // keeps that table alive while the record is not in it
  bool FInTable = false;
  bool FOwnCells = false;  // FCells was allocated apart (the schema grew)
  int32_t FID = 0;
  uint32_t FCount;
  TEngineValue* FCells;
};

class TEngineView final : public TSingleThreadObject<IOrmixView> {
 public:
  TEngineView(TEngineTable* Table, std::vector<Ref<TEngineRecord>> Records);
  Ref<IOrmixTable> GetTable() override;
  int32_t GetRecordCount() override { return int32_t(FRecords.size()); }
  Ref<IOrmixRecord> GetRecord(int32_t Index) override;

 private:
  Ref<IOrmixTable> FTable;
  std::vector<Ref<TEngineRecord>> FRecords;
};

class TEngineTable final : public TSingleThreadObject<IOrmixTable, IOrmixView> {
 public:
  TEngineTable();
  ~TEngineTable() override;
  Ref<IOrmixRecord> NewRecord() override;
  void AddRecord(IOrmixRecord* Record) override;
  void Clear() override;
  Ref<IOrmixRecord> Locate(const std::string& FieldName, const Variant& Value) override;
  Ref<IOrmixRecord> FindFirst(const std::string& Filter, int32_t Options) override;
  Ref<IOrmixRecord> FindByID(int32_t ID) override;
  void CreateView(const std::string& Filter, Ref<IOrmixView>& View, int32_t Options,
                  int32_t Reserved) override;
  void CopyFrom(IOrmixTable* Source) override;
  Ref<IOrmixTableSchema> GetSchema() override { return FSchema.get(); }
  int32_t GetRecordCount() override { return int32_t(FRecords.size()); }
  Ref<IOrmixRecord> GetRecord(int32_t Index) override;
  uint8_t GetState() override { return FState; }
  void SetState(uint8_t State) override { FState = State; }
  std::string GetName() override { return FName; }
  void SetName(const std::string& Name) override;
  Ref<IOrmixModel> GetModel() override;
  Ref<IOrmixTable> GetTable() override { return this; }  // as its own view

  TEngineSchema& Schema() { return *FSchema; }
  const Ref<TEngineSchema>& SchemaRef() const { return FSchema; }
  TEngineModel* Model() const { return FModel; }
  void SetModel(TEngineModel* Model) { FModel = Model; }
  const std::string& Name() const { return FName; }
  size_t Size() const { return FRecords.size(); }
  TEngineRecord& Record(size_t i) { return *FRecords[i]; }
  TEngineRecord* FindRecord(int32_t ID);
  // Adds one of this table's records (raises for a used identifier).
  void Append(TEngineRecord* Record);
  // Records that the filter selects, in table order (all for an empty filter).
  std::vector<Ref<TEngineRecord>> Select(const std::string& Filter, size_t Limit);
  // Called by a record whose identifier changes while it is in the table.
  void ChangeID(TEngineRecord* Record, int32_t NewID);
  // Counts the changes of the table's records and values.
  uint64_t DataVersion() const { return FDataVersion; }
  void Changed() { ++FDataVersion; }
  // The equality index of stored field Field over the current records, nil when the
  // field holds values it cannot serve (texts, Booleans, NaN).
  const TEqualityIndex* EqualityIndex(size_t Field);

 private:
  std::shared_ptr<TExpression> CompiledFilter(const std::string& Filter);
  struct TFieldIndex {
    size_t Field;
    uint64_t Version;
    TEqualityIndex Index;
  };
  Ref<TEngineSchema> FSchema;
  std::vector<Ref<TEngineRecord>> FRecords;
  // Records emptied by Clear that nobody else held, handed out again by NewRecord.
  std::vector<Ref<TEngineRecord>> FSpare;
  TIdIndex FIndex;
  uint64_t FDataVersion = 0;
  std::vector<std::unique_ptr<TFieldIndex>> FFieldIndexes;
  int32_t FNextID = 1;
  uint8_t FState = osReady;
  std::string FName;
  TEngineModel* FModel = nullptr;
  std::string FLastFilter;
  std::shared_ptr<TExpression> FLastCompiled;
};

// A model: one database whose table list is the model itself.
class TEngineModel : public TInterfacedObject<IOrmixModel, IOrmixDatabase, IOrmixTables> {
 public:
  TEngineModel() { TablesChanged(); }
  ~TEngineModel() override;
  Ref<IOrmixTable> Query(const std::string& QueryText, int32_t Options) override;
  Ref<IOrmixDatabase> GetDatabase(int32_t Index) override;
  uint8_t GetState() override { return FState; }
  void SetState(uint8_t State) override { FState = State; }
  Ref<IOrmixTables> GetTables() override { return this; }
  Ref<IOrmixTable> FindTable(const std::string& Name) override;
  int32_t GetCount() override { return int32_t(FTables.size()); }
  Ref<IOrmixTable> GetItem(int32_t Index) override;
  Ref<IOrmixTable> AddTable(const std::string& Name) override;

  TEngineTable* FindEngineTable(const std::string& Name);
  size_t Size() const { return FTables.size(); }
  TEngineTable& Table(size_t i) { return *FTables[i]; }
  // Takes the table into the model (raises for a name in use).
  void Adopt(const Ref<TEngineTable>& Table);
  void ClearTables();
  // Changes whenever the model's list of tables or a table's name changes; unique across
  // all models of the process (see TEngineSchema::Version).
  uint64_t Version() const { return FVersion; }
  void TablesChanged();

 private:
  std::vector<Ref<TEngineTable>> FTables;
  uint8_t FState = osEditing;
  uint64_t FVersion = 0;
};

// The engine's own object behind IOrmixEngine.
class TEngine : public TInterfacedObject<IOrmixEngine> {
 public:
  Ref<IOrmixModel> CreateModel(int32_t Options, IInterface* Owner) override;
  Ref<IOrmixTable> CreateTable(IInterface* Owner, int32_t Options, int32_t Reserved) override;
  Ref<IOrmixModelLoader> GetModelLoader() override;
  Ref<IOrmixModelSaver> GetModelSaver() override;
  Ref<IOrmixParserProvider> GetParserProvider() override;
  std::string GetVersion() override { return "1.0.0"; }
  std::string GetName() override { return "Ormix stand-in engine"; }
  int32_t GetBuild() override { return 1; }
  int32_t GetLastError() override { return 0; }
};

// Runs a query on the model (nil when it names no table of the model).
Ref<IOrmixTable> RunQuery(TEngineModel& Model, const std::string& QueryText);
Ref<IOrmixModelLoader> NewModelLoader();
Ref<IOrmixModelSaver> NewModelSaver();
Ref<IOrmixParserProvider> NewParserProvider();
// The engine object behind an interface this engine made, or nil.
TEngineModel* AsEngineModel(IInterface* Obj);
TEngineTable* AsEngineTable(IInterface* Obj);
TEngineRecord* AsEngineRecord(IInterface* Obj);
TEngineRecord* AsEngineRecord(IOrmixRecord* Obj);
