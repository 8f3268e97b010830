// The engine's lookups on a table of 100,000 records: FindByID (indexed) and Locate on a
// data field (a scan), each looking up 1,000 records spread over the table. Then the norm
// item rates as the tool reads them: a calculation model of one norm item at a time
// (LMMDetail rows looked up in Resource), its five rate formulas read per item, compiled
// and through the tree evaluator; and the per-item refill of the model's tables.
#include <benchmark/benchmark.h>

#include "EngineFormula.h"
#include "EngineObjects.h"

namespace {

// Times engine lookups and a per-item rate calculation on data that is built once and shared
// between benchmarks. The three lookup benchmarks ask one table for the same thousand keys, so
// their times compare directly. The rate benchmarks share one TRateData: Fill replaces the
// contents of a small calculation model with one item's rows taken from the full tables, and the
// five formula fields are then read from the single item in it. The rates of an item must
// therefore be read before the next Fill.
constexpr int Records = 100000;
constexpr int Lookups = 1000;

// The table is built at the first call and kept in a function static, so the building stays
// outside the timed loops, which start after this call. ResID and Code hold the same number, 1 to
// 100,000, so a search by either field ends at the same record.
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
    // k * 97 reaches 96,903 at most, so the keys are 1, 98, 195 and so on up to 96,904, all
    // different. The remainder keeps them within the table, which matters because the result is
    // dereferenced at once.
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
    // Same keys and same records as in the two benchmarks above, so the extra time is the price of
    // searching a field that is not the key.
    for (int k = 0; k < Lookups; ++k) sum += t->Locate("Code", Variant(1 + (k * 97) % Records))->GetID();
    benchmark::DoNotOptimize(sum);
  }
}

// ---- the norm item rates ----

constexpr int ItemCount = 200, Resources = 300, DetailsAnItem = 10;

// Adds the fields in the order given. The type of a key field is ignored, which is why the callers
// pass 0 there, and an empty formula string leaves a plain field.
void Fields(IOrmixTable* T,
            std::initializer_list<std::tuple<const char*, uint8_t, uint8_t, const char*>> Defs) {
  Ref<IOrmixFieldSchemas> fs = T->GetSchema()->GetFieldSchemas();
  for (auto [name, kind, type, formula] : Defs) {
    Ref<IOrmixFieldSchema> f = fs->Add(kind);
    f->SetName(name);
    if (kind != ofkKeyField) f->SetDataType(type);
    if (*formula) f->SetFormula(formula);
  }
}

// The position decides the resource type: entry k sums the resources whose ResType is k + 1. The
// same strings name the fields and read them back, so the spelling has to agree only here.
const char* const RateFields[] = {"CalcNormLaborRate", "CalcNormMaterialRate", "CalcNormMachineRate",
                                  "calcNormPrimaryMaterialRate", "CalcNormEquipmentRate"};

