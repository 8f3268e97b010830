/*
 * Tests the factory that turns class names into rules through two registries, one for column rules
 * and one for row rules. The registries are shared by the whole process and are already filled
 * when the tests start, so a test that registers more classes must put them back. Live object
 * counts show that created rules are released, even when creation fails.
 */
#include <gtest/gtest.h>

#include "MirelFieldRules.h"
#include "MirelGridFactory.h"
#include "MirelRecordRules.h"

namespace {

// Restores the process-wide registries after a test that registers classes.
class RegistryGuard {
 public:
  // Copies both registries, so later registrations do not change the saved lists.
  RegistryGuard() : FFields(FieldRuleClasses()), FRecords(RecordRuleClasses()) {}
  // Runs on every way out of the test, including a failed ASSERT, so the order test still sees the
  // original lists.
  ~RegistryGuard() {
    FieldRuleClasses() = FFields;
    RecordRuleClasses() = FRecords;
  }

 private:
  TMapRuleClasses FFields, FRecords;
};

std::vector<std::string> Names(const TMapRuleClasses& classes) {
  std::vector<std::string> r;
  for (const auto& c : classes) r.push_back(c.ClassName);
  return r;
}

TEST(GridFactory, RegistriesFilledAtStartInOrder) {
  // The lists are compared as ordered vectors, so a change in registration order fails here.
  EXPECT_EQ(
      Names(TExcelGridFactory::GetFieldRuleClasses()),
      (std::vector<std::string>{"TNameFieldMapRule", "TPairNameFieldMapRule", "TAliasNameFieldMapRule"}));
  EXPECT_EQ(Names(TExcelGridFactory::GetRecordRuleClasses()),
            (std::vector<std::string>{"TRegExprRecordMapRule", "TRegExprsRecordMapRule",
                                      "TLogicRegExprsRecordMapRule"}));
}

TEST(GridFactory, CreatesByNameIgnoringCase) {
  TExcelGridFactory factory;
  long live = TInterfacedBase::LiveCount();
  {
    Ref<IMapFieldRule> f = factory.CreateFieldRule("tnamefieldmaprule");
    ASSERT_TRUE(f);
    EXPECT_NE(dynamic_cast<TNameFieldMapRule*>(f.get()), nullptr);
    EXPECT_TRUE(factory.CreateFieldRule("TALIASNAMEFIELDMAPRULE"));
    // Each kind is looked up in its own registry. An unknown name, or one of the other kind, gives
    // a null reference, not an exception.
    EXPECT_FALSE(factory.CreateFieldRule("TRegExprRecordMapRule"));
    EXPECT_FALSE(factory.CreateFieldRule(""));
    Ref<IMapRecordRule> r = factory.CreateRecordRule("TRegExprsRecordMapRule");
    EXPECT_NE(dynamic_cast<TRegExprsRecordMapRule*>(r.get()), nullptr);
    EXPECT_FALSE(factory.CreateRecordRule("TNameFieldMapRule"));
  }
  EXPECT_EQ(TInterfacedBase::LiveCount(), live);
  Ref<IMapRecordRule> logic = factory.CreateRecordRule("tlogicregexprsrecordmaprule");
  EXPECT_NE(dynamic_cast<TLogicRegExprsRecordMapRule*>(logic.get()), nullptr);
  logic = nullptr;
  // The count is taken again because the first logic rule may leave a cached engine alive. Only
  // the second creation has to return to its starting count.
  live = TInterfacedBase::LiveCount();
  logic = factory.CreateRecordRule("TLogicRegExprsRecordMapRule");
  logic = nullptr;
  EXPECT_EQ(TInterfacedBase::LiveCount(), live);
}

TEST(GridFactory, DoubleRegistrationAndWrongKind) {
  RegistryGuard guard;
  TExcelGridFactory::RegisterFieldRule(MapRuleClassOf<TPairNameFieldMapRule>());
  auto names = Names(TExcelGridFactory::GetFieldRuleClasses());
  // Registering a class again adds a second entry instead of replacing the first, and creation by
  // that name still works.
  EXPECT_EQ(std::count(names.begin(), names.end(), "TPairNameFieldMapRule"), 2);
  EXPECT_TRUE(TExcelGridFactory().CreateFieldRule("TPairNameFieldMapRule"));

  // No kind check: a row rule registered as a column rule fails when it is created.
  TExcelGridFactory::RegisterFieldRule(MapRuleClassOf<TRegExprRecordMapRule>());
  long live = TInterfacedBase::LiveCount();
  EXPECT_THROW(TExcelGridFactory().CreateFieldRule("TRegExprRecordMapRule"), EIntfCastError);
  // The rule object had been made before the cast failed, so an unchanged count shows that it was
  // freed.
  EXPECT_EQ(TInterfacedBase::LiveCount(), live);
}

}  // namespace
