// TVantorUpdateOperator: builds the release tree. This unit holds the release root, the
// folder and template copies and the per-library entry routines; the table transfers and
// the builders that the entry routines hand each library to are operations of the same
// class, implemented in their own units (VantorNormDBUpdateOperator<Topic>.cpp). The
// operator holds no data: every operation works on its arguments alone.
#pragma once

#include <string>

#include "OrmixEngineIntf.h"
#include "VantorHostIntf.h"
#include "Variant.h"

class TDataOperater;
class TIntKeyHash;

class TVantorUpdateOperator {
 public:
  TVantorUpdateOperator() = default;
  virtual ~TVantorUpdateOperator() = default;
  TVantorUpdateOperator(const TVantorUpdateOperator&) = delete;
  TVantorUpdateOperator& operator=(const TVantorUpdateOperator&) = delete;

  // ---- Release tree and templates

  // The release root of one command, read once when it starts: as configured ("~/"
  // expanded; a root that is a link stays one) and as the file system resolves it.
  struct TReleaseRoot {
    std::string Dir, Resolved;
  };
  // Reads the release root: key "path" of section "directory" in DirConfig.ini beside
  // the host executable, "~/DeRelease" when the key is absent; a leading "~/" stands for
  // the user's home folder ("~" alone is refused). Raises Exception naming the file and
  // its folder when DirConfig.ini is missing, and, before anyone can delete anything, for
  // a root that is empty, or that, resolved (links followed, ".." applied), is or holds
  // the file-system root, the home folder, the host's folder or its Template folder, or
  // the current folder.
  TReleaseRoot ReadReleaseRoot();
  // ReadReleaseRoot's root as configured.
  std::string GetReleaseDir();
  // What a command checks before it touches anything: the release root holds only what
  // a release tree holds (CheckReleaseTree), the hand-off workbook's folder can be
  // written, the templates of the library kinds the host has (BQ, Norm) exist and can be
  // read, and the engine loads. Raises Exception naming the folder or file and the cause.
  void CheckBeforeBuild(const TReleaseRoot& Root, bool BQ, bool Norm);
  // Deletes the release root with everything in it, after ReadReleaseRoot and
  // CheckReleaseTree, by handle (RemoveTree); a root reached through a link keeps its
  // folder, empty. The hand-off workbook's folder must be writable first. Raises
  // Exception naming the folder, or the first entry left.
  void ClearReleaseDir();
  // Makes Dir with all missing parents; raises "创建目录失败！~" with the folder and the
  // reason when that fails.
  void CheckCreateDir(const std::string& Dir);
  // Copies Source to Target unless Target exists (then nothing happens), through a
  // temporary name renamed when whole; raises "拷贝临时模板失败！~" with both files and
  // the reason when the copy fails.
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

  // ---- Bill-of-quantities libraries (VantorNormDBUpdateOperatorBQ.cpp). Each builder
  // opens the database file through its own TDataOperater, freed when it ends, also on
  // failure; what was written before a failure stays. The host's bill item table must be
  // given and readable as a view too, or the build stops with an Exception naming the
  // library.

  // The base database "清单基础数据.mdb": trade, section, summary dictionary, library
  // information (when given), bill items (only into an empty "BQItem"), their specs,
  // work scopes and trade relations, in that order.
  void BuildBQBaseDB(const std::string& DBFile, IBQDB* BQDB);
  // The specialty database "清单专业库.MDB": one "BQTradeSummary" row per bill item,
  // then the summary dictionary and the relation table when the host gives them.
  void BuildBQTradeDB(const std::string& DBFile, IBQDB* BQDB);
  void ImportBQBaseTables(TDataOperater* Operater, IBQDB* BQDB);
  void ImportBQTradeTables(TDataOperater* Operater, IBQDB* BQDB);
  // A new empty free-standing table: key field BQItemID, integer BQTradeSummaryID.
  Ref<IOrmixTable> CreateBQTradeSummaryTable();

  // ---- Guide libraries (VantorNormDBUpdateOperatorGuide.cpp)

