// Small separately chained hash maps: string key -> integer (keys compared ignoring
// ASCII case), integer -> integer and integer -> string. Bucket counts stay odd; with
// AutoGrow the bucket array grows as soon as the node count reaches the bucket count.
// Nodes are owned by the map; node pointers stay valid until Clear or destruction.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct TStrKeyHashNode {
  TStrKeyHashNode* Next = nullptr;
  std::string Key;
  int32_t Value = 0;
};
using TStrKeyHashNodeArray = std::vector<TStrKeyHashNode*>;

class TStrKeyHash {
 public:
  // ACapacity 0 is taken as 1; the bucket count is ACapacity made odd.
  TStrKeyHash(uint32_t ACapacity, bool AAllowDuplicates);
  virtual ~TStrKeyHash();
  TStrKeyHash(const TStrKeyHash&) = delete;
  TStrKeyHash& operator=(const TStrKeyHash&) = delete;

  // Inserts a node at the head of its chain; raises Exception "键[%s]对应的节点已存在"
  // for a present key unless AllowDuplicates.
  TStrKeyHashNode* Add(const std::string& Key, int32_t Value);
  TStrKeyHashNode* Find(const std::string& Key);  // nil when absent
  // The link that holds the key's node, or the empty link ending its chain; nil when the
  // map has no buckets.
  TStrKeyHashNode** FindSlot(const std::string& Key);
  void Clear();  // frees every node and returns to the initial bucket count
  void Rehash(uint32_t NewCount);
  virtual void Grow();
  uint32_t GetBucketCount() const { return uint32_t(Buckets.size()); }
  uint32_t GetBucketIndex(uint32_t Hash) const { return Hash % GetBucketCount(); }
  void InsertNode(TStrKeyHashNode* Node);  // Count is not touched
  virtual uint32_t HashOf(const std::string& Key);
  virtual bool SameKey(const std::string& A, const std::string& B);

  bool CaseSensitive = false;
  bool AllowDuplicates = false;
  bool AutoGrow = true;
  uint32_t InitialCapacity = 1;
  int32_t Count = 0;
  TStrKeyHashNodeArray Buckets;
};

struct TIntKeyHashNode {
  TIntKeyHashNode* Next = nullptr;
  int32_t Key = 0;
  int32_t Value = 0;
};
using TIntKeyHashNodeArray = std::vector<TIntKeyHashNode*>;

class TIntKeyHash {
 public:
  TIntKeyHash(uint32_t ACapacity, bool AAllowDuplicates);
  virtual ~TIntKeyHash();
  TIntKeyHash(const TIntKeyHash&) = delete;
  TIntKeyHash& operator=(const TIntKeyHash&) = delete;

  TIntKeyHashNode* Add(int32_t Key, int32_t Value);
  TIntKeyHashNode* Find(int32_t Key);
  TIntKeyHashNode** FindSlot(int32_t Key);
  void Clear();
  void Rehash(uint32_t NewCount);
  virtual void Grow();
  uint32_t GetBucketCount() const { return uint32_t(Buckets.size()); }
  uint32_t GetBucketIndex(uint32_t Hash) const { return Hash % GetBucketCount(); }
  void InsertNode(TIntKeyHashNode* Node);
  virtual uint32_t HashOf(int32_t Key);
  // The value stored for Key, -1 when absent.
  int32_t ValueOf(int32_t Key);

  bool AllowDuplicates = false;
  bool AutoGrow = true;
  uint32_t InitialCapacity = 1;
  int32_t Count = 0;
  TIntKeyHashNodeArray Buckets;
};

struct TIntKeyStrHashNode {
  TIntKeyStrHashNode* Next = nullptr;
  int32_t Key = 0;
  std::string Value;
};
using TIntKeyStrHashNodeArray = std::vector<TIntKeyStrHashNode*>;

class TIntKeyStrHash {
 public:
  TIntKeyStrHash(uint32_t ACapacity, bool AAllowDuplicates);
  virtual ~TIntKeyStrHash();
  TIntKeyStrHash(const TIntKeyStrHash&) = delete;
  TIntKeyStrHash& operator=(const TIntKeyStrHash&) = delete;

  void Add(int32_t Key, const std::string& Value);
  TIntKeyStrHashNode* Find(int32_t Key);
  TIntKeyStrHashNode** FindSlot(int32_t Key);
  void Clear();
  void Rehash(uint32_t NewCount);
  virtual void Grow();
  uint32_t GetBucketCount() const { return uint32_t(Buckets.size()); }
  uint32_t GetBucketIndex(uint32_t Hash) const { return Hash % GetBucketCount(); }
  void InsertNode(TIntKeyStrHashNode* Node);
  virtual uint32_t HashOf(int32_t Key);

  bool AllowDuplicates = false;
  bool AutoGrow = true;
  uint32_t InitialCapacity = 1;
  int32_t Count = 0;
  TIntKeyStrHashNodeArray Buckets;
};
