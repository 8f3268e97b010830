// Model, schema and SQL helpers the builders share: CREATE TABLE texts from engine
// schemas, opening and saving model files through the default engine, finding a
// model's table, copying the records a table lacks, adding a field to a new table.
#pragma once

#include <cstdint>
#include <string>

#include "OrmixEngineIntf.h"

// "CREATE TABLE name(...)" from the table's schema: data fields as "[name] type" with
// "]" doubled, the key field as "name integer primary key". The table and key names
// stand bare when they are plain words (letters, digits, '_', non-ASCII; no keyword),
// else between brackets, so that every name makes exactly one column or table.
std::string BuildCreateTableSQL(const std::string& TableName, IOrmixTable* Table, std::string& SQL);
// The same from a schema, the key field as "name integer IDENTITY(1,1) primary key ".
std::string BuildCreateIdentityTableSQL(const std::string& TableName, IOrmixTableSchema* Schema,
                                        std::string& SQL);
// Writes the model to the file through the default engine's saver.
void SaveModelToFile(IOrmixModel* Model, const std::string& FileName);
// A new model loaded from the file through the default engine, left in state 2.
Ref<IOrmixModel> OpenModelFile(const std::string& FileName, uint8_t Mode, Ref<IOrmixModel>& Model);
// The model's table of that name, or nil.
Ref<IOrmixTable> GetModelTable(IOrmixModel* Model, const std::string& TableName, Ref<IOrmixTable>& Table);
// Appends to Target a copy of every Source record whose identifier Target lacks; a nil
// Source does nothing.
void CopyMissingRecords(IOrmixTable* Source, IOrmixTable* Target);
// Adds a field of Kind (0 key, 2 data) named Name to the table's schema; a data field
// gets DataType.
void AddTableField(IOrmixTable* Table, uint8_t Kind, const std::string& Name, uint8_t DataType);
