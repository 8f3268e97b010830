// Price files and price-difference tables, the last step of the norm base library: the
// price-file table into NormPrice, then with several price files each file's consumption
// details and their fee-code extracts in tables named with the file's id, with one price
// file or none only the extracts of the specialty's own details.
#include <array>
#include <string>
#include <vector>

#include "Application.h"
#include "SysUtils.h"
#include "VantorDBService.h"
#include "VantorModelUtils.h"
#include "VantorNormDBUpdateOperator.h"

namespace {

// The fee codes whose resources the price-difference extracts hold, in their order.
const std::array<const char*, 3> FeeCodes = {"RGFBC", "CLFBC", "JXFBC"};
// Added after them for a specialty whose name contains "广东".
const char* const sGuangdongFeeCode = "GLFY";
const char* const sGuangdong = "广东";

// A null trade counts as no match. The search is a plain substring test, so the text may stand
// anywhere in the name.
bool IsGuangdong(INormDBTrade* Trade) {
  return Trade && Trade->GetName().find(sGuangdong) != std::string::npos;
}

// Creates TableName from Schema, with an identity key column, when the database lacks it.
void CreateTableIfMissing(TDataOperater* Operater, const std::string& TableName, IOrmixTableSchema* Schema) {
  // A table that exists keeps its rows, and later imports add to them. That lets several fee codes
  // share one extract table: the first code found creates it, the next ones append.
  if (Operater->TableExists(TableName)) return;
  std::string sql;
  BuildCreateIdentityTableSQL(TableName, Schema, sql);
  Operater->ExecSQL(sql);
}

}  // namespace

void TVantorUpdateOperator::ImportPriceFiles(TDataOperater* Operater, INormDBTrade* Trade) {
  // The pair -1, -1 asks for the specialty's own data instead of a price file's. Missing price
  // data or a missing table leaves files null, which counts below as zero price files.
  Ref<INormPriceData> price = Trade->GetData(-1, -1)->GetPriceData();
  Ref<IOrmixTable> files = price ? price->GetPriceFileTable() : nullptr;
  if (files && files->GetRecordCount() > 0) {
    Ref<IOrmixView> v = Supports<IOrmixView>(files);
    MIREL_ASSERT(v != nullptr);
    // ImportViewIfEmpty writes only while NormPrice has no record, so a further run does not add
    // the price files twice.
    ImportViewIfEmpty(v.get(), Operater, "NormPrice");
  }
  const int32_t n = files ? files->GetRecordCount() : 0;
  // Two files with ids 3 and 7 give LMMDetail3, LMMDetailDelta3, LMMDetail7 and so on. A single
  // file takes the else branch, where the extract tables carry no id.
  if (n > 1) {
    for (int32_t i = 0; i < n; ++i) {
      Application::ProcessMessages();
      const int32_t priceFileID = files->GetRecord(i)->GetID();
      Ref<INormItemData> items = Trade->GetData(priceFileID, -1)->GetNormItemData();
      MIREL_ASSERT(items != nullptr);
      items->ExportPriceModels(
          Operater, priceFileID,
          [this](IOrmixModel* Model, void* Context, int32_t PriceFileID, INormDBTrade* T) {
            DoImportPriceTables(Model, Context, PriceFileID, T);
          },
          Trade);
    }
  } else {
    ImportDeltaTables(Operater, Trade);
  }
}

// Gathers the model's two detail tables in one TPriceModelTables, copies each in full, then lets
// the per-code methods extract from the same tables. A null Context or Model is passed over
// without an error.
void TVantorUpdateOperator::DoImportPriceTables(IOrmixModel* Model, void* Context, int32_t PriceFileID,
                                                INormDBTrade* Trade) {
  Application::ProcessMessages();
  if (!Context || !Model) return;
  TPriceModelTables tables;
  // The cast is unchecked, so whoever passes Context must hand over a TDataOperater.
  tables.Operater = static_cast<TDataOperater*>(Context);
  tables.PriceFileID = PriceFileID;
  tables.Trade = Trade;
  GetModelTable(Model, "LMMDetail", tables.LMMDetail);
  GetModelTable(Model, "MixResLMMDetail", tables.MixResLMMDetail);

  // A price model that lacks one of the two tables gets only the other's tables.
  for (const auto& [source, base] : {std::pair{tables.LMMDetail.get(), "LMMDetail"},
                                     std::pair{tables.MixResLMMDetail.get(), "MixResLMMDetail"}}) {
    if (!source) continue;
    const std::string name = base + std::to_string(PriceFileID);
    Ref<IOrmixTableSchema> schema = source->GetSchema();
    // The table has to exist before the transfer, whose INSERT names it. An empty source still
    // leaves its table behind, since ImportViewViaExcel returns early at zero records.
    CreateTableIfMissing(tables.Operater, name, schema.get());
    Ref<IOrmixView> v = Supports<IOrmixView>(source);
    MIREL_ASSERT(v != nullptr);
    ImportViewViaExcel(v.get(), tables.Operater, name, schema.get());
  }

  for (const char* code : FeeCodes) {
    ImportLMMDeltaForCode(tables, code);
    ImportMixResDeltaForCode(tables, code);
  }
  if (IsGuangdong(Trade)) {
    ImportLMMDeltaForCode(tables, sGuangdongFeeCode);
    ImportMixResDeltaForCode(tables, sGuangdongFeeCode);
  }
}

