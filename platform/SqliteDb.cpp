#include "SqliteDb.h"

#include <strings.h>

#include <cctype>
#include <cstring>
#include <utility>

#include "AccessSql.h"

EDatabaseError::~EDatabaseError() = default;

bool EDatabaseError::StorageFailure() const {
  switch (FCode & 0xFF) {
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_CORRUPT:
    case SQLITE_CANTOPEN:
    case SQLITE_NOMEM:
    case SQLITE_NOTADB:
    case SQLITE_READONLY:
    case SQLITE_NOLFS:
      return true;
    default:
      return false;
  }
}

namespace {

// SQLite's allocation counters take a global mutex at every allocation, and nothing here
// reads them. Set before SQLite initialises (a later call is refused, harmlessly).
[[maybe_unused]] const int kMemStatusOff = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);

// The message of a failed call: SQLite's text, the code, the statement or path, and the
// database file of the connection unless the context is that file already.
std::string SqliteErrorText(sqlite3* Db, const std::string& Message, int Code, const std::string& Context) {
  std::string text = Format("%s (SQLite code %d) [%s]", Message, Code, Context);
  const char* file = Db ? sqlite3_db_filename(Db, "main") : nullptr;
  if (file && *file && Context != file) text += Format(" (database \"%s\")", std::string(file));
  return text;
}

}  // namespace

void RaiseSqliteError(sqlite3* Db, int Code, const std::string& Context) {
  std::string msg = Db ? sqlite3_errmsg(Db) : sqlite3_errstr(Code);
  throw EDatabaseError(SqliteErrorText(Db, msg, Code, Context), Code);
}

void CheckSingleStatement(const std::string& Sql, const char* Tail) {
  const char* p = Tail ? Tail : Sql.c_str() + Sql.size();
  const char* end = Sql.c_str() + Sql.size();
  while (p < end) {
    if (std::isspace(static_cast<unsigned char>(*p)) || *p == ';') {
      ++p;
    } else if (p[0] == '-' && p + 1 < end && p[1] == '-') {
      while (p < end && *p != '\n') ++p;
    } else if (p[0] == '/' && p + 1 < end && p[1] == '*') {
      const char* close = std::strstr(p + 2, "*/");
      p = close && close < end ? close + 2 : end;
    } else {
      throw EDatabaseError(Format("The SQL text holds more than one statement; none of it was run: %s", Sql));
    }
  }
}

std::string QuoteIdent(const std::string& Name) {
  std::string r = "\"";
  for (char c : Name) {
    if (c == '"') r += '"';
    r += c;
  }
  return r + '"';
}

// ---- TSqliteStmt

TSqliteStmt::TSqliteStmt(sqlite3* Db, const std::string& Sql) : FSql(Sql) {
  const char* tail = nullptr;
  int rc = sqlite3_prepare_v2(Db, Sql.c_str(), int(Sql.size()), &FStmt, &tail);
  if (rc != SQLITE_OK) RaiseSqliteError(Db, rc, Sql);
  if (!FStmt) throw EDatabaseError("Empty SQL statement");
  try {
    CheckSingleStatement(Sql, tail);
  } catch (...) {
    sqlite3_finalize(std::exchange(FStmt, nullptr));
    throw;
  }
}

TSqliteStmt::TSqliteStmt(TSqliteStmt&& o) noexcept
    : FStmt(std::exchange(o.FStmt, nullptr)), FSql(std::move(o.FSql)) {}

TSqliteStmt& TSqliteStmt::operator=(TSqliteStmt&& o) noexcept {
  if (this != &o) {
    sqlite3_finalize(FStmt);
    FStmt = std::exchange(o.FStmt, nullptr);
    FSql = std::move(o.FSql);
  }
  return *this;
}

TSqliteStmt::~TSqliteStmt() { sqlite3_finalize(FStmt); }

namespace {
void Check(sqlite3_stmt* s, int rc, const std::string& Sql) {
  if (rc != SQLITE_OK) RaiseSqliteError(sqlite3_db_handle(s), rc, Sql);
}
}  // namespace

void TSqliteStmt::BindNull(int Index) { Check(FStmt, sqlite3_bind_null(FStmt, Index), FSql); }
void TSqliteStmt::BindInt64(int Index, int64_t Value) {
  Check(FStmt, sqlite3_bind_int64(FStmt, Index, Value), FSql);
}
void TSqliteStmt::BindDouble(int Index, double Value) {
  Check(FStmt, sqlite3_bind_double(FStmt, Index, Value), FSql);
}
void TSqliteStmt::BindText(int Index, const std::string& Value) {
  Check(FStmt, sqlite3_bind_text(FStmt, Index, Value.data(), int(Value.size()), SQLITE_TRANSIENT), FSql);
}

