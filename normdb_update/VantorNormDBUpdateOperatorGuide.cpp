// Guide libraries: one guide model "指引库.ormix" per guide, a copy of the template into
// which the guide's per-item data of the host are merged bill item by bill item (work
// scopes, norm indexes and their norm items, parameters with their options, norm-item
// links and details), then saved back into the same file.
#include <memory>

#include "Application.h"
#include "MirelHashUtils.h"
#include "OrmixEngineUtils.h"
#include "SysUtils.h"
#include "VantorModelUtils.h"
#include "VantorNormDBUpdateConsts.h"
#include "VantorNormDBUpdateOperator.h"

using namespace VantorConsts;

namespace {

// The tables every guide model holds.
enum TGuideTable {
  // The order must match GuideTableNames, since BuildGuideModel uses one index for both the name
  // and the opened table. gtCount stays last because it sizes both arrays; a new table needs an
  // enumerator and a name at the same position.
  gtWorkScope,
  gtIndexDBInfo,
  gtNormIndexDict,
  gtNormItemIndex,
  gtBQItemParam,
  gtParamOption,
  gtParamIndexNormItem,
  gtBQItemParamDetail,
  gtCount
};
const char* const GuideTableNames[gtCount] = {"WorkScope",          "IndexDBInfo",      "NormIndexDict",
                                              "NormItemIndex",      "BQItemParam",      "ParamOption",
                                              "ParamIndexNormItem", "BQItemParamDetail"};

// Parameters whose data type is undecided; once the guide holds one, no more are copied.
const char* const sOpenDataTypeFilter = "IsNull(DataType) or (AsInteger(DataType) = 0)";

// GetModelTable hands the table back through its reference argument; the wrapper supplies that
// variable so a lookup can stand inside a call.
Ref<IOrmixTable> ModelTable(IOrmixModel* Model, const char* Name) {
  Ref<IOrmixTable> table;
  return GetModelTable(Model, Name, table);
}

// Gives null when the host has no data object for the guide. BuildGuideModel does not test the
// result, unlike that of ItemParamModel, whose absence only skips the item's parameters.
Ref<IOrmixModel> ItemIndexModel(IBQGuideDB* Guide, int32_t BQItemID) {
  Ref<IBQGuideData> data = Guide->GetData();
  return data ? data->GetItemIndexModel(BQItemID) : nullptr;
}

Ref<IOrmixModel> ItemParamModel(IBQGuideDB* Guide, int32_t BQItemID) {
  Ref<IBQGuideData> data = Guide->GetData();
  return data ? data->GetItemParamModel(BQItemID) : nullptr;
}

}  // namespace

// Works in two stages: it opens every target table first, then walks the bill items, taking norm
// indexes before parameters for each. An item's norm index rows must precede its norm item rows,
// because the latter are renumbered through the map that the former fill.
void TVantorUpdateOperator::BuildGuideModel(const std::string& ModelFile, IOrmixTable* BQItems,
                                            IBQGuideDB* Guide) {
  if (!BQItems) throw Exception(Format(SNoBQItemTable, Guide->GetName()));
  Ref<IOrmixModel> model;
  OpenModelFile(ModelFile, 0, model);
  Ref<IOrmixTable> tables[gtCount];
  for (int t = 0; t < gtCount; ++t) {
    tables[t] = ModelTable(model.get(), GuideTableNames[t]);
    // All target tables are checked before anything is merged, so the copy methods below test only
    // their source for null.
    if (!tables[t]) throw Exception(Format(SGuideTableMissing, ModelFile, GuideTableNames[t]));
  }
  // A borrowed pointer; the reference in the tables array keeps the table alive for the whole
  // merge.
  IOrmixTable* workScope = tables[gtWorkScope].get();
  CopyMissingRecords(Guide->GetIndexDBInfoTable().get(), tables[gtIndexDBInfo].get());
  // Without bill items the file stays the copied template.
  if (BQItems->GetRecordCount() == 0) return;

  auto map = std::make_unique<TIntKeyHash>(257, false);
  Application::ProcessMessages();
  for (int32_t i = 0; i < BQItems->GetRecordCount(); ++i) {
    const int32_t item = BQItems->GetRecord(i)->GetAsInteger("BQItemID");
    // Items with a negative ID are passed over and contribute nothing to the guide.
    if (item < 0) continue;
    // An item without an index model stops the build at the table lookup.
    Ref<IOrmixModel> index = ItemIndexModel(Guide, item);
    AddGuideWorkScopes(ModelTable(index.get(), "BQWorkScope").get(), workScope, item);
    // The map holds the indexes of one bill item only. CopyNormIndexDict keeps an entry that
    // already exists, so a leftover from the previous item would win over a new index with the
    // same host ID.
    map->Clear();
    Ref<IOrmixTable> normIndexes =
        CreateGuideNormIndexDict(ModelTable(index.get(), "NormIndexDict").get(), item);
    CopyNormIndexDict(normIndexes.get(), tables[gtNormIndexDict].get(), map.get());
    CopyNormItemIndex(ModelTable(index.get(), "NormItemIndex").get(), tables[gtNormItemIndex].get(),
                      map.get());

    Ref<IOrmixModel> params = ItemParamModel(Guide, item);
    // From here each absent table ends the item, not just its own step: without ParamOption, for
    // example, ParamIndexNormItem and BQItemParamDetail are not read either. What was copied
    // before that point stays.
    if (!params) continue;
    Ref<IOrmixTable> p = ModelTable(params.get(), "BQItemParam");
    if (!p) continue;
    // The parameter table is a second source of work scopes. It comes after BQWorkScope, so where
    // both know a scope ID, the description from BQWorkScope is the one kept.
    AddGuideWorkScopes(p.get(), workScope, item);
    CopyBQItemParams(p.get(), tables[gtBQItemParam].get());
    if (!(p = ModelTable(params.get(), "ParamOption"))) continue;
    CopyParamOptions(p.get(), tables[gtParamOption].get());
    if (!(p = ModelTable(params.get(), "ParamIndexNormItem"))) continue;
    CopyParamIndexNormItems(p.get(), tables[gtParamIndexNormItem].get(), item);
    if (!(p = ModelTable(params.get(), "BQItemParamDetail"))) continue;
    CopyMissingRecords(p.get(), tables[gtBQItemParamDetail].get());
  }
  map.reset();
  // The only save, reached after the last item. An exception on the way skips it.
  SaveModelToFile(model.get(), ModelFile);
}

