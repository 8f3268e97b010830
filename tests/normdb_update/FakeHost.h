// A small in-memory host for the tool's tests: bill-of-quantities libraries with guides,
// norm libraries with a source folder and specialties, and hooks that run when the tool
// asks the service for a list (to change the window meanwhile, or to fail).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "OrmixEngineUtils.h"
#include "VantorHostIntf.h"

namespace fake {

// Only the name is real: the data and the index table are null, so code under test can list such a
// guide but not read its contents.
class TGuide : public TInterfacedObject<IBQGuideDB> {
 public:
  explicit TGuide(std::string Name) : FName(std::move(Name)) {}
  Ref<IBQGuideData> GetData() override { return nullptr; }
  std::string GetName() override { return FName; }
  Ref<IOrmixTable> GetIndexDBInfoTable() override { return nullptr; }

 private:
  std::string FName;
};

class TGuides : public TInterfacedObject<IBQGuideDBs> {
 public:
  std::vector<Ref<IBQGuideDB>> Items;
  // The count and the items are read live from Items, so a test may change the list between two
  // calls. An index outside it raises std::out_of_range instead of giving null, as in the other
  // lists here.
  int32_t GetCount() override { return int32_t(Items.size()); }
  Ref<IBQGuideDB> GetItem(int32_t Index) override { return Items.at(size_t(Index)); }
};

// A library's data: every table is a new empty table of the real engine.
class TBQData
    : public TInterfacedObject<IBQDBData, IBQTradeData, IBQItemData, IBQSectionData, IBQDBInfoData> {
 public:
  Ref<TGuides> Guides{new TGuides};
  // One object plays all five roles. The cast picks the matching interface base of this same
  // object, so no separate part objects are needed.
  Ref<IBQTradeData> GetTradeData() override { return static_cast<IBQTradeData*>(this); }
  Ref<IBQItemData> GetItemData() override { return static_cast<IBQItemData*>(this); }
  Ref<IBQSectionData> GetSectionData() override { return static_cast<IBQSectionData*>(this); }
  Ref<IBQDBInfoData> GetDBInfoData() override { return static_cast<IBQDBInfoData*>(this); }
  Ref<IBQGuideDBs> GetGuideDBs() override { return Guides; }
  Ref<IOrmixTable> GetTradeSummaryDict() override { return Empty(); }
  Ref<IOrmixTable> GetTradeTable() override { return Empty(); }
  Ref<IOrmixTable> GetBQItemTable() override { return Empty(); }
  Ref<IOrmixTable> GetBQSpecValTable() override { return Empty(); }
  Ref<IOrmixTable> GetBQSpecTable() override { return Empty(); }
  Ref<IOrmixTable> GetBQWorkScopeTable() override { return Empty(); }
  Ref<IOrmixTable> GetTradeRelationTable() override { return Empty(); }
  Ref<IOrmixTable> GetRelationTable() override { return Empty(); }
  Ref<IOrmixTable> GetSectionTable() override { return Empty(); }
  Ref<IOrmixTable> GetDBInfoTable() override { return Empty(); }
  // Makes a new table on every call, so two calls of the same getter give two different tables,
  // and what is written to one is not seen through the next. A test that needs lasting rows has to
  // keep the table itself.
  static Ref<IOrmixTable> Empty() { return GetOrmixEngine("")->CreateTable(nullptr, 0, 0); }
};

class TBQDB : public TInterfacedObject<IBQDB> {
 public:
  TBQDB(std::string Name, std::vector<std::string> Guides = {}) : FName(std::move(Name)) {
    // FData already exists here, because its member initialiser runs before the constructor body.
    // The guides keep the order of the given names.
    for (auto& g : Guides) FData->Guides->Items.push_back(new TGuide(g));
  }
  std::string GetName() override { return FName; }
  Ref<IBQDBData> GetData() override { return FData; }

