// Norm-item rates: every norm item's own tables are loaded into one calculation model
// whose NormItem carries the five rates as calculated fields; the results gather in an
// in-memory rate table that goes into NormItem in one transfer, and NormItemRate follows
// from NormItem by one statement.
#include "Application.h"
#include "MirelFileUtils.h"
#include "OrmixEngineUtils.h"
#include "SysUtils.h"
#include "VantorDBService.h"
#include "VantorModelUtils.h"
#include "VantorNormDBUpdateOperator.h"

namespace {

const char* const sNormItemCalcModel = "Template/NormItemCalc.ORMIX";
const char* const sJiangsuCalcModel = "Template/江苏(综合子目).ORMIX";

const char* const sNormItemRateSQL =
    "INSERT INTO NormItemRate(NormItemID,NormLaborRate,NormMaterialRate,NormMachineRate,NormOverheadRate)  "
    "select "
    "NormItemID,NormLaborRate,NormMaterialRate,NormMachineRate,NormOverheadRate from NormItem";

// Rate-table field <- calculated field of the calculation model's NormItem.
const struct {
  const char* Target;
  const char* Calc;
} kRateFields[] = {
    {"NormLaborRate", "CalcNormLaborRate"},
    {"NormMaterialRate", "CalcNormMaterialRate"},
    {"NormMachineRate", "CalcNormMachineRate"},
    {"NormPrimaryMaterialRate", "calcNormPrimaryMaterialRate"},
    {"NormEquipmentRate", "CalcNormEquipmentRate"},
};

// Raises instead of returning null. The required tables are fetched before the item loop, so an
// unsuitable calculation model stops the run before any rate reaches the database.
Ref<IOrmixTable> NeedModelTable(IOrmixModel* Model, const std::string& Name) {
  Ref<IOrmixTable> t;
  GetModelTable(Model, Name, t);
  if (!t) throw Exception(Format("计算模型中没有表[%s]！~", Name));
  return t;
}

}  // namespace

// The choice rests on the data's name: one containing "江苏" gets its own model file, any other name
// the general one. Both paths are relative to the program's folder.
std::string TVantorUpdateOperator::GetNormItemCalcModelFile(const std::string& DataName) {
  return GetExePath() + (DataName.find("江苏") != std::string::npos ? sJiangsuCalcModel : sNormItemCalcModel);
}

Ref<IOrmixTable> TVantorUpdateOperator::CreateRateTable() {
  Ref<IOrmixTable> t = GetOrmixEngine("")->CreateTable(nullptr, 0, 0);
  // Fields are added between osEditing and osReady. The catch block restores osReady before
  // passing the error on, so the table is not left in the editing state.
  t->SetState(osEditing);
  try {
    AddTableField(t.get(), ofkKeyField, "NormItemID", 0);
    AddTableField(t.get(), ofkDataField, "SectionID", oftSmallInt);
    for (const char* f : {"Code", "Description", "Unit", "BasicUnit"})
      AddTableField(t.get(), ofkDataField, f, oftString);
    AddTableField(t.get(), ofkDataField, "NormRate", oftFloat);
    for (const auto& f : kRateFields) AddTableField(t.get(), ofkDataField, f.Target, oftFloat);
  } catch (...) {
    t->SetState(osReady);
    throw;
  }
  t->SetState(osReady);
  return t;
}

void TVantorUpdateOperator::AppendRecordCopy(IOrmixTable* Target, IOrmixRecord* Source) {
  Ref<IOrmixRecord> r = Target->NewRecord();
  r->Assign(Source);
  Target->AddRecord(r.get());
}

// Target is emptied before Source is read, so the two must be different tables. The key value
// comes from GetID, so KeyField has to name the field that holds the record's id. Of records with
// the same id the first wins: ids 5, 5, 8 leave two rows, with the first 5 kept.
void TVantorUpdateOperator::RefillTableByKey(const std::string& KeyField, IOrmixTable* Source,
                                             IOrmixTable* Target) {
  MIREL_ASSERT(Source != nullptr && Target != nullptr);
  Target->Clear();
  const int32_t count = Source->GetRecordCount();
  for (int32_t i = 0; i < count; ++i) {
    Ref<IOrmixRecord> r = Source->GetRecord(i);
    if (!Target->Locate(KeyField, Variant(int32_t(r->GetID())))) AppendRecordCopy(Target, r.get());
  }
}

