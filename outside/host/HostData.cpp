#include "HostData.h"

#include <fstream>

#include "SysUtils.h"

namespace {
template <class M>
typename M::mapped_type Find(const M& Map, const std::string& Name) {
  auto it = Map.find(Name);
  return it == Map.end() ? nullptr : it->second;
}
}  // namespace

Ref<IOrmixTable> THostStore::Table(const std::string& Name) const { return Find(Tables, Name); }
Ref<IOrmixView> THostStore::View(const std::string& Name) const { return Find(Views, Name); }
Ref<IOrmixModel> THostStore::Model(const std::string& Name) const { return Find(Models, Name); }

Ref<IOrmixModel> THostGuide::GetItemParamModel(int32_t BQItemID) {
  return Store.Model("ItemParamModel." + std::to_string(BQItemID));
}
Ref<IOrmixModel> THostGuide::GetItemIndexModel(int32_t BQItemID) {
  return Store.Model("ItemIndexModel." + std::to_string(BQItemID));
}

Ref<IOrmixModel> THostNormItemData::GetItemModel(int32_t NormItemID, int32_t) {
  return Store.Model("ItemModel." + std::to_string(NormItemID));
}

void THostNormItemData::ExportTables(void* Context, const TOrmixTableEvent& Handler) {
  for (auto& t : ExportedTables) Handler(t.get(), Context);
}

void THostNormItemData::ExportTablesEx(void* Context, const TOrmixTableEvent& Handler) {
  for (auto& t : ExportedTablesEx) Handler(t.get(), Context);
}

void THostNormItemData::ExportPriceModels(void* Context, int32_t PriceFileID, const TNormPriceModelEvent& Handler,
                                          INormDBTrade* Trade) {
  auto it = PriceModels.find(PriceFileID);
  if (it == PriceModels.end()) return;
  for (auto& m : it->second) Handler(m.get(), Context, PriceFileID, Trade);
}

void THostNormResourceData::ExportTables(void* Context, const TOrmixTableEvent& Handler) {
  for (auto& t : ExportedTables) Handler(t.get(), Context);
}

Ref<IOrmixView> THostNormDBData::GetRatioTable(int32_t CatalogID) {
  return Store.View("RatioTable." + std::to_string(CatalogID));
}
Ref<IOrmixView> THostNormDBData::GetTypeDefineView(int32_t Kind) {
  return Store.View("TypeDefineView." + std::to_string(Kind));
}
Ref<IOrmixView> THostNormDBData::GetTypeValueView(int32_t Kind) {
  return Store.View("TypeValueView." + std::to_string(Kind));
}

Ref<INormDBData> THostNormDBTrade::GetData(int32_t PriceFileID, int32_t) {
  if (PriceFileID != -1)
    if (auto it = PriceFileData.find(PriceFileID); it != PriceFileData.end()) return it->second;
  return FData;
}

Ref<THostContextService> LoadHostData(const std::string& DataDir) {
  const std::string dir = DataDir.empty() || DataDir.back() == '/' ? DataDir : DataDir + "/";
  const std::string manifest = dir + "manifest.txt";
  std::ifstream in(manifest, std::ios::binary);
  if (!in) throw Exception(Format("Cannot read the host's manifest %s", manifest));
  Ref<THostContextService> service(new THostContextService);
  Ref<THostBQDB> lastBQ;
  Ref<THostNormDB> lastNorm;
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (lineNo == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
    size_t b = line.find_first_not_of(" \t");
    if (b == std::string::npos || line[b] == '#') continue;
    line.erase(0, b);
    const size_t sp = line.find(' ');
    const std::string key = line.substr(0, sp);
    const std::string name = sp == std::string::npos ? std::string() : line.substr(sp + 1);
    auto fail = [&](const char* why) {
      throw Exception(Format("%s, line %d: %s", manifest, lineNo, why));
    };
    if (name.empty()) fail("a name is missing");
    if (key == "bq") {
      lastBQ = new THostBQDB(name, dir + "bq/" + name);
      service->BQDBs->Items.push_back(lastBQ.get());
    } else if (key == "guide") {
      if (!lastBQ) fail("a guide library needs a bq library before it");
      lastBQ->Guides().Items.push_back(new THostGuide(name));
    } else if (key == "norm") {
      lastNorm = new THostNormDB(name, dir + "norm/" + name);
      service->NormDBs->Items.push_back(lastNorm.get());
    } else if (key == "trade") {
      if (!lastNorm) fail("a specialty needs a norm library before it");
      lastNorm->Trades.push_back(new THostNormDBTrade(name, dir + "tables/norm/" + lastNorm->GetName() + "/" + name));
    } else {
      fail("unknown entry (bq, guide, norm or trade)");
    }
  }
  return service;
}