void TSqliteStmt::BindStaticText(int Index, const std::string& Value) {
  Check(FStmt, sqlite3_bind_text(FStmt, Index, Value.data(), int(Value.size()), SQLITE_STATIC), FSql);
}

void TSqliteStmt::Bind(int Index, const Variant& Value) {
  switch (Value.Type()) {
    case TVarType::Empty:
    case TVarType::Null:
      BindNull(Index);
      break;
    case TVarType::Integer:
    case TVarType::Int64:
      BindInt64(Index, Value.AsInt64());
      break;
    case TVarType::Double:
    case TVarType::Currency:
    case TVarType::DateTime:
      BindDouble(Index, Value.AsDouble());
      break;
    case TVarType::Boolean:
      BindInt64(Index, Value.AsBoolean() ? 1 : 0);
      break;
    case TVarType::String:
      BindText(Index, *Value.StringValue());
      break;
  }
}

bool TSqliteStmt::Step() {
  int rc = sqlite3_step(FStmt);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  sqlite3* db = sqlite3_db_handle(FStmt);
  std::string msg = sqlite3_errmsg(db);
  sqlite3_reset(FStmt);
  throw EDatabaseError(SqliteErrorText(db, msg, rc, FSql), rc);
}

void TSqliteStmt::Run() {
  while (Step()) {
  }
  sqlite3_reset(FStmt);
}

void TSqliteStmt::Reset() { sqlite3_reset(FStmt); }

int TSqliteStmt::ColumnCount() const { return sqlite3_column_count(FStmt); }

std::string TSqliteStmt::ColumnName(int Col) const {
  const char* n = sqlite3_column_name(FStmt, Col);
  return n ? n : "";
}

Variant TSqliteStmt::Column(int Col) const {
  switch (sqlite3_column_type(FStmt, Col)) {
    case SQLITE_INTEGER: {
      int64_t v = sqlite3_column_int64(FStmt, Col);
      if (v >= INT32_MIN && v <= INT32_MAX) return Variant(int32_t(v));
      return Variant(v);
    }
    case SQLITE_FLOAT:
      return Variant(sqlite3_column_double(FStmt, Col));
    case SQLITE_NULL:
      return Variant::Null();
    default: {
      const char* p = static_cast<const char*>(sqlite3_column_blob(FStmt, Col));
      int n = sqlite3_column_bytes(FStmt, Col);
      return Variant(std::string(p ? p : "", size_t(n)));
    }
  }
}

// ---- TConnectionParams

TConnectionParams TConnectionParams::Parse(const std::string& ConnectionString) {
  TConnectionParams p;
  bool haveSource = false;
  size_t i = 0, n = ConnectionString.size();
  auto trim = [](std::string s) {
    size_t a = s.find_first_not_of(" \t"), b = s.find_last_not_of(" \t");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
  };
  auto malformed = [&](const char* What) {
    return EDatabaseError(Format("The connection string is malformed (%s): %s", What, ConnectionString));
  };
  while (i < n) {
    size_t eq = ConnectionString.find('=', i);
    if (eq == std::string::npos) break;
    std::string key = trim(ConnectionString.substr(i, eq - i));
    size_t j = eq + 1;
    while (j < n && ConnectionString[j] == ' ') ++j;
    std::string value;
    if (j < n && (ConnectionString[j] == '"' || ConnectionString[j] == '\'')) {
      // A quoted value: the quote doubled stands for itself.
      const char q = ConnectionString[j];
      bool closed = false;
      for (++j; j < n; ++j) {
        if (ConnectionString[j] != q) {
          value += ConnectionString[j];
        } else if (j + 1 < n && ConnectionString[j + 1] == q) {
          value += q;
          ++j;
        } else {
          closed = true;
          ++j;
          break;
        }
      }
      if (!closed) throw malformed("a quoted value is not closed");
      while (j < n && ConnectionString[j] == ' ') ++j;
      if (j < n && ConnectionString[j] != ';') throw malformed("text after a quoted value");
      j = j < n ? j + 1 : n;
    } else {
      size_t end = ConnectionString.find(';', j);
      if (end == std::string::npos) end = n;
      value = trim(ConnectionString.substr(j, end - j));
      j = end + 1;
    }
    if (strcasecmp(key.c_str(), "Data Source") == 0) {
      p.DataSource = value;
      haveSource = true;
    } else if (strcasecmp(key.c_str(), "Mode") == 0) {
      std::string m = value;
      for (char& c : m) c = char(std::tolower(static_cast<unsigned char>(c)));
      p.Exclusive = m.find("share deny read") != std::string::npos ||
                    m.find("share deny write") != std::string::npos ||
                    m.find("share exclusive") != std::string::npos;
    }
    i = j;
  }
  if (!haveSource || p.DataSource.empty())
    throw EDatabaseError("The connection string names no Data Source: " + ConnectionString);
  return p;
}

