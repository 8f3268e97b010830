// TVantorUpdateOperator: builds the release tree. This unit holds the release root, the
// folder and template copies and the per-library entry routines; the table transfers and
// the builders that the entry routines hand each library to are operations of the same
// class, implemented in their own units (VantorNormDBUpdateOperator<Topic>.cpp). The
// operator holds no data: every operation works on its arguments alone.
#pragma once

#include <string>

#include "OrmixEngineIntf.h"
#include "Variant.h"
#include "VantorHostIntf.h"

class TDataOperater;

class TVantorUpdateOperator {
 public:
  TVantorUpdateOperator() = default;
  virtual ~TVantorUpdateOperator() = default;
  TVantorUpdateOperator(const TVantorUpdateOperator&) = delete;
  TVantorUpdateOperator& operator=(const TVantorUpdateOperator&) = delete;

  // ---- Release tree and templates

  // The release root: key "path" of section "directory" in DirConfig.ini beside the host
  // executable, "~/DeRelease" when the key is absent; a leading "~/" stands for the
  // user's home folder. A missing
  // DirConfig.ini fails the assertion; a root that is empty or the file-system root
  // raises Exception before anyone can delete it. Read anew at every call.
  std::string GetReleaseDir();
  // Deletes the release root with everything in it; what cannot be deleted stays.
  void ClearReleaseDir();
  // Makes Dir with all missing parents; raises "创建目录失败！~" when that fails.
  void CheckCreateDir(const std::string& Dir);
  // Copies Source to Target unless Target exists (then nothing happens); raises
  // "拷贝临时模板失败！~" when the copy fails.
  void CopyTemplateFile(const std::string& Source, const std::string& Target);
  // A norm library's source folder into its folder of the release tree: the "市场价" and
  // "信息价" trees (made even when the source lacks them) and the loose files.
  void CopyPriceDirs(const std::string& Source, const std::string& Target);
  // The plain files of Source into Target, each through CopyTemplateFile.
  void CopyDirFiles(const std::string& Source, const std::string& Target);

  // The folder of the templates beside the host executable, ending in '/'.
  std::string GetTemplateDir();

  // ---- Per-library entry routines: make the folder, copy the templates, hand over.

  void UpdateBQBaseDB(const std::string& Dir, IBQDB* BQDB);
  void UpdateBQTradeDB(const std::string& Dir, IBQDB* BQDB);
  void UpdateGuideDB(const std::string& Dir, IBQDB* BQDB);
  void UpdateNormBaseDB(const std::string& Dir, INormDBTrade* Trade);
  void UpdateNormTradeDB(const std::string& Dir, INormDBTrade* Trade);

  // ---- Table transfers and builders: declared by their own units below this line.

  // Table transfer (VantorNormDBUpdateOperatorTransfer.cpp). The bulk forms move the
  // records through the hand-off workbook "Template/Template.xls" beside the host
  // executable into TempTBL of the target database, insert them into the target and
  // drop TempTBL, in batches of at most 65,535 records; a source of more than 256
  // fields, or with a text longer than a cell holds, is refused before anything is
  // written. No records: nothing is written and no statement runs.
  void ImportTableViaExcel(IOrmixTable* Table, TDataOperater* DataOperater, const std::string& TableName);
  void ImportViewViaExcel(IOrmixView* View, TDataOperater* DataOperater, const std::string& TableName,
                          IOrmixTableSchema* Schema);
  // Appends the view's records to the table when the table has no rows.
  void ImportViewIfEmpty(IOrmixView* View, TDataOperater* DataOperater, const std::string& TableName);
  // The same, also setting FieldName to Value on every appended row.
  void ImportViewWithValueIfEmpty(IOrmixView* View, TDataOperater* DataOperater, const std::string& TableName,
                                  const std::string& FieldName, const Variant& Value);

  // Norm specialty library (VantorNormDBUpdateOperatorNormTrade.cpp): fills the copied
  // "定额专业数据.mdb" DBFileName from the specialty in eight steps, in this order. A nil
  // Trade leaves the database as copied. Every step asks the specialty for its data
  // object anew; a table, model or data sub-object that the host does not give is
  // skipped. Failures leave the build (the database service freed); only the second
  // half of the link tables swallows its own.
  void BuildNormTradeDB(const std::string& DBFileName, INormDBTrade* Trade);
  // TradeSummaryDict, BQTradeSummaryDict, CostFileDict, then the BQ trade-summary
  // dictionary once more into TradeSummaryDict (after the specialty's own rows).
  void ImportDictTables(TDataOperater* Operater, INormDBTrade* Trade);
  // The definitions of kinds 1 and 2 into CustomTypeDefine with "Type" set to the kind,
  // both kinds appended, and only while the table held no rows when the step began;
  // the values of both kinds into CumstomTypeValue.
  void ImportCustomTypes(TDataOperater* Operater, INormDBTrade* Trade);
  // Creates NormItemInfo from the host's table (which must be given) and copies it in.
  void ImportNormItemInfo(TDataOperater* Operater, INormDBTrade* Trade);
  // The link-group model's NormItemLinkGroup, NormItemLinkVar and LinkCondition; then
  // the link-index model's NormItemLinkIndex and NormItemLinked, whose failures are
  // ignored (a temporary table a failed transfer left behind is dropped).
  void ImportNormItemLinks(TDataOperater* Operater, INormDBTrade* Trade);
  // SWC, SWCDetail, PrimaryMaterial, PrimaryMaterialDetail.
  void ImportResourceSubTables(TDataOperater* Operater, INormDBTrade* Trade);
  // RatioCatalog, then the ratios of every catalog record into Ratio, appended, only
  // while Ratio held no rows when the step began.
  void ImportRatios(TDataOperater* Operater, INormDBTrade* Trade);
  void ImportNormItemRelation(TDataOperater* Operater, INormDBTrade* Trade);
  // The mixture model's MixResType and MixRes, and its distinct mixture codes into
  // MixResCodeDict.
  void ImportMixResTables(TDataOperater* Operater, INormDBTrade* Trade);
};

// Folder + name, with a '/' in between when the folder lacks one.
std::string JoinPath(const std::string& Dir, const std::string& Name);
