// The norm specialty library: moves one specialty's dictionaries, custom types, norm-item
// information, link tables, resource sub-tables, ratios, item relations and mixtures into
// its copied "定额专业数据.mdb", through the table transfers. Nothing is computed here.
#include <algorithm>
#include <memory>
#include <vector>

#include "Application.h"
#include "SysUtils.h"
#include "VantorDBService.h"
#include "VantorExcelOperator.h"
#include "VantorModelUtils.h"
#include "VantorNormDBUpdateConsts.h"
#include "VantorNormDBUpdateOperator.h"

namespace {

const char* const sTradeSummaryDict = "TradeSummaryDict";
const char* const sBQTradeSummaryDict = "BQTradeSummaryDict";
const char* const sCostFileDict = "CostFileDict";
const char* const sCustomTypeDefine = "CustomTypeDefine";
const char* const sCustomTypeValue = "CumstomTypeValue";
const char* const sTypeField = "Type";
const char* const sNormItemInfo = "NormItemInfo";
const char* const sLinkGroupTables[] = {"NormItemLinkGroup", "NormItemLinkVar", "LinkCondition"};
const char* const sLinkIndexTables[] = {"NormItemLinkIndex", "NormItemLinked"};
const char* const sRatioCatalog = "RatioCatalog";
const char* const sRatio = "Ratio";
const char* const sNormItemRelation = "NormItemRelation";
const char* const sMixResTables[] = {"MixResType", "MixRes"};
const char* const sMixResCodeDict = "MixResCodeDict";
const char* const sMixResCodeQuery =
    "select MixResTypeID,MixResCode from MixRes where not IsNull(MixResCode) group by MixResCode";
const char* const sTempTable = "TempTBL";

// The custom-type kinds, as the host and the column "Type" know them.
const uint8_t sCustomTypeKinds[] = {1, 2};

// One sub-object of the specialty's own data object, asked for anew; nil when the host
// gives no data object or not that sub-object.
template <class I>
Ref<I> TradeData(INormDBTrade* Trade, Ref<I> (INormDBData::*Getter)()) {
  Ref<INormDBData> data = Trade->GetData(-1, -1);
  return data ? ((*data).*Getter)() : nullptr;
}

bool HasRecords(IOrmixTable* Table) { return Table && Table->GetRecordCount() > 0; }
bool HasRecords(IOrmixView* View) { return View && View->GetRecordCount() > 0; }

// An engine table read as the view of all its records.
Ref<IOrmixView> AsView(IOrmixTable* Table) {
  Ref<IOrmixView> view = Supports<IOrmixView>(Table);
  if (!view) throw Exception(Format("表[%s]不能作为视图读取", Table->GetName()));
  return view;
}

std::unique_ptr<TADODataSet> OpenTable(TDataOperater* Operater, const std::string& TableName) {
  return Operater->OpenQuery(Format("select * from [%s]", BracketName(TableName)));
}

bool TableIsEmpty(TDataOperater* Operater, const std::string& TableName) {
  std::unique_ptr<TADODataSet> ds = OpenTable(Operater, TableName);
  const bool empty = ds->IsEmpty();
  ds->Close();
  return empty;
}

// Appends the view's records to the table whatever it holds, the column FieldName set
// to Value on every row when FieldName is given.
void AppendViewRecords(IOrmixView* View, TDataOperater* Operater, const std::string& TableName,
                       const char* FieldName = nullptr, const Variant& Value = Variant()) {
  std::unique_ptr<TADODataSet> ds = OpenTable(Operater, TableName);
  if (FieldName)
    Operater->ImportViewRecordsWithValue(View, ds.get(), FieldName, Value);
  else
    Operater->ImportViewRecords(View, ds.get());
  ds->Close();
}

}  // namespace

void TVantorUpdateOperator::BuildNormTradeDB(const std::string& DBFileName, INormDBTrade* Trade) {
  auto operater = std::make_unique<TDataOperater>(ReleaseConnectionString(DBFileName));
  Application::ProcessMessages();
  if (!Trade) return;
  Ref<INormDBTrade> keep(Trade);
  TDataOperater* d = operater.get();
  ImportDictTables(d, Trade);
  ImportCustomTypes(d, Trade);
  ImportNormItemInfo(d, Trade);
  ImportNormItemLinks(d, Trade);
  ImportResourceSubTables(d, Trade);
  ImportRatios(d, Trade);
  ImportNormItemRelation(d, Trade);
  ImportMixResTables(d, Trade);
}

