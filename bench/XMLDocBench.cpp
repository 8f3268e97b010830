// Parses and writes back a generated 10 MB XML document of nested elements with
// attributes and text, with the document model and with pugixml on the same bytes, and
// prints the time ratios and the peak heap each one needed. A second case loads and
// saves a mapping definition of a few kilobytes 10,000 times, the way the system uses
// the model.
//
// Each benchmark runs in a fresh process of this program, with fixed allocator settings, so
// that no side finds the allocator in the state another benchmark left behind: a 10 MB
// write that follows other large allocations page-faulted on every iteration or not at
// all, by the order alone (the faults counter shows the page faults of an iteration).
// "--in-process" runs them all in this process instead (for a profiler); other options go
// to Google Benchmark in each process. The ratios are of CPU time (the machine is shared).
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <new>
#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "MirelXMLUtils.h"
#include "Streams.h"

// Heap accounting: every operator new and every pugixml allocation is counted, so the
// benchmarks can report the peak of live heap bytes during one parse or write.
namespace heap {
std::atomic<int64_t> Live{0}, Peak{0};
void Note(int64_t n) {
  int64_t v = Live.fetch_add(n) + n;
  int64_t p = Peak.load();
  while (v > p && !Peak.compare_exchange_weak(p, v)) {
  }
}
void* Alloc(size_t n) {
  auto* p = static_cast<size_t*>(std::malloc(n + 16));
  if (!p) throw std::bad_alloc();
  p[0] = n;
  Note(int64_t(n));
  return reinterpret_cast<char*>(p) + 16;
}
void Free(void* q) {
  if (!q) return;
  auto* p = reinterpret_cast<size_t*>(static_cast<char*>(q) - 16);
  Note(-int64_t(p[0]));
  std::free(p);
}
void ResetPeak() { Peak.store(Live.load()); }
}  // namespace heap

void* operator new(size_t n) { return heap::Alloc(n); }
void* operator new[](size_t n) { return heap::Alloc(n); }
void operator delete(void* p) noexcept { heap::Free(p); }
void operator delete[](void* p) noexcept { heap::Free(p); }
void operator delete(void* p, size_t) noexcept { heap::Free(p); }
void operator delete[](void* p, size_t) noexcept { heap::Free(p); }

namespace {

// About 10 MB: groups of sections of items, each with attributes, text and entities.
const std::string& Document() {
  static const std::string doc = [] {
    std::string s =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<Library Name=\"定额库\" Version=\"2026\">\r\n";
    unsigned seed = 1;
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
    for (int g = 0; s.size() < 10'000'000; ++g) {
      s += "    <Group ID=\"" + std::to_string(g) + "\" Name=\"第" + std::to_string(g) + "册 土建工程\">\r\n";
      for (int sec = 0; sec < 8; ++sec) {
        s += "        <Section ID=\"" + std::to_string(sec) + "\" Code=\"" + std::to_string(next() % 100000) +
             "\">\r\n";
        for (int i = 0; i < 12; ++i) {
          s += "            <Item Code=\"A" + std::to_string(next() % 1000000) +
               "\" Unit=\"m&#179;\" Price=\"" + std::to_string(next() % 10000) + "." +
               std::to_string(next() % 100) + "\" Enabled=\"True\">";
          s += "挖土方 &amp; 运输 &lt;" + std::to_string(next() % 1000) + "m&gt; 人工费</Item>\r\n";
        }
        s += "            <![CDATA[说明 <b>" + std::to_string(sec) + "</b>]]>\r\n";
        s += "            <!-- 节 " + std::to_string(sec) + " -->\r\n";
        s += "        </Section>\r\n";
      }
      s += "    </Group>\r\n";
    }
    s += "</Library>\r\n";
    return s;
  }();
  return doc;
}

void* PugiAlloc(size_t n) { return heap::Alloc(n); }
void PugiFree(void* p) { heap::Free(p); }

struct StringWriter : pugi::xml_writer {
  std::string Out;
  void write(const void* data, size_t size) override { Out.append(static_cast<const char*>(data), size); }
};

int64_t MinorFaults() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_minflt;
}

// Bytes, peak heap and the page faults an iteration took (FaultsBefore: at the loop's start).
void Report(benchmark::State& state, int64_t peak, int64_t FaultsBefore) {
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(Document().size()));
  state.counters["peak_MB"] = double(peak) / 1e6;
  state.counters["faults"] =
      double(MinorFaults() - FaultsBefore) / double(std::max<int64_t>(1, state.iterations()));
}

