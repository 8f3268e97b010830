// Norm base library: fills the norm base database "定额基础数据.mdb" of one specialty from
// the host's data object, step by step, and saves the specialty's standard-conversion
// model. The rate step and the price-file step live in their own units.
#include "Application.h"
#include "FileAttrs.h"
#include "MirelFileUtils.h"
#include "SysUtils.h"
#include "VantorDBService.h"
#include "VantorModelUtils.h"
#include "VantorNormDBUpdateConsts.h"
#include "VantorNormDBUpdateOperator.h"

namespace {

const char* const sResRateSQL =
    "INSERT INTO ResRate (ResID,BudgetRate,SupplyRate) select ResID,BudgetRate,SupplyRate from Resource";

// Imports a table only when the host gives it with at least one record.
bool HasRecords(IOrmixTable* Table) { return Table && Table->GetRecordCount() > 0; }

}  // namespace

void TVantorUpdateOperator::BuildNormBaseDB(const std::string& DBFileName, INormDBTrade* Trade) {
  auto operater = std::make_unique<TDataOperater>(ReleaseConnectionString(DBFileName));
  if (!Trade) return;
  Ref<INormDBTrade> keep(Trade);
  Application::ProcessMessages();
  TDataOperater* d = operater.get();
  ImportNormInfoTables(d, Trade);
  ImportResourceTables(d, Trade);
  ImportWorkScopeTables(d, Trade);
  BuildNormItemRates(d, Trade);
  ImportNormItemTablesEx(d, Trade);
  ImportPriceFiles(d, Trade);
}

void TVantorUpdateOperator::ImportNormInfoTables(TDataOperater* Operater, INormDBTrade* Trade) {
  {
    Ref<INormDBInfoData> info = Trade->GetData(-1, -1)->GetDBInfoData();
    Ref<IOrmixTable> t = info ? info->GetDBInfoTable() : nullptr;
    if (HasRecords(t.get())) ImportTableViaExcel(t.get(), Operater, "NormDBInfo");
  }
  {
    Ref<INormTradeData> trade = Trade->GetData(-1, -1)->GetTradeData();
    Ref<IOrmixTable> t = trade ? trade->GetTradeTable() : nullptr;
    if (HasRecords(t.get())) ImportTableViaExcel(t.get(), Operater, "Trade");
  }
  {
    Ref<INormSectionData> section = Trade->GetData(-1, -1)->GetSectionData();
    Ref<IOrmixTable> t = section ? section->GetSectionTable() : nullptr;
    if (HasRecords(t.get())) ImportTableViaExcel(t.get(), Operater, "Section");
  }
}

void TVantorUpdateOperator::ImportResourceTables(TDataOperater* Operater, INormDBTrade* Trade) {
  Application::ProcessMessages();
  {
    Ref<INormResCatalogData> catalog = Trade->GetData(-1, -1)->GetResCatalogData();
    Ref<IOrmixTable> t = catalog ? catalog->GetResCatalogTable() : nullptr;
    if (t) ImportTableViaExcel(t.get(), Operater, "ResCatalog");
  }
  // A data object without resource or item data hands nothing over.
  if (Ref<INormResourceData> resources = Trade->GetData(-1, -1)->GetResourceData())
    resources->ExportTables(Operater,
                            [this](IOrmixTable* Table, void* Context) { DoImportTable(Table, Context); });
  // Only the resources known after the resource export get a rate row.
  Operater->ExecuteSQL(sResRateSQL);
}

void TVantorUpdateOperator::ImportWorkScopeTables(TDataOperater* Operater, INormDBTrade* Trade) {
  Application::ProcessMessages();
  Ref<INormWorkScopeData> scopes = Trade->GetData(-1, -1)->GetWorkScopeData();
  if (Ref<IOrmixTable> t = scopes ? scopes->GetWorkScopeTable() : nullptr) {
    Ref<IOrmixView> v = Supports<IOrmixView>(t);
    MIREL_ASSERT(v != nullptr);
    ImportViewIfEmpty(v.get(), Operater, "WorkScope");
  }
  Application::ProcessMessages();
  if (Ref<IOrmixTable> t = scopes ? scopes->GetAnnotationTable() : nullptr; HasRecords(t.get())) {
    Ref<IOrmixView> v = Supports<IOrmixView>(t);
    MIREL_ASSERT(v != nullptr);
    ImportViewIfEmpty(v.get(), Operater, "Annotation");
  }
}

void TVantorUpdateOperator::ImportNormItemTablesEx(TDataOperater* Operater, INormDBTrade* Trade) {
  if (Ref<INormItemData> items = Trade->GetData(-1, -1)->GetNormItemData())
    items->ExportTablesEx(Operater,
                          [this](IOrmixTable* Table, void* Context) { DoImportTable(Table, Context); });
}

void TVantorUpdateOperator::DoImportTable(IOrmixTable* Table, void* Context) {
  MIREL_ASSERT(Table != nullptr);
  Application::ProcessMessages();
  if (!Context) return;
  auto* operater = static_cast<TDataOperater*>(Context);
  const std::string name = Table->GetName();
  for (const char* target : {"LMMDetail", "CompositeNormItemDetail", "Resource"})
    if (name == target) {
      ImportTableViaExcel(Table, operater, target);
      return;
    }
}

void TVantorUpdateOperator::SaveStandardConv(const std::string& FileName, INormDBTrade* Trade) {
  Application::ProcessMessages();
  if (!FileExists(FileName) || !Trade) return;
  Ref<INormStandardConvData> conv = Trade->GetData(-1, -1)->GetStandardConvData();
  // A specialty without a conversion model keeps the copied template.
  Ref<IOrmixModel> model = conv ? conv->GetStandardConvModel() : nullptr;
  if (model) SaveModelToFile(model.get(), FileName);
}
