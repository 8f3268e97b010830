// The table hand-off against a direct insert: 200,000 records of 8 fields (integers,
// doubles, Chinese text) from an engine table into a release database, once through
// ImportTableViaExcel (workbook, TempTBL, INSERT, drop, in batches) and once through one
// prepared INSERT in one transaction. Reports both times, their ratio and peak memory.
// BM_WriteWorkbooks times the hand-off writer alone on the same records: every batch's
// workbook written, no database.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <string>

#include "MirelFileUtils.h"
#include "OrmixEngineUtils.h"
#include "SqliteDb.h"
#include "UnitInit.h"
#include "VantorDBService.h"
#include "VantorExcelOperator.h"
#include "VantorModelUtils.h"
#include "VantorNormDBUpdateOperator.h"

namespace fs = std::filesystem;

namespace {

// Measures what moving a table through workbooks costs compared with inserting its rows directly.
// MakeSource builds the records once; the comparison then gives each route an empty database of
// its own and times it with Seconds, while the writer benchmark uses the same records without a
// database. Process-wide peak memory is read between the steps, so their order is part of the
// measurement.
constexpr int kRecords = 200000;
constexpr const char* kCreate =
    "CREATE TABLE LMMDetail(ID integer primary key, NormItemID integer, ResID integer, Code varchar(20), "
    "Name varchar(100), Unit varchar(10), Usage Double, Price Double)";

// Fields come first, then the ready state, then the records. Record 7 gets NormItemID 2, ResID 8,
// Code R100007, the second name with 7 in brackets, the third unit, Usage 0.007 and Price 10.875.
// The loop sets no ID; DirectInsert takes it from GetID.
Ref<IOrmixTable> MakeSource() {
  Ref<IOrmixTable> t = GetOrmixEngine("")->CreateTable(nullptr, 0, 0);
  t->SetName("LMMDetailSource");
  AddTableField(t.get(), ofkKeyField, "ID", oftInteger);
  AddTableField(t.get(), ofkDataField, "NormItemID", oftInteger);
  AddTableField(t.get(), ofkDataField, "ResID", oftInteger);
  AddTableField(t.get(), ofkDataField, "Code", oftString);
  AddTableField(t.get(), ofkDataField, "Name", oftString);
  AddTableField(t.get(), ofkDataField, "Unit", oftString);
  AddTableField(t.get(), ofkDataField, "Usage", oftFloat);
  AddTableField(t.get(), ofkDataField, "Price", oftFloat);
  t->SetState(osReady);
  static const char* const kNames[] = {"综合工日",  "水泥 32.5",       "中砂",
                                       "碎石 5-40", "钢筋 HRB400 Φ12", "其他材料费"};
  static const char* const kUnits[] = {"工日", "kg", "m³", "t", "元"};
  for (int i = 1; i <= kRecords; ++i) {
    Ref<IOrmixRecord> r = t->NewRecord();
    r->SetAsInteger("NormItemID", i / 7 + 1);
    r->SetAsInteger("ResID", i % 5000 + 1);
    r->SetAsString("Code", "R" + std::to_string(100000 + i % 5000));
    r->SetAsString("Name", std::string(kNames[i % 6]) + "（" + std::to_string(i % 97) + "号）");
    r->SetAsString("Unit", kUnits[i % 5]);
    r->SetAsFloat("Usage", i * 0.001);
    r->SetAsFloat("Price", 10.0 + i % 1000 / 8.0);
    t->AddRecord(r.get());
  }
  return t;
}

// Deletes any file of that name first, so each measurement starts with an empty LMMDetail, and
// closes its handle before the timed route opens the database itself.
std::string NewDatabase(const fs::path& Dir, const std::string& Name) {
  std::string path = (Dir / Name).string();
  fs::remove(path);
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  sqlite3_exec(db, kCreate, nullptr, nullptr, nullptr);
  sqlite3_close(db);
  return path;
}

// Both routes open their database from this same string; only the path in Data Source differs.
std::string ConnectionString(const std::string& Path) {
  return "Provider=Microsoft.ACE.OLEDB.12.0;User ID=Admin;Data Source=" + Path +
         ";Mode=Share Deny Read|Share Deny Write;Extended Properties=\"\"";
}

// The same rows through one prepared statement in one transaction.
void DirectInsert(IOrmixTable* T, const std::string& Path) {
  TSqliteConnection c;
  c.Open(ConnectionString(Path));
  // Without an explicit transaction SQLite would commit each of the 200,000 inserts by itself, and
  // the comparison would measure commits instead of inserts.
  c.ExecuteNative("BEGIN");
  TSqliteStmt s(c.Handle(),
                "INSERT INTO LMMDetail(ID, NormItemID, ResID, Code, Name, Unit, Usage, Price) "
                "VALUES (?,?,?,?,?,?,?,?)");
  for (int32_t i = 0; i < T->GetRecordCount(); ++i) {
    Ref<IOrmixRecord> r = T->GetRecord(i);
    s.BindInt64(1, r->GetID());
    s.Bind(2, r->GetAsVariant("NormItemID"));
    s.Bind(3, r->GetAsVariant("ResID"));
    s.BindText(4, r->GetAsString("Code"));
    s.BindText(5, r->GetAsString("Name"));
    s.BindText(6, r->GetAsString("Unit"));
    s.BindDouble(7, r->GetAsFloat("Usage"));
    s.BindDouble(8, r->GetAsFloat("Price"));
    s.Run();
  }
  c.ExecuteNative("COMMIT");
  c.Close();
}

// Opening the database and destroying both objects fall inside the measured time, just as
// DirectInsert's own open and close do.
void HandOff(IOrmixTable* T, const std::string& Path) {
  TDataOperater d(ConnectionString(Path));
  TVantorUpdateOperator op;
  op.ImportTableViaExcel(T, &d, "LMMDetail");
}

// Linux gives ru_maxrss in KiB, hence the division. It is a high-water mark that never falls, so a
// later reading includes whatever earlier steps reached.
double PeakMiB() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return double(u.ru_maxrss) / 1024.0;
}

