/*
 * Implements three chained hash maps that differ in key and value type but share one shape. Add
 * refuses a present key unless duplicates are allowed, grows the bucket array when the nodes have
 * caught up with the buckets, then links the new node at its chain's head; lookups walk a chain
 * through FindSlot. HashOf and the current bucket count decide a node's place, so a change of
 * bucket count goes through Rehash, which relinks the existing nodes. The file-local templates
 * free or move the nodes for the three classes alike.
 */
#include "MirelHashUtils.h"

#include "SysUtils.h"

namespace {

const char* const SDuplicateKey = "键[%s]对应的节点已存在";

// Growth rule shared by the three maps: +4 up to 8 buckets, +16 up to 64, then by half.
uint32_t GrownCount(uint32_t n) {
  // Rehash makes the sum odd afterwards. Starting from 1 the counts run 5, 9, 25, 41, 57, 73, 109,
  // 163, and the next sum, 163 + 81 = 244, becomes 245.
  uint32_t d = n <= 8 ? 4 : n <= 64 ? 16 : n / 2;
  return n + d;
}

template <class Node>
void FreeChains(std::vector<Node*>& Buckets) {
  for (auto& head : Buckets) {
    Node* p = head;
    while (p) {
      // Next must be read while the node still exists.
      Node* next = p->Next;
      delete p;
      p = next;
    }
    head = nullptr;
  }
}

// Moves every node into a new array of NewCount (made odd) buckets, visiting the old
// buckets in index order and each chain from its head.
template <class Map>
void RehashInto(Map& m, uint32_t NewCount) {
  auto old = std::move(m.Buckets);
  if (NewCount % 2 == 0) ++NewCount;
  m.Buckets.assign(NewCount, nullptr);
  for (auto head : old) {
    auto p = head;
    while (p) {
      auto next = p->Next;
      // InsertNode overwrites Next, hence the copy taken above. The same node object is relinked,
      // so callers' pointers survive, but nodes that share a bucket before and after end up in
      // reverse order.
      m.InsertNode(p);
      p = next;
    }
  }
}

char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? char(c - 32) : c; }

bool SameTextAscii(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (UpperAscii(a[i]) != UpperAscii(b[i])) return false;
  return true;
}

}  // namespace

// ---- TStrKeyHash ----

TStrKeyHash::TStrKeyHash(uint32_t ACapacity, bool AAllowDuplicates) {
  if (ACapacity == 0) ACapacity = 1;
  InitialCapacity = ACapacity;
  Rehash(ACapacity);
  AllowDuplicates = AAllowDuplicates;
  AutoGrow = true;
}

TStrKeyHash::~TStrKeyHash() { FreeChains(Buckets); }

uint32_t TStrKeyHash::HashOf(const std::string& Key) {
  uint32_t h = 0;
  for (char ch : Key) {
    unsigned char c = static_cast<unsigned char>(CaseSensitive ? ch : UpperAscii(ch));
    // Wraps modulo 2^32. "AB" gives 34, then 34 * 95 + 35 = 3265, and "ab" gives the same unless
    // CaseSensitive is set; that flag must therefore not change while keys are stored.
    h = h * 95u + c - 31u;
  }
  return h;
}

bool TStrKeyHash::SameKey(const std::string& A, const std::string& B) {
  // Keys that compare equal here must also get equal values from HashOf, or Find would search the
  // wrong chain; an override of one has to respect the other.
  return CaseSensitive ? A == B : SameTextAscii(A, B);
}

TStrKeyHashNode** TStrKeyHash::FindSlot(const std::string& Key) {
  if (Buckets.empty()) return nullptr;
  TStrKeyHashNode** link = &Buckets[GetBucketIndex(HashOf(Key))];
  while (*link && !SameKey((*link)->Key, Key)) link = &(*link)->Next;
  return link;
}

TStrKeyHashNode* TStrKeyHash::Find(const std::string& Key) {
  TStrKeyHashNode** link = FindSlot(Key);
  return link ? *link : nullptr;
}

TStrKeyHashNode* TStrKeyHash::Add(const std::string& Key, int32_t Value) {
  // Checked before growth and allocation, so a refused key leaves the map unchanged.
  if (!AllowDuplicates && Find(Key)) throw Exception(Format(SDuplicateKey, Key));
  // Growing comes first because InsertNode picks the bucket from the current count. With 5 buckets
  // the sixth Add grows to 9.
  if (AutoGrow && GetBucketCount() == uint32_t(Count)) Grow();
  auto* node = new TStrKeyHashNode{nullptr, Key, Value};
  InsertNode(node);
  ++Count;
  return node;
}

void TStrKeyHash::InsertNode(TStrKeyHashNode* Node) {
  auto& head = Buckets[GetBucketIndex(HashOf(Node->Key))];
  Node->Next = head;
  head = Node;
}

void TStrKeyHash::Clear() {
  // FreeChains nulls the heads, so the Rehash below finds no freed nodes to move.
  FreeChains(Buckets);
  Count = 0;
  Rehash(InitialCapacity);
}

