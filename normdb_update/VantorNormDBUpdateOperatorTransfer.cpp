// Table transfer: a whole engine table or view goes into a release database in bulk
// through the hand-off workbook and the temporary table TempTBL; a table that must be
// filled only while empty goes record by record through a dataset.
#include <algorithm>

#include "AccessSql.h"
#include "Application.h"
#include "MirelFileUtils.h"
#include "SysUtils.h"
#include "VantorDBService.h"
#include "VantorExcelOperator.h"
#include "VantorNormDBUpdateOperator.h"

namespace {

const char* const sWorkbookFile = "Template/Template.xls";
const char* const sQueryTable = "select %s from [%s]";

const char* const sLMMDetailList = "[NormItemID], [ResID], [CostTypeID], [Usage], [SumToNormItem],";
const char* const sCompositeNormItemDetailList = "[NormItemID],[MasterNormItemID],[Usage],";
const char* const sLMMDetailViewList = "[NormItemID], [ResID], [CostTypeID], [Usage], [SumToNormItem]";
const char* const sMasterResViewList = "[MasterResID], [ResID],[Usage]";

// A workbook sheet holds the header and 65,535 records, and 256 columns.
constexpr int32_t kBatchRecords = BiffMaxRows - 1;

// The bulk read of the workbook into TempTBL; with Append, the form that adds the
// sheet's rows to the TempTBL of the batches before. The workbook's path goes into the
// driver text escaped; a host folder holding the driver's own delimiter '\\' cannot be
// written there and is refused before anything is written.
std::string BulkReadSQL(bool Append) {
  const std::string folder = GetExePath();
  if (folder.find('\\') != std::string::npos)
    throw Exception(Format("主程序目录[%s]含有\"\\\"，交换工作簿的路径不能写进导入语句！~", folder));
  const std::string database = AccessDriverDatabase(folder + "\\Template\\Template.xls");
  return Format(Append ? "INSERT INTO TempTBL SELECT * FROM [excel 8.0;database=%s;].[Sheet1$];"
                       : "SELECT * INTO TempTBL FROM [excel 8.0;database=%s;].[Sheet1$];",
                database);
}

void DropTempTable(TDataOperater* D) {
  if (D->TableExists(STempTable)) D->ExecuteSQL("DROP TABLE TempTBL");
}

// Refuses a source wider than a sheet, and, when it needs several batches, any text a
// cell cannot hold, before a batch reaches the database.
void CheckSource(IOrmixView* Records, IOrmixFieldSchemas* Fields, const std::string& TableName,
                 int32_t Count) {
  if (Fields->GetCount() > BiffMaxColumns)
    throw EExcelLimit(Format("表[%s]有%d个字段，超过了工作表能容纳的%d列；没有导入任何记录", TableName,
                             int(Fields->GetCount()), BiffMaxColumns));
  if (Count > kBatchRecords) TVantorExcelOperator::CheckTextLengths(Records, Fields, TableName, 0, Count);
}

// Writes the records in sheet-sized batches and reads them all into TempTBL, so that the
// insert that follows is one statement over every record: a batch never sees the rows
// of the batch before it in the target.
template <class FWrite>
void ReadBatchesIntoTempTable(TDataOperater* DataOperater, int32_t Count, FWrite&& Write) {
  BulkReadSQL(false);  // a host folder the driver text cannot name fails before any write
  for (int32_t first = 0; first < Count; first += kBatchRecords) {
    const int32_t n = std::min(kBatchRecords, Count - first);
    auto writer = std::make_unique<TVantorExcelOperator>(GetExePath() + sWorkbookFile);
    Write(*writer, first, n);
    Application::ProcessMessages();
    DataOperater->ExecuteSQL(BulkReadSQL(first > 0));
  }
}

}  // namespace

void TVantorUpdateOperator::ImportTableViaExcel(IOrmixTable* Table, TDataOperater* DataOperater,
                                                const std::string& TableName) {
  MIREL_ASSERT(Table != nullptr);
  const int32_t count = Table->GetRecordCount();
  if (count == 0) return;
  // TempTBL lives in the connection: it stays open from the bulk read to the drop.
  TReleaseConnectionScope connections;
  {
    Ref<IOrmixView> records(new TTableRecords(Table));
    CheckSource(records.get(), Table->GetSchema()->GetFieldSchemas().get(), TableName, count);
  }
  ReadBatchesIntoTempTable(DataOperater, count, [&](TVantorExcelOperator& Writer, int32_t First, int32_t N) {
    Writer.WriteTable(Table, "Sheet1", First, N);
  });
  std::string list;
  DataOperater->GetExistingFieldList(TableName, Table->GetSchema().get(), list);
  const std::string name = Table->GetName();
  if (name == "LMMDetail")
    list = sLMMDetailList;
  else if (name == "CompositeNormItemDetail")
    list = sCompositeNormItemDetailList;
  if (!list.empty()) {
    list.pop_back();
    if (name != "Resource")
      DataOperater->ExecuteSQL(
          Format("INSERT INTO [%s](%s) select %s FROM TempTBL;", BracketName(TableName), list, list));
    else
      DataOperater->ExecuteSQL(
          Format("INSERT INTO Resource (%s) select %s FROM TempTBL where ResID not in "
                 "(SELECT A.ResID FROM TempTBL AS A, Resource AS B WHERE (A.ResID)=[B].[ResID])",
                 list, list));
  }
  DropTempTable(DataOperater);
}

void TVantorUpdateOperator::ImportViewViaExcel(IOrmixView* View, TDataOperater* DataOperater,
                                               const std::string& TableName, IOrmixTableSchema* Schema) {
  MIREL_ASSERT(View != nullptr);
  const int32_t count = View->GetRecordCount();
  if (count == 0) return;
  TReleaseConnectionScope connections;  // from the bulk read to the drop, as above
  CheckSource(View, Schema->GetFieldSchemas().get(), TableName, count);
  const char* list = Schema->GetFieldSchemas()->Find("LMMDetailID") ? sLMMDetailViewList : sMasterResViewList;
  ReadBatchesIntoTempTable(DataOperater, count, [&](TVantorExcelOperator& Writer, int32_t First, int32_t N) {
    Writer.WriteView(View, "Sheet1", Schema, First, N);
  });
  DataOperater->ExecuteSQL(
      Format("INSERT INTO [%s](%s) select %s FROM TempTBL;", BracketName(TableName), list, list));
  DropTempTable(DataOperater);
}

void TVantorUpdateOperator::ImportViewIfEmpty(IOrmixView* View, TDataOperater* DataOperater,
                                              const std::string& TableName) {
  std::unique_ptr<TADODataSet> ds = DataOperater->OpenQuery(Format(sQueryTable, "*", BracketName(TableName)));
  Application::ProcessMessages();
  if (ds->IsEmpty()) DataOperater->ImportViewRecords(View, ds.get());
  ds->Close();
}

void TVantorUpdateOperator::ImportViewWithValueIfEmpty(IOrmixView* View, TDataOperater* DataOperater,
                                                       const std::string& TableName,
                                                       const std::string& FieldName, const Variant& Value) {
  std::unique_ptr<TADODataSet> ds = DataOperater->OpenQuery(Format(sQueryTable, "*", BracketName(TableName)));
  if (ds->IsEmpty()) DataOperater->ImportViewRecordsWithValue(View, ds.get(), FieldName, Value);
  ds->Close();
}
