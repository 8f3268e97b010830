// Reference-counted interfaces: GUID identities, QueryInterface, the counting base and
// the intrusive smart pointer used for every counted reference.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <utility>

#include "PlatformExport.h"

struct MIREL_EXPORT TGUID {
  uint32_t D1 = 0;
  uint16_t D2 = 0;
  uint16_t D3 = 0;
  uint8_t D4[8] = {};

  constexpr bool operator==(const TGUID& o) const {
    if (D1 != o.D1 || D2 != o.D2 || D3 != o.D3) return false;
    for (int i = 0; i < 8; ++i)
      if (D4[i] != o.D4[i]) return false;
    return true;
  }
  // "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", upper-case hexadecimal.
  std::string ToString() const;
};

namespace guid_detail {
constexpr uint32_t Hex(char c) {
  return (c >= '0' && c <= '9')   ? uint32_t(c - '0')
         : (c >= 'a' && c <= 'f') ? uint32_t(c - 'a' + 10)
         : (c >= 'A' && c <= 'F') ? uint32_t(c - 'A' + 10)
                                  : throw "bad GUID digit";
}
constexpr uint32_t HexN(const char* s, int n) {
  uint32_t v = 0;
  for (int i = 0; i < n; ++i) v = (v << 4) | Hex(s[i]);
  return v;
}
}  // namespace guid_detail

// Parses "{1B048041-1E81-4A41-8D30-73CCF78600AF}" at compile time.
constexpr TGUID MakeGUID(const char (&s)[39]) {
  using namespace guid_detail;
  TGUID g;
  g.D1 = HexN(s + 1, 8);
  g.D2 = uint16_t(HexN(s + 10, 4));
  g.D3 = uint16_t(HexN(s + 15, 4));
  g.D4[0] = uint8_t(HexN(s + 20, 2));
  g.D4[1] = uint8_t(HexN(s + 22, 2));
  for (int i = 0; i < 6; ++i) g.D4[2 + i] = uint8_t(HexN(s + 25 + 2 * i, 2));
  return g;
}

constexpr int32_t S_OK = 0;
constexpr int32_t E_NOINTERFACE = int32_t(0x80004002u);

// Root of every counted interface. An interface declares its identity as
// `static constexpr TGUID IID`; interfaces without a published GUID get one of our own.
class IInterface {
 public:
  static constexpr TGUID IID = MakeGUID("{00000000-0000-0000-C000-000000000046}");
  // Fills *Obj with an AddRef'ed pointer to the interface IID names; S_OK or E_NOINTERFACE.
  virtual int32_t QueryInterface(const TGUID& IID, void** Obj) = 0;
  virtual int32_t AddRef() = 0;
  virtual int32_t Release() = 0;

 protected:
  virtual ~IInterface() = default;
};

// Live-object counter shared by every counted object; tests check that it returns to
// its starting value, which catches reference-count leaks.
class MIREL_EXPORT TInterfacedBase {
 public:
  TInterfacedBase() { ++FLiveCount; }
  TInterfacedBase(const TInterfacedBase&) : TInterfacedBase() {}
  virtual ~TInterfacedBase() { --FLiveCount; }
  static long LiveCount() { return FLiveCount.load(); }

 private:
  static std::atomic<long> FLiveCount;
};

// The counting base, with the counter type as a parameter: std::atomic<int32_t> for
// objects that threads may share, int32_t for objects confined to one thread at a time.
// An object starts with count 0; the first counted reference makes it 1, and the last
// release deletes it. Override QueryExtra to answer further identities (base interfaces
// that are not listed, aggregated objects).
template <class Counter, class... Intfs>
class TCountedObject : public TInterfacedBase, public Intfs... {
 public:
  TCountedObject() = default;
  // A copy starts without references of its own.
  TCountedObject(const TCountedObject& o) : TInterfacedBase(o), Intfs(o)... {}
  int32_t AddRef() override { return ++FRefCount; }
  int32_t Release() override {
    int32_t r = --FRefCount;
    if (r == 0) delete this;
    return r;
  }
  int32_t QueryInterface(const TGUID& IID, void** Obj) override {
    *Obj = nullptr;
    if (!(Find<Intfs...>(IID, Obj) || QueryExtra(IID, Obj))) {
      if (IID == IInterface::IID) *Obj = static_cast<IInterface*>(static_cast<First*>(this));
    }
    if (*Obj == nullptr) return E_NOINTERFACE;
    static_cast<IInterface*>(*Obj)->AddRef();
    return S_OK;
  }
  int32_t RefCount() const { return FRefCount; }

