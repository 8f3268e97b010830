// The hash maps against std::unordered_map: one million inserts, then one million lookups.
#include <benchmark/benchmark.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "MirelHashUtils.h"

namespace {

// Compares the engine's string and integer hash maps with std::unordered_map under the same load.
// Each iteration constructs a map, inserts a million distinct keys, finds them all again and
// destroys the map, so growth and clean-up are timed as well. The keys come from Spread in the
// same order for both sides.
constexpr int N = 1000000;

// Distinct keys spread over the 32-bit range (multiplying by an odd number is one to one).
int32_t Spread(int i) { return int32_t(uint32_t(i) * 2654435761u); }

// The strings are made once, before the timed loops, so formatting them is not measured. They are
// distinct because Spread is one to one; Spread(1), for example, gives Field-1640531535.
const std::vector<std::string>& Keys() {
  static std::vector<std::string> k = [] {
    std::vector<std::string> v;
    v.reserve(N);
    for (int i = 0; i < N; ++i) v.push_back("Field" + std::to_string(Spread(i)));
    return v;
  }();
  return k;
}

void BM_StrKeyHash(benchmark::State& state) {
  const auto& keys = Keys();
  for (auto _ : state) {
    TStrKeyHash h(257, false);
    for (int i = 0; i < N; ++i) h.Add(keys[size_t(i)], i);
    // The values add up to 499,999,500,000, which needs 64 bits.
    int64_t sum = 0;
    for (int i = 0; i < N; ++i) sum += h.Find(keys[size_t(i)])->Value;
    benchmark::DoNotOptimize(sum);
  }
}

void BM_StdMapStr(benchmark::State& state) {
  const auto& keys = Keys();
  for (auto _ : state) {
    // It starts with at least 257 buckets, so rehashing on the way to a million entries is part of
    // the time.
    std::unordered_map<std::string, int32_t> h(257);
    for (int i = 0; i < N; ++i) h.emplace(keys[size_t(i)], i);
    int64_t sum = 0;
    for (int i = 0; i < N; ++i) sum += h.find(keys[size_t(i)])->second;
    benchmark::DoNotOptimize(sum);
  }
}

void BM_IntKeyHash(benchmark::State& state) {
  for (auto _ : state) {
    TIntKeyHash h(257, false);
    for (int i = 0; i < N; ++i) h.Add(Spread(i), i);
    int64_t sum = 0;
    for (int i = 0; i < N; ++i) sum += h.ValueOf(Spread(i));
    benchmark::DoNotOptimize(sum);
  }
}

void BM_StdMapInt(benchmark::State& state) {
  for (auto _ : state) {
    std::unordered_map<int32_t, int32_t> h(257);
    for (int i = 0; i < N; ++i) h.emplace(Spread(i), i);
    int64_t sum = 0;
    for (int i = 0; i < N; ++i) sum += h.find(Spread(i))->second;
    benchmark::DoNotOptimize(sum);
  }
}

}  // namespace

BENCHMARK(BM_StrKeyHash)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StdMapStr)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IntKeyHash)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StdMapInt)->Unit(benchmark::kMillisecond);
