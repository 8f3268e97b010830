// The engine's lookups on a table of 100,000 records: FindByID (indexed) and Locate on a
// data field (a scan), each looking up 1,000 records spread over the table.
#include <benchmark/benchmark.h>

#include "EngineObjects.h"

namespace {

constexpr int Records = 100000;
constexpr int Lookups = 1000;

Ref<IOrmixTable> BigTable() {
  static Ref<IOrmixTable> t = [] {
    Ref<IOrmixTable> table(new TEngineTable);
    Ref<IOrmixFieldSchemas> fs = table->GetSchema()->GetFieldSchemas();
    fs->Add(ofkKeyField)->SetName("ResID");
    Ref<IOrmixFieldSchema> code = fs->Add(ofkDataField);
    code->SetName("Code");
    code->SetDataType(oftInteger);
    for (int i = 0; i < Records; ++i) {
      Ref<IOrmixRecord> r = table->NewRecord();
      r->SetAsInteger("ResID", i + 1);
      r->SetAsInteger("Code", i + 1);
      table->AddRecord(r.get());
    }
    return table;
  }();
  return t;
}

void BM_FindByID(benchmark::State& state) {
  Ref<IOrmixTable> t = BigTable();
  for (auto _ : state) {
    int64_t sum = 0;
    for (int k = 0; k < Lookups; ++k) sum += t->FindByID(1 + (k * 97) % Records)->GetID();
    benchmark::DoNotOptimize(sum);
  }
}

void BM_LocateKeyField(benchmark::State& state) {
  Ref<IOrmixTable> t = BigTable();
  for (auto _ : state) {
    int64_t sum = 0;
    for (int k = 0; k < Lookups; ++k) sum += t->Locate("ResID", Variant(1 + (k * 97) % Records))->GetID();
    benchmark::DoNotOptimize(sum);
  }
}

void BM_LocateDataField(benchmark::State& state) {
  Ref<IOrmixTable> t = BigTable();
  for (auto _ : state) {
    int64_t sum = 0;
    for (int k = 0; k < Lookups; ++k) sum += t->Locate("Code", Variant(1 + (k * 97) % Records))->GetID();
    benchmark::DoNotOptimize(sum);
  }
}

}  // namespace

BENCHMARK(BM_FindByID)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LocateKeyField)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LocateDataField)->Unit(benchmark::kMillisecond);