 protected:
  // Sets *Obj (not AddRef'ed) and answers true for an identity beyond the listed ones.
  virtual bool QueryExtra(const TGUID&, void**) { return false; }

 private:
  template <class T, class... Ts>
  struct FirstOf {
    using type = T;
  };
  using First = typename FirstOf<Intfs...>::type;
  template <class I, class... Rest>
  bool Find(const TGUID& IID, void** Obj) {
    if (IID == I::IID) {
      *Obj = static_cast<IInterface*>(static_cast<I*>(this));
      return true;
    }
    if constexpr (sizeof...(Rest) > 0) return Find<Rest...>(IID, Obj);
    return false;
  }
  Counter FRefCount{0};
};

// The counting base of objects that any thread may reference: derive from
// TInterfacedObject<IFoo, IBar> to implement IFoo and IBar.
template <class... Intfs>
class TInterfacedObject : public TCountedObject<std::atomic<int32_t>, Intfs...> {};

// The same with a plain counter, for objects that only one thread at a time references
// (the owner of such objects states that rule); cheaper to add and release.
template <class... Intfs>
class TSingleThreadObject : public TCountedObject<int32_t, Intfs...> {};

// Intrusive counted reference. Constructing from a raw pointer takes a reference,
// like assigning to an interface variable; Attach adopts one that is already counted.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : FPtr(p) {
    if (FPtr) FPtr->AddRef();
  }
  Ref(const Ref& o) : Ref(o.FPtr) {}
  Ref(Ref&& o) noexcept : FPtr(std::exchange(o.FPtr, nullptr)) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) : Ref(static_cast<T*>(o.get())) {}
  ~Ref() { reset(); }

  Ref& operator=(const Ref& o) {
    Ref(o).swap(*this);
    return *this;
  }
  Ref& operator=(Ref&& o) noexcept {
    Ref(std::move(o)).swap(*this);
    return *this;
  }
  Ref& operator=(T* p) {
    Ref(p).swap(*this);
    return *this;
  }
  Ref& operator=(std::nullptr_t) {
    reset();
    return *this;
  }

  static Ref Attach(T* p) {
    Ref r;
    r.FPtr = p;
    return r;
  }
  T* Detach() { return std::exchange(FPtr, nullptr); }
  void reset() {
    if (T* p = std::exchange(FPtr, nullptr)) p->Release();
  }
  void swap(Ref& o) noexcept { std::swap(FPtr, o.FPtr); }

  T* get() const { return FPtr; }
  T* operator->() const { return FPtr; }
  T& operator*() const { return *FPtr; }
  explicit operator bool() const { return FPtr != nullptr; }
  bool operator==(const Ref& o) const { return FPtr == o.FPtr; }
  bool operator==(std::nullptr_t) const { return FPtr == nullptr; }

 private:
  T* FPtr = nullptr;
};

// The interface of identity T::IID of an object, or nil.
template <class T, class U>
Ref<T> Supports(U* obj) {
  if (!obj) return nullptr;
  void* p = nullptr;
  if (obj->QueryInterface(T::IID, &p) != S_OK) return nullptr;
  return Ref<T>::Attach(static_cast<T*>(static_cast<IInterface*>(p)));
}
template <class T, class U>
Ref<T> Supports(const Ref<U>& obj) {
  return Supports<T>(obj.get());
}
