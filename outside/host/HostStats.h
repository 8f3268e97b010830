// The stand-in host's own accounting: the time it spends loading its data (so that a run
// can tell the host's loading from the tool's own work, also when the host loads a library
// only when the tool first asks for it) and the time of the call into the tool.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>

struct THostTimes {
  double Wall = 0;  // seconds
  double Cpu = 0;   // seconds of the process's CPU time
};

struct THostLoadStats {
  THostTimes Time;
  int64_t Loads = 0;       // data objects loaded (a library, a specialty with its price files)
  int64_t Unloads = 0;     // data objects the host let go of again
  int64_t Files = 0;       // table files read
  int64_t PlainFiles = 0;  // of these, read straight from their text, without SQLite
  int64_t Bytes = 0;       // bytes of the files read
  int64_t Records = 0;     // records put into engine tables
};

// The process's counters; the host runs its loading on one thread.
THostLoadStats& HostLoadStats();

// Adds the wall and CPU time of its own life to Into.
class THostStopwatch {
 public:
  explicit THostStopwatch(THostTimes& Into);
  ~THostStopwatch();
  THostStopwatch(const THostStopwatch&) = delete;
  THostStopwatch& operator=(const THostStopwatch&) = delete;

 private:
  THostTimes& FInto;
  double FWall, FCpu;
};

// Counts its own life as loading time once, however deeply loads nest.
class THostLoadScope {
 public:
  THostLoadScope();
  ~THostLoadScope();
  THostLoadScope(const THostLoadScope&) = delete;
  THostLoadScope& operator=(const THostLoadScope&) = delete;

 private:
  std::optional<THostStopwatch> FWatch;
};

// Writes "name=value" lines: the loading counters, the call into the tool (Call) and the
// tool's own time (the call less the loading done during it; LoadBefore is the loading
// time before the call), the process's CPU time and its peak resident memory.
void WriteHostStats(std::FILE* Out, const THostTimes& Call, const THostTimes& LoadBefore);
// Where the environment variable NORMDB_HOST_STATS asks for them: a file name, or "-"
// for the error stream; nothing when it is unset.
void WriteHostStatsIfAsked(const THostTimes& Call, const THostTimes& LoadBefore);