void TStrKeyHash::Rehash(uint32_t NewCount) {
  MIREL_ASSERT(NewCount != 0);
  RehashInto(*this, NewCount);
}

void TStrKeyHash::Grow() { Rehash(GrownCount(GetBucketCount())); }

// ---- TIntKeyHash ----

TIntKeyHash::TIntKeyHash(uint32_t ACapacity, bool AAllowDuplicates) {
  if (ACapacity == 0) ACapacity = 1;
  InitialCapacity = ACapacity;
  Rehash(ACapacity);
  AllowDuplicates = AAllowDuplicates;
  AutoGrow = true;
}

TIntKeyHash::~TIntKeyHash() { FreeChains(Buckets); }

// The conversion keeps negative keys usable for an index: -1 becomes 4294967295, which is bucket 0
// of 5.
uint32_t TIntKeyHash::HashOf(int32_t Key) { return uint32_t(Key); }

TIntKeyHashNode** TIntKeyHash::FindSlot(int32_t Key) {
  if (Buckets.empty()) return nullptr;
  TIntKeyHashNode** link = &Buckets[GetBucketIndex(HashOf(Key))];
  while (*link && (*link)->Key != Key) link = &(*link)->Next;
  return link;
}

TIntKeyHashNode* TIntKeyHash::Find(int32_t Key) {
  TIntKeyHashNode** link = FindSlot(Key);
  return link ? *link : nullptr;
}

TIntKeyHashNode* TIntKeyHash::Add(int32_t Key, int32_t Value) {
  if (!AllowDuplicates && Find(Key)) throw Exception(Format(SDuplicateKey, std::to_string(Key)));
  if (AutoGrow && GetBucketCount() == uint32_t(Count)) Grow();
  auto* node = new TIntKeyHashNode{nullptr, Key, Value};
  InsertNode(node);
  ++Count;
  return node;
}

void TIntKeyHash::InsertNode(TIntKeyHashNode* Node) {
  auto& head = Buckets[GetBucketIndex(HashOf(Node->Key))];
  Node->Next = head;
  head = Node;
}

int32_t TIntKeyHash::ValueOf(int32_t Key) {
  TIntKeyHashNode* n = Find(Key);
  // A stored -1 looks the same as an absent key; Find tells them apart.
  return n ? n->Value : -1;
}

void TIntKeyHash::Clear() {
  FreeChains(Buckets);
  Count = 0;
  Rehash(InitialCapacity);
}

void TIntKeyHash::Rehash(uint32_t NewCount) {
  MIREL_ASSERT(NewCount != 0);
  RehashInto(*this, NewCount);
}

void TIntKeyHash::Grow() { Rehash(GrownCount(GetBucketCount())); }

// ---- TIntKeyStrHash ----

TIntKeyStrHash::TIntKeyStrHash(uint32_t ACapacity, bool AAllowDuplicates) {
  if (ACapacity == 0) ACapacity = 1;
  InitialCapacity = ACapacity;
  Rehash(ACapacity);
  AllowDuplicates = AAllowDuplicates;
  AutoGrow = true;
}

TIntKeyStrHash::~TIntKeyStrHash() { FreeChains(Buckets); }

uint32_t TIntKeyStrHash::HashOf(int32_t Key) { return uint32_t(Key); }

TIntKeyStrHashNode** TIntKeyStrHash::FindSlot(int32_t Key) {
  if (Buckets.empty()) return nullptr;
  TIntKeyStrHashNode** link = &Buckets[GetBucketIndex(HashOf(Key))];
  while (*link && (*link)->Key != Key) link = &(*link)->Next;
  return link;
}

TIntKeyStrHashNode* TIntKeyStrHash::Find(int32_t Key) {
  TIntKeyStrHashNode** link = FindSlot(Key);
  return link ? *link : nullptr;
}

void TIntKeyStrHash::Add(int32_t Key, const std::string& Value) {
  if (!AllowDuplicates && Find(Key)) throw Exception(Format(SDuplicateKey, std::to_string(Key)));
  if (AutoGrow && GetBucketCount() == uint32_t(Count)) Grow();
  auto* node = new TIntKeyStrHashNode{nullptr, Key, Value};
  InsertNode(node);
  ++Count;
}

void TIntKeyStrHash::InsertNode(TIntKeyStrHashNode* Node) {
  // The modulo needs at least one bucket, which the constructor's Rehash provides.
  auto& head = Buckets[GetBucketIndex(HashOf(Node->Key))];
  Node->Next = head;
  head = Node;
}

void TIntKeyStrHash::Clear() {
  FreeChains(Buckets);
  Count = 0;
  Rehash(InitialCapacity);
}

void TIntKeyStrHash::Rehash(uint32_t NewCount) {
  MIREL_ASSERT(NewCount != 0);
  RehashInto(*this, NewCount);
}

void TIntKeyStrHash::Grow() { Rehash(GrownCount(GetBucketCount())); }
