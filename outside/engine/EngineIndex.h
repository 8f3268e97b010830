// The engine's two indexes, both open-addressing tables that keep their memory when
// emptied, so that a table refilled again and again allocates nothing once warm:
//  - TIdIndex: record identifier -> position of the record, the key-field index of every
//    table;
//  - TEqualityIndex: for one stored field of a table, the positions of the records whose
//    value equals a number, in table order; built on demand for "Field = value"
//    conditions and filters and rebuilt when the table changes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

class TIdIndex {
 public:
  static constexpr uint32_t None = UINT32_MAX;
  // The position of the record of identifier ID (never 0), None when none.
  uint32_t Find(int32_t ID) const {
    if (FCount == 0) return None;
    for (size_t i = Home(ID);; i = (i + 1) & FMask) {
      if (FSlots[i].ID == ID) return FSlots[i].Position;
      if (FSlots[i].ID == 0) return None;
    }
  }
  bool Contains(int32_t ID) const { return Find(ID) != None; }
  // Adds ID (not yet present, not 0).
  void Insert(int32_t ID, uint32_t Position);
  void Erase(int32_t ID);
  void Clear();
  size_t Size() const { return FCount; }

 private:
  struct TSlot {
    int32_t ID;  // 0: empty
    uint32_t Position;
  };
  size_t Home(int32_t ID) const { return size_t((uint32_t(ID) * 0x9E3779B97F4A7C15ull) >> 32) & FMask; }
  void Grow();
  std::vector<TSlot> FSlots;  // 8 bytes a slot, filled up to three quarters
  size_t FMask = 0;
  size_t FCount = 0;
};

class TEqualityIndex {
 public:
  // Indexes Count records; Key(i, d) answers 0 when record i has no value (null), 1 with
  // its number in d, 2 when it holds a value the index cannot serve (a text, NaN), which
  // leaves the index unusable.
  template <class F>
  void Build(size_t Count, F&& Key);
  bool Usable() const { return FUsable; }
  // Positions of the records whose number equals Number (-0 and 0 alike), ascending;
  // [First, Last).
  void Find(double Number, const uint32_t*& First, const uint32_t*& Last) const;

 private:
  struct TSlot {
    uint64_t Key;
    uint32_t Start, Count;  // Count 0: empty
  };
  static uint64_t KeyOf(double D);
  size_t Slot(uint64_t Key) const;
  void Finish();  // groups FPairs into FRows and the slots
  std::vector<TSlot> FSlots;
  std::vector<uint32_t> FRows;  // record positions grouped by key, ascending within a key
  std::vector<std::pair<uint64_t, uint32_t>> FPairs;  // during a build: (key, position)
  size_t FMask = 0;
  bool FUsable = false;
};

template <class F>
void TEqualityIndex::Build(size_t Count, F&& Key) {
  FUsable = false;
  FPairs.clear();
  for (size_t r = 0; r < Count; ++r) {
    double d;
    switch (Key(r, d)) {
      case 0:
        break;
      case 1:
        FPairs.emplace_back(KeyOf(d), uint32_t(r));
        break;
      default:
        FPairs.clear();
        FSlots.clear();
        FRows.clear();
        return;
    }
  }
  Finish();
}
