/*
 * Builds the host's libraries from a manifest and fills their stores from model files.
 * LoadHostData only creates the objects; the files are read by the Load methods, which do their
 * work once and take the results over at the end, so a failed load leaves the library unloaded.
 * ApplyModels carries out each file's directives, putting tables, views and models under text keys
 * such as "ItemModel.12", and the getters build the same keys to find them. Norm data also keeps
 * item and price models as mere file names, read when they are asked for.
 */
#include "HostData.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>

#include "HostStats.h"
#include "HostTables.h"
#include "SysUtils.h"

namespace fs = std::filesystem;

namespace {
// Gives null for an unknown name and, unlike the map's operator [], adds no entry.
template <class M>
typename M::mapped_type Find(const M& Map, const std::string& Name) {
  auto it = Map.find(Name);
  return it == Map.end() ? nullptr : it->second;
}
// The files of Folder whose name ends in Extension, in name order; an absent folder has none.
std::vector<std::string> FolderFiles(const std::string& Folder, const char* Extension) {
  std::vector<std::string> files;
  std::error_code ec;
  if (!fs::is_directory(Folder, ec)) return files;
  for (const auto& e : fs::directory_iterator(Folder, ec))
    if (e.is_regular_file() && e.path().extension() == Extension) files.push_back(e.path().string());
  // A directory is listed in no fixed order; sorting makes each run read the files alike.
  std::sort(files.begin(), files.end());
  return files;
}

// Where the directives of one data object's models go: its own store and, for a norm
// specialty, the item and resource sub-objects with their export lists and price models.
struct TStoreTargets {
  // These pointers are borrowed. A bq library or a guide sets only Own, which makes directives for
  // the sub-objects fail.
  THostStore* Own = nullptr;
  THostNormItemData* Item = nullptr;
  THostNormResourceData* Resource = nullptr;
};

// Copies every table of Source, with its schema and records, into Target.
void MergeModel(IOrmixModel* Target, IOrmixModel* Source, const std::string& FileName) {
  // The tables are copied, so Source may be dropped afterwards. Fields go before records because
  // the copied rows need their schema.
  Ref<IOrmixTables> into = Target->GetDatabase(0)->GetTables();
  Ref<IOrmixTables> from = Source->GetDatabase(0)->GetTables();
  for (int32_t i = 0; i < from->GetCount(); ++i) {
    Ref<IOrmixTable> src = from->GetItem(i);
    if (into->FindTable(src->GetName()))
      throw Exception(Format("%s: table %s is given twice for one model", FileName, src->GetName()));
    Ref<IOrmixTable> dst = into->AddTable(src->GetName());
    CopyFields(src.get(), dst.get(), true);
    dst->CopyFrom(src.get());
  }
}

// The store a directive's key names (an "Item." or "Resource." prefix: that sub-object's)
// and the key without the prefix; nil when the data object has no such sub-object.
THostStore* StoreFor(const TStoreTargets& T, std::string& Key) {
  // "Item.ItemModel.12" selects the item store and leaves "ItemModel.12" in Key. Only the first
  // part is cut, and Key is shortened even when the answer is null.
  if (Key.rfind("Item.", 0) == 0 || Key.rfind("Resource.", 0) == 0) {
    const bool item = Key[0] == 'I';
    Key = Key.substr(Key.find('.') + 1);
    return item ? (T.Item ? &T.Item->Store : nullptr) : (T.Resource ? &T.Resource->Store : nullptr);
  }
  return T.Own;
}

// Several files may give one model key: their tables make up that one model. Answers, per
// file, the model its tables went into.
std::vector<Ref<IOrmixModel>> ApplyModels(const std::vector<THostModelFile>& Files, const TStoreTargets& T) {
  // Each file's directives are walked twice. The first walk finds out whether one of its model
  // keys is taken already and, if so, merges the file into that model; the second carries the
  // directives out against the model chosen. If files A and B both give "model M", B's tables are
  // copied into A's model and B's views are made there too.
  std::vector<Ref<IOrmixModel>> into;
  for (const auto& file : Files) {
    Ref<IOrmixModel> model = file.Model;
    for (const auto& d : file.Directives) {
      const auto w = SplitDirective(d, 3);
      std::string key = w[1];
      THostStore* store = w[0] == "model" ? StoreFor(T, key) : nullptr;
      if (store && store->Model(key)) {
        model = store->Model(key);
        MergeModel(model.get(), file.Model.get(), file.FileName);
        // One merge brings in all tables of the file; a second one would fail on tables given
        // twice.
        break;
      }
    }
    // Must come after the merge: a directive may then also name a table that an earlier file
    // brought into the model.
    Ref<IOrmixTables> tables = model->GetDatabase(0)->GetTables();
    auto table = [&](const std::string& Name) {
      Ref<IOrmixTable> t = tables->FindTable(Name);
      if (!t) throw Exception(Format("%s: no table %s", file.FileName, Name));
      return t;
    };
    for (const auto& d : file.Directives) {
      auto fail = [&](const char* why) { throw Exception(Format("%s: \"%s\": %s", file.FileName, d, why)); };
      const auto w = SplitDirective(d, 3);
      std::string key = w[1];
      THostStore* store = StoreFor(T, key);
      // These three kinds do not use the store, so a null one is no error for them.
      if (!store && w[0] != "export" && w[0] != "pricemodel" && w[0] != "formula")
        fail("this data object has no such sub-object");
      if (w[0] == "table") {
        store->Tables[key] = table(w[2]);
      } else if (w[0] == "view") {
        Ref<IOrmixView> v;
        table(w[2])->CreateView(w[3], v, 0, 0);
        store->Views[key] = v;
      } else if (w[0] == "model") {
        // After a merge this stores the shared model again, and any further model key in the file
        // names that same model.
        store->Models[key] = model;
      } else if (w[0] == "export") {
        if (!T.Item) fail("exports belong to a norm specialty");
        if (w[1] == "Item")
          T.Item->ExportedTables.push_back(table(w[2]));
        else if (w[1] == "ItemEx")
          T.Item->ExportedTablesEx.push_back(table(w[2]));
        else if (w[1] == "Resource")
          T.Resource->ExportedTables.push_back(table(w[2]));
        else
          fail("unknown export list (Item, ItemEx or Resource)");
      } else if (w[0] == "pricemodel") {
        if (!T.Item) fail("price models belong to a norm specialty");
        // An entry with a model and no files is complete, and its Get returns the model at once.
        T.Item->PriceModels[std::atoi(w[1].c_str())].push_back({model, {}});
      } else if (w[0] != "formula") {
        fail("unknown directive");
      }
    }
    into.push_back(model);
  }
  return into;
}

// The item-model identifier of a file whose one directive (formulas aside) is
// "model Item.ItemModel.<id>", or of a price file's model ("pricemodel <id>"); nothing
// for a file that gives anything else.
std::optional<int32_t> DeferrableKey(const std::vector<std::string>& Directives, const char* Kind) {
  // For "model", the single line "model Item.ItemModel.12" gives 12. A second directive, text
  // after the key or a leading zero gives nothing, and such a file is loaded at once instead.
  std::optional<int32_t> key;
  for (const auto& d : Directives) {
    const auto w = SplitDirective(d, 2);
    if (w[0] == "formula") continue;
    std::string id = w[1];
    if (std::string(Kind) == "model" && id.rfind("Item.ItemModel.", 0) == 0)
      id.erase(0, 15);
    else if (std::string(Kind) == "model")
      return std::nullopt;
    // At most nine digits keep the number within 32 bits for atoi. "012" is refused because the
    // getters build their keys from the number, as "ItemModel.12".
    if (w[0] != Kind || key || !w[2].empty() || id.empty() || id.size() > 9 ||
        id.find_first_not_of("0123456789") != std::string::npos || (id[0] == '0' && id.size() > 1))
      return std::nullopt;
    key = std::atoi(id.c_str());
  }
  return key;
}

// Loads the models of a norm data object's folder. Item models and price-file models that
// nothing else refers to are only noted with their files: the host makes them when the
// tool asks for them (the tool takes each item model once, for its rates).
void LoadNormData(IOrmixEngine* Engine, const std::string& Folder, THostNormDBData& Data) {
  // Works in passes: the directives of all files are read first, since whether one file can wait
  // depends on the others; then each file is noted or loaded; last come the row files, which draw
  // on the loaded models.
  const TStoreTargets targets{&Data.Store, Data.ItemData.get(), Data.ResourceData.get()};
  THostNormItemData& item = *Data.ItemData;
  const std::vector<std::string> files = ModelFolderFiles(Folder);
  std::vector<std::vector<std::string>> directives;
  std::set<int32_t> loadedItems;  // item models that a file with other directives gives too
  for (const auto& f : files) {
    directives.push_back(ModelFileDirectives(f));
    if (DeferrableKey(directives.back(), "model")) continue;
    for (const auto& d : directives.back()) {
      const auto w = SplitDirective(d, 2);
      // The prefix "Item.ItemModel." is 15 characters long, so the identifier starts there.
      if (w[0] == "model" && w[1].rfind("Item.ItemModel.", 0) == 0)
        loadedItems.insert(std::atoi(w[1].c_str() + 15));
    }
  }
  std::map<std::string, Ref<IOrmixModel>> loaded;  // by file name without the folder
  for (size_t i = 0; i < files.size(); ++i) {
    // GetItemModel looks in the store before the noted files, so a noted file would be passed over
    // if another file put the same model there. If one file gives only item model 7 and a second
    // gives it along with a table, both are loaded here and merged.
    if (auto id = DeferrableKey(directives[i], "model"); id && !loadedItems.count(*id)) {
      item.ItemModelFiles[*id].push_back(files[i]);
    } else if (auto price = DeferrableKey(directives[i], "pricemodel")) {
      // Each price file stays an entry of its own; several for one identifier are not merged.
      item.PriceModels[*price].push_back({nullptr, {files[i]}});
    } else {
      // Files are applied one at a time, yet those with the same model key still merge, because
      // the store keeps the models between calls.
      loaded[fs::path(files[i]).filename().string()] =
          ApplyModels({ModelFromFile(Engine, files[i])}, targets)[0];
    }
  }
  // Item models made of rows of the tables just loaded.
  for (const auto& f : FolderFiles(Folder, ".rows")) {
    // The row file names its source models by file name; a file that was only noted above is not
    // among them and gives null.
    item.ItemRows.Read(f, [&](const std::string& Name) { return Find(loaded, Name); });
    // An item model has one kind of source. Without this check GetItemModel would take the SQL
    // file and silently pass over the rows.
    for (int32_t id : item.ItemRows.Items())
      if (item.ItemModelFiles.count(id) || loadedItems.count(id))
        throw Exception(Format("%s: item model %d is given by an SQL file too", f, id));
  }
  // Every specialty has a batch-conversion model, empty unless the data gives one.
  if (!Data.Store.Model("BatchConvModel")) {
    Ref<IOrmixModel> m = Engine->CreateModel(0, nullptr);
    m->SetState(osReady);
    Data.Store.Models["BatchConvModel"] = m;
  }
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

// A model made from files is not kept here: each call reads them again and the caller holds the
// result. With neither model nor files the answer is null.
Ref<IOrmixModel> THostDeferredModel::Get() const {
  if (Model || Files.empty()) return Model;
  THostLoadScope scope;
  Ref<IOrmixEngine> engine = HostEngine();
  // The first file's model is the base, and the tables of the others are copied into it.
  Ref<IOrmixModel> model = ModelFromFile(engine.get(), Files[0]).Model;
  for (size_t i = 1; i < Files.size(); ++i)
    MergeModel(model.get(), ModelFromFile(engine.get(), Files[i]).Model.get(), Files[i]);
  return model;
}

// Looks in the store, then in the noted files, then in the rows; null means that none of them
// knows the item. Models from the last two are made anew on each call.
Ref<IOrmixModel> THostNormItemData::GetItemModel(int32_t NormItemID, int32_t) {
  if (Ref<IOrmixModel> m = Store.Model("ItemModel." + std::to_string(NormItemID))) return m;
  auto it = ItemModelFiles.find(NormItemID);
  if (it != ItemModelFiles.end()) return THostDeferredModel{nullptr, it->second}.Get();
  if (!ItemRows.Has(NormItemID)) return nullptr;
  THostLoadScope scope;
  return ItemRows.Make(HostEngine().get(), NormItemID);
}

void THostNormItemData::ExportTables(void* Context, const TOrmixTableEvent& Handler) {
  for (auto& t : ExportedTables) Handler(t.get(), Context);
}

void THostNormItemData::ExportTablesEx(void* Context, const TOrmixTableEvent& Handler) {
  for (auto& t : ExportedTablesEx) Handler(t.get(), Context);
}

void THostNormItemData::ExportPriceModels(void* Context, int32_t PriceFileID,
                                          const TNormPriceModelEvent& Handler, INormDBTrade* Trade) {
  auto it = PriceModels.find(PriceFileID);
  if (it == PriceModels.end()) return;
  // The reference Get returns lasts until the handler is back, so a handler that wants a deferred
  // model for longer must take its own.
  for (auto& m : it->second) Handler(m.Get().get(), Context, PriceFileID, Trade);
}

void THostNormResourceData::ExportTables(void* Context, const TOrmixTableEvent& Handler) {
  for (auto& t : ExportedTables) Handler(t.get(), Context);
}

// The key is the one a "view" directive gives: catalog 3 is found under "RatioTable.3", and a
// catalog without a view gives null.
Ref<IOrmixView> THostNormDBData::GetRatioTable(int32_t CatalogID) {
  return Store.View("RatioTable." + std::to_string(CatalogID));
}
Ref<IOrmixView> THostNormDBData::GetTypeDefineView(int32_t Kind) {
  return Store.View("TypeDefineView." + std::to_string(Kind));
}
Ref<IOrmixView> THostNormDBData::GetTypeValueView(int32_t Kind) {
  return Store.View("TypeValueView." + std::to_string(Kind));
}

// -1 asks for the specialty's own data. A price file without a folder of its own gets that data as
// well.
Ref<INormDBData> THostNormDBTrade::GetData(int32_t PriceFileID, int32_t) {
  Load();
  if (PriceFileID != -1)
    if (auto it = FPriceFileData.find(PriceFileID); it != FPriceFileData.end()) return it->second;
  return FData;
}

void THostNormDBTrade::Load() {
  // FData doubles as the mark that loading is done, so it is set only after every folder has been
  // read.
  if (FData) return;
  THostLoadScope scope;
  Ref<IOrmixEngine> engine = HostEngine();
  Ref<THostNormDBData> data(new THostNormDBData(FDataName));
  std::map<int32_t, Ref<THostNormDBData>> prices;
  LoadNormData(engine.get(), FTableFolder, *data);
  std::error_code ec;
  if (fs::is_directory(FTableFolder, ec)) {
    for (const auto& e : fs::directory_iterator(FTableFolder, ec)) {
      const std::string name = e.path().filename().string();
      // A subfolder "pricefile.12" holds the data for price file 12; the prefix is 10 characters
      // long.
      if (!e.is_directory() || name.rfind("pricefile.", 0) != 0) continue;
      Ref<THostNormDBData> price(new THostNormDBData(FDataName));
      LoadNormData(engine.get(), e.path().string(), *price);
      prices[std::atoi(name.c_str() + 10)] = price;
    }
  }
  FData = data;
  FPriceFileData = std::move(prices);
  ++HostLoadStats().Loads;
}

// Only the name is noted. Load fills the guides present at that time and runs once, so guides must
// be added before it.
void THostBQDB::AddGuide(const std::string& Name) { FGuides->Items.push_back(new THostGuide(Name)); }

void THostBQDB::Load() {
  if (FLoaded) return;
  THostLoadScope scope;
  Ref<IOrmixEngine> engine = HostEngine();
  // The stores are filled apart and taken over once every file is read.
  THostStore own;
  ApplyModels(LoadModelFolder(engine.get(), FFolder), {&own});
  // guides[i] belongs to FGuides->Items[i], so the list must not change until the stores are
  // handed over below.
  std::vector<THostStore> guides(FGuides->Items.size());
  for (size_t i = 0; i < guides.size(); ++i)
    ApplyModels(LoadModelFolder(engine.get(), FFolder + "/guides/" + FGuides->Items[i]->GetName()),
                {&guides[i]});
  FData->Store = std::move(own);
  // The cast relies on each item being a THostGuide, which is what AddGuide creates.
  for (size_t i = 0; i < guides.size(); ++i)
    static_cast<THostGuide*>(FGuides->Items[i].get())->Store = std::move(guides[i]);
  FLoaded = true;
  ++HostLoadStats().Loads;
}

// Reads the manifest line by line, each line a kind and a name. Order matters: a guide belongs to
// the last bq line above it and a trade to the last norm line, while the two kinds of library do
// not affect each other.
Ref<THostContextService> LoadHostData(const std::string& DataDir) {
  // An empty folder name stays empty, so paths are then relative to the current directory; "data"
  // becomes "data/".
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
    // The file is opened in binary mode, so the carriage return of a Windows line end is still
    // there and would become part of the name.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // A UTF-8 byte order mark would otherwise stick to the first kind and make it unknown.
    if (lineNo == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
    size_t b = line.find_first_not_of(" \t");
    if (b == std::string::npos || line[b] == '#') continue;
    line.erase(0, b);
    // Only the first space separates, so a name may contain spaces: "trade Road Works" gives the
    // name "Road Works".
    const size_t sp = line.find(' ');
    const std::string key = line.substr(0, sp);
    const std::string name = sp == std::string::npos ? std::string() : line.substr(sp + 1);
    auto fail = [&](const char* why) { throw Exception(Format("%s, line %d: %s", manifest, lineNo, why)); };
    if (name.empty()) fail("a name is missing");
    if (key == "bq") {
      lastBQ = new THostBQDB(name, dir + "bq/" + name);
      service->BQDBs->Items.push_back(lastBQ.get());
    } else if (key == "guide") {
      if (!lastBQ) fail("a guide library needs a bq library before it");
      lastBQ->AddGuide(name);
    } else if (key == "norm") {
      lastNorm = new THostNormDB(name, dir + "norm/" + name);
      service->NormDBs->Items.push_back(lastNorm.get());
    } else if (key == "trade") {
      if (!lastNorm) fail("a specialty needs a norm library before it");
      // Trade "T1" under norm "N1" reads its tables from tables/norm/N1/T1 and names its data "N1
      // T1".
      lastNorm->Trades.push_back(new THostNormDBTrade(
          name, dir + "tables/norm/" + lastNorm->GetName() + "/" + name, lastNorm->GetName() + " " + name));
    } else {
      fail("unknown entry (bq, guide, norm or trade)");
    }
  }
  return service;
}
