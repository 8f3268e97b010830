/*
 * Turns lists of row identifiers into compact index ranges and builds item models from them on
 * demand. Read resolves every identifier to a row position in its source table and appends to flat
 * arrays: an item is a range of parts, a part a range of rows. Make later finds the item by binary
 * search and copies those rows into a new model. The source tables stay referenced in between and
 * must keep their rows in place, since only positions are stored. Several files may be read into
 * one object; they share one item list.
 */
#include "HostItemRows.h"

#include <algorithm>
#include <climits>
#include <string_view>

#include "Classes.h"
#include "HostStats.h"
#include "HostTables.h"
#include "SysUtils.h"

namespace {

// The views point into Line's buffer, so they hold only while that text lives; Read keeps the
// file's text until it returns.
std::vector<std::string_view> Words(std::string_view Line) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (true) {
    i = Line.find_first_not_of(" \t", i);
    if (i == std::string_view::npos) break;
    const size_t e = std::min(Line.find_first_of(" \t", i), Line.size());
    out.push_back(Line.substr(i, e - i));
    i = e;
  }
  return out;
}

// A decimal identifier of at most 2^31-1, digits only.
bool ParseID(std::string_view Text, int32_t& Value) {
  // Ten digits cover 2147483647 and keep the int64_t sum from overflowing; the exact limit is
  // tested after the loop. Leading zeros count towards the ten, and Value stays untouched on
  // failure.
  if (Text.empty() || Text.size() > 10) return false;
  int64_t v = 0;
  for (char c : Text) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  if (v > INT32_MAX) return false;
  Value = int32_t(v);
  return true;
}

}  // namespace

