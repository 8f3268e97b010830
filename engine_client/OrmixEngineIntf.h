// The model engine's interfaces as the tool calls them: engine, models, databases,
// tables, views, records, schemas, the model loader and saver, and the expression parser.
// Both the engine library and its callers are built against this header; objects cross
// the library boundary only as these counted interfaces. Indexes count from 0, record
// identifiers are integers unique per table, fields go by name (compared ignoring case),
// or by position through the optional IOrmixIndexedRecord.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Interface.h"
#include "Variant.h"

class IOrmixTable;
class IOrmixView;
class IOrmixRecord;
class IOrmixModel;
class IOrmixDatabase;
class IOrmixTables;
class IOrmixTableSchema;
class IOrmixFieldSchemas;
class IOrmixFieldSchema;
class IOrmixModelLoader;
class IOrmixModelSaver;
class IOrmixParserProvider;
class INadirParser;
class INadirValue;
class INadirVariable;

// Field kinds of IOrmixFieldSchemas.Add.
constexpr uint8_t ofkKeyField = 0;  // holds the record identifier
constexpr uint8_t ofkDataField = 2;

// Field data-type codes (low 7 bits of IOrmixFieldSchema.GetDataType).
constexpr uint8_t oftString = 0;
constexpr uint8_t oftBoolean = 1;
constexpr uint8_t oftSmallInt = 2;
constexpr uint8_t oftInteger = 3;
constexpr uint8_t oftWord = 4;
constexpr uint8_t oftLargeInt = 5;
constexpr uint8_t oftFloat = 7;
constexpr uint8_t oftCurrency = 8;
constexpr uint8_t oftDateTime = 9;
constexpr uint8_t oftMemo = 10;

// Model and table states: 0 while the structure is edited, 2 when ready for use.
constexpr uint8_t osEditing = 0;
constexpr uint8_t osReady = 2;

class IOrmixFieldSchema : public IInterface {
 public:
  static constexpr TGUID IID = MakeGUID("{5F0B2D6E-7C1A-4E3B-9A54-1D2E3F4A5B01}");
  virtual std::string GetName() = 0;
  virtual void SetName(const std::string& Name) = 0;
  virtual bool IsDataField() = 0;
  virtual uint8_t GetDataType() = 0;
  virtual void SetDataType(uint8_t DataType) = 0;
  virtual uint8_t GetSize() = 0;  // text length of a string field
  virtual void SetSize(uint8_t Size) = 0;
  // A calculated field carries an expression (empty for a stored field).
  virtual std::string GetFormula() = 0;
  virtual void SetFormula(const std::string& Formula) = 0;
};

class IOrmixFieldSchemas : public IInterface {
 public:
  static constexpr TGUID IID = MakeGUID("{24705BEC-9964-40E9-8F9B-19CC55E4A8B4}");
  // Appends a field of the kind (ofkKeyField or ofkDataField) and returns it; the caller
  // names it and sets its type.
  virtual Ref<IOrmixFieldSchema> Add(uint8_t Kind) = 0;
  virtual Ref<IOrmixFieldSchema> Find(const std::string& Name) = 0;  // nil when absent
  virtual int32_t GetCount() = 0;
  virtual Ref<IOrmixFieldSchema> GetItem(int32_t Index) = 0;
};

class IOrmixTableSchema : public IInterface {
 public:
  static constexpr TGUID IID = MakeGUID("{3B979884-0A0E-4EA9-956B-522FE0D8486F}");
  virtual Ref<IOrmixFieldSchemas> GetFieldSchemas() = 0;
};

class IOrmixRecord : public IInterface {
 public:
  static constexpr TGUID IID = MakeGUID("{9863F990-52CB-4E18-8FC2-BE20275DF036}");
  // Copies the values of the fields that both records have, matched by name (ignoring
  // case). Calculated fields of this record are skipped. A key field of the same name is
  // copied too, so the record takes the source's identifier (raises when that identifier
  // is in use in this record's table).
  virtual void Assign(IOrmixRecord* Source) = 0;
  virtual int32_t GetID() = 0;  // 0 until the record is added to a table
  virtual std::string GetAsString(const std::string& FieldName) = 0;
  virtual void SetAsString(const std::string& FieldName, const std::string& Value) = 0;
  virtual int32_t GetAsInteger(const std::string& FieldName) = 0;
  virtual void SetAsInteger(const std::string& FieldName, int32_t Value) = 0;
  virtual bool GetAsBoolean(const std::string& FieldName) = 0;
  virtual void SetAsBoolean(const std::string& FieldName, bool Value) = 0;
  virtual double GetAsFloat(const std::string& FieldName) = 0;
  virtual void SetAsFloat(const std::string& FieldName, double Value) = 0;
  virtual Variant GetAsVariant(const std::string& FieldName) = 0;  // Null for a null field
  virtual void SetAsVariant(const std::string& FieldName, const Variant& Value) = 0;
  virtual bool IsNull(const std::string& FieldName) = 0;
  virtual void SetNull(const std::string& FieldName) = 0;
  virtual Ref<IOrmixTable> GetTable() = 0;  // nil for a record not yet added
};

