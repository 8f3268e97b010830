#include "EngineValue.h"

#include "EngineArena.h"

#include <cstdlib>
#include <functional>
#include <mutex>
#include <new>
#include <vector>

namespace {

// The pool of long texts: an open-addressing set of the live shared texts, so that equal
// texts stored by different records, tables and models share one buffer. Guarded by one
// mutex: texts are made and dropped from whatever thread uses the engine's objects.
class TTextPool {
 public:
  TSharedText* Intern(std::string_view S) {
    const uint64_t h = std::hash<std::string_view>()(S);
    std::lock_guard<std::mutex> lock(FMutex);
    if (FSlots.empty()) FSlots.assign(1024, nullptr);
    size_t i = h & (FSlots.size() - 1);
    for (; FSlots[i]; i = (i + 1) & (FSlots.size() - 1)) {
      TSharedText* t = FSlots[i];
      if (t->Hash != h || t->View() != S) continue;
      // A text whose last reference is being dropped is not revived: a new one takes its slot.
      uint32_t refs = t->Refs.load(std::memory_order_relaxed);
      while (refs != 0 && !t->Refs.compare_exchange_weak(refs, refs + 1, std::memory_order_relaxed)) {
      }
      if (refs != 0) return t;
      return FSlots[i] = Make(S, h);
    }
    TSharedText* t = Make(S, h);
    FSlots[i] = t;
    if (++FCount * 2 > FSlots.size()) Rehash(FSlots.size() * 2);
    return t;
  }

  void Remove(TSharedText* T) {
    {
      std::lock_guard<std::mutex> lock(FMutex);
      const size_t mask = FSlots.size() - 1;
      for (size_t i = T->Hash & mask; FSlots[i]; i = (i + 1) & mask) {
        if (FSlots[i] != T) continue;
        Erase(i);
        if (--FCount * 8 < FSlots.size() && FSlots.size() > 1024) Rehash(FSlots.size() / 2);
        break;
      }
    }
    T->~TSharedText();
    ArenaFree(T);
  }

  size_t Count() {
    std::lock_guard<std::mutex> lock(FMutex);
    return FCount;
  }

 private:
  static TSharedText* Make(std::string_view S, uint64_t Hash) {
    void* p = ArenaAlloc(sizeof(TSharedText) + S.size());
    auto* t = new (p) TSharedText{{1}, uint32_t(S.size()), Hash};
    std::memcpy(t->Data(), S.data(), S.size());
    return t;
  }
  // Backward-shift deletion keeps every probe run unbroken without tombstones.
  void Erase(size_t i) {
    const size_t mask = FSlots.size() - 1;
    size_t j = i;
    while (true) {
      j = (j + 1) & mask;
      if (!FSlots[j]) break;
      const size_t home = FSlots[j]->Hash & mask;
      // The entry at j may move to i when its home does not lie in (i, j].
      if (((j - home) & mask) >= ((j - i) & mask)) {
        FSlots[i] = FSlots[j];
        i = j;
      }
    }
    FSlots[i] = nullptr;
  }
  void Rehash(size_t Size) {
    std::vector<TSharedText*> old(Size, nullptr);
    old.swap(FSlots);
    const size_t mask = FSlots.size() - 1;
    for (TSharedText* t : old) {
      if (!t) continue;
      size_t i = t->Hash & mask;
      while (FSlots[i]) i = (i + 1) & mask;
      FSlots[i] = t;
    }
  }

  std::mutex FMutex;
  std::vector<TSharedText*> FSlots;
  size_t FCount = 0;
};

TTextPool& Pool() {
  static auto* pool = new TTextPool;  // texts may be dropped while the process ends
  return *pool;
}

}  // namespace

TSharedText* TSharedText::Intern(std::string_view S) { return Pool().Intern(S); }

void TSharedText::Release() {
  if (Refs.fetch_sub(1, std::memory_order_acq_rel) == 1) Pool().Remove(this);
}

size_t SharedTextCount() { return Pool().Count(); }

TEngineValue TEngineValue::FromVariant(const Variant& V) {
  TEngineValue c;
  switch (V.Type()) {
    case TVarType::Empty:
    case TVarType::Null:
      break;
    case TVarType::Integer:
      c.Put(Integer, V.AsInt64());
      break;
    case TVarType::Int64:
      c.Put(Int64, V.AsInt64());
      break;
    case TVarType::Double:
      c.Put(Double, V.AsDouble());
      break;
    case TVarType::Currency:
      c.Put(Currency, V.AsDouble());
      break;
    case TVarType::DateTime:
      c.Put(DateTime, V.AsDouble());
      break;
    case TVarType::Boolean:
      c.Put(Boolean, V.AsBoolean());
      break;
    case TVarType::String: {
      const std::string s = V.AsString();
      if (s.size() <= InlineMax) {
        std::memcpy(c.FBytes, s.data(), s.size());
        c.FBytes[InlineMax] = char(s.size());
        c.FTag = Inline;
      } else {
        c.Put(Shared, TSharedText::Intern(s));
      }
      break;
    }
  }
  return c;
}

Variant TEngineValue::ToVariant() const {
  switch (FTag) {
    case Null:
      return Variant::Null();
    case Integer:
      return Variant(int32_t(Get<int64_t>()));
    case Int64:
      return Variant(Get<int64_t>());
    case Double:
      return Variant(Get<double>());
    case Currency:
      return Variant::FromCurrency(Get<double>());
    case DateTime:
      return Variant::FromDateTime(Get<double>());
    case Boolean:
      return Variant(Get<bool>());
    default:
      return Variant(std::string(TextView()));
  }
}

double TEngineValue::Number() const {
  switch (FTag) {
    case Integer:
    case Int64:
      return double(Get<int64_t>());
    case Boolean:
      return Get<bool>() ? -1 : 0;
    case Double:
    case Currency:
    case DateTime:
      return Get<double>();
    default:
      return 0;
  }
}

std::string_view TEngineValue::TextView() const {
  if (FTag == Inline) return {FBytes, size_t(uint8_t(FBytes[InlineMax]))};
  if (FTag == Shared) return Text()->View();
  return {};
}

bool TEngineValue::Equals(const Variant& Value, const std::string& ValueText) const {
  if (FTag == Null || Value.IsEmptyOrNull()) return FTag == Null && Value.IsNull();
  if (IsText()) return TextView() == ValueText;
  if (Value.Type() == TVarType::String) return ToVariant().AsString() == ValueText;
  return Number() == Value.AsDouble();
}