void BM_MirelParse(benchmark::State& state) {
  const std::string& text = Document();
  int64_t peak = 0;
  const int64_t faults = MinorFaults();
  for (auto _ : state) {
    heap::ResetPeak();
    int64_t base = heap::Live.load();
    auto d = NewXMLDocument(true, true);
    d->LoadXML(text);
    benchmark::DoNotOptimize(d->GetDocumentElement().get());
    peak = std::max(peak, heap::Peak.load() - base);
    state.PauseTiming();
    d = nullptr;  // freeing the tree is not part of the parse
    state.ResumeTiming();
  }
  Report(state, peak, faults);
}

void BM_PugiParse(benchmark::State& state) {
  const std::string& text = Document();
  int64_t peak = 0;
  const int64_t faults = MinorFaults();
  for (auto _ : state) {
    heap::ResetPeak();
    int64_t base = heap::Live.load();
    auto* d = new pugi::xml_document;
    auto r = d->load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_comments);
    if (!r) state.SkipWithError(r.description());
    benchmark::DoNotOptimize(d->first_child());
    peak = std::max(peak, heap::Peak.load() - base);
    state.PauseTiming();
    delete d;
    state.ResumeTiming();
  }
  Report(state, peak, faults);
}

void BM_MirelWrite(benchmark::State& state) {
  auto d = NewXMLDocument(true, true);
  d->LoadXML(Document());
  int64_t peak = 0;
  bool same = true;
  const int64_t faults = MinorFaults();
  for (auto _ : state) {
    heap::ResetPeak();
    int64_t base = heap::Live.load();
    std::string s = d->GetRawXML();
    peak = std::max(peak, heap::Peak.load() - base);
    state.PauseTiming();
    same = same && s == Document();
    state.ResumeTiming();
  }
  if (!same) state.SkipWithError("the written text differs from the source");
  Report(state, peak, faults);
}

// pugixml's save of the whole document into a string, as a program writes with it: a string
// that grows as the text comes (Reserve false), or one of the text's size from the start
// (Reserve true), the way the document model makes its text: one fresh allocation for each
// side, no growing string's copies and fresh pages counted against pugixml.
void PugiWrite(benchmark::State& state, bool Reserve) {
  pugi::xml_document d;
  d.load_buffer(Document().data(), Document().size(),
                pugi::parse_default | pugi::parse_comments | pugi::parse_declaration);
  size_t size = 0;
  {
    StringWriter first;
    d.save(first, "    ", pugi::format_default, pugi::encoding_utf8);
    size = first.Out.size();
  }
  bool same = true;
  int64_t peak = 0;
  const int64_t faults = MinorFaults();
  for (auto _ : state) {
    heap::ResetPeak();
    int64_t base = heap::Live.load();
    StringWriter w;
    if (Reserve) w.Out.reserve(size);
    d.save(w, "    ", pugi::format_default, pugi::encoding_utf8);
    benchmark::DoNotOptimize(w.Out.data());
    peak = std::max(peak, heap::Peak.load() - base);
    same = same && w.Out.size() == size;
  }
  if (!same) state.SkipWithError("the text differs in size from the first one written");
  Report(state, peak, faults);
}
void BM_PugiWrite(benchmark::State& state) { PugiWrite(state, false); }
void BM_PugiWriteReserved(benchmark::State& state) { PugiWrite(state, true); }