// A record's fields by position, for a caller that reads the same fields of many records:
// the name is looked up once instead of in every call. Optional: a caller asks a record
// for it through QueryInterface and reads by name when an engine's records lack it.
// A position counts in the record's field list (GetFieldSchemas) and holds for every
// record that answers the same list, as long as no field of it is added or renamed.
// The getters give, convert and raise exactly as their by-name forms of IOrmixRecord
// given the field's name as the list spells it; a position out of range raises.
class IOrmixIndexedRecord : public IInterface {
 public:
  static constexpr TGUID IID = MakeGUID("{4228E336-B42E-494D-9C99-F55E8C9CC0CC}");
  virtual Ref<IOrmixFieldSchemas> GetFieldSchemas() = 0;
  // The position of the field as the by-name calls find it (ignoring case), -1 when the
  // record has no field of that name.
  virtual int32_t IndexOfField(const std::string& FieldName) = 0;
  virtual bool GetAsBooleanAt(int32_t Index) = 0;
  virtual double GetAsFloatAt(int32_t Index) = 0;
  virtual Variant GetAsVariantAt(int32_t Index) = 0;  // Null for a null field
};

// The records of a table as a filter selects them; a table is also a view of itself.
class IOrmixView : public IInterface {
 public:
  static constexpr TGUID IID = MakeGUID("{C34938D3-9925-4131-90DF-3FAAB856ECA6}");
  virtual Ref<IOrmixTable> GetTable() = 0;
  virtual int32_t GetRecordCount() = 0;
  virtual Ref<IOrmixRecord> GetRecord(int32_t Index) = 0;
};

class IOrmixTable : public IInterface {
 public:
  static constexpr TGUID IID = MakeGUID("{2D68020C-55A2-4548-BAB9-932CE534E7E1}");
  virtual Ref<IOrmixRecord> NewRecord() = 0;  // not yet in the table
  // Adds the record; a record without an identifier gets the next free one, one that
  // carries one keeps it. Afterwards GetID answers it.
  virtual void AddRecord(IOrmixRecord* Record) = 0;
  virtual void Clear() = 0;  // removes every record
  virtual Ref<IOrmixRecord> Locate(const std::string& FieldName, const Variant& Value) = 0;
  virtual Ref<IOrmixRecord> FindFirst(const std::string& Filter, int32_t Options) = 0;
  virtual Ref<IOrmixRecord> FindByID(int32_t ID) = 0;
  // Creates a view of the records that match Filter (all for an empty filter).
  virtual void CreateView(const std::string& Filter, Ref<IOrmixView>& View, int32_t Options,
                          int32_t Reserved) = 0;
  virtual void CopyFrom(IOrmixTable* Source) = 0;  // appends its records, identifiers kept
  virtual Ref<IOrmixTableSchema> GetSchema() = 0;
  virtual int32_t GetRecordCount() = 0;
  virtual Ref<IOrmixRecord> GetRecord(int32_t Index) = 0;
  virtual uint8_t GetState() = 0;
  virtual void SetState(uint8_t State) = 0;
  virtual std::string GetName() = 0;
  virtual void SetName(const std::string& Name) = 0;
  virtual Ref<IOrmixModel> GetModel() = 0;  // nil for a free-standing table
};

class IOrmixTables : public IInterface {
 public:
  static constexpr TGUID IID = MakeGUID("{6A1C3E5F-8B2D-4F4A-A765-2E3F4A5B6C02}");
  virtual Ref<IOrmixTable> FindTable(const std::string& Name) = 0;  // nil when absent
  virtual int32_t GetCount() = 0;
  virtual Ref<IOrmixTable> GetItem(int32_t Index) = 0;
  // Adds a new empty table of that name to the model and returns it.
  virtual Ref<IOrmixTable> AddTable(const std::string& Name) = 0;
};

class IOrmixDatabase : public IInterface {
 public:
  static constexpr TGUID IID = MakeGUID("{7B2D4F60-9C3E-4A5B-B876-3F4A5B6C7D03}");
  virtual Ref<IOrmixTables> GetTables() = 0;
};