// The calculation model (NormItemCalc's NormItem, Resource and LMMDetail) and the items'
// own tables, all items in one table each.
struct TRateData {
  Ref<IOrmixModel> Calc;
  Ref<IOrmixTable> CalcItem, CalcDetail, CalcRes, Items, Details, Res;
  TRateData() {
    Calc = new TEngineModel;
    Ref<IOrmixTables> ts = Calc->GetDatabase(0)->GetTables();
    CalcItem = ts->AddTable("NormItem");
    CalcRes = ts->AddTable("Resource");
    CalcDetail = ts->AddTable("LMMDetail");
    Fields(CalcItem.get(), {{"NormItemID", ofkKeyField, 0, ""},
                            {"Code", ofkDataField, oftString, ""},
                            {"NormRate", ofkDataField, oftFloat, ""}});
    for (int k = 0; k < 5; ++k) {
      static std::string formulas[5];
      // Sums Usage times Price over the item's details, counting a price only where the resource
      // has type k + 1; IfNull turns a failed lookup into 0. Item 1's first detail has ResID 8,
      // ResType 4, Price 12 and Usage 0.25, so it adds 3 to the fourth rate and 0 to the others.
      // The strings are static, so the pointers handed to Fields stay valid.
      formulas[k] = "Sum(LMMDetail, Usage * IfNull(Lookup(Resource, IIf(ResType = " + std::to_string(k + 1) +
                    ", Price, 0), ResID = LMMDetail.ResID), 0), NormItemID = NormItem.NormItemID)";
      Fields(CalcItem.get(), {{RateFields[k], ofkDataField, oftFloat, formulas[k].c_str()}});
    }
    Fields(CalcRes.get(), {{"ResID", ofkKeyField, 0, ""},
                           {"ResType", ofkDataField, oftSmallInt, ""},
                           {"Price", ofkDataField, oftFloat, ""},
                           {"Name", ofkDataField, oftString, ""}});
    Fields(CalcDetail.get(), {{"LMMDetailID", ofkKeyField, 0, ""},
                              {"NormItemID", ofkDataField, oftInteger, ""},
                              {"ResID", ofkDataField, oftInteger, ""},
                              {"Usage", ofkDataField, oftFloat, ""}});
    Items = new TEngineTable;
    Details = new TEngineTable;
    Res = new TEngineTable;
    Fields(Items.get(), {{"NormItemID", ofkKeyField, 0, ""},
                         {"Code", ofkDataField, oftString, ""},
                         {"NormRate", ofkDataField, oftFloat, ""}});
    Fields(Res.get(), {{"ResID", ofkKeyField, 0, ""},
                       {"ResType", ofkDataField, oftSmallInt, ""},
                       {"Price", ofkDataField, oftFloat, ""},
                       {"Name", ofkDataField, oftString, ""}});
    Fields(Details.get(), {{"LMMDetailID", ofkKeyField, 0, ""},
                           {"NormItemID", ofkDataField, oftInteger, ""},
                           {"ResID", ofkDataField, oftInteger, ""},
                           {"Usage", ofkDataField, oftFloat, ""}});
    for (int r = 1; r <= Resources; ++r) {
      Ref<IOrmixRecord> rec = Res->NewRecord();
      rec->SetAsInteger("ResID", r);
      rec->SetAsInteger("ResType", 1 + r % 5);
      rec->SetAsFloat("Price", 1.5 * r);
      rec->SetAsString("Name", "资源" + std::to_string(r));
      Res->AddRecord(rec.get());
    }
    for (int i = 1; i <= ItemCount; ++i) {
      Ref<IOrmixRecord> rec = Items->NewRecord();
      rec->SetAsInteger("NormItemID", i);
      rec->SetAsString("Code", "1-" + std::to_string(i));
      rec->SetAsFloat("NormRate", 1);
      Items->AddRecord(rec.get());
      // An item's details are added one after another, with items in ascending order. Fill relies
      // on this to find them by position instead of searching.
      for (int k = 0; k < DetailsAnItem; ++k) {
        Ref<IOrmixRecord> d = Details->NewRecord();
        d->SetAsInteger("NormItemID", i);
        d->SetAsInteger("ResID", 1 + (i * 7 + k * 31) % Resources);
        d->SetAsFloat("Usage", 0.25 * (k + 1));
        Details->AddRecord(d.get());
      }
    }
  }
  // The calculation model filled with item I's rows, as the tool refills it per item.
  void Fill(int I) {
    // All three tables are emptied first; rows left from the previous item would put the wrong
    // item at index 0 and let Resource grow from item to item.
    CalcItem->Clear();
    CalcDetail->Clear();
    CalcRes->Clear();
    auto copy = [](IOrmixTable* To, IOrmixRecord* From) {
      Ref<IOrmixRecord> r = To->NewRecord();
      r->Assign(From);
      To->AddRecord(r.get());
    };
    copy(CalcItem.get(), Items->GetRecord(I - 1).get());
    for (int k = 0; k < DetailsAnItem; ++k) {
      // Item 3, for example, owns the details at positions 20 to 29.
      Ref<IOrmixRecord> d = Details->GetRecord((I - 1) * DetailsAnItem + k);
      copy(CalcDetail.get(), d.get());
      // Keeps each resource once in the model. With the present constants an item's ten ResIDs are
      // all different (their offsets run from 0 to 279, below 300), so the search finds nothing
      // and ten resources are copied, but its cost belongs to the refill.
      if (!CalcRes->Locate("ResID", Variant(d->GetAsInteger("ResID"))))
        copy(CalcRes.get(), Res->FindByID(d->GetAsInteger("ResID")).get());
    }
  }
};

TRateData& RateData() {
  static TRateData d;
  return d;
}

// Every item's model filled and its five rates read (BM_RateModelFill times the fill alone).
void RateFormulas(benchmark::State& state, bool Compiled) {
  TRateData& d = RateData();
  // This switch is not tied to the model, so it is put back to compiled after the loop for
  // whatever runs next.
  UseCompiledFormulas(Compiled);
  for (auto _ : state) {
    double sum = 0;
    for (int i = 1; i <= ItemCount; ++i) {
      d.Fill(i);
      Ref<IOrmixRecord> item = d.CalcItem->GetRecord(0);
      for (const char* f : RateFields) sum += item->GetAsFloat(f);
    }
    benchmark::DoNotOptimize(sum);
  }
  UseCompiledFormulas(true);
}

void BM_RateFormulasCompiled(benchmark::State& state) { RateFormulas(state, true); }
void BM_RateFormulasTree(benchmark::State& state) { RateFormulas(state, false); }

// The per-item refill of the calculation model: Clear, NewRecord, Assign, Locate, AddRecord.
void BM_RateModelFill(benchmark::State& state) {
  TRateData& d = RateData();
  for (auto _ : state)
    for (int i = 1; i <= ItemCount; ++i) d.Fill(i);
}

}  // namespace

BENCHMARK(BM_RateFormulasCompiled)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RateFormulasTree)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RateModelFill)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindByID)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LocateKeyField)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LocateDataField)->Unit(benchmark::kMillisecond);