void THostItemRows::Read(const std::string& FileName,
                         const std::function<Ref<IOrmixModel>(const std::string&)>& SourceModel) {
  const std::string text = ReadHostFile(FileName);
  THostLoadStats& stats = HostLoadStats();
  ++stats.Files;
  stats.Bytes += int64_t(text.size());
  const size_t firstSource = FSources.size();  // a file names its own tables
  int lineNo = 0;
  for (size_t b = 0; b < text.size();) {
    size_t e = text.find('\n', b);
    // A last line without a line break ends at the text's size; b then passes the end and the loop
    // stops.
    if (e == std::string::npos) e = text.size();
    std::string_view line(text.data() + b, e - b);
    b = e + 1;
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::vector<std::string_view> w = Words(line);
    if (w.empty() || w[0][0] == '#') continue;
    auto fail = [&](const std::string& Why) {
      throw Exception(Format("%s, line %d: %s", FileName, lineNo, Why));
    };
    // Searches only the tables this file has named, ignoring case, but answers an index into the
    // whole of FSources, which is what TPart::Source stores.
    auto sourceOf = [&](std::string_view Name) -> int64_t {
      for (size_t i = firstSource; i < FSources.size(); ++i)
        if (SameText(FSources[i].Name, std::string(Name))) return int64_t(i);
      return -1;
    };
    if (w[0] == "table") {
      if (w.size() < 3 || w.size() > 4) fail("a table entry is \"table NAME FILE [TABLE]\"");
      const std::string name(w[1]), file(w[2]), table(w.size() == 4 ? w[3] : w[1]);
      if (sourceOf(name) >= 0) fail(Format("table %s is given twice", name));
      if (file == "." || file == ".." || file.find('/') != std::string::npos)
        fail(Format("%s is not a file of this folder", file));
      Ref<IOrmixModel> model = SourceModel(file);
      if (!model) fail(Format("no model of %s is loaded in this folder", file));
      Ref<IOrmixTable> t = model->GetDatabase(0)->GetTables()->FindTable(table);
      if (!t) fail(Format("%s has no table %s", file, table));
      TSource& source = FSources.emplace_back();
      source.Name = name;
      source.Table = t;
      source.Index();
    } else if (w[0] == "item") {
      // The item starts as an empty range at the end of FParts. Parts and rows are only ever
      // appended, so each range stays contiguous and only the last part can still grow.
      TItem item{0, uint32_t(FParts.size()), 0};
      if (w.size() < 2 || !ParseID(w[1], item.ID))
        fail("an item entry is \"item ID NAME IDS [NAME IDS ...]\"");
      for (size_t k = 2; k < w.size(); ++k) {
        const std::string_view word = w[k];
        // The first character decides: a digit means row identifiers for the latest table,
        // anything else names the next table.
        if (word[0] < '0' || word[0] > '9') {
          const int64_t src = sourceOf(word);
          if (src < 0) fail(Format("unknown table %s (a table entry names it first)", std::string(word)));
          for (size_t p = item.Begin; p < FParts.size(); ++p)
            if (FParts[p].Source == uint32_t(src)) fail(Format("table %s is given twice", std::string(word)));
          FParts.push_back({uint32_t(src), uint32_t(FRows.size()), uint32_t(FRows.size())});
          continue;
        }
        if (FParts.size() == item.Begin) fail("row identifiers before a table name");
        TPart& part = FParts.back();
        // Without a dash both ends parse the whole word, so "7" is the range 7 to 7, while "12-15"
        // adds four rows.
        const size_t dash = word.find('-');
        int32_t first = 0, last = 0;
        if (!ParseID(word.substr(0, dash), first) ||
            !ParseID(dash == std::string_view::npos ? word : word.substr(dash + 1), last) || last < first)
          fail(Format("%s is neither an identifier nor a range FIRST-LAST", std::string(word)));
        // Every row must be in the table, so a range cannot be longer than the table.
        if (int64_t(last) - first >= FSources[part.Source].Count)
          fail(Format("%s holds fewer rows than %s", FSources[part.Source].Name, std::string(word)));
        // The 64-bit counter lets a range end at 2147483647 without overflowing on the last
        // increment.
        for (int64_t v = first; v <= last; ++v) FRows.push_back(int32_t(v));
        part.End = uint32_t(FRows.size());
      }
      item.End = uint32_t(FParts.size());
      for (uint32_t p = item.Begin; p < item.End; ++p) {
        const TPart& part = FParts[p];
        const TSource& source = FSources[part.Source];
        // Sorting puts duplicates side by side and fixes the order in which Make copies rows. With
        // identifiers 10, 11 and 12 at positions 4, 0 and 2, the input "12 10-11" ends as 4, 0, 2.
        std::sort(FRows.begin() + part.Begin, FRows.begin() + part.End);
        for (uint32_t i = part.Begin; i < part.End; ++i)
          if (i > part.Begin && FRows[i] == FRows[i - 1])
            fail(Format("row %d of %s is given twice", FRows[i], source.Name));
        // A separate pass, because the duplicate test compares neighbouring identifiers and this
        // loop overwrites them with positions.
        for (uint32_t i = part.Begin; i < part.End; ++i) {
          const int32_t at = source.PositionOf(FRows[i]);
          if (at < 0) fail(Format("%s holds no row %d", source.Name, FRows[i]));
          FRows[i] = at;
        }
      }
      FItems.push_back(item);
    } else {
      fail(Format("unknown entry %s (table or item)", std::string(w[0])));
    }
  }
  // After this PositionOf answers -1 for these tables, so every row must have been converted by
  // now.
  for (size_t i = firstSource; i < FSources.size(); ++i) {  // the positions are no longer needed
    FSources[i].Dense = {};
    FSources[i].Sparse = {};
  }
  // Kept for the host's life: no room to grow.
  FRows.shrink_to_fit();
  FParts.shrink_to_fit();
  FItems.shrink_to_fit();
  // Find needs this order. Sorting moves only the items; their part ranges stay valid. The list
  // includes items of files read earlier, so the check below also catches an item repeated across
  // files.
  std::stable_sort(FItems.begin(), FItems.end(), [](const TItem& A, const TItem& B) { return A.ID < B.ID; });
  for (size_t i = 1; i < FItems.size(); ++i)
    if (FItems[i].ID == FItems[i - 1].ID)
      throw Exception(Format("%s: item %d is given twice", FileName, FItems[i].ID));
}

