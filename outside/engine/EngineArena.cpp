#include "EngineArena.h"

#include <sys/mman.h>

#include <cstdint>
#include <mutex>
#include <new>

namespace {

// Under AddressSanitizer everything comes from the heap, so that its checks see each object.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool Checked = true;
#else
constexpr bool Checked = false;
#endif
constexpr size_t Granule = 16;
constexpr size_t MaxSmall = 1024;          // larger requests go to the general heap
constexpr size_t BlockSize = size_t(1) << 20;

// Each allocation is preceded by one granule holding its size class (0: from the heap).
struct THeader {
  size_t Class;
  size_t Pad;
};
static_assert(sizeof(THeader) == Granule);

struct TFree {
  TFree* Next;
};

class TArena {
 public:
  void* Alloc(size_t Size) {
    const size_t cls = (Size + Granule - 1) / Granule;
    if (cls * Granule > MaxSmall || Checked) {
      auto* h = static_cast<THeader*>(::operator new(sizeof(THeader) + Size));
      h->Class = 0;
      return h + 1;
    }
    std::lock_guard<std::mutex> lock(FMutex);
    THeader* h;
    if (TFree* f = FFree[cls]) {
      FFree[cls] = f->Next;
      h = reinterpret_cast<THeader*>(f);
    } else {
      const size_t bytes = sizeof(THeader) + cls * Granule;
      if (FLeft < bytes) NewBlock();
      h = reinterpret_cast<THeader*>(FNext);
      FNext += bytes;
      FLeft -= bytes;
    }
    h->Class = cls;
    return h + 1;
  }

  void Free(void* P) {
    if (!P) return;
    THeader* h = static_cast<THeader*>(P) - 1;
    const size_t cls = h->Class;
    if (cls == 0) {
      ::operator delete(h);
      return;
    }
    std::lock_guard<std::mutex> lock(FMutex);
    auto* f = reinterpret_cast<TFree*>(h);
    f->Next = FFree[cls];
    FFree[cls] = f;
  }

 private:
  void NewBlock() {
    void* p = mmap(nullptr, BlockSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) throw std::bad_alloc();
    FNext = static_cast<char*>(p);
    FLeft = BlockSize;  // the rest of the previous block is left unused
  }

  std::mutex FMutex;
  TFree* FFree[MaxSmall / Granule + 1] = {};
  char* FNext = nullptr;
  size_t FLeft = 0;
};

TArena& Arena() {
  static auto* arena = new TArena;  // objects may be freed while the process ends
  return *arena;
}

}  // namespace

void* ArenaAlloc(size_t Size) { return Arena().Alloc(Size); }

void ArenaFree(void* P) { Arena().Free(P); }
