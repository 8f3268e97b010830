// Model files (.ormix): SQLite 3 databases holding a table of tables, a table of fields
// (with formulas) and one table per model table (see README.md). The saver writes a new
// file beside the target and renames it over the old one, so a failed save leaves the old
// file as it was; the loader fills the model only from a complete, valid file.
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "EngineLexer.h"
#include "EngineObjects.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* FormatName = "OrmixModel";
constexpr int FormatVersion = 1;
// Holds the identifiers of a table that has no key field. WriteModel and ReadModel must choose the
// id column by the same test.
constexpr const char* RecIDColumn = "_RecID";

// The _v2 close also accepts a handle that still has open statements, so an exception may unwind
// the statement and database guards in either order.
struct TDbCloser {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct TStmtCloser {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using TDb = std::unique_ptr<sqlite3, TDbCloser>;
using TStmt = std::unique_ptr<sqlite3_stmt, TStmtCloser>;

[[noreturn]] void Fail(const std::string& File, const std::string& What) {
  throw EOrmixException(Format("Model file \"%s\": %s", File, What), oecModelFile);
}

// SQLite leaves the handle null when it cannot allocate one, and then there is no handle to ask
// for a message.
[[noreturn]] void FailDb(const std::string& File, sqlite3* db, const std::string& Context) {
  Fail(File, Format("%s: %s", Context, db ? sqlite3_errmsg(db) : "out of memory"));
}

// Names go into the SQL text because a bound parameter can stand only for a value. An inner quote
// is doubled: a"b becomes "a""b".
std::string Quote(const std::string& Name) {
  std::string r = "\"";
  for (char c : Name) {
    if (c == '"') r += '"';
    r += c;
  }
  return r + "\"";
}

TStmt Prepare(sqlite3* db, const std::string& File, const std::string& Sql) {
  sqlite3_stmt* s = nullptr;
  if (sqlite3_prepare_v2(db, Sql.c_str(), int(Sql.size()), &s, nullptr) != SQLITE_OK) FailDb(File, db, Sql);
  return TStmt(s);
}

void Exec(sqlite3* db, const std::string& File, const std::string& Sql) {
  char* err = nullptr;
  if (sqlite3_exec(db, Sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
    std::string m = err ? err : sqlite3_errmsg(db);
    sqlite3_free(err);
    Fail(File, Format("%s: %s", Sql, m));
  }
}

// The records come back in the order they were written, the row id's. A field may take
// the name "rowid" (or "_rowid_", "oid") for itself, and the name then means the field: the
// first of the three that no column has reaches the row id; with all three taken, a plain
// scan of the table (no index) goes in row id order.
std::string InWrittenOrder(const std::vector<std::string>& Columns) {
  for (const char* name : {"rowid", "_rowid_", "oid"})
    if (std::none_of(Columns.begin(), Columns.end(),
                     [&](const std::string& c) { return SameTextAscii(c, name); }))
      return std::string(" ORDER BY ") + name;
  // The id column is UNIQUE and so has an index of its own, which SQLite could otherwise walk in
  // identifier order.
  return " NOT INDEXED";
}

// A REAL column hands whole amounts back as floating point too, so a currency value of 5 is read
// as a Double and reaches the currency test in ReadModel.
const char* Affinity(uint8_t DataType) {
  switch (DataType & 127) {
    case oftBoolean:
    case oftSmallInt:
    case oftInteger:
    case oftWord:
    case oftLargeInt:
      return "INTEGER";
    case oftFloat:
    case oftCurrency:
    case oftDateTime:
      return "REAL";
    default:
      return "TEXT";
  }
}

void Bind(sqlite3_stmt* s, int i, const Variant& v) {
  switch (v.Type()) {
    case TVarType::Empty:
    case TVarType::Null:
      sqlite3_bind_null(s, i);
      break;
    case TVarType::Integer:
    case TVarType::Int64:
    case TVarType::Boolean:
      sqlite3_bind_int64(s, i, v.AsInt64());
      break;
    case TVarType::Double:
    case TVarType::Currency:
    case TVarType::DateTime:
      sqlite3_bind_double(s, i, v.AsDouble());
      break;
    case TVarType::String: {
      std::string t = v.AsString();
      // SQLITE_TRANSIENT makes SQLite copy the bytes, since t is gone before the statement is
      // stepped.
      sqlite3_bind_text(s, i, t.data(), int(t.size()), SQLITE_TRANSIENT);
      break;
    }
  }
}

Variant Column(sqlite3_stmt* s, int i) {
  switch (sqlite3_column_type(s, i)) {
    case SQLITE_INTEGER:
      return Variant(int64_t(sqlite3_column_int64(s, i)));
    case SQLITE_FLOAT:
      return Variant(sqlite3_column_double(s, i));
    case SQLITE_TEXT:
    case SQLITE_BLOB: {
      const char* p = reinterpret_cast<const char*>(sqlite3_column_text(s, i));
      // The byte count is asked for after sqlite3_column_text, which may convert the value.
      // Passing the length keeps zero bytes inside a text. Columns count from 0 here, the
      // parameters of Bind from 1.
      return Variant(std::string(p ? p : "", size_t(sqlite3_column_bytes(s, i))));
    }
    default:
      return Variant::Null();
  }
}

// The key lives in the id column and a formula's result is computed when read, so neither has a
// column of its own. Writer and reader share this test and so agree on the columns and their
// order.
bool IsStored(TEngineFieldSchema& f) { return !f.IsKey() && !f.IsCalculated(); }

void WriteModel(sqlite3* db, const std::string& File, TEngineModel& M) {
  // No journal is needed, because SaveToFile deletes the new file when anything here raises. The
  // single transaction spares a commit for each record.
  Exec(db, File, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; BEGIN");
  Exec(db, File,
       "CREATE TABLE _OrmixModel(Key TEXT PRIMARY KEY, Value TEXT);"
       "CREATE TABLE _OrmixTables(TableNo INTEGER PRIMARY KEY, Name TEXT NOT NULL UNIQUE COLLATE NOCASE,"
       " State INTEGER NOT NULL DEFAULT 2);"
       "CREATE TABLE _OrmixFields(TableNo INTEGER NOT NULL, FieldNo INTEGER NOT NULL, Name TEXT NOT NULL,"
       " Kind INTEGER NOT NULL, DataType INTEGER NOT NULL, Size INTEGER NOT NULL DEFAULT 0,"
       " Formula TEXT NOT NULL DEFAULT '', PRIMARY KEY(TableNo, FieldNo));");
  {
    TStmt s = Prepare(db, File, "INSERT INTO _OrmixModel(Key, Value) VALUES(?, ?)");
    auto put = [&](const char* k, const std::string& v) {
      sqlite3_bind_text(s.get(), 1, k, -1, SQLITE_STATIC);
      sqlite3_bind_text(s.get(), 2, v.c_str(), int(v.size()), SQLITE_TRANSIENT);
      if (sqlite3_step(s.get()) != SQLITE_DONE) FailDb(File, db, "model header");
      // A stepped statement refuses new bindings until it is reset.
      sqlite3_reset(s.get());
    };
    put("Format", FormatName);
    put("Version", std::to_string(FormatVersion));
    put("State", std::to_string(int(M.GetState())));
  }
  TStmt ts = Prepare(db, File, "INSERT INTO _OrmixTables(TableNo, Name, State) VALUES(?, ?, ?)");
  TStmt fs = Prepare(db, File,
                     "INSERT INTO _OrmixFields(TableNo, FieldNo, Name, Kind, DataType, Size, Formula)"
                     " VALUES(?, ?, ?, ?, ?, ?, ?)");
  for (size_t t = 0; t < M.Size(); ++t) {
    TEngineTable& T = M.Table(t);
    // Model tables share one namespace with the bookkeeping tables above, so a name such as
    // "_ormixfields" must be kept out whatever its letter case.
    if (T.Name().size() >= 6 && SameTextAscii(T.Name().substr(0, 6), "_Ormix"))
      Fail(File, Format("the table name \"%s\" is reserved", T.Name()));
    sqlite3_bind_int(ts.get(), 1, int(t + 1));
    sqlite3_bind_text(ts.get(), 2, T.Name().c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(ts.get(), 3, T.GetState());
    if (sqlite3_step(ts.get()) != SQLITE_DONE) FailDb(File, db, Format("table \"%s\"", T.Name()));
    sqlite3_reset(ts.get());
    TEngineSchema& S = T.Schema();
    std::string idColumn = S.KeyIndex() >= 0 ? S.Field(size_t(S.KeyIndex())).Name() : RecIDColumn;
    // Not INTEGER PRIMARY KEY: that would make the column the row id itself, and the records would
    // come back sorted by identifier instead of in the order written.
    std::string create =
        "CREATE TABLE " + Quote(T.Name()) + "(" + Quote(idColumn) + " INTEGER NOT NULL UNIQUE";
    std::string insert = "INSERT INTO " + Quote(T.Name()) + "(" + Quote(idColumn);
    std::string params = "?";
    std::vector<size_t> stored;
    // Each field is described in _OrmixFields, but only a stored one gets a column. With key ID,
    // text Name, currency Price and a calculated Total, the table has "ID", "Name" and "Price",
    // and the insert takes three parameters.
    for (size_t i = 0; i < S.Size(); ++i) {
      TEngineFieldSchema& f = S.Field(i);
      sqlite3_bind_int(fs.get(), 1, int(t + 1));
      sqlite3_bind_int(fs.get(), 2, int(i));
      sqlite3_bind_text(fs.get(), 3, f.Name().c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_int(fs.get(), 4, f.Kind());
      sqlite3_bind_int(fs.get(), 5, f.GetDataType());
      sqlite3_bind_int(fs.get(), 6, f.GetSize());
      std::string formula = f.GetFormula();
      sqlite3_bind_text(fs.get(), 7, formula.c_str(), int(formula.size()), SQLITE_TRANSIENT);
      if (sqlite3_step(fs.get()) != SQLITE_DONE)
        FailDb(File, db, Format("field \"%s\" of table \"%s\"", f.Name(), T.Name()));
      sqlite3_reset(fs.get());
      if (!IsStored(f)) continue;
      stored.push_back(i);
      create += ", " + Quote(f.Name()) + " " + Affinity(f.GetDataType());
      insert += ", " + Quote(f.Name());
      params += ", ?";
    }
    Exec(db, File, create + ")");
    TStmt rs = Prepare(db, File, insert + ") VALUES(" + params + ")");
    for (size_t r = 0; r < T.Size(); ++r) {
      TEngineRecord& R = T.Record(r);
      sqlite3_bind_int64(rs.get(), 1, R.GetID());
      // Parameter 1 is the identifier, so the first stored field is parameter 2.
      for (size_t k = 0; k < stored.size(); ++k) Bind(rs.get(), int(k + 2), R.StoredValue(stored[k]));
      if (sqlite3_step(rs.get()) != SQLITE_DONE)
        FailDb(File, db, Format("record %d of table \"%s\"", R.GetID(), T.Name()));
      sqlite3_reset(rs.get());
    }
  }
  Exec(db, File, "COMMIT");
}

// Reads the whole model into fresh tables; the caller swaps them in only on success.
std::vector<Ref<TEngineTable>> ReadModel(sqlite3* db, const std::string& File, uint8_t& State) {
  {
    // Prepared by hand, so that a file that is no database, or a database without this table, is
    // reported as not a model file.
    sqlite3_stmt* probe = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT Key, Value FROM _OrmixModel", -1, &probe, nullptr) != SQLITE_OK) {
      std::string m = sqlite3_errmsg(db);
      sqlite3_finalize(probe);
      Fail(File, Format("not a model file (%s)", m));
    }
    TStmt s(probe);
    std::string format, version;
    State = osEditing;
    int rc;
    while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
      std::string k = Column(s.get(), 0).AsString(), v = Column(s.get(), 1).AsString();
      if (k == "Format")
        format = v;
      else if (k == "Version")
        version = v;
      else if (k == "State")
        State = uint8_t(std::atoi(v.c_str()));
    }
    // Any end of the loop but SQLITE_DONE is a read error, which must not pass for the end of the
    // rows.
    if (rc != SQLITE_DONE) FailDb(File, db, "model header");
    if (format != FormatName) Fail(File, "not a model file (no model header)");
    if (version != std::to_string(FormatVersion))
      Fail(File, Format("unknown format version \"%s\"", version));
  }
  std::vector<Ref<TEngineTable>> tables;
  // The table numbers as the file has them, parallel to tables. They may have gaps, so the field
  // query uses them and not the position.
  std::vector<int> numbers;
  {
    TStmt s = Prepare(db, File, "SELECT TableNo, Name, State FROM _OrmixTables ORDER BY TableNo");
    int rc;
    while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
      Ref<TEngineTable> t(new TEngineTable);
      t->SetName(Column(s.get(), 1).AsString());
      t->SetState(uint8_t(sqlite3_column_int(s.get(), 2)));
      if (t->Name().empty()) Fail(File, "a table without a name");
      for (auto& o : tables)
        if (SameTextAscii(o->Name(), t->Name())) Fail(File, Format("two tables named \"%s\"", t->Name()));
      tables.push_back(t);
      numbers.push_back(sqlite3_column_int(s.get(), 0));
    }
    if (rc != SQLITE_DONE) FailDb(File, db, "table list");
  }
  TStmt fs = Prepare(
      db, File,
      "SELECT Name, Kind, DataType, Size, Formula FROM _OrmixFields WHERE TableNo = ? ORDER BY FieldNo");
  for (size_t t = 0; t < tables.size(); ++t) {
    TEngineTable& T = *tables[t];
    TEngineSchema& S = T.Schema();
    sqlite3_bind_int(fs.get(), 1, numbers[t]);
    int rc;
    while ((rc = sqlite3_step(fs.get())) == SQLITE_ROW) {
      std::string name = Column(fs.get(), 0).AsString();
      if (name.empty() || S.IndexOf(name) >= 0)
        Fail(File, Format("bad field \"%s\" in table \"%s\"", name, T.Name()));
      int kind = sqlite3_column_int(fs.get(), 1);
      // A calculated field is added as a data field and becomes calculated through SetFormula. Add
      // refuses a second key field and SetFormula a malformed text, and either ends the load.
      Ref<IOrmixFieldSchema> f = S.Add(kind == ofkKeyField ? ofkKeyField : ofkDataField);
      f->SetName(name);
      f->SetDataType(uint8_t(sqlite3_column_int(fs.get(), 2)));
      f->SetSize(uint8_t(sqlite3_column_int(fs.get(), 3)));
      f->SetFormula(Column(fs.get(), 4).AsString());
    }
    if (rc != SQLITE_DONE) FailDb(File, db, Format("fields of table \"%s\"", T.Name()));
    sqlite3_reset(fs.get());
    std::string idColumn = S.KeyIndex() >= 0 ? S.Field(size_t(S.KeyIndex())).Name() : RecIDColumn;
    std::string sql = "SELECT " + Quote(idColumn);
    std::vector<size_t> stored;
    // The id column counts as well: a key field named "rowid" hides the row id like any other
    // column.
    std::vector<std::string> columns{idColumn};
    for (size_t i = 0; i < S.Size(); ++i)
      if (IsStored(S.Field(i))) {
        stored.push_back(i);
        sql += ", " + Quote(S.Field(i).Name());
        columns.push_back(S.Field(i).Name());
      }
    sql += " FROM " + Quote(T.Name()) + InWrittenOrder(columns);
    TStmt rs = Prepare(db, File, sql);
    while ((rc = sqlite3_step(rs.get())) == SQLITE_ROW) {
      // Append takes 0 as a request to number the record, so a stored 0 would come in under an
      // identifier the file does not hold.
      if (sqlite3_column_type(rs.get(), 0) != SQLITE_INTEGER || sqlite3_column_int64(rs.get(), 0) == 0)
        Fail(File, Format("a record of table \"%s\" without identifier", T.Name()));
      Ref<TEngineRecord> r = TEngineRecord::Make(&T, T.SchemaRef());
      // The record is still outside the table, so the number is simply set; Append then checks it
      // for duplicates and enters it in the index.
      r->SetID(int32_t(sqlite3_column_int64(rs.get(), 0)));
      for (size_t k = 0; k < stored.size(); ++k) {
        Variant v = Column(rs.get(), int(k + 1));
        // A saved currency amount comes back as it was, not rounded once more.
        if (v.Type() == TVarType::Double &&
            StorageOf(S.Field(stored[k]).GetDataType()) == TStorage::Currency &&
            IsCurrencyAmount(v.AsDouble()))
          v = Variant::FromStoredCurrency(v.AsDouble());
        // SetValue turns the file's value into the field's own type, such as the integer 1 into
        // True for a Boolean field.
        r->SetValue(stored[k], v);
      }
      T.Append(r.get());
    }
    if (rc != SQLITE_DONE) FailDb(File, db, Format("records of table \"%s\"", T.Name()));
  }
  return tables;
}

class TModelLoader : public TInterfacedObject<IOrmixModelLoader> {
 public:
  void LoadFromFile(const std::string& FileName, IOrmixModel* Model, uint8_t) override {
    if (!Model) Fail(FileName, "no model to load into");
    TEngineModel* m = AsEngineModel(Model);
    if (!m) Fail(FileName, "the model was not made by this engine");
    // The old tables go before the file is looked at, so a failed load leaves an empty model, not
    // the former one.
    m->ClearTables();
    std::error_code ec;
    if (!fs::is_regular_file(FileName, ec)) Fail(FileName, "no such file");
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(FileName.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    // Owned before rc is looked at: SQLite may hand out a handle even when opening fails, and that
    // one must be closed too.
    TDb db(raw);
    if (rc != SQLITE_OK) FailDb(FileName, raw, "cannot open");
    uint8_t state = osEditing;
    std::vector<Ref<TEngineTable>> tables;
    try {
      tables = ReadModel(db.get(), FileName, state);
    } catch (const EOrmixException&) {
      m->ClearTables();
      throw;
    } catch (const Exception& e) {
      m->ClearTables();
      // Other exceptions are raised again as model file errors that name the file; an
      // EOrmixException passes unchanged.
      Fail(FileName, e.Message());
    }
    for (auto& t : tables) m->Adopt(t);
    m->SetState(state);
  }
};

class TModelSaver : public TInterfacedObject<IOrmixModelSaver> {
 public:
  void SaveToFile(const std::string& FileName, IOrmixModel* Model, int32_t, int32_t) override {
    if (!Model) Fail(FileName, "no model to save");
    TEngineModel* m = AsEngineModel(Model);
    if (!m) Fail(FileName, "the model was not made by this engine");
    fs::path target(FileName);
    fs::path temp = target;
    // The new file sits in the target's directory, so the rename stays within one file system. The
    // process number keeps two programs saving the same model apart, as in
    // sales.ormix.1234.saving.
    temp += Format(".%d.saving", int(getpid()));
    std::error_code ec;
    // A file left by an interrupted save would already hold the tables, and CREATE TABLE would
    // fail.
    fs::remove(temp, ec);
    try {
      {
        sqlite3* raw = nullptr;
        int rc = sqlite3_open_v2(temp.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        TDb db(raw);
        if (rc != SQLITE_OK) FailDb(FileName, raw, "cannot create the new file");
        WriteModel(db.get(), FileName, *m);
        // Closed explicitly and before the rename, because the guard would drop the result;
        // release keeps the guard from closing the handle a second time.
        if (sqlite3_close(db.release()) != SQLITE_OK) Fail(FileName, "cannot close the new file");
      }
      fs::rename(temp, target, ec);
      if (ec) Fail(FileName, Format("cannot replace the file: %s", ec.message()));
    } catch (...) {
      fs::remove(temp, ec);
      throw;
    }
  }
};

}  // namespace

Ref<IOrmixModelLoader> NewModelLoader() { return new TModelLoader; }
Ref<IOrmixModelSaver> NewModelSaver() { return new TModelSaver; }
