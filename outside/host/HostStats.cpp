/*
 * Samples the wall clock and the process CPU clock when a stopwatch is made and again when it is
 * destroyed, and adds the differences to a caller's totals. Load scopes put such a stopwatch on
 * the shared load totals, guarded by a depth counter. The writers then print those totals beside
 * the time of one call, so they give full figures only after the outermost load scope has ended.
 */
#include "HostStats.h"

#include <sys/resource.h>

#include <cstdlib>
#include <ctime>
#include <memory>

namespace {

double Seconds(clockid_t Clock) {
  timespec t{};
  clock_gettime(Clock, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Load scopes alive now. It is a plain int without a lock, so the scopes must all live on one
// thread.
int LoadDepth = 0;

}  // namespace

THostLoadStats& HostLoadStats() {
  static THostLoadStats stats;
  return stats;
}

THostStopwatch::THostStopwatch(THostTimes& Into)
    : FInto(Into), FWall(Seconds(CLOCK_MONOTONIC)), FCpu(Seconds(CLOCK_PROCESS_CPUTIME_ID)) {}

THostStopwatch::~THostStopwatch() {
  FInto.Wall += Seconds(CLOCK_MONOTONIC) - FWall;
  FInto.Cpu += Seconds(CLOCK_PROCESS_CPUTIME_ID) - FCpu;
}

THostLoadScope::THostLoadScope() {
  // Only the scope that finds the depth at 0 starts a watch. A 2 s load nested in a 5 s one
  // therefore adds 5 s, not 7.
  if (LoadDepth++ == 0) FWatch.emplace(HostLoadStats().Time);
}

THostLoadScope::~THostLoadScope() {
  --LoadDepth;
  // Destroying the watch is what adds the time; in a nested scope the optional is empty and this
  // does nothing.
  FWatch.reset();
}

void WriteHostStats(std::FILE* Out, const THostTimes& Call, const THostTimes& LoadBefore) {
  const THostLoadStats& s = HostLoadStats();
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  // Loading done during the call: with 7 s loaded in all, 4 s of it before, and a call of 10 s, 3
  // s are loading and 7 s are the tool's.
  const double loadWall = s.Time.Wall - LoadBefore.Wall, loadCpu = s.Time.Cpu - LoadBefore.Cpu;
  std::fprintf(Out,
               "host_load_wall_s=%.3f\nhost_load_cpu_s=%.3f\nhost_load_before_call_cpu_s=%.3f\n"
               "host_loads=%lld\nhost_unloads=%lld\nhost_files=%lld\nhost_plain_files=%lld\nhost_bytes=%lld\n"
               "host_records=%lld\ncall_wall_s=%.3f\ncall_cpu_s=%.3f\ntool_wall_s=%.3f\ntool_cpu_s=%.3f\n"
               "process_cpu_s=%.3f\npeak_rss_kb=%ld\n",
               s.Time.Wall, s.Time.Cpu, LoadBefore.Cpu, (long long)s.Loads, (long long)s.Unloads,
               (long long)s.Files, (long long)s.PlainFiles, (long long)s.Bytes, (long long)s.Records,
               Call.Wall, Call.Cpu, Call.Wall - loadWall, Call.Cpu - loadCpu,
               Seconds(CLOCK_PROCESS_CPUTIME_ID), u.ru_maxrss);
}

void WriteHostStatsIfAsked(const THostTimes& Call, const THostTimes& LoadBefore) {
  const char* where = std::getenv("NORMDB_HOST_STATS");
  if (!where || !*where) return;
  if (where[0] == '-' && !where[1]) {
    WriteHostStats(stderr, Call, LoadBefore);
    return;
  }
  // unique_ptr skips its deleter for a null pointer, so a failed fopen does not reach fclose.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(where, "w"), std::fclose);
  if (!f) {
    std::fprintf(stderr, "normdb-host: cannot write %s\n", where);
    return;
  }
  WriteHostStats(f.get(), Call, LoadBefore);
}
