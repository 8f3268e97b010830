/*
 * Turns engine field lists into Access CREATE TABLE statements and wraps the loading, saving and
 * merging of engine models. Both statement builders pass their fields through FieldText, which
 * appends a comma to each column, and let CreateTable close the list; they differ in the clause
 * given to the key field. Functions with a reference parameter for the result fill it and return
 * the same value.
 */
#include "VantorModelUtils.h"

#include "AccessSql.h"
#include "OrmixEngineUtils.h"
#include "SysUtils.h"
#include "VantorDBService.h"

namespace {

// The column type of a data field by its data-type code (highest bit cleared).
std::string ColumnType(IOrmixFieldSchema* Field) {
  const std::string varchar = "varchar(" + std::to_string(unsigned(Field->GetSize())) + "),";
  // The mask drops bit 7, so code 138 (128 + 10) is read as 10 and gives a Memo column.
  switch (Field->GetDataType() & 127) {
    case 1:
      return "bit,";
    case 2:
    case 3:
    case 4:
    case 5:
      return "integer,";
    case 7:
    case 8:
      return "Double,";
    case 9:
      return "DateTime,";
    case 10:
      return "Memo,";
    default:
      return varchar;  // 0 (string), 6 and 11 to 127
  }
}

// A data field between brackets, "]" doubled; the key field and the table name bare
// when they are plain words, else between brackets too, so that no name can end its
// column or statement early.
std::string FieldText(IOrmixFieldSchema* Field, const char* KeyForm) {
  std::string name = Field->GetName();
  if (Field->IsDataField()) return "[" + BracketName(name) + "] " + ColumnType(Field);
  return AccessIdentifier(name) + KeyForm;
}

std::string CreateTable(const std::string& TableName, std::string Columns) {
  // Each column text ends in a comma, so the last one must go: "[A] bit,[B] Memo," becomes "[A]
  // bit,[B] Memo". The test is needed because pop_back on an empty string is undefined.
  if (!Columns.empty()) Columns.pop_back();
  return Format("CREATE TABLE %s(%s)", AccessIdentifier(TableName), Columns);
}

}  // namespace

std::string BuildCreateTableSQL(const std::string& TableName, IOrmixTable* Table, std::string& SQL) {
  MIREL_ASSERT(Table != nullptr);
  std::string columns;
  for (int32_t i = 0; i < Table->GetSchema()->GetFieldSchemas()->GetCount(); ++i) {
    Ref<IOrmixFieldSchema> f = Table->GetSchema()->GetFieldSchemas()->GetItem(i);
    if (f) columns += FieldText(f.get(), " integer primary key,");
  }
  SQL = CreateTable(TableName, std::move(columns));
  return SQL;
}

std::string BuildCreateIdentityTableSQL(const std::string& TableName, IOrmixTableSchema* Schema,
                                        std::string& SQL) {
  MIREL_ASSERT(Schema != nullptr);
  Ref<IOrmixFieldSchemas> fields = Schema->GetFieldSchemas();
  std::string columns;
  for (int32_t i = 0; i < fields->GetCount(); ++i) {
    Ref<IOrmixFieldSchema> f = fields->GetItem(i);
    // IDENTITY(1,1) makes the database number the keys itself, from 1 in steps of 1.
    if (f) columns += FieldText(f.get(), " integer IDENTITY(1,1) primary key ,");
  }
  SQL = CreateTable(TableName, std::move(columns));
  return SQL;
}

void SaveModelToFile(IOrmixModel* Model, const std::string& FileName) {
  Ref<IOrmixModelSaver> saver = GetOrmixEngine("")->GetModelSaver();
  saver->SaveToFile(FileName, Model, 1, 1);
}

Ref<IOrmixModel> OpenModelFile(const std::string& FileName, uint8_t Mode, Ref<IOrmixModel>& Model) {
  // The caller's reference is replaced before the load, so if loading throws it already holds the
  // new model, not the earlier one.
  Model = GetOrmixEngine("")->CreateModel(0, nullptr);
  GetOrmixEngine("")->GetModelLoader()->LoadFromFile(FileName, Model.get(), Mode);
  if (Model->GetState() != osReady) Model->SetState(osReady);
  return Model;
}

Ref<IOrmixTable> GetModelTable(IOrmixModel* Model, const std::string& TableName, Ref<IOrmixTable>& Table) {
  MIREL_ASSERT(Model != nullptr);
  Table = Model->GetDatabase(0)->GetTables()->FindTable(TableName);
  return Table;
}

// Matches records by ID alone: with IDs 1, 2, 3 in Source and 2 in Target, 1 and 3 are copied and
// Target's own 2 stays as it is, even if its fields differ. A nil Source copies nothing.
void CopyMissingRecords(IOrmixTable* Source, IOrmixTable* Target) {
  if (!Source) return;
  for (int32_t i = 0; i < Source->GetRecordCount(); ++i) {
    Ref<IOrmixRecord> record = Source->GetRecord(i);
    if (Target->FindByID(record->GetID())) continue;
    Ref<IOrmixRecord> copy = Target->NewRecord();
    copy->Assign(record.get());
    Target->AddRecord(copy.get());
  }
}

void AddTableField(IOrmixTable* Table, uint8_t Kind, const std::string& Name, uint8_t DataType) {
  Ref<IOrmixFieldSchema> f = Table->GetSchema()->GetFieldSchemas()->Add(Kind);
  f->SetName(Name);
  // DataType is ignored when Kind yields a field that is not a data field.
  if (f->IsDataField()) f->SetDataType(DataType);
}
