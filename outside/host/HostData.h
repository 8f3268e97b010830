// The stand-in host's library data: the context service that it passes to NormDBUpdate
// and the library objects behind it, loaded from a data directory.
//
// Data directory layout:
//   manifest.txt            the libraries in the host's order (see LoadHostData)
//   bq/NAME/                folder of a bill-of-quantities library (its tables)
//   norm/NAME/              folder of a norm library; also its source folder, with the
//                           price folders "市场价" and "信息价" and loose files
//   tables/norm/NAME/TRADE/ tables of one norm specialty (kept out of the source folder,
//                           whose loose files the tool copies): SQL and model files (see
//                           HostTables.h) and "*.rows" files, which give the item models by
//                           rows of the specialty's own tables (see HostItemRows.h); a
//                           subfolder "pricefile.ID" holds price file ID's own data alike
// Each data object keeps its tables, views and models by name in a THostStore. The host
// loads a library's tables (its model files, through the engine) when the tool first asks
// for the library's data, not at start: a bill-of-quantities library with its guides on
// its first GetData, a norm specialty with its price files' data on its first GetData.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "HostItemRows.h"
#include "VantorHostIntf.h"

// Tables, views and models of one data object, by the name of the getter that gives them
// without its "Get" ("TradeTable", "BatchConvModel"). A missing name answers nil.
struct THostStore {
  std::map<std::string, Ref<IOrmixTable>> Tables;
  std::map<std::string, Ref<IOrmixView>> Views;
  std::map<std::string, Ref<IOrmixModel>> Models;
  Ref<IOrmixTable> Table(const std::string& Name) const;
  Ref<IOrmixView> View(const std::string& Name) const;
  Ref<IOrmixModel> Model(const std::string& Name) const;
};

class THostBQData
    : public TInterfacedObject<IBQDBData, IBQTradeData, IBQItemData, IBQSectionData, IBQDBInfoData> {
 public:
  THostStore Store;
  Ref<IBQGuideDBs> Guides;
  Ref<IBQTradeData> GetTradeData() override { return static_cast<IBQTradeData*>(this); }
  Ref<IBQItemData> GetItemData() override { return static_cast<IBQItemData*>(this); }
  Ref<IBQSectionData> GetSectionData() override { return static_cast<IBQSectionData*>(this); }
  Ref<IBQDBInfoData> GetDBInfoData() override { return static_cast<IBQDBInfoData*>(this); }
  Ref<IBQGuideDBs> GetGuideDBs() override { return Guides; }
  Ref<IOrmixTable> GetTradeSummaryDict() override { return Store.Table("TradeSummaryDict"); }
  Ref<IOrmixTable> GetTradeTable() override { return Store.Table("TradeTable"); }
  Ref<IOrmixTable> GetBQItemTable() override { return Store.Table("BQItemTable"); }
  Ref<IOrmixTable> GetBQSpecValTable() override { return Store.Table("BQSpecValTable"); }
  Ref<IOrmixTable> GetBQSpecTable() override { return Store.Table("BQSpecTable"); }
  Ref<IOrmixTable> GetBQWorkScopeTable() override { return Store.Table("BQWorkScopeTable"); }
  Ref<IOrmixTable> GetTradeRelationTable() override { return Store.Table("TradeRelationTable"); }
  Ref<IOrmixTable> GetRelationTable() override { return Store.Table("RelationTable"); }
  Ref<IOrmixTable> GetSectionTable() override { return Store.Table("SectionTable"); }
  Ref<IOrmixTable> GetDBInfoTable() override { return Store.Table("DBInfoTable"); }
};