// A mapping definition as the mapping rules save one: a dozen fields and half a dozen
// record kinds, each with its rule element, about 4 KB.
const std::string& MappingDefinition() {
  static const std::string doc = [] {
    std::string s =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
        "<ExcelGrid AllowMultiFields=\"True\" AllowMultiRecords=\"False\">\r\n    <MappingFields>\r\n";
    const char* names[] = {"编号",   "名称",   "单位",   "工程量", "单价", "合价",
                           "人工费", "材料费", "机械费", "管理费", "利润", "备注"};
    for (int i = 0; i < 12; ++i) {
      std::string n = names[i];
      s += "        <MappingField Name=\"" + n + "\" Code=\"F" + std::to_string(i) +
           "\" Visible=\"True\" DataKind=\"" + std::to_string(i % 4) + "\" ExtendInfo=\"元 &amp; 角\">\r\n";
      if (i % 3 == 0)
        s += "            <FieldMapRule ClassName=\"TNameFieldMapRule\" KeyName=\"" + n + "\"/>\r\n";
      else if (i % 3 == 1)
        s += "            <FieldMapRule ClassName=\"TPairNameFieldMapRule\" KeyName1=\"" + n +
             "\" KeyName2=\"数量\"/>\r\n";
      else
        s += "            <FieldMapRule ClassName=\"TAliasNameFieldMapRule\" KeyNames=\"" + n +
             ",&amp;quot;项目 " + n + "&amp;quot;\"/>\r\n";
      s += "        </MappingField>\r\n";
    }
    s += "    </MappingFields>\r\n    <MappingRecords>\r\n";
    const char* kinds[] = {"分部", "清单", "定额", "人材机", "措施", "其他"};
    for (int i = 0; i < 6; ++i) {
      s += "        <MappingRecord Name=\"" + std::string(kinds[i]) + "\" Code=\"R" + std::to_string(i) +
           "\" BKColor=\"4278190104\">\r\n";
      if (i % 2 == 0)
        s += "            <RecordMapRule ClassName=\"TRegExprRecordMapRule\" RegExpr=\"^\\d+$\" "
             "FieldName=\"编号\"/>\r\n";
      else
        s += "            <RecordMapRule ClassName=\"TRegExprsRecordMapRule\" RegExprs=\"\\d+,[^逗号]+\" "
             "FieldNames=\"编号,名称\" LogicElement=\"1\"/>\r\n";
      s += "        </MappingRecord>\r\n";
    }
    s += "    </MappingRecords>\r\n</ExcelGrid>\r\n";
    return s;
  }();
  return doc;
}

// One load and one save of the mapping definition per iteration, 10,000 iterations.
void BM_MirelSmallDocs(benchmark::State& state) {
  const std::string& text = MappingDefinition();
  bool same = true;
  for (auto _ : state) {
    Ref<IXMLDocument> d = NewXMLDocument(true, true);
    d->LoadXML(text);
    TMemoryStream out;
    d->SaveToStream(&out);
    same = same && out.GetSize() == int64_t(text.size());
  }
  if (!same) state.SkipWithError("the saved text differs in size from the source");
  state.counters["doc_bytes"] = double(text.size());
}

void BM_PugiSmallDocs(benchmark::State& state) {
  const std::string& text = MappingDefinition();
  for (auto _ : state) {
    pugi::xml_document d;
    d.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_declaration);
    StringWriter w;
    d.save(w, "    ", pugi::format_default, pugi::encoding_utf8);
    benchmark::DoNotOptimize(w.Out.data());
  }
  state.counters["doc_bytes"] = double(text.size());
}

BENCHMARK(BM_MirelParse)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_PugiParse)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_MirelWrite)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_PugiWrite)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_PugiWriteReserved)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_MirelSmallDocs)->Unit(benchmark::kMicrosecond)->Iterations(10000);
BENCHMARK(BM_PugiSmallDocs)->Unit(benchmark::kMicrosecond)->Iterations(10000);

// Our CPU time to pugixml's, from the best run of each benchmark (the median when
// repeated), and the peak heap of a parse.
void PrintRatios(std::map<std::string, double>& Times, std::map<std::string, double>& Peaks) {
  auto ratio = [&](const char* a, const char* b) {
    if (Times.count(a) && Times.count(b) && Times[b] > 0)
      std::printf("%s / %s = %.2f\n", a, b, Times[a] / Times[b]);
  };
  std::printf("document: %zu bytes\n", Document().size());
  ratio("BM_MirelParse", "BM_PugiParse");
  ratio("BM_MirelWrite", "BM_PugiWrite");
  ratio("BM_MirelWrite", "BM_PugiWriteReserved");
  ratio("BM_MirelSmallDocs", "BM_PugiSmallDocs");
  if (Peaks.count("BM_MirelParse") && Peaks.count("BM_PugiParse") && Peaks["BM_PugiParse"] > 0)
    std::printf("peak heap of a parse: BM_MirelParse / BM_PugiParse = %.2f (%.1f MB / %.1f MB)\n",
                Peaks["BM_MirelParse"] / Peaks["BM_PugiParse"], Peaks["BM_MirelParse"],
                Peaks["BM_PugiParse"]);
  if (Times.count("BM_MirelSmallDocs"))
    std::printf("mapping definition (%zu bytes) loaded and saved 10,000 times: %.1f ms\n",
                MappingDefinition().size(), Times["BM_MirelSmallDocs"] * 10000 / 1000);
}