// Looks the code up in the price file's own data, because that is where the resource id for these
// details comes from. The lookup precedes the table creation, so a code without a usable resource
// creates nothing; a code that is found but matches no detail leaves an empty table.
void TVantorUpdateOperator::ImportLMMDeltaForCode(const TPriceModelTables& Tables, const std::string& Code) {
  if (!Tables.LMMDetail || !Tables.Trade) return;
  Ref<INormDBData> data = Tables.Trade->GetData(Tables.PriceFileID, -1);
  const int32_t resID = FindResIDByCode(Code, data.get());
  if (resID == -1) return;
  const std::string name = "LMMDetailDelta" + std::to_string(Tables.PriceFileID);
  CreateTableIfMissing(Tables.Operater, name, Tables.LMMDetail->GetSchema().get());
  ImportDeltaView(resID, Tables.Operater, Tables.LMMDetail.get(), name);
}

// Keeps its own null check, apart from ImportLMMDeltaForCode, so a model with just one of the
// tables still gets that table's extracts.
void TVantorUpdateOperator::ImportMixResDeltaForCode(const TPriceModelTables& Tables,
                                                     const std::string& Code) {
  if (!Tables.MixResLMMDetail || !Tables.Trade) return;
  Ref<INormDBData> data = Tables.Trade->GetData(Tables.PriceFileID, -1);
  const int32_t resID = FindResIDByCode(Code, data.get());
  if (resID == -1) return;
  const std::string name = "MixResLMMDetailDelta" + std::to_string(Tables.PriceFileID);
  CreateTableIfMissing(Tables.Operater, name, Tables.MixResLMMDetail->GetSchema().get());
  ImportDeltaView(resID, Tables.Operater, Tables.MixResLMMDetail.get(), name);
}

// Nothing is created on this path: MixResLMMDetailDelta and LMMDetailDelta must already be in the
// database when a code yields rows.
void TVantorUpdateOperator::ImportDeltaTables(TDataOperater* Operater, INormDBTrade* Trade) {
  Ref<INormDBData> data = Trade->GetData(-1, -1);
  Application::ProcessMessages();
  Ref<INormResourceData> resources = data->GetResourceData();
  Ref<INormItemData> items = data->GetNormItemData();
  Ref<IOrmixModel> mixModel = resources ? resources->GetMixResModel() : nullptr;
  Ref<IOrmixTable> lmmDetail = items ? items->GetLMMDetailTable() : nullptr;
  // Without the mixed-resource model or the detail table neither extract is made. If the model is
  // there but lacks its table, mixDetail is null and just that extract is skipped by
  // ImportDeltaView.
  if (!mixModel || !lmmDetail) return;
  Application::ProcessMessages();
  Ref<IOrmixTable> mixDetail;
  GetModelTable(mixModel.get(), "MixResLMMDetail", mixDetail);

  auto codes = std::vector<std::string>(FeeCodes.begin(), FeeCodes.end());
  if (IsGuangdong(Trade)) codes.push_back(sGuangdongFeeCode);
  for (const std::string& code : codes) {
    // The result needs no test here, since ImportDeltaView returns at once for -1.
    const int32_t resID = FindResIDByCode(code, data.get());
    ImportDeltaView(resID, Operater, mixDetail.get(), "MixResLMMDetailDelta");
    ImportDeltaView(resID, Operater, lmmDetail.get(), "LMMDetailDelta");
  }
}

int32_t TVantorUpdateOperator::FindResIDByCode(const std::string& Code, INormDBData* Data) {
  Ref<INormResourceData> resources = Data ? Data->GetResourceData() : nullptr;
  Ref<IOrmixView> found = resources ? resources->GetResourcesByCode(Code) : nullptr;
  // Exactly one match is accepted. No match and several matches both give -1, so an ambiguous code
  // is treated like an unknown one.
  if (found && found->GetRecordCount() == 1) return found->GetRecord(0)->GetAsInteger("ResID");
  return -1;
}

// Selects the source rows of one resource, with a filter such as "ResID = 57", and appends them to
// TargetName. A null or empty source leaves view null, and a filter without hits gives an empty
// view; in both cases the database is not touched.
void TVantorUpdateOperator::ImportDeltaView(int32_t ResID, TDataOperater* Operater, IOrmixTable* Source,
                                            const std::string& TargetName) {
  if (ResID == -1) return;
  Ref<IOrmixView> view;
  if (Source && Source->GetRecordCount() > 0)
    Source->CreateView(Format("%s = %d", "ResID", ResID), view, 0, 0);
  if (view && view->GetRecordCount() > 0)
    ImportViewViaExcel(view.get(), Operater, TargetName, Source->GetSchema().get());
}
