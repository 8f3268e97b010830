// Storage of the XML document model: the store into which a load (or a clone, or the
// reading of attribute text) copies names and values once, the names interned there, and
// the text type through which nodes hold either a view into a store or a copy of their
// own. A store lives as long as the nodes and collections that view it; like the rest of
// the model it belongs to one thread at a time (see MirelXMLDoc.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "Interface.h"

// Bytes that a node holds: a view of bytes kept elsewhere (a store, a literal), or a copy
// of its own. Not copyable; moving leaves the source empty.
class TXMLText {
 public:
  TXMLText() = default;
  ~TXMLText() { Free(); }
  TXMLText(const TXMLText&) = delete;
  TXMLText& operator=(const TXMLText&) = delete;

  std::string_view View() const { return {FData, size_t(FSize & kSizeMask)}; }
  std::string Str() const { return std::string(View()); }
  size_t Size() const { return size_t(FSize & kSizeMask); }
  bool Empty() const { return Size() == 0; }
  // Views bytes that the caller keeps alive as long as this text holds them.
  void SetView(std::string_view Value) {
    Free();
    FData = Value.data();
    FSize = Value.size();
  }
  // Copies Value (which may be this text's own bytes).
  void Assign(std::string_view Value);
  // Turns a view into a copy of its own.
  void Own() {
    if (!(FSize & kOwned) && Size() != 0) Assign(View());
  }

 private:
  static constexpr uint64_t kOwned = uint64_t(1) << 63;
  static constexpr uint64_t kSizeMask = kOwned - 1;
  void Free() {
    if (FSize & kOwned) delete[] FData;
    FData = nullptr;
    FSize = 0;
  }
  const char* FData = nullptr;
  uint64_t FSize = 0;  // high bit: FData is our own copy
};

// A name interned in a store: its attribute hash and its bytes, which follow it.
struct TXMLName {
  uint32_t Hash;  // XMLNameHash of the name
  uint32_t Length;
  const char* Data() const { return reinterpret_cast<const char*>(this + 1); }
  std::string_view View() const { return {Data(), Length}; }
};

// Append-only memory in chunks, freed whole when the last reference goes. Counted with a
// plain counter through Ref<TXMLStore>.
class TXMLStore {
 public:
  // The first chunk holds FirstChunk bytes (at least a small minimum); later chunks
  // double up to a megabyte.
  explicit TXMLStore(size_t FirstChunk);
  ~TXMLStore();
  TXMLStore(const TXMLStore&) = delete;
  TXMLStore& operator=(const TXMLStore&) = delete;
  void AddRef() { ++FRefs; }
  void Release() {
    if (--FRefs == 0) delete this;
  }

  // Size bytes aligned to Align (a power of two), valid while the store lives.
  void* Allocate(size_t Size, size_t Align) {
    uintptr_t p = (reinterpret_cast<uintptr_t>(FPos) + (Align - 1)) & ~uintptr_t(Align - 1);
    if (FPos && p <= reinterpret_cast<uintptr_t>(FEnd) && reinterpret_cast<uintptr_t>(FEnd) - p >= Size) {
      FPos = reinterpret_cast<char*>(p) + Size;
      return reinterpret_cast<char*>(p);
    }
    return AllocateChunk(Size, Align);
  }
  // A copy of Value in the store (the empty view for an empty value).
  std::string_view Copy(std::string_view Value) {
    if (Value.empty()) return {};
    char* p = static_cast<char*>(Allocate(Value.size(), 1));
    std::memcpy(p, Value.data(), Value.size());
    return {p, Value.size()};
  }
  // Marks bytes of the store that are no longer used, so that AddressSanitizer reports
  // any later use; nothing without it.
  void Poison(void* P, size_t Size);

 private:
  struct Chunk {
    Chunk* Next;
    size_t Size;
  };
  // Allocate when the current chunk has no room: a new chunk, then the bytes from it.
  void* AllocateChunk(size_t Size, size_t Align);
  Chunk* FChunks = nullptr;
  char* FPos = nullptr;
  char* FEnd = nullptr;
  size_t FNextSize;
  int32_t FRefs = 0;
};

// The names met while building one tree, each kept once in the store.
class TXMLNameTable {
 public:
  explicit TXMLNameTable(TXMLStore& Store) : FStore(Store) {}
  // The interned name with exactly these bytes; created on first sight.
  const TXMLName* Intern(std::string_view Name);

 private:
  void Grow();
  TXMLStore& FStore;
  std::vector<const TXMLName*> FSlots;  // open addressing, a power of two long
  size_t FCount = 0;
};

class TXMLNodeAttribute;

// One attribute of a collection: as read (an interned name and the stored value, both in
// the collection's store) or, once handed out through the interface, the attribute
// object, of which the collection holds one reference.
struct TXMLAttrEntry {
  static TXMLAttrEntry Read(const TXMLName* Name, std::string_view Value) {
    TXMLAttrEntry e;
    e.Name = Name;
    e.Value = Value.data();
    e.Size = uint32_t(Value.size());
    return e;
  }
  static TXMLAttrEntry Held(TXMLNodeAttribute* Attribute) {
    TXMLAttrEntry e;
    e.Name = nullptr;
    e.Object = Attribute;
    e.Size = 0;
    return e;
  }
  std::string_view StoredValue() const { return {Value, Size}; }

  const TXMLName* Name;  // nullptr when Object holds the attribute
  union {
    const char* Value;
    TXMLNodeAttribute* Object;
  };
  uint32_t Size;
};

// What one build (a parse, a clone, the reading of attribute text) copies into: a new
// store, its name table and a scratch list for the attributes of one tag.
struct TXMLBuildContext {
  explicit TXMLBuildContext(size_t SizeHint);
  ~TXMLBuildContext();
  const TXMLName* Intern(std::string_view Name) { return Names.Intern(Name); }
  std::string_view Copy(std::string_view Value) { return Store->Copy(Value); }

  Ref<TXMLStore> Store;
  TXMLNameTable Names;
  std::vector<TXMLAttrEntry> Scratch;
};