void TVantorUpdateOperator::ImportDictTables(TDataOperater* Operater, INormDBTrade* Trade) {
  Ref<INormDictData> dict = TradeData(Trade, &INormDBData::GetDictData);
  if (!dict) return;
  auto transfer = [&](const Ref<IOrmixTable>& Table, const char* Name) {
    if (HasRecords(Table.get())) ImportTableViaExcel(Table.get(), Operater, Name);
  };
  transfer(dict->GetTradeSummaryDict(), sTradeSummaryDict);
  transfer(dict->GetBQTradeSummaryDict(), sBQTradeSummaryDict);
  transfer(dict->GetCostFileDict(), sCostFileDict);
  // The BQ specialties belong to the trade-summary dictionary as well, after its own rows.
  transfer(dict->GetBQTradeSummaryDict(), sTradeSummaryDict);
}

void TVantorUpdateOperator::ImportCustomTypes(TDataOperater* Operater, INormDBTrade* Trade) {
  Ref<INormCustomTypeData> types = TradeData(Trade, &INormDBData::GetCustomTypeData);
  if (!types) return;
  // A kind's definitions are the records its view gives: the two views may be filters of
  // one host table, whose whole content would bring every definition in under both kinds.
  // The definitions of every kind go in while the template's table is empty; a template
  // that already holds definitions keeps them as they are.
  bool defineWasEmpty = false, defineCopied = false;
  // Values carry their kind in their own column: a table behind both kinds' views goes in once.
  std::vector<Ref<IOrmixTable>> valueTables;
  for (uint8_t kind : sCustomTypeKinds) {
    Ref<IOrmixView> defines = types->GetTypeDefineView(kind);
    if (HasRecords(defines.get())) {
      const Variant type = Variant(int32_t(kind));
      if (!defineCopied) {
        defineWasEmpty = TableIsEmpty(Operater, sCustomTypeDefine);
        ImportViewWithValueIfEmpty(defines.get(), Operater, sCustomTypeDefine, sTypeField, type);
        defineCopied = true;
      } else if (defineWasEmpty) {
        AppendViewRecords(defines.get(), Operater, sCustomTypeDefine, sTypeField, type);
      }
    }
    Ref<IOrmixView> valueView = types->GetTypeValueView(kind);
    Ref<IOrmixTable> values = valueView ? valueView->GetTable() : nullptr;
    if (!HasRecords(values.get()) ||
        std::find(valueTables.begin(), valueTables.end(), values) != valueTables.end())
      continue;
    ImportTableViaExcel(values.get(), Operater, sCustomTypeValue);
    valueTables.push_back(values);
  }
}

void TVantorUpdateOperator::ImportNormItemInfo(TDataOperater* Operater, INormDBTrade* Trade) {
  Ref<INormItemData> items = TradeData(Trade, &INormDBData::GetNormItemData);
  if (!items) return;
  Ref<IOrmixTable> info = items->GetNormItemInfoTable();
  std::string sql;
  BuildCreateTableSQL(sNormItemInfo, info.get(), sql);  // a table not given fails its assertion
  Operater->ExecSQL(sql);
  ImportViewIfEmpty(AsView(info.get()).get(), Operater, sNormItemInfo);
}

