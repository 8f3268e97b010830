// BuildNormBaseDB of one specialty of realistic size: 8,000 norm items with a model each,
// 3,000 resources, 80,000 consumption details and 3 price files, made by the sample
// generator and served by the stand-in host. Reports the time of each step (the rates
// step includes its NormItem transfer and the norm-item export; the host's making of item
// and price models on the way is counted apart, host_models_s) and the peak memory.
//
//   NormBaseBench [--benchmark_...]     (the data set is made once in $TMPDIR)
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QCoreApplication>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "HostData.h"
#include "MirelFileUtils.h"
#include "NormBaseSteps.h"
#include "SysUtils.h"
#include "VantorNormDBUpdateConsts.h"

namespace fs = std::filesystem;

namespace {

const fs::path kData = fs::temp_directory_path() / "normbase-bench-data";

Ref<INormDBTrade> LoadSpecialty() {
  const fs::path folder = kData / "tables/norm/基准定额/基准专业";
  if (!fs::exists(kData / "manifest.txt")) {
    const std::string cmd = "python3 '" NORMDB_SOURCE_DIR "/outside/host/normbase_sample.py' --size '" +
                            folder.string() + "' 8000 3000 80000 3";
    if (std::system(cmd.c_str()) != 0) throw Exception("the generator failed");
    std::ofstream(kData / "manifest.txt") << "norm 基准定额\ntrade 基准专业\n";
  }
  static Ref<THostContextService> service = LoadHostData(kData.string());
  Ref<THostNormDBTrade> trade = static_cast<THostNormDB*>(service->NormDBs->Items[0].get())->Trades[0];
  trade->Load();  // the host loads on demand; its loading is not the tool's time
  return trade;
}

double PeakMB() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return double(u.ru_maxrss) / 1024.0;
}

void BM_BuildNormBaseDB(benchmark::State& State) {
  const double before = PeakMB();
  Ref<INormDBTrade> trade = LoadSpecialty();
  const double loaded = PeakMB();
  const fs::path work = fs::temp_directory_path() / "normbase-bench-run";
  fs::remove_all(work);
  fs::create_directories(work);
  fs::copy(fs::path(NORMDB_BIN_DIR) / "Template", work / "Template");
  SetExePathForTesting(work.string() + "/");
  TVantorUpdateOperator op;
  double seconds[NormBaseStepCount] = {}, host[NormBaseStepCount] = {};
  for (auto _ : State) {
    State.PauseTiming();
    const fs::path db = work / "定额基础数据.mdb";
    fs::remove(db);
    fs::copy_file(work / "Template/定额基础数据.mdb", db);
    State.ResumeTiming();
    TDataOperater operater(Format(VantorConsts::SConnectionString, db.string()));
    RunNormBaseSteps(op, operater, trade.get(), seconds, host);
  }
  double hostTotal = 0;
  for (size_t i = 0; i < NormBaseStepCount; ++i) {
    State.counters[NormBaseSteps[i].Name] =
        benchmark::Counter(seconds[i], benchmark::Counter::kAvgIterations);
    hostTotal += host[i];
  }
  State.counters["host_models_s"] = benchmark::Counter(hostTotal, benchmark::Counter::kAvgIterations);
  State.counters["host_data_MB"] = loaded - before;
  State.counters["peak_MB"] = PeakMB();
  SetExePathForTesting("");
}
BENCHMARK(BM_BuildNormBaseDB)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace

// The tool processes window messages while it builds: a Qt application must exist.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