 private:
  std::string FName;
  Ref<TBQData> FData{new TBQData};
};

class TBQDBs : public TInterfacedObject<IBQDBs> {
 public:
  std::vector<Ref<IBQDB>> Items;
  int32_t GetCount() override { return int32_t(Items.size()); }
  Ref<IBQDB> GetItem(int32_t Index) override { return Items.at(size_t(Index)); }
};

// Keeps the model it was given, so repeated calls return the same one and edits to it last as long
// as this object does.
class TBatchConv : public TInterfacedObject<INormBatchConvData> {
 public:
  explicit TBatchConv(Ref<IOrmixModel> Model) : FModel(std::move(Model)) {}
  Ref<IOrmixModel> GetBatchConvModel() override { return FModel; }
  Ref<IOrmixModel> FModel;
};

// A specialty's data: only its batch-conversion model so far.
class TNormData : public TInterfacedObject<INormDBData> {
 public:
  // Every part but the batch conversion is null, so code that reaches for another part through
  // this object gets no data.
  Ref<INormDBInfoData> GetDBInfoData() override { return nullptr; }
  Ref<INormTradeData> GetTradeData() override { return nullptr; }
  Ref<INormSectionData> GetSectionData() override { return nullptr; }
  Ref<INormItemData> GetNormItemData() override { return nullptr; }
  Ref<INormResCatalogData> GetResCatalogData() override { return nullptr; }
  Ref<INormResourceData> GetResourceData() override { return nullptr; }
  Ref<INormStandardConvData> GetStandardConvData() override { return nullptr; }
  Ref<INormItemRelationData> GetNormItemRelationData() override { return nullptr; }
  Ref<INormItemLinkData> GetNormItemLinkData() override { return nullptr; }
  Ref<INormWorkScopeData> GetWorkScopeData() override { return nullptr; }
  Ref<INormBatchConvData> GetBatchConvData() override { return FBatchConv; }
  Ref<INormRatioData> GetRatioData() override { return nullptr; }
  Ref<INormCustomTypeData> GetCustomTypeData() override { return nullptr; }
  Ref<INormPriceData> GetPriceData() override { return nullptr; }
  Ref<INormDictData> GetDictData() override { return nullptr; }
  std::string GetName() override { return "data"; }
  // Null until the creator sets it; TTrade::GetData does so for the data it makes by default.
  Ref<INormBatchConvData> FBatchConv;
};

// A specialty; its data holds an empty batch-conversion model of the real engine unless
// a test gives other data.
class TTrade : public TInterfacedObject<INormDBTrade> {
 public:
  explicit TTrade(std::string Name) : FName(std::move(Name)) {}
  // Both numbers are ignored. Without FData each call builds new data with a new empty model, so
  // changes made through one result are missing from the next. Set FData when a test must fill the
  // model beforehand or inspect it afterwards.
  Ref<INormDBData> GetData(int32_t, int32_t) override {
    if (FData) return FData;
    Ref<TNormData> d(new TNormData);
    d->FBatchConv = new TBatchConv(GetOrmixEngine("")->CreateModel(0, nullptr));
    return d;
  }
  Ref<INormDBData> FData;
  std::string GetName() override { return FName; }

 private:
  std::string FName;
};

class TNormDB : public TInterfacedObject<INormDB> {
 public:
  TNormDB(std::string Name, std::string SourceDir, std::vector<std::string> Trades)
      : FName(std::move(Name)), FSourceDir(std::move(SourceDir)) {
    // The position in the given list becomes the index for GetTrade: with two names, 0 and 1 are
    // valid and 2 raises.
    for (auto& t : Trades) FTrades.push_back(new TTrade(t));
  }
  std::string GetName() override { return FName; }
  std::string GetSourceDir() override { return FSourceDir; }
  int32_t GetTradeCount() override { return int32_t(FTrades.size()); }
  Ref<INormDBTrade> GetTrade(int32_t Index) override { return FTrades.at(size_t(Index)); }

 private:
  std::string FName, FSourceDir;
  std::vector<Ref<INormDBTrade>> FTrades;
};

class TNormDBs : public TInterfacedObject<INormDBs> {
 public:
  std::vector<Ref<INormDB>> Items;
  int32_t GetCount() override { return int32_t(Items.size()); }
  Ref<INormDB> GetItem(int32_t Index) override { return Items.at(size_t(Index)); }
};

class TService : public TInterfacedObject<IVantorContextService> {
 public:
  // Held by their concrete types so that tests can reach Items directly, not only through the
  // interface.
  Ref<TBQDBs> BQDBs{new TBQDBs};
  Ref<TNormDBs> NormDBs{new TNormDBs};
  // When false, both requests answer null, as from a host without lists; the hooks still run
  // first.
  bool GiveLists = true;
  // Run at every request for a list, before it is answered.
  std::function<void()> OnGetBQDBs, OnGetNormDBs;

  Ref<IBQDBs> GetBQDBs() override {
    // The hook is tested first because calling an empty std::function raises. It runs before
    // GiveLists and the list are read, so a change it makes shows in this very answer, and an
    // exception it raises reaches the caller in place of a list.
    if (OnGetBQDBs) OnGetBQDBs();
    // Hands out the live list, not a copy: a library added later also appears in a list the caller
    // already holds.
    return GiveLists ? Ref<IBQDBs>(BQDBs) : nullptr;
  }
  Ref<INormDBs> GetNormDBs() override {
    if (OnGetNormDBs) OnGetNormDBs();
    return GiveLists ? Ref<INormDBs>(NormDBs) : nullptr;
  }
  // Appends without checking for a library of the same name, so a test can set up duplicates on
  // purpose.
  void AddBQ(const std::string& Name, std::vector<std::string> Guides = {}) {
    BQDBs->Items.push_back(new TBQDB(Name, std::move(Guides)));
  }
  // The source folder is only stored as text; it is neither created nor checked here.
  void AddNorm(const std::string& Name, const std::string& SourceDir, std::vector<std::string> Trades) {
    NormDBs->Items.push_back(new TNormDB(Name, SourceDir, std::move(Trades)));
  }
};

}  // namespace fake
