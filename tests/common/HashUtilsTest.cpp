// The hash maps: hash values, bucket growth, duplicates, rehash order, and lookups
// checked against std::unordered_map.
#include <gtest/gtest.h>

#include <random>
#include <unordered_map>

#include "MirelHashUtils.h"
#include "SysUtils.h"

namespace {

// Gives the message of an Exception thrown by Fn, or "" when Fn returns normally, so a call that
// wrongly succeeds fails the comparison. Other exception types pass through.
template <class F>
std::string ErrorOf(F&& Fn) {
  try {
    Fn();
  } catch (const Exception& e) {
    return e.Message();
  }
  return "";
}

TEST(HashUtilsTest, KnownHashValues) {
  TStrKeyHash h(1, false);
  EXPECT_EQ(h.HashOf(""), 0u);
  // The values fit base 95 with upper-cased characters less 31 as digits: "A" is 65 - 31 = 34, and
  // "ab" is 34 * 95 + 35 = 3265. Longer keys wrap at 32 bits, as the last value does.
  EXPECT_EQ(h.HashOf("A"), 34u);
  EXPECT_EQ(h.HashOf("ab"), 3265u);
  EXPECT_EQ(h.HashOf("AB"), 3265u);
  EXPECT_EQ(h.HashOf("edtUnknown"), 2361853653u);
  // Switched while the map is empty, so no stored node was placed under the other hash.
  h.CaseSensitive = true;
  EXPECT_NE(h.HashOf("ab"), h.HashOf("AB"));
  TIntKeyHash i(257, false);
  // The key is hashed as its unsigned 32-bit pattern, which keeps the bucket index from going
  // negative: 4294967295 mod 257 is 0, and mod 33 it is 3.
  EXPECT_EQ(i.HashOf(-1), 4294967295u);
  EXPECT_EQ(i.GetBucketIndex(i.HashOf(-1)), 0u);
  TIntKeyHash j(33, false);
  EXPECT_EQ(j.GetBucketIndex(j.HashOf(-1)), 3u);
}

TEST(HashUtilsTest, BucketCountsAndGrowth) {
  // Even sizes are raised to the next odd number: 0 gives 1, 32 gives 33, 8 gives 9, and 257
  // stays.
  EXPECT_EQ(TStrKeyHash(0, false).GetBucketCount(), 1u);
  EXPECT_EQ(TStrKeyHash(32, false).GetBucketCount(), 33u);
  EXPECT_EQ(TIntKeyHash(257, false).GetBucketCount(), 257u);
  EXPECT_EQ(TIntKeyStrHash(8, false).GetBucketCount(), 9u);

  TStrKeyHash h(32, false);
  for (int k = 0; k < 33; ++k) h.Add("k" + std::to_string(k), k);
  EXPECT_EQ(h.GetBucketCount(), 33u);
  h.Add("k33", 33);  // the 34th grows first
  EXPECT_EQ(h.GetBucketCount(), 49u);

  // 1, 5, 9, 25, 41, 57, 73, 109, 163 buckets as the map fills.
  TIntKeyHash g(0, false);
  std::vector<uint32_t> seen{g.GetBucketCount()};
  for (int k = 0; k < 120; ++k) {
    g.Add(k, k);
    if (seen.back() != g.GetBucketCount()) seen.push_back(g.GetBucketCount());
  }
  // The steps are 4 below 9 buckets, 16 from 9 to 57, then half the current count: 73 + 36 = 109
  // and 109 + 54 = 163.
  EXPECT_EQ(seen, (std::vector<uint32_t>{1, 5, 9, 25, 41, 57, 73, 109, 163}));
  TIntKeyStrHash s(257, false);
  for (int k = 0; k < 258; ++k) s.Add(k, "v");
  // 258 keys are one more than the buckets, so the map grows by half: 257 + 128 = 385.
  EXPECT_EQ(s.GetBucketCount(), 385u);
}

TEST(HashUtilsTest, DuplicatesAndCase) {
  TStrKeyHash h(32, false);
  TStrKeyHashNode* abc = h.Add("abc", 1);
  // The message quotes the key as passed to the failing call, not the spelling already stored.
  EXPECT_EQ(ErrorOf([&] { h.Add("ABC", 2); }), "键[ABC]对应的节点已存在");
  EXPECT_EQ(h.Count, 1);
  EXPECT_EQ(h.Find("Abc"), abc);
  // Lookup ignores case, but the node keeps the spelling it was added with.
  EXPECT_EQ(h.Find("Abc")->Key, "abc");
  h.Add("", 9);  // the empty key is a key like any other
  EXPECT_EQ(h.Find("")->Value, 9);

  TIntKeyHash i(257, false);
  i.Add(5, 1);
  EXPECT_EQ(ErrorOf([&] { i.Add(5, 2); }), "键[5]对应的节点已存在");
  i.Add(-7, 70);
  EXPECT_EQ(ErrorOf([&] { i.Add(-7, 2); }), "键[-7]对应的节点已存在");
  EXPECT_EQ(i.ValueOf(-7), 70);
  EXPECT_EQ(i.ValueOf(6), -1);
  i.Add(6, -1);  // a stored -1 reads like absence through ValueOf, not through Find
  EXPECT_EQ(i.ValueOf(6), -1);
  EXPECT_NE(i.Find(6), nullptr);

  TIntKeyStrHash s(32, false);
  s.Add(3, "x");
  EXPECT_EQ(ErrorOf([&] { s.Add(3, "y"); }), "键[3]对应的节点已存在");
  // The refused Add left the first value in place.
  EXPECT_EQ(s.Find(3)->Value, "x");
}

TEST(HashUtilsTest, DuplicatesAllowedAndRehashOrder) {
  TStrKeyHash h(5, true);
  h.Add("k", 1);
  // Equal to "k" with case ignored, so this is a true duplicate, stored as a second node.
  h.Add("K", 2);
  EXPECT_EQ(h.Count, 2);
  EXPECT_EQ(h.Find("k")->Value, 2);  // the most recently added
  h.Rehash(8);                       // made odd; equal keys come out reversed
  EXPECT_EQ(h.GetBucketCount(), 9u);
  EXPECT_EQ(h.Find("k")->Value, 1);
  h.Rehash(9);
  EXPECT_EQ(h.Find("k")->Value, 2);

  TIntKeyHash i(5, true);
  // 4, 9, 14 and 19 all leave 4 when divided by 5, so the five nodes share one chain, and five
  // nodes in five buckets do not yet trigger growth.
  i.Add(4, 1);
  i.Add(4, 2);
  i.Add(9, 3);
  i.Add(14, 4);
  i.Add(19, 5);
  EXPECT_EQ(i.ValueOf(4), 2);
  EXPECT_EQ(i.GetBucketCount(), 5u);
  i.Add(24, 6);  // grows to 9 first, which reverses the two 4s
  EXPECT_EQ(i.GetBucketCount(), 9u);
  EXPECT_EQ(i.Count, 6);
  EXPECT_EQ(i.ValueOf(4), 1);
  // FindSlot answers the link that holds the node, or the empty link ending the chain.
  TIntKeyHashNode** slot = i.FindSlot(4);
  ASSERT_NE(slot, nullptr);
  EXPECT_EQ(*slot, i.Find(4));
  // For an absent key the link itself exists and holds null, so callers may dereference the result
  // once.
  TIntKeyHashNode** none = i.FindSlot(123);
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(*none, nullptr);
}

TEST(HashUtilsTest, RehashWithZeroIsAnAssertion) {
  TStrKeyHash h(3, false);
  TIntKeyHash i(3, false);
  TIntKeyStrHash s(3, false);
  for (auto fn : std::initializer_list<std::function<void()>>{[&] { h.Rehash(0); }, [&] { i.Rehash(0); },
                                                              [&] { s.Rehash(0); }}) {
    try {
      fn();
      ADD_FAILURE() << "no assertion";
    } catch (const EAssertionFailed& e) {
      EXPECT_NE(e.Message().find("Assertion failure"), std::string::npos);
      EXPECT_NE(e.Message().find("MirelHashUtils"), std::string::npos);
    }
  }
  // The refused call left the buckets as they were.
  EXPECT_EQ(h.GetBucketCount(), 3u);
}

TEST(HashUtilsTest, ClearReturnsToTheInitialBuckets) {
  TIntKeyHash i(5, false);
  for (int k = 0; k < 100; ++k) i.Add(k, k);
  EXPECT_GT(i.GetBucketCount(), 5u);
  i.Clear();
  EXPECT_EQ(i.Count, 0);
  // Back to the size given at construction, not the size reached by growing.
  EXPECT_EQ(i.GetBucketCount(), 5u);
  EXPECT_EQ(i.Find(3), nullptr);
  EXPECT_EQ(i.ValueOf(3), -1);
  i.Add(3, 30);
  EXPECT_EQ(i.ValueOf(3), 30);
  TStrKeyHash h(0, false);
  h.Add("a", 1);
  // Two nodes exceed the single bucket, so the map has grown before Clear takes it back to 1.
  h.Add("b", 2);
  h.Clear();
  EXPECT_EQ(h.GetBucketCount(), 1u);
  EXPECT_EQ(h.Find("a"), nullptr);
}

TEST(HashUtilsTest, AgreesWithUnorderedMap) {
  // A fixed seed repeats the same keys on each run, so a failure can be reproduced.
  std::mt19937 rng(42);
  TStrKeyHash s(257, false);
  TIntKeyHash i(257, false);
  TIntKeyStrHash is(32, false);
  std::unordered_map<std::string, int32_t> so;
  std::unordered_map<int32_t, int32_t> io;
  std::unordered_map<int32_t, std::string> iso;
  for (int n = 0; n < 20000; ++n) {
    // The remainder is taken while the number is unsigned, then shifted, giving keys from -25000
    // to 24999.
    int32_t k = int32_t(rng() % 50000) - 25000;
    std::string key = "Key" + std::to_string(k);
    // Repeated keys are skipped because these maps refuse duplicates; each key keeps the n of its
    // first draw.
    if (!so.count(key)) {
      so[key] = n;
      s.Add(key, n);
    }
    if (!io.count(k)) {
      io[k] = n;
      i.Add(k, n);
      iso[k] = key;
      is.Add(k, key);
    }
  }
  EXPECT_EQ(size_t(s.Count), so.size());
  EXPECT_EQ(size_t(i.Count), io.size());
  // Fewer draws than possible keys were made, so this walk meets both present and absent ones.
  for (int32_t k = -25000; k < 25000; k += 7) {
    std::string key = "KEY" + std::to_string(k);  // other case, same key
    auto a = so.find("Key" + std::to_string(k));
    TStrKeyHashNode* f = s.Find(key);
    ASSERT_EQ(f != nullptr, a != so.end()) << key;
    if (f) {
      EXPECT_EQ(f->Value, a->second);
    }
    auto b = io.find(k);
    // Stored values are 0 or more, so -1 can only mean absence here.
    EXPECT_EQ(i.ValueOf(k), b == io.end() ? -1 : b->second);
    TIntKeyStrHashNode* g = is.Find(k);
    ASSERT_EQ(g != nullptr, iso.count(k) == 1);
    if (g) {
      EXPECT_EQ(g->Value, iso[k]);
    }
  }
  EXPECT_LE(uint32_t(s.Count), s.GetBucketCount());  // load factor at most 1
  EXPECT_EQ(s.GetBucketCount() % 2, 1u);
}

}  // namespace
