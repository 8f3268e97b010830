/*
 * Implements insertion, removal and growth for the identifier index, and grouping and lookup for
 * the equality index. Both probe linearly and stop at an empty slot, so their tables must not fill
 * up. Build collects key and position pairs, and Finish turns them into the slots and row list
 * that Find reads.
 */
#include "EngineIndex.h"

#include <algorithm>
#include <cstring>

// ---- identifiers ----

void TIdIndex::Insert(int32_t ID, uint32_t Position) {
  // Growing at three quarters keeps an empty slot to end each probe: with 16 slots the 13th entry
  // (52 > 48) doubles them.
  if ((FCount + 1) * 4 > FSlots.size() * 3) Grow();
  size_t i = Home(ID);
  while (FSlots[i].ID != 0) i = (i + 1) & FMask;
  FSlots[i] = {ID, Position};
  ++FCount;
}

void TIdIndex::Erase(int32_t ID) {
  if (FCount == 0) return;
  size_t i = Home(ID);
  while (FSlots[i].ID != ID) {
    if (FSlots[i].ID == 0) return;
    i = (i + 1) & FMask;
  }
  // Backward-shift deletion: later entries of the probe run move up into the gap.
  for (size_t j = i;;) {
    j = (j + 1) & FMask;
    if (FSlots[j].ID == 0) break;
    const size_t home = Home(FSlots[j].ID);
    // An entry moves only if the gap lies on its path from home. With the gap at 3, an entry at 5
    // whose home is 3 moves (2 >= 2), one whose home is 4 stays (1 < 2).
    if (((j - home) & FMask) >= ((j - i) & FMask)) {
      FSlots[i] = FSlots[j];
      i = j;
    }
  }
  FSlots[i] = {0, 0};
  --FCount;
}

void TIdIndex::Clear() {
  if (FCount == 0) return;
  for (auto& s : FSlots) s = {0, 0};
  FCount = 0;
}

void TIdIndex::Grow() {
  std::vector<TSlot> old(FSlots.empty() ? 16 : FSlots.size() * 2, TSlot{0, 0});
  old.swap(FSlots);
  FMask = FSlots.size() - 1;
  FCount = 0;
  for (const auto& s : old)
    if (s.ID != 0) Insert(s.ID, s.Position);
}

// ---- equality on numbers ----

uint64_t TEqualityIndex::KeyOf(double D) {
  if (D == 0) D = 0;  // -0 and 0 compare equal
  uint64_t k;
  std::memcpy(&k, &D, sizeof k);
  return k;
}

size_t TEqualityIndex::Slot(uint64_t Key) const {
  size_t i = size_t((Key ^ (Key >> 29)) * 0x9E3779B97F4A7C15ull >> 32) & FMask;
  while (FSlots[i].Count != 0 && FSlots[i].Key != Key) i = (i + 1) & FMask;
  return i;
}

void TEqualityIndex::Finish() {
  // Sorting by key, then position, makes each key's rows contiguous and ascending.
  std::sort(FPairs.begin(), FPairs.end());
  size_t keys = 0;
  for (size_t i = 0; i < FPairs.size(); ++i)
    if (i == 0 || FPairs[i].first != FPairs[i - 1].first) ++keys;
  size_t size = 8;
  while (size < keys * 2) size *= 2;
  FSlots.assign(size, TSlot{0, 0, 0});
  FMask = size - 1;
  FRows.resize(FPairs.size());
  for (size_t i = 0; i < FPairs.size(); ++i) {
    FRows[i] = FPairs[i].second;
    TSlot& s = FSlots[Slot(FPairs[i].first)];
    if (s.Count == 0) s = {FPairs[i].first, uint32_t(i), 0};
    ++s.Count;
  }
  // The pairs are only a build's scratch: a large table's are given back.
  if (FPairs.capacity() > 4096) std::vector<std::pair<uint64_t, uint32_t>>().swap(FPairs);
  FUsable = true;
}

void TEqualityIndex::Find(double Number, const uint32_t*& First, const uint32_t*& Last) const {
  First = Last = nullptr;
  if (!FUsable || FRows.empty()) return;
  const TSlot& s = FSlots[Slot(KeyOf(Number))];
  if (s.Count == 0) return;
  First = FRows.data() + s.Start;
  Last = First + s.Count;
}