class IOrmixModel : public IInterface {
 public:
  static constexpr TGUID IID = MakeGUID("{AA1E8499-3EF8-4141-AE10-2B41882D2C8F}");
  // Runs "select ... from T [where ...] [group by ...]" and returns a new free-standing
  // table with the result, or nil when the query names no table of the model.
  virtual Ref<IOrmixTable> Query(const std::string& QueryText, int32_t Options) = 0;
  virtual Ref<IOrmixDatabase> GetDatabase(int32_t Index) = 0;
  virtual uint8_t GetState() = 0;
  virtual void SetState(uint8_t State) = 0;
};

class IOrmixModelLoader : public IInterface {
 public:
  static constexpr TGUID IID = MakeGUID("{8C3E5071-AD4F-4B6C-C987-4A5B6C7D8E04}");
  // Replaces the model's content with the file's; a file that is no model raises
  // EOrmixException and leaves the model empty.
  virtual void LoadFromFile(const std::string& FileName, IOrmixModel* Model, uint8_t Mode) = 0;
};

class IOrmixModelSaver : public IInterface {
 public:
  static constexpr TGUID IID = MakeGUID("{9D4F6182-BE50-4C7D-DA98-5B6C7D8E9F05}");
  // Writes the model to a new file and renames it over FileName; a failure leaves the
  // old file as it was.
  virtual void SaveToFile(const std::string& FileName, IOrmixModel* Model, int32_t Options,
                          int32_t Version) = 0;
};

class INadirValue : public IInterface {
 public:
  static constexpr TGUID IID = MakeGUID("{AE507293-CF61-4D8E-EBA9-6C7D8E9FA006}");
  virtual bool GetAsBoolean() = 0;
  virtual void SetAsBoolean(bool Value) = 0;
  virtual Variant GetAsVariant() = 0;
  virtual void SetAsVariant(const Variant& Value) = 0;
};

class INadirVariable : public IInterface {
 public:
  static constexpr TGUID IID = MakeGUID("{BF6183A4-D072-4E9F-FCBA-7D8E9FA0B107}");
  virtual Ref<INadirValue> GetValue() = 0;
  virtual std::string GetName() = 0;
};

// Callbacks of the parser. The type callback sets DataType to an engine data-type code
// ("edtBoolean" is 13) for the named variable; the value callback fills the variable's
// value while the expression executes.
using TNadirGetVarTypeEvent = std::function<void(const std::string& Name, uint8_t& DataType)>;
using TNadirGetVarValueEvent = std::function<void(INadirVariable* Variable)>;
using TNadirVarTypeEvent = TNadirGetVarTypeEvent;
using TNadirVarValueEvent = TNadirGetVarValueEvent;

class INadirParser : public IInterface {
 public:
  static constexpr TGUID IID = MakeGUID("{02EE724C-A3A2-4521-AE2F-C69C3ADA4761}");
  // Compiles the expression; a malformed one raises EOrmixException naming it and the
  // position.
  virtual void Compile(const std::string& Expression, int32_t Options, TNadirGetVarTypeEvent OnGetVarType,
                       int32_t Reserved) = 0;
  virtual void Execute(int32_t Options, int32_t Reserved) = 0;
  virtual Ref<INadirValue> GetResult() = 0;
  virtual void SetOnGetVarValue(TNadirGetVarValueEvent OnGetVarValue) = 0;
};

class IOrmixParserProvider : public IInterface {
 public:
  static constexpr TGUID IID = MakeGUID("{C07294B5-E183-4FA0-0DCB-8E9FA0B1C208}");
  virtual Ref<INadirParser> CreateParser() = 0;
};

class IOrmixEngine : public IInterface {
 public:
  static constexpr TGUID IID = MakeGUID("{1B048041-1E81-4A41-8D30-73CCF78600AF}");
  virtual Ref<IOrmixModel> CreateModel(int32_t Options, IInterface* Owner) = 0;
  virtual Ref<IOrmixTable> CreateTable(IInterface* Owner, int32_t Options, int32_t Reserved) = 0;
  virtual Ref<IOrmixModelLoader> GetModelLoader() = 0;
  virtual Ref<IOrmixModelSaver> GetModelSaver() = 0;
  virtual Ref<IOrmixParserProvider> GetParserProvider() = 0;
  // The engine's other operations: version texts, which the client does not call.
  virtual std::string GetVersion() = 0;
  virtual std::string GetName() = 0;
  virtual int32_t GetBuild() = 0;
  virtual int32_t GetLastError() = 0;
};
