// The Access (Jet) SQL that the tool sends, made fit for SQLite: bracketed identifiers
// (with "]]" for a "]") become double-quoted ones, Access column types become SQLite
// affinities, IDENTITY(1,1) keys become auto-numbered integer keys, the function IsNull(x)
// becomes the test ((x) IS NULL), and the spreadsheet
// driver's bulk read "SELECT * INTO T FROM [excel 8.0;database=F;].[S$]" is recognised
// so that the connection reads sheet S of workbook F into a new table T itself; its
// append form "INSERT INTO T SELECT * FROM [excel 8.0;database=F;].[S$]" adds the rows
// of the sheet to the existing table T, by column name.
#pragma once

#include <string>

#include "PlatformExport.h"

class TSqliteConnection;

struct MIREL_EXPORT TAccessStatement {
  bool SheetImport = false;  // the bulk read of a workbook sheet
  bool SheetAppend = false;  // SheetImport into an existing table
  std::string Sql;           // SQLite text, when not SheetImport
  std::string Table;         // SheetImport: the new table
  std::string Workbook;      // SheetImport: the workbook file ('\' read as '/')
  std::string Sheet;         // SheetImport: the sheet name, without its '$'
};

// Translates one Access SQL text.
MIREL_EXPORT TAccessStatement TranslateAccessSql(const std::string& AccessSql);

// Name as an identifier of Access SQL: unchanged when it is a plain word (letters,
// digits, '_' and non-ASCII characters, not starting with a digit, no SQL keyword),
// else between brackets with any ']' doubled.
MIREL_EXPORT std::string AccessIdentifier(const std::string& Name);

// A workbook path as the database value inside the driver's brackets
// "[excel 8.0;database=...;]": unchanged when plain, in double quotes (a quote doubled)
// when it holds ';', a quote or outer blanks, and with every ']' doubled. The driver
// reads '\' in the value as the path delimiter '/'.
MIREL_EXPORT std::string AccessDriverDatabase(const std::string& Path);

// The table a query "select ... from T" reads when it reads exactly one table (no join,
// no condition after it), else "".
MIREL_EXPORT std::string TableOfQuery(const std::string& AccessSql);

// Creates table Table in the connection's database with one untyped column per header
// cell of the sheet's first row (an empty header cell names its column F1, F2, ... by
// position) and one row per further row of the used range, each cell keeping its own
// type (text, number, Boolean as 1/0; empty and error cells NULL). All or nothing: on
// failure no table is left. Errors name the workbook or the statement. With Append the
// table must exist: the rows go into its columns named by the header cells, and on
// failure none of them stays. With Temporary a new table is made in the connection's
// temporary schema, unless the file already holds a table of that name (which then
// fails as it always does).
MIREL_EXPORT void ImportSheetIntoTable(TSqliteConnection& Db, const std::string& Table,
                                       const std::string& Workbook, const std::string& Sheet,
                                       bool Append = false, bool Temporary = false);