class THostGuide : public TInterfacedObject<IBQGuideDB, IBQGuideData> {
 public:
  explicit THostGuide(std::string Name) : FName(std::move(Name)) {}
  THostStore Store;  // models per bill item: "ItemParamModel.<id>", "ItemIndexModel.<id>"
  Ref<IBQGuideData> GetData() override { return static_cast<IBQGuideData*>(this); }
  std::string GetName() override { return FName; }
  Ref<IOrmixTable> GetIndexDBInfoTable() override { return Store.Table("IndexDBInfoTable"); }
  Ref<IOrmixModel> GetItemParamModel(int32_t BQItemID) override;
  Ref<IOrmixModel> GetItemIndexModel(int32_t BQItemID) override;

 private:
  std::string FName;
};

template <class IList, class IItem>
class THostList : public TInterfacedObject<IList> {
 public:
  std::vector<Ref<IItem>> Items;
  int32_t GetCount() override { return int32_t(Items.size()); }
  Ref<IItem> GetItem(int32_t Index) override { return Items.at(size_t(Index)); }
};
using THostGuides = THostList<IBQGuideDBs, IBQGuideDB>;

class THostBQDB : public TInterfacedObject<IBQDB> {
 public:
  THostBQDB(std::string Name, std::string Folder) : FName(std::move(Name)), FFolder(std::move(Folder)) {
    FData->Guides = FGuides;
  }
  std::string GetName() override { return FName; }
  Ref<IBQDBData> GetData() override {
    Load();
    return FData;
  }
  const std::string& Folder() const { return FFolder; }
  THostBQData& Data() {
    Load();
    return *FData;
  }
  THostGuides& Guides() {
    Load();
    return *FGuides;
  }
  void AddGuide(const std::string& Name);
  // Loads the library's tables and its guides' unless loaded; raises Exception naming the
  // file it cannot read, with nothing loaded (the next call tries again).
  void Load();

 private:
  std::string FName, FFolder;
  bool FLoaded = false;
  Ref<THostBQData> FData{new THostBQData};
  Ref<THostGuides> FGuides{new THostGuides};
};
using THostBQDBs = THostList<IBQDBs, IBQDB>;

// A model kept by the host, or the files it is made from when the host makes it only when
// the tool asks for it (and lets it go when the tool does).
struct THostDeferredModel {
  Ref<IOrmixModel> Model;
  std::vector<std::string> Files;  // when Model is nil
  Ref<IOrmixModel> Get() const;    // Model, or the model made from Files
};

class THostNormItemData : public TInterfacedObject<INormItemData> {
 public:
  THostStore Store;  // item models: "ItemModel.<id>"
  // Item models that only their own files make up (nothing else of the data object refers
  // to their tables): made when the tool asks for one, by the files of each.
  std::map<int32_t, std::vector<std::string>> ItemModelFiles;
  // Item models made of rows of the specialty's own tables, by its "*.rows" files; made
  // when the tool asks for one, too.
  THostItemRows ItemRows;
  std::vector<Ref<IOrmixTable>> ExportedTables, ExportedTablesEx;
  std::map<int32_t, std::vector<THostDeferredModel>> PriceModels;  // by price-file id, in file order
  Ref<IOrmixModel> GetItemModel(int32_t NormItemID, int32_t Mode) override;
  Ref<IOrmixTable> GetNormItemTable() override { return Store.Table("NormItemTable"); }
  Ref<IOrmixTable> GetLMMDetailTable() override { return Store.Table("LMMDetailTable"); }
  void ExportTables(void* Context, const TOrmixTableEvent& Handler) override;
  void ExportTablesEx(void* Context, const TOrmixTableEvent& Handler) override;
  void ExportPriceModels(void* Context, int32_t PriceFileID, const TNormPriceModelEvent& Handler,
                         INormDBTrade* Trade) override;
  Ref<IOrmixTable> GetNormItemInfoTable() override { return Store.Table("NormItemInfoTable"); }
};

