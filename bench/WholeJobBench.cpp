// The whole main job on one data directory, as a person runs it: "normdb-host --run all"
// in a scratch copy of the built host, with its own release root. Prints, from one run:
//   - the job's wall and CPU time and its peak resident memory (the child's rusage);
//   - the host's loading and the tool's own time, from the host's accounting
//     (NORMDB_HOST_STATS: the host counts its own loading, also when it loads on demand);
//   - the floor: every release database's final rows re-inserted by SQLite alone, one
//     prepared statement per table, in one transaction per database, and tool / floor and
//     job / floor;
//   - per-step times of the norm base build: the steps of BuildNormBaseDB run in this
//     process on every norm specialty of the data, the host's loading during each step
//     (item and price models made on demand) shown apart.
//
//   WholeJobBench DATA_DIR [--bin BIN_DIR] [--no-steps] [--keep]
// DATA_DIR is made by "outside/host/normbase_sample.py --host DATA_DIR ITEMS"; BIN_DIR is
// the build's bin folder (default: this build's); --keep leaves the scratch folder.
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "HostData.h"
#include "HostStats.h"
#include "MirelFileUtils.h"
#include "NormBaseSteps.h"
#include "SysUtils.h"
#include "VantorNormDBUpdateConsts.h"

namespace fs = std::filesystem;