// The console report, collecting each benchmark's time and peak heap. With a result file
// descriptor (the fresh process of one benchmark) it writes them there as "name time peak"
// lines; without, it prints the ratios itself.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  explicit RatioReporter(int ResultFd) : FResultFd(ResultFd) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const auto& r : runs) {
      if (r.error_occurred) continue;
      std::string name = r.benchmark_name();
      name = name.substr(0, name.find('/'));
      double t = r.GetAdjustedCPUTime();  // the machine is shared: CPU time, not wall
      auto peak = r.counters.find("peak_MB");
      if (peak != r.counters.end()) Peaks[name] = std::max(Peaks[name], double(peak->second));
      if (r.run_type == Run::RT_Aggregate) {
        if (r.aggregate_name == "median") Medians[name] = t;
      } else if (!Times.count(name) || t < Times[name]) {
        Times[name] = t;  // the best repetition
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const auto& [name, t] : Medians) Times[name] = t;  // medians when repeated
    if (FResultFd < 0) {
      PrintRatios(Times, Peaks);
      return;
    }
    std::string out;
    for (const auto& [name, t] : Times)
      out += name + " " + std::to_string(t) + " " + std::to_string(Peaks[name]) + "\n";
    for (size_t done = 0; done < out.size();) {
      const ssize_t n = write(FResultFd, out.data() + done, out.size() - done);
      if (n <= 0) break;
      done += size_t(n);
    }
  }
  std::map<std::string, double> Times, Medians, Peaks;

 private:
  int FResultFd;
};

const char* const kBenchmarks[] = {"BM_MirelParse",   "BM_PugiParse",         "BM_MirelWrite",
                                   "BM_PugiWrite",    "BM_PugiWriteReserved", "BM_MirelSmallDocs",
                                   "BM_PugiSmallDocs"};
const char* const kResultFdVariable = "XMLDOCBENCH_RESULT_FD";

// Runs this program once per benchmark (with the given options and a filter for that one),
// gathers the times and peaks the processes report, and prints the ratios.
int RunEachInAFreshProcess(int argc, char** argv) {
  std::map<std::string, double> times, peaks;
  for (const char* name : kBenchmarks) {
    int fds[2];
    if (pipe(fds) != 0) return std::perror("pipe"), 2;
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid < 0) return std::perror("fork"), 2;
    if (pid == 0) {
      close(fds[0]);
      setenv(kResultFdVariable, std::to_string(fds[1]).c_str(), 1);
      std::vector<std::string> args(argv, argv + argc);
      args.push_back(std::string("--benchmark_filter=^") + name + "(/.*)?$");
      std::vector<char*> cargs;
      for (auto& a : args) cargs.push_back(a.data());
      cargs.push_back(nullptr);
      execv("/proc/self/exe", cargs.data());
      _exit(127);
    }
    close(fds[1]);
    std::string got;
    char buf[4096];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) != 0;) {
      if (n < 0) break;
      got.append(buf, size_t(n));
    }
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      std::fprintf(stderr, "XMLDocBench: the process of %s failed\n", name);
      return 1;
    }
    std::istringstream in(got);
    std::string n;
    double t = 0, peak = 0;
    while (in >> n >> t >> peak) {
      times[n] = t;
      peaks[n] = peak;
    }
    if (!times.count(name)) {
      std::fprintf(stderr, "XMLDocBench: the process of %s reported no time\n", name);
      return 1;
    }
  }
  PrintRatios(times, peaks);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Fixed allocator settings: freed memory stays in the heap and no block gets a mapping of
  // its own, so that neither side pays for pages the allocator gave back between its
  // iterations (which glibc does or not by what was freed before, e.g. by the other side).
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  pugi::set_memory_management_functions(PugiAlloc, PugiFree);
  const char* fd = std::getenv(kResultFdVariable);
  bool inProcess = fd != nullptr;
  std::vector<char*> args;
  for (int i = 0; i < argc; ++i) {
    if (std::strcmp(argv[i], "--in-process") == 0)
      inProcess = true;
    else
      args.push_back(argv[i]);
  }
  int n = int(args.size());
  args.push_back(nullptr);
  if (!inProcess) return RunEachInAFreshProcess(n, args.data());
  benchmark::Initialize(&n, args.data());
  RatioReporter reporter(fd ? std::atoi(fd) : -1);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