class THostNormResourceData : public TInterfacedObject<INormResourceData> {
 public:
  THostStore Store;  // resources by code: view "ResourcesByCode.<code>"
  std::vector<Ref<IOrmixTable>> ExportedTables;
  Ref<IOrmixView> GetResourcesByCode(const std::string& Code) override {
    return Store.View("ResourcesByCode." + Code);
  }
  Ref<IOrmixTable> GetPrimaryMaterialTable() override { return Store.Table("PrimaryMaterialTable"); }
  Ref<IOrmixTable> GetPrimaryMaterialDetailTable() override {
    return Store.Table("PrimaryMaterialDetailTable");
  }
  Ref<IOrmixTable> GetSWCTable() override { return Store.Table("SWCTable"); }
  Ref<IOrmixTable> GetSWCDetailTable() override { return Store.Table("SWCDetailTable"); }
  Ref<IOrmixModel> GetMixResModel() override { return Store.Model("MixResModel"); }
  void ExportTables(void* Context, const TOrmixTableEvent& Handler) override;
};

class THostNormDBData
    : public TInterfacedObject<INormDBData, INormDBInfoData, INormTradeData, INormSectionData,
                               INormResCatalogData, INormStandardConvData, INormItemRelationData,
                               INormItemLinkData, INormWorkScopeData, INormBatchConvData, INormRatioData,
                               INormCustomTypeData, INormPriceData, INormDictData> {
 public:
  explicit THostNormDBData(std::string Name) : FName(std::move(Name)) {}
  THostStore Store;
  Ref<THostNormItemData> ItemData{new THostNormItemData};
  Ref<THostNormResourceData> ResourceData{new THostNormResourceData};

  Ref<INormDBInfoData> GetDBInfoData() override { return static_cast<INormDBInfoData*>(this); }
  Ref<INormTradeData> GetTradeData() override { return static_cast<INormTradeData*>(this); }
  Ref<INormSectionData> GetSectionData() override { return static_cast<INormSectionData*>(this); }
  Ref<INormItemData> GetNormItemData() override { return ItemData; }
  Ref<INormResCatalogData> GetResCatalogData() override { return static_cast<INormResCatalogData*>(this); }
  Ref<INormResourceData> GetResourceData() override { return ResourceData; }
  Ref<INormStandardConvData> GetStandardConvData() override {
    return static_cast<INormStandardConvData*>(this);
  }
  Ref<INormItemRelationData> GetNormItemRelationData() override {
    return static_cast<INormItemRelationData*>(this);
  }
  Ref<INormItemLinkData> GetNormItemLinkData() override { return static_cast<INormItemLinkData*>(this); }
  Ref<INormWorkScopeData> GetWorkScopeData() override { return static_cast<INormWorkScopeData*>(this); }
  Ref<INormBatchConvData> GetBatchConvData() override { return static_cast<INormBatchConvData*>(this); }
  Ref<INormRatioData> GetRatioData() override { return static_cast<INormRatioData*>(this); }
  Ref<INormCustomTypeData> GetCustomTypeData() override { return static_cast<INormCustomTypeData*>(this); }
  Ref<INormPriceData> GetPriceData() override { return static_cast<INormPriceData*>(this); }
  Ref<INormDictData> GetDictData() override { return static_cast<INormDictData*>(this); }
  std::string GetName() override { return FName; }

  Ref<IOrmixTable> GetDBInfoTable() override { return Store.Table("DBInfoTable"); }
  Ref<IOrmixTable> GetTradeTable() override { return Store.Table("TradeTable"); }
  Ref<IOrmixTable> GetSectionTable() override { return Store.Table("SectionTable"); }
  Ref<IOrmixTable> GetResCatalogTable() override { return Store.Table("ResCatalogTable"); }
  Ref<IOrmixModel> GetStandardConvModel() override { return Store.Model("StandardConvModel"); }
  Ref<IOrmixTable> GetNormItemRelationTable() override { return Store.Table("NormItemRelationTable"); }
  Ref<IOrmixModel> GetLinkGroupModel() override { return Store.Model("LinkGroupModel"); }
  Ref<IOrmixModel> GetLinkIndexModel() override { return Store.Model("LinkIndexModel"); }
  Ref<IOrmixTable> GetWorkScopeTable() override { return Store.Table("WorkScopeTable"); }
  Ref<IOrmixTable> GetAnnotationTable() override { return Store.Table("AnnotationTable"); }
  Ref<IOrmixModel> GetBatchConvModel() override { return Store.Model("BatchConvModel"); }
  Ref<IOrmixTable> GetRatioCatalogTable() override { return Store.Table("RatioCatalogTable"); }
  Ref<IOrmixView> GetRatioTable(int32_t CatalogID) override;
  Ref<IOrmixView> GetTypeDefineView(int32_t Kind) override;
  Ref<IOrmixView> GetTypeValueView(int32_t Kind) override;
  Ref<IOrmixTable> GetPriceFileTable() override { return Store.Table("PriceFileTable"); }
  Ref<IOrmixTable> GetTradeSummaryDict() override { return Store.Table("TradeSummaryDict"); }
  Ref<IOrmixTable> GetBQTradeSummaryDict() override { return Store.Table("BQTradeSummaryDict"); }
  Ref<IOrmixTable> GetCostFileDict() override { return Store.Table("CostFileDict"); }

 private:
  std::string FName;
};

