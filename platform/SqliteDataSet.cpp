/*
 * Keeps a query's rows in memory and appends new ones to its table. Open fills FFields and FRows;
 * an append then runs Insert, SetField for the chosen fields, and Post, with FEditing guarding
 * that order. Post opens a batch on the connection, and Close commits it.
 */
#include "SqliteDataSet.h"

#include <strings.h>

#include "AccessSql.h"

TSqliteDataSet::TSqliteDataSet(TSqliteConnection* Connection, std::string Sql)
    : FConn(Connection), FSql(std::move(Sql)), FTable(TableOfQuery(FSql)) {}

TSqliteDataSet::~TSqliteDataSet() = default;

void TSqliteDataSet::Open() {
  if (FActive) return;
  TSqliteStmt s = FConn->Prepare(FSql);
  FFields.clear();
  // The cached INSERT names columns from the old FFields, so it goes with them.
  FInsertSql.clear();
  for (int i = 0; i < s.ColumnCount(); ++i) FFields.push_back(s.ColumnName(i));
  FRows.clear();
  while (s.Step()) {
    std::vector<Variant> row;
    row.reserve(FFields.size());
    for (int i = 0; i < int(FFields.size()); ++i) row.push_back(s.Column(i));
    FRows.push_back(std::move(row));
  }
  // Set last, so that an exception while fetching leaves the dataset closed and a later Open
  // starts afresh.
  FActive = true;
}

void TSqliteDataSet::Close() {
  FEditing = false;
  FActive = false;
  FRows.clear();
  if (FConn->Connected()) FConn->Commit();
}

int TSqliteDataSet::FindField(const std::string& Name) const {
  for (size_t i = 0; i < FFields.size(); ++i)
    if (strcasecmp(FFields[i].c_str(), Name.c_str()) == 0) return int(i);
  return -1;
}

void TSqliteDataSet::Insert() {
  if (!FActive) Open();
  FNew.assign(FFields.size(), Variant::Null());
  // FSet tells a field never set, which is left out of the INSERT, from one set to NULL, which
  // overrides the column's default.
  FSet.assign(FFields.size(), false);
  FEditing = true;
}

void TSqliteDataSet::SetField(int Index, const Variant& Value) {
  if (!FEditing) throw EDatabaseError("Dataset not in insert mode");
  FNew.at(size_t(Index)) = Value.IsEmpty() ? Variant::Null() : Value;
  FSet.at(size_t(Index)) = true;
}

void TSqliteDataSet::Post() {
  if (!FEditing) throw EDatabaseError("Dataset not in insert mode");
  if (FTable.empty()) throw EDatabaseError("The dataset reads no single table and cannot take rows: " + FSql);
  if (!FConn->Connected()) throw EDatabaseError("The dataset's connection is closed: " + FSql);
  // Records that set the same fields share one statement text, made once.
  if (FInsertSql.empty() || FInsertSet != FSet) {
    std::string cols, params;
    for (size_t i = 0; i < FFields.size(); ++i) {
      if (!FSet[i]) continue;
      cols += (cols.empty() ? "" : ",") + QuoteIdent(FFields[i]);
      params += params.empty() ? "?" : ",?";
    }
    FInsertSql = cols.empty()
                     ? "INSERT INTO " + QuoteIdent(FTable) + " DEFAULT VALUES"
                     : "INSERT INTO " + QuoteIdent(FTable) + " (" + cols + ") VALUES (" + params + ")";
    FInsertSet = FSet;
  }
  FConn->BeginBatch();
  TSqliteStmt& s = FConn->Cached(FInsertSql);
  int p = 0;
  for (size_t i = 0; i < FFields.size(); ++i)
    if (FSet[i]) s.Bind(++p, FNew[i]);
  s.Run();
  // Reached only once Run has returned. If it throws, FNew and FEditing are untouched, so the row
  // can be corrected and posted again.
  FRows.push_back(std::move(FNew));
  FEditing = false;
}
