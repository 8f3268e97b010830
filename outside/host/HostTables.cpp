/*
 * Turns data files into engine models. HostEngine loads the engine library once; each file then
 * goes by its extension either through the engine's own loader or through the SQL readers. An SQL
 * file is tried three ways, from cheapest to most general: rows streamed into the engine, a plain
 * read into memory, and SQLite. Formula directives found in the SQL text are added once its tables
 * exist, and a model is handed out in the state osReady. Tables are switched to osEditing while
 * their fields change and back afterwards.
 */
#include "HostTables.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <memory>

#include "HostSQLReader.h"
#include "HostStats.h"
#include "OrmixRendezvous.h"
#include "SysUtils.h"
#include "Windows.h"

namespace fs = std::filesystem;

namespace {

// The result ends in a slash, so a file name can be appended directly; when the link cannot be
// read, the current folder stands in.
std::string ExeFolder() {
  std::error_code ec;
  fs::path p = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string("./") : p.parent_path().string() + "/";
}

// Engine data type and size of a declared SQLite column type.
std::pair<uint8_t, uint8_t> EngineType(const std::string& Declared) {
  std::string t = UpperCase(Trim(Declared));
  uint8_t size = 0;
  // "VARCHAR(20)" gives size 20 and leaves "VARCHAR" for the comparisons below. The clamp keeps a
  // larger size, such as 300, at 255 instead of letting it wrap in the 8-bit field; atoi stops at
  // a comma, so only the first number counts.
  if (size_t p = t.find('('); p != std::string::npos) {
    size = uint8_t(std::clamp(std::atoi(t.c_str() + p + 1), 0, 255));
    t = Trim(t.substr(0, p));
  }
  if (t == "INTEGER" || t == "INT" || t == "LONG") return {oftInteger, 0};
  if (t == "SMALLINT") return {oftSmallInt, 0};
  if (t == "BIGINT") return {oftLargeInt, 0};
  if (t == "BOOLEAN" || t == "BIT") return {oftBoolean, 0};
  if (t == "REAL" || t == "FLOAT" || t == "DOUBLE") return {oftFloat, 0};
  if (t == "CURRENCY" || t == "MONEY") return {oftCurrency, 0};
  if (t == "DATETIME" || t == "DATE") return {oftDateTime, 0};
  if (t == "MEMO") return {oftMemo, 0};
  // Every other name, an empty one too, becomes a string, the one type here that keeps its size.
  return {oftString, size};
}

}  // namespace

// The size from fstat is only a first guess: reading goes on until read returns 0, so a file that
// grows or reports size 0 is still read to its end.
std::string ReadHostFile(const std::string& FileName) {
  const int fd = open(FileName.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw Exception(Format("Cannot read %s", FileName));
  std::string text;
  struct stat st {};
  // One byte over the size, so that the read meeting the end needs no bigger buffer.
  if (fstat(fd, &st) == 0 && st.st_size > 0) text.resize(size_t(st.st_size) + 1);
  size_t got = 0;
  while (true) {
    // For a file of 100 bytes the buffer has 101: the first read can fill 100 and the next finds
    // the end in the spare byte. Without a known size it starts at 4096 and doubles.
    if (got == text.size()) text.resize(std::max<size_t>(4096, text.size() * 2));
    const ssize_t n = read(fd, text.data() + got, text.size() - got);
    // A signal may interrupt the read before any byte arrives; that is no failure, so the same
    // read is repeated.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const bool failed = n < 0;
      close(fd);
      if (failed) throw Exception(Format("Cannot read %s", FileName));
      break;
    }
    got += size_t(n);
  }
  text.resize(got);
  return text;
}

