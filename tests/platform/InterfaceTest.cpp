/*
 * Checks GUID parsing and the reference-counted interfaces: an object with two interfaces is
 * reached through several references, cast between them, and must be freed exactly when the last
 * one goes.
 */
#include <gtest/gtest.h>

#include "Interface.h"

namespace {

class IFoo : public IInterface {
 public:
  static constexpr TGUID IID = MakeGUID("{1B048041-1E81-4A41-8D30-73CCF78600AF}");
  virtual int Foo() = 0;
};
class IBar : public IInterface {
 public:
  static constexpr TGUID IID = MakeGUID("{AA1E8499-3EF8-4141-AE10-2B41882D2C8F}");
  virtual int Bar() = 0;
};
// TFooBar does not implement this one, so the cast to it must give an empty reference.
class IBaz : public IInterface {
 public:
  static constexpr TGUID IID = MakeGUID("{2D68020C-55A2-4548-BAB9-932CE534E7E1}");
};

class TFooBar : public TInterfacedObject<IFoo, IBar> {
 public:
  int Foo() override { return 1; }
  int Bar() override { return 2; }
};

TEST(Interface, GuidParsesAndPrints) {
  constexpr TGUID g = MakeGUID("{1B048041-1E81-4A41-8D30-73CCF78600AF}");
  EXPECT_EQ(g.D1, 0x1B048041u);
  EXPECT_EQ(g.D2, 0x1E81);
  EXPECT_EQ(g.D4[7], 0xAF);
  EXPECT_EQ(g.ToString(), "{1B048041-1E81-4A41-8D30-73CCF78600AF}");
  EXPECT_FALSE(g == IBar::IID);
}

TEST(Interface, CountingAndCastsFreeTheObjectOnce) {
  // The count is compared with this starting value, so objects alive elsewhere do not disturb the
  // test.
  long live = TInterfacedBase::LiveCount();
  {
    Ref<IFoo> foo(new TFooBar);
    EXPECT_EQ(TInterfacedBase::LiveCount(), live + 1);
    Ref<IBar> bar = Supports<IBar>(foo);
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->Bar(), 2);
    EXPECT_FALSE(Supports<IBaz>(foo));
    Ref<IInterface> unk = Supports<IInterface>(bar);
    EXPECT_TRUE(unk);
    Ref<IFoo> copy = foo;
    // The object outlives this release because copy, bar and unk still hold it.
    foo = nullptr;
    EXPECT_EQ(copy->Foo(), 1);
  }
  EXPECT_EQ(TInterfacedBase::LiveCount(), live);
}

}  // namespace