void TVantorUpdateOperator::ImportNormItemLinks(TDataOperater* Operater, INormDBTrade* Trade) {
  Application::ProcessMessages();
  if (Ref<INormItemLinkData> links = TradeData(Trade, &INormDBData::GetNormItemLinkData))
    if (Ref<IOrmixModel> group = links->GetLinkGroupModel())
      for (const char* name : sLinkGroupTables) {
        Ref<IOrmixTable> table;
        GetModelTable(group.get(), name, table);
        if (HasRecords(table.get())) ImportTableViaExcel(table.get(), Operater, name);
      }
  // The link index is an extra: what goes wrong with its data, the build goes on past.
  // Data that a workbook cannot carry, and a database whose storage failed, end the
  // command like anywhere else: the run would report tables it lost.
  auto dropTempTable = [&] {
    // A transfer that failed after its bulk read leaves TempTBL behind, and the next bulk
    // read could not create it again.
    try {
      if (Operater->TableExists(sTempTable)) Operater->ExecuteSQL("DROP TABLE TempTBL");
    } catch (...) {
    }
  };
  try {
    if (Ref<INormItemLinkData> links = TradeData(Trade, &INormDBData::GetNormItemLinkData))
      if (Ref<IOrmixModel> index = links->GetLinkIndexModel())
        for (const char* name : sLinkIndexTables) {
          Ref<IOrmixTable> table;
          GetModelTable(index.get(), name, table);
          if (HasRecords(table.get())) ImportTableViaExcel(table.get(), Operater, name);
        }
  } catch (const EExcelLimit&) {
    throw;
  } catch (const EDatabaseError& e) {
    if (e.StorageFailure()) throw;
    dropTempTable();
  } catch (...) {
    dropTempTable();
  }
}

void TVantorUpdateOperator::ImportResourceSubTables(TDataOperater* Operater, INormDBTrade* Trade) {
  Ref<INormResourceData> res = TradeData(Trade, &INormDBData::GetResourceData);
  if (!res) return;
  auto transfer = [&](const Ref<IOrmixTable>& Table, const char* Name) {
    if (HasRecords(Table.get())) ImportTableViaExcel(Table.get(), Operater, Name);
  };
  transfer(res->GetSWCTable(), "SWC");
  transfer(res->GetSWCDetailTable(), "SWCDetail");
  transfer(res->GetPrimaryMaterialTable(), "PrimaryMaterial");
  transfer(res->GetPrimaryMaterialDetailTable(), "PrimaryMaterialDetail");
}

void TVantorUpdateOperator::ImportRatios(TDataOperater* Operater, INormDBTrade* Trade) {
  Ref<INormRatioData> ratios = TradeData(Trade, &INormDBData::GetRatioData);
  if (!ratios) return;
  Ref<IOrmixTable> catalog = ratios->GetRatioCatalogTable();
  if (!catalog) return;
  ImportTableViaExcel(catalog.get(), Operater, sRatioCatalog);
  Application::ProcessMessages();
  // The ratios of every catalog record go in while the template's Ratio is empty.
  bool ratioWasEmpty = false, ratioCopied = false;
  for (int32_t i = 0; i < catalog->GetRecordCount(); ++i) {
    Ref<IOrmixView> view = ratios->GetRatioTable(catalog->GetRecord(i)->GetID());
    if (!HasRecords(view.get())) continue;
    if (!ratioCopied) {
      ratioWasEmpty = TableIsEmpty(Operater, sRatio);
      ImportViewIfEmpty(view.get(), Operater, sRatio);
      ratioCopied = true;
    } else if (ratioWasEmpty) {
      AppendViewRecords(view.get(), Operater, sRatio);
    }
  }
}

void TVantorUpdateOperator::ImportNormItemRelation(TDataOperater* Operater, INormDBTrade* Trade) {
  Ref<INormItemRelationData> relations = TradeData(Trade, &INormDBData::GetNormItemRelationData);
  if (!relations) return;
  Ref<IOrmixTable> table = relations->GetNormItemRelationTable();
  if (HasRecords(table.get())) ImportTableViaExcel(table.get(), Operater, sNormItemRelation);
}

void TVantorUpdateOperator::ImportMixResTables(TDataOperater* Operater, INormDBTrade* Trade) {
  Application::ProcessMessages();
  Ref<INormResourceData> res = TradeData(Trade, &INormDBData::GetResourceData);
  if (!res) return;
  Ref<IOrmixModel> model = res->GetMixResModel();
  if (!model) return;
  for (const char* name : sMixResTables) {
    Ref<IOrmixTable> table;
    GetModelTable(model.get(), name, table);
    if (HasRecords(table.get())) ImportTableViaExcel(table.get(), Operater, name);
  }
  // One row per mixture code in use, with the mixture type of its first row.
  Ref<IOrmixTable> codes = model->Query(sMixResCodeQuery, 0);
  if (HasRecords(codes.get())) ImportTableViaExcel(codes.get(), Operater, sMixResCodeDict);
}