namespace {

// Directives: lines "-- host: ..." of an SQL text, or every line of a sidecar file.
std::vector<std::string> Directives(const std::string& Text, bool Marked) {
  std::vector<std::string> out;
  const std::string mark = "-- host:";
  for (size_t b = 0; b < Text.size();) {
    size_t e = Text.find('\n', b);
    if (e == std::string::npos) e = Text.size();
    size_t i = Text.find_first_not_of(" \t\r", b);
    // The newline is not among the skipped blanks, so on a blank line i stops at e, and at the end
    // of the text it is npos; both fail i < e.
    if (i < e && (!Marked || Text.compare(i, mark.size(), mark) == 0)) {
      std::string line = Trim(Text.substr(i, e - i));
      if (Marked) line = Trim(line.substr(mark.size()));
      if (!line.empty() && line[0] != '#') out.push_back(std::move(line));
    }
    b = e + 1;
  }
  return out;
}

// Needs the model's tables to be there already, since each formula is attached to a table found by
// name.
void AddFormulas(IOrmixModel* Model, const THostModelFile& File) {
  Ref<IOrmixTables> tables = Model->GetDatabase(0)->GetTables();
  for (const auto& d : File.Directives) {
    // Four words and the rest: "formula T F 5 A + B" gives "formula", "T", "F", "5" and "A + B",
    // so the expression keeps its inner blanks.
    auto w = SplitDirective(d, 4);
    if (w[0] != "formula") continue;
    if (w.size() < 5 || w[4].empty())
      throw Exception(Format("%s: formula needs TABLE FIELD TYPE EXPR", File.FileName));
    Ref<IOrmixTable> t = tables->FindTable(w[1]);
    if (!t) throw Exception(Format("%s: formula of an unknown table %s", File.FileName, w[1]));
    t->SetState(osEditing);
    Ref<IOrmixFieldSchema> f = t->GetSchema()->GetFieldSchemas()->Add(ofkDataField);
    f->SetName(w[2]);
    f->SetDataType(uint8_t(std::atoi(w[3].c_str())));
    f->SetFormula(w[4]);
    t->SetState(osReady);
  }
}

}  // namespace

// Appends the fields of From to those Into already has, in the same order; no records are copied.
// Without Calculated, fields with a formula are left out.
void CopyFields(IOrmixTable* From, IOrmixTable* Into, bool Calculated) {
  Into->SetState(osEditing);
  Ref<IOrmixFieldSchemas> from = From->GetSchema()->GetFieldSchemas();
  Ref<IOrmixFieldSchemas> into = Into->GetSchema()->GetFieldSchemas();
  for (int32_t i = 0; i < from->GetCount(); ++i) {
    Ref<IOrmixFieldSchema> f = from->GetItem(i);
    // The formula, type and size are asked of data fields only; a key field carries over just its
    // name.
    const std::string formula = f->IsDataField() ? f->GetFormula() : std::string();
    if (!formula.empty() && !Calculated) continue;
    Ref<IOrmixFieldSchema> g = into->Add(f->IsDataField() ? ofkDataField : ofkKeyField);
    g->SetName(f->GetName());
    if (f->IsDataField()) {
      g->SetDataType(f->GetDataType());
      g->SetSize(f->GetSize());
      if (!formula.empty()) g->SetFormula(formula);
    }
  }
  Into->SetState(osReady);
}

// Gives exactly Words + 1 entries, so callers may index them without a check: missing words are
// empty, and the last entry is the trimmed rest of the line. "a b" with Words 4 gives "a", "b" and
// three empty strings.
std::vector<std::string> SplitDirective(const std::string& Line, size_t Words) {
  std::vector<std::string> out;
  size_t i = 0;
  while (out.size() < Words) {
    i = Line.find_first_not_of(" \t", i);
    if (i == std::string::npos) break;
    size_t e = Line.find_first_of(" \t", i);
    out.push_back(Line.substr(i, e == std::string::npos ? std::string::npos : e - i));
    i = e;
    if (e == std::string::npos) break;
  }
  out.resize(std::max(out.size(), Words));
  out.push_back(i == std::string::npos ? std::string() : Trim(Line.substr(i)));
  return out;
}

