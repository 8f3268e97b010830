// A dataset over a query of one table ("select * from [T]"): its rows fetched into
// memory, so it stays readable after the connection closes, and rows appended to it are
// stored in T through whatever connection is open when they are posted.
#pragma once

#include <string>
#include <vector>

#include "PlatformExport.h"
#include "SqliteDb.h"
#include "Variant.h"

class MIREL_EXPORT TSqliteDataSet {
 public:
  // Binds to a connection the caller keeps alive for the dataset's life; not opened.
  TSqliteDataSet(TSqliteConnection* Connection, std::string Sql);
  ~TSqliteDataSet();
  TSqliteDataSet(const TSqliteDataSet&) = delete;
  TSqliteDataSet& operator=(const TSqliteDataSet&) = delete;

  // Runs the query and fetches its rows; nothing when already open. Needs the
  // connection open.
  void Open();
  // Drops the fetched rows and ends pending appends; the posted rows stay stored.
  void Close();
  bool Active() const { return FActive; }
  bool IsEmpty() const { return FRows.empty(); }
  int RecordCount() const { return int(FRows.size()); }

  int FieldCount() const { return int(FFields.size()); }
  const std::string& FieldName(int Index) const { return FFields.at(size_t(Index)); }
  // The index of the field of that name (ignoring case), or -1.
  int FindField(const std::string& Name) const;
  const Variant& Value(int Row, int Field) const { return FRows.at(size_t(Row)).at(size_t(Field)); }

  // Starts a new row: every field unset, so the table's defaults apply.
  void Insert();
  // Sets a field of the new row; a null or empty value stores NULL.
  void SetField(int Index, const Variant& Value);
  // Stores the new row in the table. Raises EDatabaseError when the connection is
  // closed, the query reads no single table, or the database refuses the row; the
  // row is then not posted.
  void Post();

 private:
  TSqliteConnection* FConn;
  std::string FSql;
  std::string FTable;  // the table appends go to; empty when the query reads no single table
  bool FActive = false;
  std::vector<std::string> FFields;
  std::vector<std::vector<Variant>> FRows;
  bool FEditing = false;
  std::vector<Variant> FNew;
  std::vector<bool> FSet;
  std::vector<bool> FInsertSet;  // the fields FInsertSql sets
  std::string FInsertSql;
};