class THostNormDBTrade : public TInterfacedObject<INormDBTrade> {
 public:
  // DataName names the specialty's data object (the library's name and the specialty's,
  // as the host shows them); empty: the specialty's name.
  THostNormDBTrade(std::string Name, std::string TableFolder, const std::string& DataName = "")
      : FName(std::move(Name)),
        FTableFolder(std::move(TableFolder)),
        FDataName(DataName.empty() ? FName : DataName) {}
  // -1: the specialty's own data; a price file's identifier: that price file's data, the
  // specialty's own when the host keeps none apart for it.
  Ref<INormDBData> GetData(int32_t PriceFileID, int32_t Reserved) override;
  std::string GetName() override { return FName; }
  const std::string& TableFolder() const { return FTableFolder; }
  THostNormDBData& Data() {
    Load();
    return *FData;
  }
  // Loads the specialty's tables and its price files' unless loaded; raises Exception
  // naming the file it cannot read, with nothing loaded (the next call tries again).
  void Load();

 private:
  std::string FName, FTableFolder, FDataName;
  Ref<THostNormDBData> FData;  // nil until loaded
  std::map<int32_t, Ref<THostNormDBData>> FPriceFileData;
};

class THostNormDB : public TInterfacedObject<INormDB> {
 public:
  THostNormDB(std::string Name, std::string SourceDir)
      : FName(std::move(Name)), FSourceDir(std::move(SourceDir)) {}
  std::vector<Ref<THostNormDBTrade>> Trades;
  std::string GetName() override { return FName; }
  std::string GetSourceDir() override { return FSourceDir; }
  int32_t GetTradeCount() override { return int32_t(Trades.size()); }
  Ref<INormDBTrade> GetTrade(int32_t Index) override { return Trades.at(size_t(Index)); }

 private:
  std::string FName, FSourceDir;
};
using THostNormDBs = THostList<INormDBs, INormDB>;

class THostContextService : public TInterfacedObject<IVantorContextService> {
 public:
  Ref<THostBQDBs> BQDBs{new THostBQDBs};
  Ref<THostNormDBs> NormDBs{new THostNormDBs};
  Ref<IBQDBs> GetBQDBs() override { return BQDBs; }
  Ref<INormDBs> GetNormDBs() override { return NormDBs; }
};

// Loads the data directory DataDir. manifest.txt holds one entry a line, in the host's
// order (blank lines and lines starting with '#' are skipped; the name is the rest of the
// line after the keyword and one blank):
//   bq NAME      a bill-of-quantities library
//   guide NAME   a guide library of the last bq library
//   norm NAME    a norm library
//   trade NAME   a specialty of the last norm library
// Raises Exception naming the file and line for a line it cannot read.
Ref<THostContextService> LoadHostData(const std::string& DataDir);
