// Bill-of-quantities libraries: the base database "清单基础数据.mdb" and the specialty
// database "清单专业库.MDB" of one library, filled from the host's library objects
// through the table transfers. The specialty database also gets the trade summary of
// every bill item, computed here in a free-standing engine table.
#include <memory>

#include "Application.h"
#include "OrmixEngineUtils.h"
#include "SysUtils.h"
#include "VantorDBService.h"
#include "VantorModelUtils.h"
#include "VantorNormDBUpdateConsts.h"
#include "VantorNormDBUpdateOperator.h"

using namespace VantorConsts;

namespace {

// The library's sub-objects, asked afresh for every table. A sub-object the host does
// not give yields no table, so the transfer's own check stops the build.
Ref<IBQItemData> ItemData(IBQDB* BQDB) {
  Ref<IBQDBData> data = BQDB->GetData();
  return data ? data->GetItemData() : nullptr;
}

template <class TSub, class TGetSub, class TGetTable>
Ref<IOrmixTable> SubTable(IBQDB* BQDB, TGetSub GetSub, TGetTable GetTable) {
  Ref<IBQDBData> data = BQDB->GetData();
  if (!data) return nullptr;
  Ref<TSub> sub = ((*data).*GetSub)();
  return sub ? ((*sub).*GetTable)() : nullptr;
}

Ref<IOrmixTable> TradeSummaryDict(IBQDB* BQDB) {
  Ref<IBQDBData> data = BQDB->GetData();
  return data ? data->GetTradeSummaryDict() : nullptr;
}

Ref<IOrmixTable> ItemTable(IBQDB* BQDB, Ref<IOrmixTable> (IBQItemData::*Get)()) {
  Ref<IBQItemData> items = ItemData(BQDB);
  return items ? ((*items).*Get)() : nullptr;
}

// The bill item table, which the builders read both as a table and as a view.
Ref<IOrmixTable> BQItemTable(IBQDB* BQDB, Ref<IOrmixView>* View = nullptr) {
  Ref<IOrmixTable> table = ItemTable(BQDB, &IBQItemData::GetBQItemTable);
  Ref<IOrmixView> view = Supports<IOrmixView>(table);
  if (!table || !view) throw Exception(Format(SNoBQItemTable, BQDB->GetName()));
  if (View) *View = view;
  return table;
}

}  // namespace

void TVantorUpdateOperator::BuildBQBaseDB(const std::string& DBFile, IBQDB* BQDB) {
  auto operater = std::make_unique<TDataOperater>(ReleaseConnectionString(DBFile));
  ImportBQBaseTables(operater.get(), BQDB);
}

void TVantorUpdateOperator::BuildBQTradeDB(const std::string& DBFile, IBQDB* BQDB) {
  auto operater = std::make_unique<TDataOperater>(ReleaseConnectionString(DBFile));
  ImportBQTradeTables(operater.get(), BQDB);
}

void TVantorUpdateOperator::ImportBQBaseTables(TDataOperater* Operater, IBQDB* BQDB) {
  ImportTableViaExcel(
      SubTable<IBQTradeData>(BQDB, &IBQDBData::GetTradeData, &IBQTradeData::GetTradeTable).get(), Operater,
      "Trade");
  ImportTableViaExcel(
      SubTable<IBQSectionData>(BQDB, &IBQDBData::GetSectionData, &IBQSectionData::GetSectionTable).get(),
      Operater, "Section");
  ImportTableViaExcel(TradeSummaryDict(BQDB).get(), Operater, "TradeSummaryDict");
  // Library information is optional: without it the template's rows stay.
  if (Ref<IOrmixTable> info =
          SubTable<IBQDBInfoData>(BQDB, &IBQDBData::GetDBInfoData, &IBQDBInfoData::GetDBInfoTable))
    ImportTableViaExcel(info.get(), Operater, "BQDBInfo");
  // Bill items only into an empty table: a template's own items are kept.
  Ref<IOrmixView> items;
  BQItemTable(BQDB, &items);
  ImportViewIfEmpty(items.get(), Operater, "BQItem");
  ImportTableViaExcel(ItemTable(BQDB, &IBQItemData::GetBQSpecTable).get(), Operater, "BQSpec");
  ImportTableViaExcel(ItemTable(BQDB, &IBQItemData::GetBQSpecValTable).get(), Operater, "BQSpecVal");
  ImportTableViaExcel(ItemTable(BQDB, &IBQItemData::GetBQWorkScopeTable).get(), Operater, "BQWorkScope");
  ImportTableViaExcel(ItemTable(BQDB, &IBQItemData::GetTradeRelationTable).get(), Operater,
                      "TradeRelationTable");
}

Ref<IOrmixTable> TVantorUpdateOperator::CreateBQTradeSummaryTable() {
  Ref<IOrmixTable> table = GetOrmixEngine("")->CreateTable(nullptr, 0, 0);
  table->SetState(osEditing);
  try {
    AddTableField(table.get(), ofkKeyField, "BQItemID", oftInteger);
    AddTableField(table.get(), ofkDataField, "BQTradeSummaryID", oftSmallInt);
  } catch (...) {
    table->SetState(osReady);
    throw;
  }
  table->SetState(osReady);
  return table;
}

void TVantorUpdateOperator::ImportBQTradeTables(TDataOperater* Operater, IBQDB* BQDB) {
  Ref<IOrmixTable> summary = CreateBQTradeSummaryTable();
  Application::ProcessMessages();
  Ref<IOrmixTable> items = BQItemTable(BQDB);
  for (int32_t i = 0; i < items->GetRecordCount(); ++i) {
    Ref<IOrmixRecord> source = items->GetRecord(i);
    Ref<IOrmixRecord> row = summary->NewRecord();
    row->SetAsInteger("BQItemID", source->GetAsInteger("BQItemID"));
    row->SetAsInteger("BQTradeSummaryID", source->GetAsInteger("TradeSummaryID"));
    summary->AddRecord(row.get());
  }
  ImportTableViaExcel(summary.get(), Operater, "BQTradeSummary");
  if (Ref<IOrmixTable> dict = TradeSummaryDict(BQDB))
    ImportTableViaExcel(dict.get(), Operater, "TradeSummaryDict");
  if (Ref<IOrmixTable> relation = ItemTable(BQDB, &IBQItemData::GetRelationTable))
    ImportTableViaExcel(relation.get(), Operater, "Relation");
}
