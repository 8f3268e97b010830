// The tool's only road to the release databases: a connection helper that opens the
// database for one operation and closes it again, and the data operator that the
// builders and the table transfer use (statements, queries into datasets, appending the
// records of an engine view, listing which schema fields are columns of a table).
#pragma once

#include <memory>
#include <string>

#include "OrmixEngineIntf.h"
#include "SqliteDataSet.h"
#include "SqliteDb.h"
#include "Variant.h"

// The dataset a query gives: its rows stay readable after the connection closes, and
// rows appended to it are stored in the queried table.
using TADODataSet = TSqliteDataSet;

// The table the bulk transfers read the hand-off sheet into. It lives in the
// connection's temporary schema, in memory, so its rows reach the file only once, by
// the insert that copies them into their table.
inline constexpr const char* STempTable = "TempTBL";

// For one command: the release databases' connections stay open across the builders'
// Close and Open while it lives. End() (or the destructor) closes them all, so call it
// where the command's building ends, before its tree is flushed, renamed or published.
using TReleaseConnectionScope = TSqliteKeepConnections;

// One connection, closed except during an operation. Within a command the closed
// connection is kept for the next operation on the same file (TSqliteKeepConnections);
// after a failure of its storage it is closed for good.
class TADOConnectionHelper {
 public:
  // Requires a non-empty connection string; does not connect.
  explicit TADOConnectionHelper(const std::string& ConnectionString);
  ~TADOConnectionHelper();
  TADOConnectionHelper(const TADOConnectionHelper&) = delete;
  TADOConnectionHelper& operator=(const TADOConnectionHelper&) = delete;

  // Connects when not connected; otherwise nothing.
  void OpenConnection();
  // Disconnects when connected (committing appended rows); otherwise nothing.
  void CloseConnection();
  // The same in a handler of a failure: the connection is kept only when the failure
  // was a statement the database refused.
  void DiscardConnection();
  // Runs the statement (Access SQL), discarding any rows; the connection is closed
  // afterwards also when the statement fails.
  void ExecSQL(const std::string& SQL);
  // True when the database holds a table or view of that name, ignoring case.
  bool TableExists(const std::string& TableName);
  // The column names of a table (opens the connection when needed; the caller closes).
  std::vector<std::string> GetFieldNames(const std::string& TableName);

  TSqliteConnection* Connection() const { return FConnection.get(); }
  const std::string& ConnectionString() const { return FConnectionString; }

 private:
  std::string FConnectionString;
  std::unique_ptr<TSqliteConnection> FConnection;
};

// The database service of one database file, for the build of that file.
class TDataOperater {
 public:
  explicit TDataOperater(const std::string& ConnectionString);
  ~TDataOperater();
  TDataOperater(const TDataOperater&) = delete;
  TDataOperater& operator=(const TDataOperater&) = delete;

  bool TableExists(const std::string& TableName);
  // Runs a statement; the builders pass CREATE TABLE texts here.
  void ExecSQL(const std::string& SQL);
  // The same under a second name; the transfers pass SELECT INTO, INSERT and DROP here.
  void ExecuteSQL(const std::string& SQL);
  // Runs a SELECT into a new open dataset that the caller owns. The connection is
  // closed again before the call returns; the dataset keeps its rows.
  std::unique_ptr<TADODataSet> OpenQuery(const std::string& SQL);
  // Appends one row per view record, each schema field of the view's table that the
  // dataset has (matched by name, ignoring case) taking the record's value; other
  // columns keep their defaults. The rows are stored when the call returns.
  void ImportViewRecords(IOrmixView* View, TADODataSet* DataSet);
  // The same, also setting the column FieldName (when the dataset has it) to Value on
  // every appended row.
  void ImportViewRecordsWithValue(IOrmixView* View, TADODataSet* DataSet, const std::string& FieldName,
                                  const Variant& Value);
  // FieldList := "[" + name + "]," for each schema field that is a column of the table,
  // in schema order, names as the schema spells them ("]" in a name doubled); empty
  // for a missing table. The trailing comma stays.
  void GetExistingFieldList(const std::string& TableName, IOrmixTableSchema* Schema, std::string& FieldList);

  TADOConnectionHelper* Helper() const { return FHelper.get(); }

 private:
  std::unique_ptr<TADOConnectionHelper> FHelper;
};

// An identifier for between brackets: "]" doubled.
std::string BracketName(const std::string& Name);

// The tool's connection string for the release database DBFile. The path goes in as a
// quoted value where it needs one, so that ';', quotes and outer blanks stay part of it.
std::string ReleaseConnectionString(const std::string& DBFile);