// The source's own table name decides which field holds the scope ID: BQWorkScopeID for
// BQWorkScope, GroupID for BQItemParam.
void TVantorUpdateOperator::AddGuideWorkScopes(IOrmixTable* Source, IOrmixTable* WorkScope,
                                               int32_t BQItemID) {
  if (!Source) return;
  Application::ProcessMessages();
  const std::string name = Source->GetName();
  int32_t scope = -1;
  for (int32_t i = 0; i < Source->GetRecordCount(); ++i) {
    Ref<IOrmixRecord> source = Source->GetRecord(i);
    if (name == "BQWorkScope")
      scope = source->GetAsInteger("BQWorkScopeID");
    else if (name == "BQItemParam")
      scope = source->GetAsInteger("GroupID");
    // The search covers the whole target, rows of earlier items and of the template included, so
    // the first row with a scope ID wins. With scope 3 present, source rows 3, 5, 5 add a single
    // row for 5.
    if (WorkScope->Locate("WorkScopeID", Variant(scope))) continue;
    Ref<IOrmixRecord> row = WorkScope->NewRecord();
    row->SetAsInteger("BQItemID", BQItemID);
    row->SetAsInteger("WorkScopeID", scope);
    row->SetAsString("Description", source->GetAsString("Description"));
    WorkScope->AddRecord(row.get());
  }
}

// Builds a separate table so that the bill item ID can be written into the rows without changing
// the host's table. A null source gives an empty table, which leaves the map empty too.
Ref<IOrmixTable> TVantorUpdateOperator::CreateGuideNormIndexDict(IOrmixTable* Source, int32_t BQItemID) {
  Ref<IOrmixTable> table = GetOrmixEngine("")->CreateTable(nullptr, 0, 0);
  // Fields are added in the editing state; the handler below returns the table to ready even when
  // adding one fails.
  table->SetState(osEditing);
  table->SetName("NormIndexDict");
  try {
    AddTableField(table.get(), ofkKeyField, "NormIndexID", oftInteger);
    AddTableField(table.get(), ofkDataField, "BQItemID", oftSmallInt);
    AddTableField(table.get(), ofkDataField, "BQWorkScopeID", oftSmallInt);
    AddTableField(table.get(), ofkDataField, "Description", oftString);
  } catch (...) {
    table->SetState(osReady);
    throw;
  }
  table->SetState(osReady);
  if (Source) {
    table->CopyFrom(Source);
    for (int32_t i = 0; i < table->GetRecordCount(); ++i)
      table->GetRecord(i)->SetAsInteger("BQItemID", BQItemID);
  }
  return table;
}

// Appends each index as a new row and records which target ID replaced which host ID, for
// CopyNormItemIndex to use.
void TVantorUpdateOperator::CopyNormIndexDict(IOrmixTable* Source, IOrmixTable* Target, TIntKeyHash* Map) {
  if (!Source) return;
  Application::ProcessMessages();
  for (int32_t i = 0; i < Source->GetRecordCount(); ++i) {
    Ref<IOrmixRecord> source = Source->GetRecord(i);
    Ref<IOrmixRecord> row = Target->NewRecord();
    row->SetAsInteger("BQItemID", source->GetAsInteger("BQItemID"));
    // A null scope is left unset in the new row, so it stays distinguishable from a real scope
    // number.
    if (!source->IsNull("BQWorkScopeID"))
      row->SetAsInteger("WorkScopeID", source->GetAsInteger("BQWorkScopeID"));
    row->SetAsString("Description", source->GetAsString("Description"));
    Target->AddRecord(row.get());
    // The first row with a given source ID sets the mapping; a later duplicate is still copied but
    // does not change it.
    if (!Map->Find(source->GetID())) Map->Add(source->GetID(), row->GetID());
  }
}