// Counts the CPU time of all threads of the process, so it can exceed the wall time when work runs
// in parallel.
double CpuNow() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

// Wall-clock seconds of f; its CPU seconds into Cpu (steadier on a busy machine).
template <class F>
double Seconds(F&& f, double& Cpu) {
  auto t0 = std::chrono::steady_clock::now();
  double c0 = CpuNow();
  f();
  Cpu = CpuNow() - c0;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void BM_HandOffAgainstDirectInsert(benchmark::State& State) {
  // The process ID in the name keeps simultaneous runs out of each other's folders.
  fs::path dir = fs::temp_directory_path() / ("normdb-bench-" + std::to_string(getpid()));
  fs::create_directories(dir / "Template");
  SetExePathForTesting(dir.string() + "/");
  Ref<IOrmixTable> source = MakeSource();
  const double afterSource = PeakMiB();
  for (auto _ : State) {
    std::string direct = NewDatabase(dir, "direct.mdb");
    std::string handoff = NewDatabase(dir, "handoff.mdb");
    double cd = 0, ch = 0;
    // The direct insert goes first: the peak read after the hand-off rises above this one only if
    // the hand-off needs more memory than anything before it.
    double td = Seconds([&] { DirectInsert(source.get(), direct); }, cd);
    const double afterDirect = PeakMiB();
    double th = Seconds([&] { HandOff(source.get(), handoff); }, ch);
    const double afterHandOff = PeakMiB();
    // Only the hand-off counts as the benchmark's time, which is why it is registered with
    // UseManualTime; the direct insert shows up in the counters alone.
    State.SetIterationTime(th);
    State.counters["direct_s"] = td;
    State.counters["handoff_s"] = th;
    State.counters["ratio"] = th / td;
    State.counters["direct_cpu_s"] = cd;
    State.counters["handoff_cpu_s"] = ch;
    State.counters["cpu_ratio"] = ch / cd;
    State.counters["peak_source_MiB"] = afterSource;
    State.counters["peak_direct_MiB"] = afterDirect;
    State.counters["peak_handoff_MiB"] = afterHandOff;
    // Read before the folder is removed; it is the size of the workbook left there after the
    // hand-off.
    State.counters["workbook_MiB"] = double(fs::file_size(dir / "Template" / "Template.xls")) / 1048576.0;
  }
  SetExePathForTesting("");
  fs::remove_all(dir);
}
BENCHMARK(BM_HandOffAgainstDirectInsert)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_WriteWorkbooks(benchmark::State& State) {
  const fs::path file = fs::temp_directory_path() / ("normdb-bench-" + std::to_string(getpid()) + ".xls");
  Ref<IOrmixTable> source = MakeSource();
  // A batch is one record less than BiffMaxRows. The last one is cut to what remains, so exactly
  // kRecords records are written per iteration, all batches under the same file name.
  const int32_t batch = BiffMaxRows - 1;
  for (auto _ : State)
    for (int32_t first = 0; first < kRecords; first += batch)
      TVantorExcelOperator(file.string())
          .WriteTable(source.get(), "Sheet1", first, std::min(batch, kRecords - first));
  // Gives a rate in records per second; the five iterations count as 1,000,000 records.
  State.SetItemsProcessed(State.iterations() * kRecords);
  fs::remove(file);
}
BENCHMARK(BM_WriteWorkbooks)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  // Runs before any benchmark touches the engine; the matching finalizations wait until the
  // benchmarks have finished.
  RunUnitInitializations();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  RunUnitFinalizations();
  return 0;
}
