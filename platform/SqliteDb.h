// The database layer over the SQLite C API: move-only handles for connections and
// statements, one error function that turns SQLite's code and message into our
// exception with the statement, and the connection the tool opens from its connection
// string (Access SQL translated on the way, see AccessSql.h).
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "FileIdentity.h"
#include "PlatformExport.h"
#include "SysUtils.h"
#include "Variant.h"

// A failed database operation: SQLite's (or the workbook reader's) message and the
// statement or file it concerns.
class MIREL_EXPORT EDatabaseError : public Exception {
 public:
  using Exception::Exception;
  // Code: SQLite's (extended) result code; 0 for a failure of our own.
  EDatabaseError(const std::string& Message, int Code) : Exception(Message), FCode(Code) {}
  ~EDatabaseError() override;
  int Code() const { return FCode; }
  // True when the storage failed (disk full, I/O error, a damaged or unopenable file)
  // rather than the statement: no step may carry on past such an error.
  bool StorageFailure() const;

 private:
  int FCode = 0;
};

// Raises EDatabaseError for SQLite result Code on Db, naming Context (a statement or
// a path) and the database file of Db.
[[noreturn]] MIREL_EXPORT void RaiseSqliteError(sqlite3* Db, int Code, const std::string& Context);

// Raises EDatabaseError when Sql holds anything but blanks, comments and empty
// statements after its first statement, which ends at Tail (one statement per text).
MIREL_EXPORT void CheckSingleStatement(const std::string& Sql, const char* Tail);

// A prepared statement. Move-only; finalised by the destructor.
class MIREL_EXPORT TSqliteStmt {
 public:
  TSqliteStmt() = default;
  // Prepares Sql, which must be one statement (see CheckSingleStatement).
  TSqliteStmt(sqlite3* Db, const std::string& Sql);
  TSqliteStmt(TSqliteStmt&& o) noexcept;
  TSqliteStmt& operator=(TSqliteStmt&& o) noexcept;
  ~TSqliteStmt();

  explicit operator bool() const { return FStmt != nullptr; }
  sqlite3_stmt* Handle() const { return FStmt; }
  const std::string& Sql() const { return FSql; }

  // Binds a value to parameter Index (from 1): integers, doubles, currency and date-time
  // as numbers, a Boolean as 1 or 0, text as text, empty and null as NULL.
  void Bind(int Index, const Variant& Value);
  void BindNull(int Index);
  void BindInt64(int Index, int64_t Value);
  void BindDouble(int Index, double Value);
  void BindText(int Index, const std::string& Value);
  // Binds text that stays unchanged and alive until the next bind or reset.
  void BindStaticText(int Index, const std::string& Value);
  // Steps once: true while a row is ready, false when done.
  bool Step();
  // Runs the statement to its end, discarding rows.
  void Run();
  void Reset();
  int ColumnCount() const;
  std::string ColumnName(int Col) const;
  Variant Column(int Col) const;  // NULL -> Variant::Null()

 private:
  sqlite3_stmt* FStmt = nullptr;
  std::string FSql;
};

// The parts of the tool's connection string that this layer uses.
struct MIREL_EXPORT TConnectionParams {
  std::string DataSource;  // the database file
  bool Exclusive = false;  // "Share Deny Read", "Share Deny Write" or "Share Exclusive"
  // Parses "Key=Value;Key=Value". A value may be put in double or single quotes, the
  // quote doubled inside, so that it can hold ';', quotes and outer blanks. Raises
  // EDatabaseError when no Data Source is given or a quoted value is malformed.
  static TConnectionParams Parse(const std::string& ConnectionString);
};

// Value as a connection string value: unchanged when it needs no quotes, else in double
// quotes with any double quote doubled.
MIREL_EXPORT std::string QuoteConnectionValue(const std::string& Value);