std::string QuoteConnectionValue(const std::string& Value) {
  const bool plain = !Value.empty() && Value.find_first_of(";\"'") == std::string::npos &&
                     Value.front() != ' ' && Value.front() != '\t' && Value.back() != ' ' &&
                     Value.back() != '\t';
  if (plain) return Value;
  std::string r = "\"";
  for (char c : Value) {
    if (c == '"') r += '"';
    r += c;
  }
  return r + '"';
}

// ---- kept connections

namespace {

// A builder fills one database at a time and comes back to the one before only now and
// then: a few kept files are enough, and each keeps its page cache.
constexpr size_t kMaxKept = 4;

struct TKept {
  std::string Path;
  bool Exclusive;
  TFileIdentity Identity;  // as the connection left the file
  sqlite3* Db;
  std::unordered_map<std::string, TSqliteStmt> Cache;
  std::string Scratch;
};

// Closes a connection for good. A scratch table still in its temporary schema (a
// transfer failed before its drop) is written into the file first, as a table made there
// would have stayed, so that what comes next meets it as before. Raises nothing: the
// failure that left it is what the caller reports.
void CloseDb(sqlite3* Db, const std::string& Scratch) {
  if (!Scratch.empty()) {
    sqlite3_stmt* raw = nullptr;
    std::string create;
    if (sqlite3_prepare_v2(
            Db, "SELECT sql FROM temp.sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE", -1,
            &raw, nullptr) == SQLITE_OK) {
      sqlite3_bind_text(raw, 1, Scratch.data(), int(Scratch.size()), SQLITE_STATIC);
      if (sqlite3_step(raw) == SQLITE_ROW && sqlite3_column_text(raw, 0))
        create = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
    }
    sqlite3_finalize(raw);
    if (!create.empty()) {
      // The stored text reads "CREATE TABLE ...", which makes the table in the file.
      const std::string copy =
          "INSERT INTO main." + QuoteIdent(Scratch) + " SELECT * FROM temp." + QuoteIdent(Scratch);
      if (!sqlite3_get_autocommit(Db)) sqlite3_exec(Db, "ROLLBACK", nullptr, nullptr, nullptr);
      if (sqlite3_exec(Db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK) {
        if (sqlite3_exec(Db, create.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK &&
            sqlite3_exec(Db, copy.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK)
          sqlite3_exec(Db, "COMMIT", nullptr, nullptr, nullptr);
        if (!sqlite3_get_autocommit(Db)) sqlite3_exec(Db, "ROLLBACK", nullptr, nullptr, nullptr);
      }
    }
  }
  sqlite3_close_v2(Db);
}

struct TKeptStore {
  int Scopes = 0;
  std::vector<TKept> Items;  // the most recently kept last
  ~TKeptStore() { CloseAll(); }
  void CloseAt(size_t i) {
    Items[i].Cache.clear();
    CloseDb(Items[i].Db, Items[i].Scratch);
    Items.erase(Items.begin() + long(i));
  }
  void CloseAll() {
    while (!Items.empty()) CloseAt(Items.size() - 1);
  }
};

TKeptStore& Kept() {
  static TKeptStore store;
  return store;
}

bool HasBusyStatement(sqlite3* Db) {
  for (sqlite3_stmt* s = sqlite3_next_stmt(Db, nullptr); s; s = sqlite3_next_stmt(Db, s))
    if (sqlite3_stmt_busy(s)) return true;
  return false;
}

}  // namespace

TSqliteKeepConnections::TSqliteKeepConnections() { ++Kept().Scopes; }

TSqliteKeepConnections::~TSqliteKeepConnections() { End(); }

void TSqliteKeepConnections::End() {
  if (!FActive) return;
  FActive = false;
  if (--Kept().Scopes == 0) Kept().CloseAll();
}

void DropKeptConnections() { Kept().CloseAll(); }

int KeptConnectionCount() { return int(Kept().Items.size()); }

// ---- TSqliteConnection

TSqliteConnection::~TSqliteConnection() {
  try {
    Close();
  } catch (...) {
  }
}

void TSqliteConnection::Open(const std::string& ConnectionString) {
  if (FDb) return;
  // Builders open the same few files again and again: the last string's parse is kept.
  static thread_local std::string lastString;
  static thread_local TConnectionParams lastParams;
  if (lastString.empty() || ConnectionString != lastString) {
    lastParams = TConnectionParams::Parse(ConnectionString);
    lastString = ConnectionString;
  }
  const TConnectionParams p = lastParams;
  // One look at the file: whether it is there, and what it is.
  TFileIdentity now;
  const bool exists = TFileIdentity::Of(p.DataSource, now) && now.Regular;
  // A kept connection of this file, left as it is, is taken back. One whose file has
  // changed or gone, or that holds this file under another name, is closed first, so
  // that neither its lock nor its journal meets the new connection's.
  TKeptStore& kept = Kept();
  if (!kept.Items.empty()) {
    for (size_t i = kept.Items.size(); i-- > 0;) {
      TKept& k = kept.Items[i];
      const bool samePath = k.Path == p.DataSource;
      const bool sameFile = exists && k.Identity.SameFile(now);
      if (samePath && sameFile && k.Identity == now && k.Exclusive == p.Exclusive &&
          k.Scratch == FScratchTable) {
        FDb = k.Db;
        FCache = std::move(k.Cache);
        FPath = k.Path;
        FExclusive = k.Exclusive;
        FOpened = now;
        kept.Items.erase(kept.Items.begin() + long(i));
        return;
      }
      if (samePath || sameFile)
        kept.CloseAt(i);
      else
        sqlite3_db_release_memory(k.Db);  // one file's pages in memory at a time, as before
    }
  }
  if (!exists) throw EDatabaseError(Format("Database file \"%s\" does not exist", p.DataSource));
  sqlite3* db = nullptr;
  // A connection serves one thread: SQLite need not lock it at every call.
  int rc = sqlite3_open_v2(p.DataSource.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  std::unique_ptr<sqlite3, decltype(&sqlite3_close_v2)> guard(db, &sqlite3_close_v2);
  if (rc != SQLITE_OK) RaiseSqliteError(db, rc, p.DataSource);
  sqlite3_busy_timeout(db, 0);
  // Commits are not flushed to disk one by one (Jet's default asynchronous commit mode):
  // the release databases are rebuilt from scratch on every run, and a bulk transfer
  // commits several statements per batch.
  // The temporary schema (the transfers' scratch table) lives in memory.
  const char* setup = p.Exclusive
                          ? "PRAGMA synchronous=OFF; PRAGMA cache_size=-32768; PRAGMA temp_store=MEMORY; "
                            "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; "
                            "SELECT count(*) FROM sqlite_master; COMMIT;"
                          : "PRAGMA synchronous=OFF; PRAGMA cache_size=-32768; PRAGMA temp_store=MEMORY; "
                            "SELECT count(*) FROM sqlite_master;";
  char* err = nullptr;
  rc = sqlite3_exec(db, setup, nullptr, nullptr, &err);
  if (rc != SQLITE_OK) {
    std::string msg = err ? err : sqlite3_errstr(rc);
    sqlite3_free(err);
    if ((rc & 0xFF) == SQLITE_BUSY || (rc & 0xFF) == SQLITE_LOCKED)
      throw EDatabaseError(Format("Database \"%s\" is in use by another connection and cannot be opened "
                                  "exclusively: %s",
                                  p.DataSource, msg),
                           rc);
    throw EDatabaseError(Format("Database \"%s\" cannot be opened: %s", p.DataSource, msg), rc);
  }
  FDb = guard.release();
  FPath = p.DataSource;
  FExclusive = p.Exclusive;
  // Opening wrote nothing: the file is the one looked at above.
  FOpened = now;
}

void TSqliteConnection::Close() {
  if (!FDb) return;
  std::string failure;
  int code = SQLITE_OK;
  if (FInBatch) {
    FInBatch = false;
    char* err = nullptr;
    if ((code = sqlite3_exec(FDb, "COMMIT", nullptr, nullptr, &err)) != SQLITE_OK) {
      failure = err ? err : "commit failed";
      sqlite3_exec(FDb, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    sqlite3_free(err);
  }
  CloseHandle(failure.empty());
  if (!failure.empty())
    throw EDatabaseError(Format("%s (SQLite code %d) [COMMIT on %s]", failure, code, FPath), code);
}

void TSqliteConnection::Discard() {
  if (!FDb) return;
  // Appends posted before the failure stay stored, as Close would leave them.
  if (FInBatch) {
    FInBatch = false;
    if (sqlite3_exec(FDb, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
      sqlite3_exec(FDb, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  CloseHandle(false);
}

void TSqliteConnection::CloseHandle(bool Keep) {
  // Kept only with nothing pending, and only while the path still names the file opened.
  TKeptStore& kept = Kept();
  TFileIdentity now;
  Keep = Keep && kept.Scopes > 0 && sqlite3_get_autocommit(FDb) && !HasBusyStatement(FDb) &&
         TFileIdentity::Of(FPath, now) && now.SameFile(FOpened);
  if (Keep) {
    kept.Items.push_back({FPath, FExclusive, now, FDb, std::move(FCache), FScratchTable});
    if (kept.Items.size() > kMaxKept) kept.CloseAt(0);
  } else {
    FCache.clear();
    CloseDb(FDb, FScratchTable);
  }
  FCache.clear();
  FDb = nullptr;
}

bool TSqliteConnection::IsScratchTable(const std::string& Name) const {
  return !FScratchTable.empty() && strcasecmp(FScratchTable.c_str(), Name.c_str()) == 0;
}

void TSqliteConnection::Require() const {
  if (!FDb) throw EDatabaseError("The database connection is closed");
}

void TSqliteConnection::ExecuteNative(const std::string& Sql) {
  Require();
  sqlite3_stmt* raw = nullptr;
  const char* tail = nullptr;
  int rc = sqlite3_prepare_v2(FDb, Sql.c_str(), int(Sql.size()), &raw, &tail);
  if (rc != SQLITE_OK) RaiseSqliteError(FDb, rc, Sql);
  std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> stmt(raw, &sqlite3_finalize);
  CheckSingleStatement(Sql, tail);  // before anything runs
  if (!raw) return;                 // blanks, comments or a lone ';'
  while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
  }
  if (rc != SQLITE_DONE) RaiseSqliteError(FDb, rc, Sql);
}

void TSqliteConnection::Execute(const std::string& AccessSql) {
  Require();
  TAccessStatement st = TranslateAccessSql(AccessSql);
  if (st.SheetImport) {
    ImportSheetIntoTable(*this, st.Table, st.Workbook, st.Sheet, st.SheetAppend, IsScratchTable(st.Table));
    return;
  }
  try {
    ExecuteNative(st.Sql);
  } catch (EDatabaseError& e) {
    if (st.Sql != AccessSql) e.SetMessage(e.Message() + " [" + AccessSql + "]");
    throw;
  }
}

TSqliteStmt TSqliteConnection::Prepare(const std::string& AccessSql) {
  Require();
  TAccessStatement st = TranslateAccessSql(AccessSql);
  if (st.SheetImport) throw EDatabaseError("A workbook import returns no rows: " + AccessSql);
  return TSqliteStmt(FDb, st.Sql);
}

TSqliteStmt& TSqliteConnection::Cached(const std::string& Sql) {
  Require();
  auto it = FCache.find(Sql);
  if (it == FCache.end()) it = FCache.emplace(Sql, TSqliteStmt(FDb, Sql)).first;
  return it->second;
}

void TSqliteConnection::BeginBatch() {
  Require();
  if (FInBatch) return;
  ExecuteNative("BEGIN");
  FInBatch = true;
}

void TSqliteConnection::Commit() {
  if (!FDb || !FInBatch) return;
  FInBatch = false;
  ExecuteNative("COMMIT");
}

std::vector<std::string> TSqliteConnection::GetTableNames() {
  TSqliteStmt& s = Cached(
      "SELECT name FROM main.sqlite_master WHERE type IN ('table','view') "
      "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' UNION ALL "
      "SELECT name FROM temp.sqlite_master WHERE type IN ('table','view') "
      "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'");
  s.Reset();
  std::vector<std::string> r;
  while (s.Step()) r.push_back(s.Column(0).AsString());
  return r;
}

std::vector<std::string> TSqliteConnection::GetFieldNames(const std::string& Table) {
  TSqliteStmt& s = Cached("SELECT name FROM pragma_table_info(?1) ORDER BY cid");
  s.Reset();
  s.BindText(1, Table);
  std::vector<std::string> r;
  while (s.Step()) r.push_back(s.Column(0).AsString());
  return r;
}