Ref<IOrmixEngine> HostEngine() {
  static auto* engine = new Ref<IOrmixEngine>;  // kept for the process's life
  // The reference is filled only after every step below has succeeded, so a call that throws
  // leaves it empty and the next call tries again.
  if (*engine) return *engine;
  const char* env = std::getenv("OrmixEngine");
  std::string path = ExeFolder() + "libOrmixEngine.so";
  // The environment variable counts only when no library lies beside the executable.
  if (!fs::exists(path) && env && *env) path = env;
  HMODULE module = LoadLibraryA(path.c_str());
  if (!module) throw Exception(Format("Cannot load the engine %s", path));
  // The engine publishes its entry as the window procedure of a registered class. The class name
  // is built from the module and the process id, so the library must be loaded before it can be
  // looked up.
  const std::string name = OrmixEngineClassName(OrmixEngineWord, module, GetCurrentProcessId());
  WNDCLASSA wc;
  if (!GetClassInfoA(module, name.c_str(), &wc) || !wc.lpfnWndProc)
    throw Exception(Format("The engine %s registered no entry", path));
  // The step through void (*)() marks the change between unrelated function pointer types as
  // intended; the pointer may be called only as the engine's entry type.
  auto entry = reinterpret_cast<TOrmixEngineEntry>(reinterpret_cast<void (*)()>(wc.lpfnWndProc));
  IOrmixEngine* e = nullptr;
  entry(&e);
  if (!e) throw Exception(Format("The engine %s gave no engine", path));
  *engine = Ref<IOrmixEngine>::Attach(e);
  // Each caller gets a reference of its own, while the static one keeps the engine alive.
  return *engine;
}

namespace {

// An engine table with the columns of an SQL table: the key column as the key field.
Ref<IOrmixTable> AddSQLTable(IOrmixTables* Tables, const THostSQLTable& T) {
  Ref<IOrmixTable> table = Tables->AddTable(T.Name);
  table->SetState(osEditing);
  Ref<IOrmixFieldSchemas> fields = table->GetSchema()->GetFieldSchemas();
  for (const auto& c : T.Columns) {
    Ref<IOrmixFieldSchema> f = fields->Add(c.Key ? ofkKeyField : ofkDataField);
    f->SetName(c.Name);
    // A key field gets a name only; type and size are set on data fields.
    if (!c.Key) {
      auto [code, size] = EngineType(c.Type);
      f->SetDataType(code);
      f->SetSize(size);
    }
  }
  table->SetState(osReady);
  return table;
}

// One row of an SQL table as a new record of Table; Values holds one value a column.
void AddSQLRow(IOrmixTable* Table, const std::vector<THostSQLColumn>& Columns, const Variant* Values) {
  // Nulls are not set on the new record, and it joins the table only once its values are in place.
  Ref<IOrmixRecord> r = Table->NewRecord();
  for (size_t c = 0; c < Columns.size(); ++c)
    if (!Values[c].IsNull()) r->SetAsVariant(Columns[c].Name, Values[c]);
  Table->AddRecord(r.get());
}

// The engine tables of a plain SQL text, made as the reader meets its tables and rows.
class TModelSink : public THostSQLSink {
 public:
  explicit TModelSink(IOrmixModel* Model) : FTables(Model->GetDatabase(0)->GetTables()) {}
  // FMade grows in the order the tables are announced, so its index equals the reader's
  // TableIndex. The columns are copied because the announced table belongs to the reader, whose
  // list may move as it grows.
  void Table(const THostSQLTable& T) override { FMade.push_back({AddSQLTable(FTables.get(), T), T.Columns}); }
  void Row(size_t TableIndex, std::vector<Variant>& Values) override {
    const TMade& m = FMade[TableIndex];
    AddSQLRow(m.Table.get(), m.Columns, Values.data());
    ++Records;
  }
  // Counted here and added to the shared counters only after a complete stream, so an abandoned
  // attempt leaves no records in the totals.
  int64_t Records = 0;

 private:
  struct TMade {
    Ref<IOrmixTable> Table;
    std::vector<THostSQLColumn> Columns;
  };
  Ref<IOrmixTables> FTables;
  std::vector<TMade> FMade;
};

}  // namespace