// While a keeping scope lives, a connection that closes is kept open instead, with its
// parsed schema and its prepared statements, and the next Open of the same file takes it
// back: a builder's many Close/Open pairs cost one open. A kept connection is closed for
// good when its file's identity changes (another file at the path, or one written by
// someone else), when more files are kept than the scope keeps, and when the scope ends.
// Scopes nest; the outermost one's end closes every kept connection. One thread only.
class MIREL_EXPORT TSqliteKeepConnections {
 public:
  TSqliteKeepConnections();
  // End(), raising nothing.
  ~TSqliteKeepConnections();
  TSqliteKeepConnections(const TSqliteKeepConnections&) = delete;
  TSqliteKeepConnections& operator=(const TSqliteKeepConnections&) = delete;
  // Stops this scope's keeping and, at the outermost scope, closes every kept connection
  // (no lock and no open handle remains); nothing the second time.
  void End();

 private:
  bool FActive = true;
};

// Closes every kept connection now; keeping goes on. Kept connections have nothing
// pending, so closing them loses nothing.
MIREL_EXPORT void DropKeptConnections();
// The number of connections kept open (for tests).
MIREL_EXPORT int KeptConnectionCount();

// A connection to one database file, closed until Open. With Exclusive the file is
// locked for the connection's whole life, so a second connection fails to open it.
class MIREL_EXPORT TSqliteConnection {
 public:
  TSqliteConnection() = default;
  ~TSqliteConnection();
  TSqliteConnection(const TSqliteConnection&) = delete;
  TSqliteConnection& operator=(const TSqliteConnection&) = delete;

  // Opens the existing database file named by the connection string. Raises
  // EDatabaseError for a missing file, a file that is no database, or one that another
  // connection holds. Takes back a kept connection of the same file (see
  // TSqliteKeepConnections) when its identity is unchanged.
  void Open(const std::string& ConnectionString);
  // Commits pending appends and closes; nothing when closed. While connections are kept,
  // a connection with nothing pending is kept instead of closed.
  void Close();
  // Closes for good, never keeping: after a failure, so that the next Open starts afresh.
  void Discard();
  bool Connected() const { return FDb != nullptr; }
  sqlite3* Handle() const { return FDb; }
  const std::string& Path() const { return FPath; }

  // Runs one Access SQL statement, discarding result rows. A text of more than one
  // statement is refused before any of it runs.
  void Execute(const std::string& AccessSql);
  // Runs one SQLite statement as it stands; the same refusal.
  void ExecuteNative(const std::string& Sql);
  // Prepares an Access SQL query.
  TSqliteStmt Prepare(const std::string& AccessSql);
  // A statement kept prepared until Close (for repeated appends).
  TSqliteStmt& Cached(const std::string& Sql);
  // Opens a transaction that Close (or Commit) ends; nothing when one is open.
  void BeginBatch();
  void Commit();

  // Tables and views, without SQLite's own tables, in creation order; those of the
  // temporary schema come after the file's own.
  std::vector<std::string> GetTableNames();
  // The columns of a table in their order; empty for a missing table.
  std::vector<std::string> GetFieldNames(const std::string& Table);

  // A bulk read of a workbook sheet into a new table of this name (ignoring case) makes
  // it in the connection's temporary schema, in memory: its rows never reach the file,
  // and dropping it leaves no free pages there. Empty (the default): every table is made
  // in the file.
  void SetScratchTable(const std::string& Name) { FScratchTable = Name; }
  bool IsScratchTable(const std::string& Name) const;

 private:
  void Require() const;
  void CloseHandle(bool Keep);
  sqlite3* FDb = nullptr;
  std::string FPath;
  bool FExclusive = false;
  bool FInBatch = false;
  TFileIdentity FOpened;  // the file as opened: a file put in its place is not kept
  std::unordered_map<std::string, TSqliteStmt> FCache;
  std::string FScratchTable;
};

// Puts an identifier in double quotes for SQLite, doubling any quote inside.
MIREL_EXPORT std::string QuoteIdent(const std::string& Name);