  // Merges the guide's per-item data into the model file (a copy of the guide template)
  // and saves it back, whenever BQItems has records. A template that lacks one of the
  // guide tables stops the build with an Exception naming the table; on any failure the
  // file stays as it was.
  void BuildGuideModel(const std::string& ModelFile, IOrmixTable* BQItems, IBQGuideDB* Guide);
  // Adds a "WorkScope" row for every work scope of Source not yet there (nil: nothing).
  void AddGuideWorkScopes(IOrmixTable* Source, IOrmixTable* WorkScope, int32_t BQItemID);
  // A free-standing "NormIndexDict" copy of Source (empty for nil) with BQItemID set.
  Ref<IOrmixTable> CreateGuideNormIndexDict(IOrmixTable* Source, int32_t BQItemID);
  // Appends Source's norm indexes to Target; Map links each host identifier to the new one.
  void CopyNormIndexDict(IOrmixTable* Source, IOrmixTable* Target, TIntKeyHash* Map);
  // Appends Source's norm item links, their NormIndexID remapped through Map where it can be.
  void CopyNormItemIndex(IOrmixTable* Source, IOrmixTable* Target, TIntKeyHash* Map);
  // Appends Source's parameters, unless Target already holds one of DataType null or 0.
  void CopyBQItemParams(IOrmixTable* Source, IOrmixTable* Target);
  void CopyParamOptions(IOrmixTable* Source, IOrmixTable* Target);
  // Appends Source's norm item links of parameters, each carrying BQItemID.
  void CopyParamIndexNormItems(IOrmixTable* Source, IOrmixTable* Target, int32_t BQItemID);
  // ---- Norm base library (VantorNormDBUpdateOperatorNormBase.cpp): fills "定额基础数据.mdb"
  // of one specialty and saves its standard-conversion model.
  // Opens one database service on DBFileName and runs the six steps in their order:
  // information tables, resources (with ResRate), work scopes, norm-item rates, the
  // norm-item detail export, price files. A nil Trade leaves the database as copied.
  void BuildNormBaseDB(const std::string& DBFileName, INormDBTrade* Trade);
  // Writes the specialty's standard-conversion model over FileName; nothing is fetched or
  // written when no file FileName exists.
  void SaveStandardConv(const std::string& FileName, INormDBTrade* Trade);
  // The host's table handler: transfers a handed table named exactly "LMMDetail",
  // "CompositeNormItemDetail" or "Resource" into the table of that name of the database
  // service Context (a TDataOperater); ignores any other table and a nil Context.
  void DoImportTable(IOrmixTable* Table, void* Context);
  void ImportNormInfoTables(TDataOperater* Operater, INormDBTrade* Trade);
  void ImportResourceTables(TDataOperater* Operater, INormDBTrade* Trade);
  void ImportWorkScopeTables(TDataOperater* Operater, INormDBTrade* Trade);
  void ImportNormItemTablesEx(TDataOperater* Operater, INormDBTrade* Trade);
  // ---- Norm-item rates (VantorNormDBUpdateOperatorRates.cpp)
  // Computes the five rates of every norm item through the calculation model, writes
  // NormItem and NormItemRate and hands the host's norm-item tables to DoImportTable.
  void BuildNormItemRates(TDataOperater* Operater, INormDBTrade* Trade);
  // The free-standing rate table: key NormItemID, then SectionID, Code, Description,
  // Unit, BasicUnit, NormRate and the five rates.
  Ref<IOrmixTable> CreateRateTable();
  // Appends to Target a new record assigned from Source.
  void AppendRecordCopy(IOrmixTable* Target, IOrmixRecord* Source);
  // Empties Target, then appends a copy of each Source record whose identifier no Target
  // record holds in KeyField. Both tables must be given.
  void RefillTableByKey(const std::string& KeyField, IOrmixTable* Source, IOrmixTable* Target);
  // The calculation model file for a specialty's data object of that name.
  std::string GetNormItemCalcModelFile(const std::string& DataName);
  // ---- Price files and price-difference tables (VantorNormDBUpdateOperatorPrice.cpp)
  // What one price model's handler call works on.
  struct TPriceModelTables {
    TDataOperater* Operater = nullptr;
    int32_t PriceFileID = -1;
    INormDBTrade* Trade = nullptr;
    Ref<IOrmixTable> LMMDetail, MixResLMMDetail;  // of the price model; nil when it lacks one
  };
  void ImportPriceFiles(TDataOperater* Operater, INormDBTrade* Trade);
  // The host's price-model handler: the price file's detail tables and their
  // price-difference extracts, each name followed by PriceFileID.
  void DoImportPriceTables(IOrmixModel* Model, void* Context, int32_t PriceFileID, INormDBTrade* Trade);
  // One price file or none: the extracts of the specialty's own details, no suffix.
  void ImportDeltaTables(TDataOperater* Operater, INormDBTrade* Trade);
  // The ResID of the one resource carrying Code; -1 for none or several.
  int32_t FindResIDByCode(const std::string& Code, INormDBData* Data);
  // Appends the rows of Source whose ResID is ResID to TargetName; ResID -1 does nothing.
  void ImportDeltaView(int32_t ResID, TDataOperater* Operater, IOrmixTable* Source,
                       const std::string& TargetName);
  void ImportLMMDeltaForCode(const TPriceModelTables& Tables, const std::string& Code);
  void ImportMixResDeltaForCode(const TPriceModelTables& Tables, const std::string& Code);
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
  // The definitions of kinds 1 and 2 (the records each kind's view gives) into
  // CustomTypeDefine with "Type" set to the kind, both kinds appended, and only while the
  // table held no rows when the step began; the values of both kinds (the tables behind
  // their views, one that stands behind both once) into CumstomTypeValue.
  void ImportCustomTypes(TDataOperater* Operater, INormDBTrade* Trade);
  // Creates NormItemInfo from the host's table (which must be given) and copies it in.
  void ImportNormItemInfo(TDataOperater* Operater, INormDBTrade* Trade);
  // The link-group model's NormItemLinkGroup, NormItemLinkVar and LinkCondition; then
  // the link-index model's NormItemLinkIndex and NormItemLinked, whose failures are
  // ignored (a temporary table a failed transfer left behind is dropped), except the
  // workbook's limits (EExcelLimit) and a failed database storage, which end the build.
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