namespace {

double Now(clockid_t Clock) {
  timespec t{};
  clock_gettime(Clock, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

[[noreturn]] void Fail(const std::string& Why) {
  std::fprintf(stderr, "WholeJobBench: %s\n", Why.c_str());
  std::exit(2);
}

// ---- the job

struct TJob {
  double Wall = 0, Cpu = 0;
  long PeakKB = 0;
  std::map<std::string, double> Host;  // the host's accounting, name -> value
};

TJob RunJob(const fs::path& Bin, const fs::path& Data, const fs::path& Scratch) {
  for (const auto& e : fs::directory_iterator(Bin)) {
    const std::string name = e.path().filename().string();
    if (name == "normdb-host" || (name.rfind("lib", 0) == 0 && e.path().extension() == ".so"))
      fs::copy_file(e.path(), Scratch / name);
  }
  fs::copy(Bin / "Template", Scratch / "Template", fs::copy_options::recursive);
  std::ofstream(Scratch / "DirConfig.ini") << "[directory]\npath=" << (Scratch / "release").string() << "\n";
  const fs::path stats = Scratch / "host-stats.txt", log = Scratch / "run.log";

  TJob job;
  const double t0 = Now(CLOCK_MONOTONIC);
  const pid_t pid = fork();
  if (pid < 0) Fail("fork failed");
  if (pid == 0) {
    if (chdir(Scratch.c_str()) != 0) _exit(126);
    setenv("NORMDB_HOST_STATS", stats.c_str(), 1);
    if (!std::freopen(log.c_str(), "w", stdout) || dup2(fileno(stdout), 2) < 0) _exit(126);
    execl("./normdb-host", "normdb-host", "--run", "all", "--data", Data.c_str(),
          static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  rusage u{};
  if (wait4(pid, &status, 0, &u) != pid) Fail("wait4 failed");
  job.Wall = Now(CLOCK_MONOTONIC) - t0;
  job.Cpu =
      double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
  job.PeakKB = u.ru_maxrss;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::ifstream in(log);
    std::fprintf(stderr, "%s", std::string(std::istreambuf_iterator<char>(in), {}).c_str());
    Fail("the main job failed; its output is above");
  }
  std::ifstream in(stats);
  std::string line;
  while (std::getline(in, line))
    if (size_t eq = line.find('='); eq != std::string::npos)
      job.Host[line.substr(0, eq)] = std::atof(line.c_str() + eq + 1);
  if (job.Host.empty()) Fail("the host wrote no accounting to " + stats.string());
  return job;
}

// ---- the floor

struct TSqliteDb {
  sqlite3* Db = nullptr;
  explicit TSqliteDb(const fs::path& File, int Flags) {
    if (sqlite3_open_v2(File.c_str(), &Db, Flags, nullptr) != SQLITE_OK) Fail("cannot open " + File.string());
  }
  ~TSqliteDb() { sqlite3_close(Db); }
  void Exec(const std::string& Sql) const {
    char* err = nullptr;
    if (sqlite3_exec(Db, Sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
      const std::string m = err ? err : "error";
      sqlite3_free(err);
      Fail(m + " in " + Sql);
    }
  }
};

struct TStmt {
  sqlite3_stmt* S = nullptr;
  TStmt(sqlite3* Db, const std::string& Sql) {
    if (sqlite3_prepare_v2(Db, Sql.c_str(), -1, &S, nullptr) != SQLITE_OK)
      Fail(sqlite3_errmsg(Db) + (" in " + Sql));
  }
  ~TStmt() { sqlite3_finalize(S); }
};

using TValue = std::unique_ptr<sqlite3_value, void (*)(sqlite3_value*)>;

struct TTableRows {
  std::string Name;
  int Columns = 0;
  std::vector<TValue> Values;
};

struct TDatabaseRows {
  std::vector<std::string> Schema;  // CREATE statements in their order
  std::vector<TTableRows> Tables;
};

std::string Quoted(const std::string& Name) {
  std::string q = "\"";
  for (char c : Name) q += c == '"' ? std::string(2, c) : std::string(1, c);
  return q + "\"";
}

TDatabaseRows ReadRows(const fs::path& File) {
  TSqliteDb db(File, SQLITE_OPEN_READONLY);
  TDatabaseRows out;
  TStmt schema(db.Db,
               "select type, name, sql from sqlite_master where sql is not null and name not like 'sqlite_%' "
               "order by rowid");
  while (sqlite3_step(schema.S) == SQLITE_ROW) {
    out.Schema.push_back(reinterpret_cast<const char*>(sqlite3_column_text(schema.S, 2)));
    if (std::strcmp(reinterpret_cast<const char*>(sqlite3_column_text(schema.S, 0)), "table") == 0)
      out.Tables.push_back({reinterpret_cast<const char*>(sqlite3_column_text(schema.S, 1)), 0, {}});
  }
  for (auto& t : out.Tables) {
    TStmt rows(db.Db, "select * from " + Quoted(t.Name) + " order by rowid");
    t.Columns = sqlite3_column_count(rows.S);
    while (sqlite3_step(rows.S) == SQLITE_ROW)
      for (int c = 0; c < t.Columns; ++c)
        t.Values.emplace_back(sqlite3_value_dup(sqlite3_column_value(rows.S, c)), sqlite3_value_free);
  }
  return out;
}

struct TFloor {
  double Wall = 0, Cpu = 0;
  int Databases = 0;
  int64_t Rows = 0;
};

// Writes Rows into a new database Target: its schema, then every table's rows through one
// prepared statement per table, all in one transaction.
void Reinsert(const TDatabaseRows& Rows, const fs::path& Target, TFloor& Floor) {
  const double wall = Now(CLOCK_MONOTONIC), cpu = Now(CLOCK_PROCESS_CPUTIME_ID);
  {
    TSqliteDb db(Target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    db.Exec("BEGIN");
    for (const auto& sql : Rows.Schema) db.Exec(sql);
    for (const auto& t : Rows.Tables) {
      if (t.Columns == 0 || t.Values.empty()) continue;
      std::string sql = "INSERT INTO " + Quoted(t.Name) + " VALUES (?";
      for (int c = 1; c < t.Columns; ++c) sql += ",?";
      TStmt insert(db.Db, sql + ")");
      for (size_t r = 0; r < t.Values.size(); r += size_t(t.Columns)) {
        for (int c = 0; c < t.Columns; ++c)
          sqlite3_bind_value(insert.S, c + 1, t.Values[r + size_t(c)].get());
        if (sqlite3_step(insert.S) != SQLITE_DONE)
          Fail(std::string(sqlite3_errmsg(db.Db)) + " re-inserting " + t.Name);
        sqlite3_reset(insert.S);
      }
      Floor.Rows += int64_t(t.Values.size() / size_t(t.Columns));
    }
    db.Exec("COMMIT");
  }
  Floor.Wall += Now(CLOCK_MONOTONIC) - wall;
  Floor.Cpu += Now(CLOCK_PROCESS_CPUTIME_ID) - cpu;
  ++Floor.Databases;
}

bool IsDatabase(const fs::path& File) {
  std::string ext = File.extension().string();
  for (auto& c : ext) c = char(std::tolower(static_cast<unsigned char>(c)));
  if (ext != ".mdb") return false;
  char head[16] = {};
  std::ifstream(File, std::ios::binary).read(head, sizeof head);
  return std::memcmp(head, "SQLite format 3", 16) == 0;
}

TFloor MeasureFloor(const fs::path& Release, const fs::path& Scratch) {
  TFloor floor;
  std::vector<fs::path> files;
  for (const auto& e : fs::recursive_directory_iterator(Release))
    if (e.is_regular_file() && IsDatabase(e.path())) files.push_back(e.path());
  std::sort(files.begin(), files.end());
  const fs::path target = Scratch / "floor.db";
  for (const auto& f : files) {
    const TDatabaseRows rows = ReadRows(f);  // read before the clock runs
    fs::remove(target);
    Reinsert(rows, target, floor);
  }
  fs::remove(target);
  return floor;
}

// ---- the norm base steps, in this process

struct TSteps {
  double Seconds[NormBaseStepCount] = {}, HostSeconds[NormBaseStepCount] = {};
  int Specialties = 0;
};

TSteps MeasureSteps(const fs::path& Bin, const fs::path& Data, const fs::path& Scratch) {
  TSteps steps;
  const fs::path work = Scratch / "steps";
  fs::create_directories(work);
  fs::copy(Bin / "Template", work / "Template", fs::copy_options::recursive);
  SetExePathForTesting(work.string() + "/");
  // One specialty at a time, each from a host of its own, so only one is in memory.
  for (size_t n = 0, t = 0;; ++t) {
    Ref<THostContextService> service = LoadHostData(Data.string());
    auto& norms = service->NormDBs->Items;
    if (n >= norms.size()) break;
    auto* norm = static_cast<THostNormDB*>(norms[n].get());
    if (t >= norm->Trades.size()) {
      ++n;
      t = size_t(-1);
      continue;
    }
    Ref<THostNormDBTrade> trade = norm->Trades[t];
    trade->Load();
    const fs::path db = work / VantorConsts::NormBaseDBFileName;
    fs::remove(db);
    fs::copy_file(work / "Template" / VantorConsts::NormBaseDBFileName, db);
    TVantorUpdateOperator op;
    TDataOperater operater(Format(VantorConsts::SConnectionString, db.string()));
    RunNormBaseSteps(op, operater, trade.get(), steps.Seconds, steps.HostSeconds);
    ++steps.Specialties;
  }
  SetExePathForTesting("");
  return steps;
}

std::string ItemsOf(const fs::path& Data) {
  std::ifstream in(Data / ".normbase-sample-host");
  std::string items;
  return std::getline(in, items) ? items : "?";
}

}  // namespace

int main(int argc, char** argv) {
  fs::path data, bin = NORMDB_BIN_DIR;
  bool steps = true, keep = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--bin" && i + 1 < argc)
      bin = argv[++i];
    else if (a == "--no-steps")
      steps = false;
    else if (a == "--keep")
      keep = true;
    else if (data.empty() && a[0] != '-')
      data = a;
    else
      Fail("usage: WholeJobBench DATA_DIR [--bin BIN_DIR] [--no-steps] [--keep]");
  }
  if (data.empty() || !fs::exists(data / "manifest.txt"))
    Fail("no data directory (see --help of the generator)");
  data = fs::absolute(data);
  bin = fs::absolute(bin);
  std::string tmpl = (fs::temp_directory_path() / "whole-job.XXXXXX").string();
  if (!mkdtemp(tmpl.data())) Fail("mkdtemp failed");
  const fs::path scratch = tmpl;

  const TJob job = RunJob(bin, data, scratch);
  const TFloor floor = MeasureFloor(scratch / "release", scratch);
  auto host = [&](const char* Name) {
    auto it = job.Host.find(Name);
    return it == job.Host.end() ? 0.0 : it->second;
  };
  const double toolCpu = host("tool_cpu_s"), loadCpu = host("host_load_cpu_s");

  std::printf("whole job \"normdb-host --run all\" on %s (%s items a norm specialty)\n", data.c_str(),
              ItemsOf(data).c_str());
  std::printf("  %-22s %9.2f s\n", "job wall", job.Wall);
  std::printf("  %-22s %9.2f s\n", "job CPU", job.Cpu);
  std::printf(
      "  %-22s %9.2f s CPU  %6.2f s wall  (%.0f loads, %.0f files, %.0f read without SQLite, %.1f MB)\n",
      "host load", loadCpu, host("host_load_wall_s"), host("host_loads"), host("host_files"),
      host("host_plain_files"), host("host_bytes") / 1e6);
  std::printf("  %-22s %9.2f s CPU  %6.2f s wall\n", "tool's own", toolCpu, host("tool_wall_s"));
  std::printf("  %-22s %9.2f s CPU  %6.2f s wall  (%d databases, %lld rows)\n", "floor", floor.Cpu,
              floor.Wall, floor.Databases, (long long)floor.Rows);
  std::printf("  %-22s %9.2f\n", "tool / floor (CPU)", floor.Cpu > 0 ? toolCpu / floor.Cpu : 0.0);
  std::printf("  %-22s %9.2f\n", "host load / tool (CPU)", toolCpu > 0 ? loadCpu / toolCpu : 0.0);
  std::printf("  %-22s %9.2f\n", "job / floor (CPU)", floor.Cpu > 0 ? job.Cpu / floor.Cpu : 0.0);
  std::printf("  %-22s %9.0f MB\n", "peak RSS", double(job.PeakKB) / 1024.0);
  if (steps) {
    int qargc = 1;
    QCoreApplication app(qargc, argv);  // the tool processes window messages while it builds
    const TSteps s = MeasureSteps(bin, data, scratch);
    std::printf(
        "norm base build per step, wall (in this process, %d specialties; the host's loading apart)\n",
        s.Specialties);
    double total = 0, hostTotal = 0;
    for (size_t i = 0; i < NormBaseStepCount; ++i) {
      std::printf("  %-22s %9.2f s  host %6.2f s\n", NormBaseSteps[i].Name, s.Seconds[i], s.HostSeconds[i]);
      total += s.Seconds[i];
      hostTotal += s.HostSeconds[i];
    }
    std::printf("  %-22s %9.2f s  host %6.2f s\n", "all steps", total, hostTotal);
  }
  if (keep)
    std::printf("scratch folder kept: %s\n", scratch.c_str());
  else
    fs::remove_all(scratch);
  return 0;
}
