/*
 * Hands out memory for a build from chained chunks and keeps one copy of each distinct name.
 * TXMLStore gives chunk space and frees it as a whole; TXMLNameTable looks names up by hash and
 * places new ones in that store, so its entries stay at their address. TXMLBuildContext joins the
 * two for one build.
 */
#include "MirelXMLDocStore.h"

#include <algorithm>
#include <cstring>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/asan_interface.h>
#endif
#endif
#ifndef ASAN_POISON_MEMORY_REGION
#define ASAN_POISON_MEMORY_REGION(addr, size) ((void)(addr), (void)(size))
#define ASAN_UNPOISON_MEMORY_REGION(addr, size) ((void)(addr), (void)(size))
#endif

#include "MirelXMLDoc.h"

void TXMLText::Assign(std::string_view Value) {
  char* p = nullptr;
  if (!Value.empty()) {
    p = new char[Value.size()];
    std::memcpy(p, Value.data(), Value.size());
  }
  // Freed after the copy, so Value may view this object's own text.
  Free();
  FData = p;
  FSize = p ? (Value.size() | kOwned) : 0;
}

namespace {
constexpr size_t kMinChunk = 256;
constexpr size_t kMaxChunk = size_t(1) << 20;
}  // namespace

TXMLStore::TXMLStore(size_t FirstChunk) : FNextSize(std::clamp(FirstChunk, kMinChunk, kMaxChunk)) {}

TXMLStore::~TXMLStore() {
  while (FChunks) {
    Chunk* next = FChunks->Next;
    // Parts may be poisoned by deleted nodes; the whole chunk is opened before it is freed.
    ASAN_UNPOISON_MEMORY_REGION(FChunks + 1, FChunks->Size);
    ::operator delete(FChunks);
    FChunks = next;
  }
}

void* TXMLStore::AllocateChunk(size_t Size, size_t Align) {
  // The extra Align bytes leave room for an alignment shift, so that the Allocate below fits. With
  // FNextSize 256, Size 1000 and Align 16 the chunk has 1016 bytes, and FNextSize becomes 512.
  size_t size = std::max(FNextSize, Size + Align);
  auto* c = static_cast<Chunk*>(::operator new(sizeof(Chunk) + size));
  c->Next = FChunks;
  c->Size = size;
  FChunks = c;
  FPos = reinterpret_cast<char*>(c + 1);
  FEnd = FPos + size;
  FNextSize = std::min(FNextSize * 2, kMaxChunk);
  return Allocate(Size, Align);
}

void TXMLStore::Poison(void* P, size_t Size) { ASAN_POISON_MEMORY_REGION(P, Size); }

namespace {
// Slot hash of a name's bytes, eight at a time, then mixed.
inline uint32_t SlotHash(std::string_view Name) {
  const char* p = Name.data();
  size_t n = Name.size();
  // The length enters the hash, since a and aa give the same w below.
  uint64_t h = 0x9E3779B97F4A7C15ull ^ n;
  for (; n >= 8; p += 8, n -= 8) {
    uint64_t w;
    std::memcpy(&w, p, 8);
    h = (h ^ w) * 0xFF51AFD7ED558CCDull;
    h ^= h >> 32;
  }
  // The last 0..7 bytes: two overlapping words, or the first, middle and last byte.
  uint64_t w = 0;
  if (n >= 4) {
    uint32_t a, b;
    std::memcpy(&a, p, 4);
    std::memcpy(&b, p + n - 4, 4);
    w = (uint64_t(a) << 32) | b;
  } else if (n > 0) {
    w = (uint64_t(uint8_t(p[0])) << 16) | (uint64_t(uint8_t(p[n / 2])) << 8) | uint8_t(p[n - 1]);
  }
  h = (h ^ w) * 0xC4CEB9FE1A85EC53ull;
  h ^= h >> 29;
  return uint32_t(h ^ (h >> 32));
}

// Byte equality of two runs of N bytes, without a call for the short runs of names.
inline bool SameBytes(const char* A, const char* B, size_t N) {
  auto word8 = [](const char* p) {
    uint64_t w;
    std::memcpy(&w, p, 8);
    return w;
  };
  auto word4 = [](const char* p) {
    uint32_t w;
    std::memcpy(&w, p, 4);
    return w;
  };
  if (N >= 8) {
    for (size_t i = 0; i + 8 <= N; i += 8)
      if (word8(A + i) != word8(B + i)) return false;
    // The tail overlaps the loop: for N = 13 it compares bytes 5 to 12.
    return word8(A + N - 8) == word8(B + N - 8);
  }
  if (N >= 4) return word4(A) == word4(B) && word4(A + N - 4) == word4(B + N - 4);
  for (size_t i = 0; i < N; ++i)
    if (A[i] != B[i]) return false;
  return true;
}
}  // namespace

const TXMLName* TXMLNameTable::Intern(std::string_view Name) {
  // 64 doubled stays a power of two, which the mask needs.
  if (FSlots.empty()) FSlots.assign(64, nullptr);
  size_t mask = FSlots.size() - 1;
  size_t i = SlotHash(Name) & mask;
  // At least half the slots are empty, so the probe meets one.
  while (const TXMLName* n = FSlots[i]) {
    if (n->Length == Name.size() && SameBytes(n->Data(), Name.data(), Name.size())) return n;
    i = (i + 1) & mask;
  }
  auto* n = static_cast<TXMLName*>(FStore.Allocate(sizeof(TXMLName) + Name.size(), alignof(TXMLName)));
  n->Hash = XMLNameHash(Name);
  n->Length = uint32_t(Name.size());
  if (!Name.empty()) std::memcpy(const_cast<char*>(n->Data()), Name.data(), Name.size());
  FSlots[i] = n;
  // The 33rd name makes 66 > 64 and grows the table to 128.
  if (++FCount * 2 > FSlots.size()) Grow();
  return n;
}

void TXMLNameTable::Grow() {
  // Only pointers move; names handed out stay valid.
  std::vector<const TXMLName*> old(FSlots.size() * 2, nullptr);
  old.swap(FSlots);
  size_t mask = FSlots.size() - 1;
  for (const TXMLName* n : old) {
    if (!n) continue;
    size_t i = SlotHash(n->View()) & mask;
    while (FSlots[i]) i = (i + 1) & mask;
    FSlots[i] = n;
  }
}

TXMLBuildContext::TXMLBuildContext(size_t SizeHint) : Store(new TXMLStore(SizeHint)), Names(*Store) {}

// Nodes built with the context keep the store through their own references.
TXMLBuildContext::~TXMLBuildContext() = default;
