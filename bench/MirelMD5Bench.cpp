// MD5Buffer throughput on 64 MiB beside OpenSSL's MD5 on the same buffer.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <random>
#include <vector>

#include "MirelMD5.h"

namespace {

// Hashes one shared 64 MiB buffer with each implementation and reports bytes per second. The size
// must stay below 4 GiB, because MD5Buffer is given it as a 32-bit number.
constexpr size_t kSize = 64u << 20;

const std::vector<uint8_t>& Input() {
  static const std::vector<uint8_t> v = [] {
    std::vector<uint8_t> b(kSize);
    // The fixed seed gives the same bytes in every run, and the static builds them once, before
    // the timed loops.
    std::mt19937 rng(42);
    for (auto& x : b) x = uint8_t(rng());
    return b;
  }();
  return v;
}

void BM_MD5Buffer(benchmark::State& state) {
  const auto& in = Input();
  uint8_t d[16];
  for (auto _ : state) {
    MD5Buffer(d, in.data(), uint32_t(in.size()));
    benchmark::DoNotOptimize(d);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(in.size()));
}

void BM_OpenSSL_MD5(benchmark::State& state) {
  const auto& in = Input();
  uint8_t d[16];
  unsigned len = 0;
  for (auto _ : state) {
    EVP_Digest(in.data(), in.size(), d, &len, EVP_md5(), nullptr);
    benchmark::DoNotOptimize(d);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(in.size()));
}

}  // namespace

BENCHMARK(BM_MD5Buffer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenSSL_MD5)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