void TVantorUpdateOperator::BuildNormItemRates(TDataOperater* Operater, INormDBTrade* Trade) {
  Ref<INormDBData> data = Trade->GetData(-1, -1);
  Ref<INormItemData> items = data->GetNormItemData();
  Ref<IOrmixTable> normItems = items ? items->GetNormItemTable() : nullptr;

  Ref<IOrmixModel> calc;
  // Opened once and reused for all items, which is why each of its tables must be refilled or
  // cleared for every item.
  OpenModelFile(GetNormItemCalcModelFile(data->GetName()), 0, calc);
  Ref<IOrmixTable> rates = CreateRateTable();
  Application::ProcessMessages();

  // Without a norm-item table rates stays empty and ImportTableViaExcel returns at once, but the
  // NormItemRate statement and the export below still run.
  if (normItems) {
    Ref<IOrmixTable> calcNormItem = NeedModelTable(calc.get(), "NormItem");
    // The detail tables refilled per item, with the key each is matched by.
    const struct {
      const char* Name;
      const char* Key;
      Ref<IOrmixTable> Calc;
    } details[] = {
        {"Resource", "ResID", NeedModelTable(calc.get(), "Resource")},
        {"LMMDetail", "LMMDetailID", NeedModelTable(calc.get(), "LMMDetail")},
        {"MixResLMMDetail", "MixResLMMDetailID", NeedModelTable(calc.get(), "MixResLMMDetail")},
    };
    Ref<IOrmixTable> calcComposite;
    GetModelTable(calc.get(), "CompositeNormItemDetail", calcComposite);

    const int32_t count = normItems->GetRecordCount();
    for (int32_t i = 0; i < count; ++i) {
      const int32_t normItemID = normItems->GetRecord(i)->GetID();
      Ref<IOrmixModel> itemModel = data->GetNormItemData()->GetItemModel(normItemID, 1);
      // An item without a model gets no row in rates; the loop goes on with the next.
      if (!itemModel) continue;

      // Cleared before the table lookup, so an item model without a NormItem table yields no rates
      // instead of repeating the previous item's.
      calcNormItem->Clear();
      Ref<IOrmixTable> t;
      if (GetModelTable(itemModel.get(), "NormItem", t)) {
        const int32_t n = t->GetRecordCount();
        for (int32_t k = 0; k < n; ++k) AppendRecordCopy(calcNormItem.get(), t->GetRecord(k).get());
      }
      // An item model without one of its detail tables leaves that table empty, so no
      // rows of an earlier item reach this item's rates.
      for (const auto& d : details) {
        if (GetModelTable(itemModel.get(), d.Name, t))
          RefillTableByKey(d.Key, t.get(), d.Calc.get());
        else
          d.Calc->Clear();
      }
      // This table is optional on both sides. Only an item that has it while the calculation model
      // does not is an error, since its rates would be worked out without those details.
      Ref<IOrmixTable> composite =
          itemModel->GetDatabase(0)->GetTables()->FindTable("CompositeNormItemDetail");
      if (calcComposite) {
        if (composite)
          RefillTableByKey("CompositeNormItemDetailID", composite.get(), calcComposite.get());
        else
          calcComposite->Clear();
      } else if (composite) {
        throw Exception(Format("计算模型中没有表[%s]！~", "CompositeNormItemDetail"));
      }
      Application::ProcessMessages();

      // The calculated fields are read only now, when all detail tables hold this item's rows;
      // reading them earlier would mix in the previous item's details.
      const int32_t n = calcNormItem->GetRecordCount();
      for (int32_t k = 0; k < n; ++k) {
        Ref<IOrmixRecord> c = calcNormItem->GetRecord(k);
        const int32_t id = c->GetID();
        // NormItem rows were copied without a duplicate check, and item models may share an id, so
        // the first result for an id stands and later ones are dropped.
        if (rates->Locate("NormItemID", Variant(id))) continue;
        Ref<IOrmixRecord> r = rates->NewRecord();
        // The general copy comes first, then the key and the rates are set over it. The rates need
        // explicit lines because their names differ: CalcNormLaborRate, for example, goes into
        // NormLaborRate.
        r->Assign(c.get());
        r->SetAsInteger("NormItemID", id);
        for (const auto& f : kRateFields) r->SetAsFloat(f.Target, c->GetAsFloat(f.Calc));
        rates->AddRecord(r.get());
      }
    }
  }

  // Must precede the next statement, which selects its rows from NormItem.
  ImportTableViaExcel(rates.get(), Operater, "NormItem");
  Operater->ExecuteSQL(sNormItemRateSQL);
  Application::ProcessMessages();
  if (Ref<INormItemData> again = Trade->GetData(-1, -1)->GetNormItemData())
    again->ExportTables(Operater,
                        [this](IOrmixTable* Table, void* Context) { DoImportTable(Table, Context); });
}
