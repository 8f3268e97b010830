// Item models made of rows of a norm specialty's own tables: a "*.rows" file in the
// specialty's table folder gives every item model by the identifiers of its rows, so the
// host reads one file per specialty instead of one per norm item and copies the rows out
// of the tables it already holds when the tool asks for a model.
//
// A rows file holds one entry a line (blank lines and lines starting with '#' are skipped):
//   table NAME FILE [TABLE]   the item models' table NAME takes its rows (and its fields,
//                             calculated ones aside) from TABLE (default NAME) of the model
//                             that FILE, a file of the same folder, is loaded into
//   item ID NAME IDS [NAME IDS ...]
//                             the item model ID: the tables NAME in this order, each with the
//                             rows of the given identifiers (key values), in identifier order;
//                             IDS are identifiers and ranges "FIRST-LAST", blank-separated, and
//                             may be none (an empty table)
// Identifiers are decimal numbers of at most 2^31-1. The model is the one a "*.sql" file
// with those tables and rows would give.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "OrmixEngineIntf.h"

class THostItemRows {
 public:
  // Reads the rows file FileName; SourceModel answers the model a file name of the folder
  // (its name without the folder) was loaded into, nil for none. Raises Exception naming the
  // file and line for an entry it cannot read, an unknown table or file, a row the source
  // table does not hold or one given twice, and an item given twice.
  void Read(const std::string& FileName,
            const std::function<Ref<IOrmixModel>(const std::string&)>& SourceModel);
  // The item identifiers this object gives models for.
  std::vector<int32_t> Items() const;
  bool Has(int32_t ItemID) const;
  // A new model for ItemID, nil when no rows file gives it; raises Exception when a source
  // table no longer has the record count it had when the file was read.
  Ref<IOrmixModel> Make(IOrmixEngine* Engine, int32_t ItemID) const;

 private:
  // A table the item models take rows from. A model's rows are kept as their positions in
  // the table (a hash lookup by identifier per row cost more than the copy, at library
  // size); the positions hold while the table keeps the record count it had at load.
  struct TSource {
    std::string Name;
    Ref<IOrmixTable> Table;
    int32_t Count = 0;
    // While its file is read: the position of each identifier, by identifier when they
    // are dense (-1: none), else (identifier, position) sorted.
    std::vector<int32_t> Dense;
    std::vector<std::pair<int32_t, int32_t>> Sparse;
    void Index();
    int32_t PositionOf(int32_t ID) const;  // -1 for none
  };
  struct TPart {
    uint32_t Source;      // index into FSources
    uint32_t Begin, End;  // rows FRows[Begin, End)
  };
  std::vector<TSource> FSources;
  std::vector<TPart> FParts;
  std::vector<int32_t> FRows;  // identifiers while a line is read, then positions
  struct TItem {
    int32_t ID;
    uint32_t Begin, End;  // parts FParts[Begin, End)
  };
  std::vector<TItem> FItems;  // sorted by ID
  const TItem* Find(int32_t ItemID) const;
};