void THostItemRows::TSource::Index() {
  Count = Table->GetRecordCount();
  std::vector<std::pair<int32_t, int32_t>> ids;
  ids.reserve(size_t(Count));
  // With these start values low turns negative only if an identifier is, and an empty table gives
  // a Dense of size 0.
  int32_t low = 0, high = -1;
  for (int32_t i = 0; i < Count; ++i) {
    const int32_t id = Table->GetRecord(i)->GetID();
    ids.emplace_back(id, i);
    low = std::min(low, id);
    high = std::max(high, id);
  }
  // Dense is used while its size stays within about four slots a row plus 1024. For 100 rows the
  // limit is 1424: a highest identifier of 1423 is dense, 1424 goes to Sparse.
  if (low >= 0 && int64_t(high) < 4 * int64_t(Count) + 1024) {
    Dense.assign(size_t(high) + 1, -1);
    for (const auto& [id, at] : ids) Dense[size_t(id)] = at;
  } else {
    std::sort(ids.begin(), ids.end());
    Sparse = std::move(ids);
  }
}

int32_t THostItemRows::TSource::PositionOf(int32_t ID) const {
  // When both are empty, as for a table without rows, the bounds test answers -1.
  if (!Dense.empty() || Sparse.empty()) return ID >= 0 && size_t(ID) < Dense.size() ? Dense[size_t(ID)] : -1;
  // INT32_MIN sorts before any real position, so the search lands on the first pair with this
  // identifier.
  auto it = std::lower_bound(Sparse.begin(), Sparse.end(), std::make_pair(ID, INT32_MIN));
  return it != Sparse.end() && it->first == ID ? it->second : -1;
}

// The pointer goes into FItems and is valid only until the next Read, which may reallocate or
// reorder it.
const THostItemRows::TItem* THostItemRows::Find(int32_t ItemID) const {
  auto it = std::lower_bound(FItems.begin(), FItems.end(), ItemID,
                             [](const TItem& A, int32_t ID) { return A.ID < ID; });
  return it != FItems.end() && it->ID == ItemID ? &*it : nullptr;
}

std::vector<int32_t> THostItemRows::Items() const {
  std::vector<int32_t> out;
  out.reserve(FItems.size());
  for (const auto& i : FItems) out.push_back(i.ID);
  return out;
}

bool THostItemRows::Has(int32_t ItemID) const { return Find(ItemID) != nullptr; }

Ref<IOrmixModel> THostItemRows::Make(IOrmixEngine* Engine, int32_t ItemID) const {
  const TItem* item = Find(ItemID);
  if (!item) return nullptr;
  Ref<IOrmixModel> model = Engine->CreateModel(0, nullptr);
  Ref<IOrmixTables> tables = model->GetDatabase(0)->GetTables();
  int64_t records = 0;
  for (uint32_t p = item->Begin; p < item->End; ++p) {
    const TPart& part = FParts[p];
    const TSource& from = FSources[part.Source];
    IOrmixTable* source = from.Table.get();
    // Stored positions would pick wrong rows after an insertion or deletion. Only the count is
    // compared, so replacing or reordering rows without changing it goes unnoticed.
    if (source->GetRecordCount() != from.Count)
      throw Exception(
          Format("item model %d: table %s has changed since the host loaded it", ItemID, from.Name));
    Ref<IOrmixTable> table = tables->AddTable(from.Name);
    CopyFields(source, table.get(), false);  // a file gives only stored fields
    // Positions are walked in stored order, which is identifier order; an empty part leaves a
    // table with fields and no rows.
    for (uint32_t i = part.Begin; i < part.End; ++i) {
      Ref<IOrmixRecord> row = source->GetRecord(FRows[i]);
      Ref<IOrmixRecord> r = table->NewRecord();
      r->Assign(row.get());
      table->AddRecord(r.get());
    }
    records += part.End - part.Begin;
  }
  // Set once all tables are filled; the record count is also added only here, so a failed build
  // adds nothing to the statistics.
  model->SetState(osReady);
  HostLoadStats().Records += records;
  return model;
}
