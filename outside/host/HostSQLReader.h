// The rows of the host's SQL files, read either straight from the text (the plain form the
// data files use, without an SQLite database in between) or through SQLite (any SQL).
// Both give the tables SQLite would hold after running the text: every value with the
// type that SQLite's column affinity gives it.
#pragma once

#include <string>
#include <vector>

#include "Variant.h"

struct THostSQLColumn {
  std::string Name;
  std::string Type;  // the declared type as written ("VARCHAR(20)"), empty for none
  bool Key = false;  // the "INTEGER PRIMARY KEY" column that the host makes the key field
};

struct THostSQLTable {
  std::string Name;
  std::vector<THostSQLColumn> Columns;
  // Rows in rowid order (key order for a table with a key), Columns.size() values a row,
  // Null where the row has none.
  std::vector<Variant> Values;
  size_t RowCount() const { return Columns.empty() ? 0 : Values.size() / Columns.size(); }
};

// Reads Text when it holds only statements of the plain form, in creation order:
//   CREATE TABLE name(column [type[(n[,m])]] [PRIMARY KEY after INTEGER], ...);
//   INSERT INTO name [(column, ...)] VALUES (literal, ...), ...;
// with "--" and "/* */" comments, literals NULL, 'text' and decimal numbers without an
// exponent. As for SQLite, the text ends at its first NUL byte. Returns false, with Tables unspecified, for
// anything else and for every case where SQLite's answer is not plainly the same (a text that looks like a
// number in a numeric column, a real number in a text column, a key given twice or not as an integer, an
// error SQLite would raise); the caller then reads the text through SQLite.
bool ReadPlainSQL(const std::string& Text, std::vector<THostSQLTable>& Tables);

// Takes the tables of a plain text as the reader meets them.
class THostSQLSink {
 public:
  virtual ~THostSQLSink() = default;
  // A table, when its CREATE is read: its name and columns, no rows.
  virtual void Table(const THostSQLTable& Table) = 0;
  // A row of table number TableIndex (in creation order, from 0): one value a column, Null
  // where the row has none. The values may be moved from.
  virtual void Row(size_t TableIndex, std::vector<Variant>& Values) = 0;
};

// ReadPlainSQL without holding the rows: each table and row goes to Sink as it is read,
// which needs every table's rows to come in key order. Returns false for what ReadPlainSQL
// refuses and for a key not above the one before it; Sink then holds part of the text and
// is to be thrown away. When it returns true, Sink has been given exactly ReadPlainSQL's
// tables and rows, in their order.
bool StreamPlainSQL(const std::string& Text, THostSQLSink& Sink);

// Runs Text in an in-memory SQLite database and reads back every table in creation order,
// with every column a select of it shows, whatever names the columns take. Raises
// Exception with SQLite's message on an SQL error.
std::vector<THostSQLTable> ReadSQLThroughSQLite(const std::string& Text);

// The tables as text, for comparing two reads: names, columns with their declared types
// and keys, then every value with its type ("i" 32-bit, "I" 64-bit integer, "d" a double
// as its exact bits, "s" text with its length, "-" null), a row a line.
std::string SQLTablesText(const std::vector<THostSQLTable>& Tables);
