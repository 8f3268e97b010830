#include "HostTables.h"

#include <dlfcn.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "OrmixRendezvous.h"
#include "SqliteDb.h"
#include "SysUtils.h"
#include "Windows.h"

namespace fs = std::filesystem;

namespace {

std::string ExeFolder() {
  std::error_code ec;
  fs::path p = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string("./") : p.parent_path().string() + "/";
}

std::string Upper(std::string s) {
  for (auto& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

// Engine data type and size of a declared SQLite column type.
std::pair<uint8_t, uint8_t> EngineType(const std::string& Declared) {
  std::string t = Upper(Trim(Declared));
  uint8_t size = 0;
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
  return {oftString, size};
}

struct TSqliteCloser {
  void operator()(sqlite3* db) const { sqlite3_close(db); }
};

std::string ReadFile(const std::string& FileName) {
  std::ifstream in(FileName, std::ios::binary);
  if (!in) throw Exception(Format("Cannot read %s", FileName));
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Directives: lines "-- host: ..." of an SQL text, or every line of a sidecar file.
std::vector<std::string> Directives(const std::string& Text, bool Marked) {
  std::vector<std::string> out;
  std::istringstream in(Text);
  std::string line;
  const std::string mark = "-- host:";
  while (std::getline(in, line)) {
    line = Trim(line);
    if (Marked) {
      if (line.rfind(mark, 0) != 0) continue;
      line = Trim(line.substr(mark.size()));
    }
    if (!line.empty() && line[0] != '#') out.push_back(line);
  }
  return out;
}

void AddFormulas(IOrmixModel* Model, const THostModelFile& File) {
  Ref<IOrmixTables> tables = Model->GetDatabase(0)->GetTables();
  for (const auto& d : File.Directives) {
    auto w = SplitDirective(d, 4);
    if (w[0] != "formula") continue;
    if (w.size() < 5 || w[4].empty()) throw Exception(Format("%s: formula needs TABLE FIELD TYPE EXPR", File.FileName));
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
  if (*engine) return *engine;
  const char* env = std::getenv("OrmixEngine");
  std::string path = ExeFolder() + "libOrmixEngine.so";
  if (!fs::exists(path) && env && *env) path = env;
  HMODULE module = LoadLibraryA(path.c_str());
  if (!module) throw Exception(Format("Cannot load the engine %s", path));
  const std::string name = OrmixEngineClassName(OrmixEngineWord, module, GetCurrentProcessId());
  WNDCLASSA wc;
  if (!GetClassInfoA(module, name.c_str(), &wc) || !wc.lpfnWndProc)
    throw Exception(Format("The engine %s registered no entry", path));
  auto entry = reinterpret_cast<TOrmixEngineEntry>(reinterpret_cast<void (*)()>(wc.lpfnWndProc));
  IOrmixEngine* e = nullptr;
  entry(&e);
  if (!e) throw Exception(Format("The engine %s gave no engine", path));
  *engine = Ref<IOrmixEngine>::Attach(e);
  return *engine;
}

THostModelFile ModelFromSQLFile(IOrmixEngine* Engine, const std::string& FileName) {
  THostModelFile file;
  file.FileName = FileName;
  const std::string sql = ReadFile(FileName);
  file.Directives = Directives(sql, true);

  sqlite3* raw = nullptr;
  if (sqlite3_open(":memory:", &raw) != SQLITE_OK) throw Exception("Cannot open an in-memory database");
  std::unique_ptr<sqlite3, TSqliteCloser> db(raw);
  char* err = nullptr;
  if (sqlite3_exec(db.get(), sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
    std::string m = err ? err : "error";
    sqlite3_free(err);
    throw Exception(Format("%s: %s", FileName, m));
  }

  try {
    file.Model = Engine->CreateModel(0, nullptr);
    Ref<IOrmixTables> tables = file.Model->GetDatabase(0)->GetTables();
    TSqliteStmt list(db.get(), "select name from sqlite_master where type = 'table' order by rowid");
    std::vector<std::string> names;
    while (list.Step()) names.push_back(list.Column(0).AsString());
    for (const auto& name : names) {
      Ref<IOrmixTable> table = tables->AddTable(name);
      table->SetState(osEditing);
      Ref<IOrmixFieldSchemas> fields = table->GetSchema()->GetFieldSchemas();
      TSqliteStmt info(db.get(), "select name, type, pk from pragma_table_info(?)");
      info.BindText(1, name);
      std::vector<std::string> columns;
      std::string key;
      while (info.Step()) {
        const std::string col = info.Column(0).AsString();
        const std::string type = info.Column(1).AsString();
        const bool pk = info.Column(2).AsInteger() == 1 && Upper(Trim(type)) == "INTEGER" && key.empty();
        Ref<IOrmixFieldSchema> f = fields->Add(pk ? ofkKeyField : ofkDataField);
        f->SetName(col);
        if (pk) {
          key = col;
        } else {
          auto [code, size] = EngineType(type);
          f->SetDataType(code);
          f->SetSize(size);
        }
        columns.push_back(col);
      }
      table->SetState(osReady);
      TSqliteStmt rows(db.get(), "select * from \"" + name + "\" order by rowid");
      while (rows.Step()) {
        Ref<IOrmixRecord> r = table->NewRecord();
        for (int c = 0; c < rows.ColumnCount() && c < int(columns.size()); ++c) {
          Variant v = rows.Column(c);
          if (v.IsNull()) continue;
          r->SetAsVariant(columns[size_t(c)], v);
        }
        table->AddRecord(r.get());
      }
    }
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
  if (fs::exists(FileName + ".host")) file.Directives = Directives(ReadFile(FileName + ".host"), false);
  file.Model = Engine->CreateModel(0, nullptr);
  Engine->GetModelLoader()->LoadFromFile(FileName, file.Model.get(), 0);
  if (file.Model->GetState() != osReady) file.Model->SetState(osReady);
  return file;
}

std::vector<THostModelFile> LoadModelFolder(IOrmixEngine* Engine, const std::string& Folder) {
  std::vector<THostModelFile> out;
  std::error_code ec;
  if (!fs::is_directory(Folder, ec)) return out;
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(Folder, ec))
    if (e.is_regular_file() && (e.path().extension() == ".sql" || e.path().extension() == ".ormix"))
      files.push_back(e.path());
  std::sort(files.begin(), files.end());
  for (const auto& p : files)
    out.push_back(p.extension() == ".sql" ? ModelFromSQLFile(Engine, p.string())
                                          : ModelFromOrmixFile(Engine, p.string()));
  return out;
}