void TVantorUpdateOperator::CopyNormItemIndex(IOrmixTable* Source, IOrmixTable* Target, TIntKeyHash* Map) {
  if (!Source) return;
  Application::ProcessMessages();
  for (int32_t i = 0; i < Source->GetRecordCount(); ++i) {
    Ref<IOrmixRecord> source = Source->GetRecord(i);
    const int32_t hostIndex = source->GetAsInteger("NormIndexID");
    const int32_t index = Map->ValueOf(hostIndex);
    Ref<IOrmixRecord> row = Target->NewRecord();
    // ValueOf giving -1 counts as not mapped, and the host's number is then kept. If host index 7
    // became row 41, a norm item under 7 is stored under 41, while one under an unmapped 9 stays
    // under 9.
    row->SetAsInteger("NormIndexID", index == -1 ? hostIndex : index);
    row->SetAsInteger("NormDBID", source->GetAsInteger("NormDBID"));
    row->SetAsInteger("NormItemID", source->GetAsInteger("NormItemID"));
    row->SetAsFloat("Factor", source->GetAsFloat("Factor"));
    Target->AddRecord(row.get());
  }
}

void TVantorUpdateOperator::CopyBQItemParams(IOrmixTable* Source, IOrmixTable* Target) {
  if (!Source) return;
  // Tested once per call, before the loop, so an undecided parameter among this item's rows does
  // not stop the rest of them; it blocks the calls that follow.
  if (Target->FindFirst(sOpenDataTypeFilter, 0)) return;
  Application::ProcessMessages();
  for (int32_t i = 0; i < Source->GetRecordCount(); ++i) {
    Ref<IOrmixRecord> source = Source->GetRecord(i);
    Ref<IOrmixRecord> row = Target->NewRecord();
    row->SetAsString("Code", source->GetAsString("Code"));
    row->SetAsString("Description", source->GetAsString("Description"));
    // A null type is stored as 1 and so does not match the filter above. An explicit 0 is copied
    // as 0 and does.
    row->SetAsInteger("DataType", source->IsNull("DataType") ? 1 : source->GetAsInteger("DataType"));
    row->SetAsInteger("BQItemParamID", source->GetAsInteger("BQItemParamID"));
    // The parameter's group is its work scope, matching the rows that AddGuideWorkScopes made from
    // the same GroupID.
    row->SetAsInteger("WorkScopeID", source->GetAsInteger("GroupID"));
    Target->AddRecord(row.get());
  }
}

void TVantorUpdateOperator::CopyParamOptions(IOrmixTable* Source, IOrmixTable* Target) {
  if (!Source) return;
  Application::ProcessMessages();
  for (int32_t i = 0; i < Source->GetRecordCount(); ++i) {
    Ref<IOrmixRecord> source = Source->GetRecord(i);
    Ref<IOrmixRecord> row = Target->NewRecord();
    // The host's parameter ID is used unchanged, because CopyBQItemParams also carries it over as
    // it is; no map is needed here.
    row->SetAsInteger("BQItemParamID", source->GetAsInteger("BQItemParamID"));
    row->SetAsString("Value", source->GetAsString("Value"));
    Target->AddRecord(row.get());
  }
}

void TVantorUpdateOperator::CopyParamIndexNormItems(IOrmixTable* Source, IOrmixTable* Target,
                                                    int32_t BQItemID) {
  if (!Source) return;
  Application::ProcessMessages();
  for (int32_t i = 0; i < Source->GetRecordCount(); ++i) {
    Ref<IOrmixRecord> source = Source->GetRecord(i);
    Ref<IOrmixRecord> row = Target->NewRecord();
    row->SetAsInteger("ParamIndexNormItemID", source->GetAsInteger("ParamIndexNormItemID"));
    // The bill item comes from the caller, not from the source row, while the other fields are
    // taken over as the host gives them.
    row->SetAsInteger("BQItemID", BQItemID);
    row->SetAsInteger("NormDBID", source->GetAsInteger("NormDBID"));
    row->SetAsInteger("NormItemID", source->GetAsInteger("NormItemID"));
    row->SetAsString("ConvStr", source->GetAsString("ConvStr"));
    row->SetAsString("QtyExpr", source->GetAsString("QtyExpr"));
    Target->AddRecord(row.get());
  }
}