THostModelFile ModelFromSQLFile(IOrmixEngine* Engine, const std::string& FileName) {
  THostModelFile file;
  file.FileName = FileName;
  std::vector<THostSQLTable> tables;
  {
    const std::string sql = ReadHostFile(FileName);
    file.Directives = Directives(sql, true);
    THostLoadStats& stats = HostLoadStats();
    ++stats.Files;
    stats.Bytes += int64_t(sql.size());
    // The rows go straight into the engine while the text is plain and its keys come in
    // order, so that they are never held twice. Anything else (an error of the engine too)
    // starts afresh with the whole reading below, which gives what it always gave.
    try {
      // Model and sink are local to the attempt: if streaming returns false or throws, the
      // half-filled model is dropped and file.Model stays empty, which sends the text to the
      // readers below.
      Ref<IOrmixModel> model = Engine->CreateModel(0, nullptr);
      TModelSink sink(model.get());
      if (StreamPlainSQL(sql, sink)) {
        file.Model = model;
        stats.Records += sink.Records;
      }
    } catch (const std::exception&) {
    }
    if (file.Model) {
      ++stats.PlainFiles;
    } else if (ReadPlainSQL(sql, tables)) {
      ++stats.PlainFiles;
    } else {
      try {
        // A failed plain read may leave tables half filled; the assignment replaces all of it.
        tables = ReadSQLThroughSQLite(sql);
      } catch (const std::exception& e) {
        // The readers know only the text, so the file's name is put before the message here.
        throw Exception(Format("%s: %s", FileName, e.what()));
      }
    }
  }  // the text is no longer needed

  try {
    // Only for text that was not streamed; a streamed model already has its tables and rows.
    if (!file.Model) {
      file.Model = Engine->CreateModel(0, nullptr);
      Ref<IOrmixTables> engineTables = file.Model->GetDatabase(0)->GetTables();
      for (auto& t : tables) {
        Ref<IOrmixTable> table = AddSQLTable(engineTables.get(), t);
        // Values holds the rows one after another: with 3 columns, row 2 starts at index 6.
        const size_t width = t.Columns.size();
        for (size_t row = 0; row < t.RowCount(); ++row)
          AddSQLRow(table.get(), t.Columns, &t.Values[row * width]);
        HostLoadStats().Records += int64_t(t.RowCount());
        t.Values = {};  // each table's rows go as soon as the engine holds them
      }
    }
    // Formulas come after the tables they name, and the model is set ready last, when its fields
    // are complete.
    AddFormulas(file.Model.get(), file);
    file.Model->SetState(osReady);
  } catch (const std::exception& e) {
    throw Exception(Format("%s: %s", FileName, e.what()));
  }
  return file;
}

THostModelFile ModelFromOrmixFile(IOrmixEngine* Engine, const std::string& FileName) {
  THostModelFile file;
  file.FileName = FileName;
  // The sidecar's name is the full file name plus ".host", as in "a.ormix.host"; without one the
  // directives stay empty. They are handed on with the model, and no formulas are added from them
  // here.
  if (fs::exists(FileName + ".host")) file.Directives = Directives(ReadHostFile(FileName + ".host"), false);
  file.Model = Engine->CreateModel(0, nullptr);
  Engine->GetModelLoader()->LoadFromFile(FileName, file.Model.get(), 0);
  // The loader may already have left the model ready; the state is set only when it differs.
  if (file.Model->GetState() != osReady) file.Model->SetState(osReady);
  return file;
}

THostModelFile ModelFromFile(IOrmixEngine* Engine, const std::string& FileName) {
  // The comparison is case-sensitive: a name ending in ".SQL" goes to the engine's loader.
  return fs::path(FileName).extension() == ".sql" ? ModelFromSQLFile(Engine, FileName)
                                                  : ModelFromOrmixFile(Engine, FileName);
}

std::vector<std::string> ModelFolderFiles(const std::string& Folder) {
  std::vector<std::string> files;
  std::error_code ec;
  // A missing folder gives an empty list, not an error.
  if (!fs::is_directory(Folder, ec)) return files;
  for (const auto& e : fs::directory_iterator(Folder, ec))
    if (e.is_regular_file() && (e.path().extension() == ".sql" || e.path().extension() == ".ormix"))
      files.push_back(e.path().string());
  // A directory is listed in no particular order; sorting makes the load order the same on every
  // run.
  std::sort(files.begin(), files.end());
  return files;
}

// Reads the directives without building a model, from the same places the model loaders take them.
std::vector<std::string> ModelFileDirectives(const std::string& FileName) {
  if (fs::path(FileName).extension() == ".sql") return Directives(ReadHostFile(FileName), true);
  return fs::exists(FileName + ".host") ? Directives(ReadHostFile(FileName + ".host"), false)
                                        : std::vector<std::string>();
}

std::vector<THostModelFile> LoadModelFolder(IOrmixEngine* Engine, const std::string& Folder) {
  std::vector<THostModelFile> out;
  // An exception from one file ends the whole load, and the models made so far are released with
  // the list.
  for (const auto& f : ModelFolderFiles(Folder)) out.push_back(ModelFromFile(Engine, f));
  return out;
}
