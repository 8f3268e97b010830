// The stand-in host's tables: engine models made from the SQL files (or model files) of a
// data object's folder, and the directives that say which table, view or model each
// getter of the data object gives.
//
// In a folder every "*.sql" file (in name order) becomes one engine model: its SQL creates
// plain SQLite tables and fills them; each table, in creation order, becomes an engine
// table with its rows in rowid order (key order for a table with a key). The "INTEGER PRIMARY KEY" column is
// the key field; other columns take their data type from the declared type (INTEGER/INT 3, SMALLINT 2, BIGINT
// 5, BOOLEAN/BIT 1, REAL/FLOAT/DOUBLE 7, CURRENCY/MONEY 8, DATETIME/DATE 9, MEMO 10, TEXT 0,
// VARCHAR(n)/CHAR(n) 0 with size n). A "*.ormix" file is loaded as it is, with its directives in
// "<file>.host". Directives, one a line, "-- host: " in front inside an SQL file:
//   table KEY TABLE            the store's table KEY is TABLE of the model
//   view KEY TABLE [FILTER]    the store's view KEY: TABLE's records matching FILTER
//   model KEY                  the store's model KEY is the whole model; files that give one
//                              key make up one model together
//   export LIST TABLE          TABLE is handed over by the export LIST (Item, ItemEx, Resource)
//   pricemodel ID              the model is one of price file ID's models
//   formula TABLE FIELD TYPE EXPR  a calculated field of TABLE with data type TYPE
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "OrmixEngineIntf.h"

// The host's own engine, loaded once from libOrmixEngine.so beside the executable (or the
// path in the environment variable "OrmixEngine") and kept for the process's life.
Ref<IOrmixEngine> HostEngine();

struct THostModelFile {
  std::string FileName;
  Ref<IOrmixModel> Model;
  std::vector<std::string> Directives;  // without the "-- host:" mark, trimmed
};

// Makes the engine model of one SQL file; raises Exception naming the file on an SQL or
// engine error.
THostModelFile ModelFromSQLFile(IOrmixEngine* Engine, const std::string& FileName);
// Loads a model file with its sidecar directives.
THostModelFile ModelFromOrmixFile(IOrmixEngine* Engine, const std::string& FileName);
// The model of an SQL or model file (by its extension).
THostModelFile ModelFromFile(IOrmixEngine* Engine, const std::string& FileName);
// The SQL and model files of a folder, in file-name order; an absent folder has none.
std::vector<std::string> ModelFolderFiles(const std::string& Folder);
// The directives of an SQL or model file, without loading its tables.
std::vector<std::string> ModelFileDirectives(const std::string& FileName);
// Every model of a folder, in file-name order; an absent folder gives none.
std::vector<THostModelFile> LoadModelFolder(IOrmixEngine* Engine, const std::string& Folder);

// The whole file in one string, read in one piece; raises Exception naming the file when it
// cannot be read.
std::string ReadHostFile(const std::string& FileName);
// Gives the empty table Into the fields of From, in order, with their kinds, types and
// sizes; the calculated ones with their formulas when Calculated, else none of them.
void CopyFields(IOrmixTable* From, IOrmixTable* Into, bool Calculated);
// Splits a directive into its first N words and the rest of the line (the rest may be empty).
std::vector<std::string> SplitDirective(const std::string& Line, size_t Words);
