/*
 * Tests the mapping model and the grid that shows it: who owns fields and records, how names and
 * indexes are checked, and what resetting columns clears. The first tests build fields, records
 * and lists directly and compare live object counts to prove that rules are released. The GridTest
 * cases share a small grid whose column lists only point at fields owned by the grid's
 * MappedFields, so emptying a column must leave the fields alive.
 */
#include <gtest/gtest.h>

#include "MirelDisplayGrid.h"
#include "MirelFieldRules.h"
#include "MirelRecordRules.h"

namespace {

// The Ref takes over the new rule, so the raw pointer needs no delete.
Ref<IMapFieldRule> NameRule(const std::string& Key) {
  auto* r = new TNameFieldMapRule;
  r->KeyName = Key;
  return Ref<IMapFieldRule>(r);
}

// Passes only if f throws an assertion whose text names MirelExcelGrid.cpp, so an assertion raised
// in another unit does not count.
void ExpectAssertion(const std::function<void()>& f) {
  try {
    f();
    ADD_FAILURE() << "no assertion failure";
  } catch (const EAssertionFailed& e) {
    EXPECT_NE(std::string(e.what()).find("Assertion failure"), std::string::npos);
    EXPECT_NE(std::string(e.what()).find("MirelExcelGrid.cpp"), std::string::npos) << e.what();
  }
}

TEST(MappedModel, FieldNeedsARuleAndStartsEmpty) {
  // A field refuses a null rule at construction, while a record, as the next test shows, accepts
  // one.
  ExpectAssertion([] { TMappedField f(nullptr); });
  TMappedField f(NameRule("单价"));
  EXPECT_EQ(f.DataKind, 0);
  EXPECT_FALSE(f.Visible);
  EXPECT_TRUE(f.Name.empty());
}

TEST(MappedModel, RecordNameIsTrimmedAndRefusesCommas) {
  TMappedRecord r(nullptr);
  EXPECT_EQ(r.BKColor, 0);
  r.SetName(" 分部\t ");
  EXPECT_EQ(r.Name(), "分部");
  // The name is checked before it is stored: after the refusal the earlier name is still there.
  ExpectAssertion([&] { r.SetName("分部,清单"); });
  EXPECT_EQ(r.Name(), "分部");
}

TEST(MappedModel, ListsOwnTheirItemsAndCheckIndexes) {
  // Counts are compared with this starting value, since other tests in the process may have left
  // objects alive.
  long live = TInterfacedBase::LiveCount();
  {
    TMappedFieldList list;
    // Add takes ownership of a raw pointer as well as of a unique_ptr, and returns the index of
    // the new item.
    EXPECT_EQ(list.Add(new TMappedField(NameRule("a"))), 0);
    EXPECT_EQ(list.Add(std::make_unique<TMappedField>(NameRule("b"))), 1);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(Supports<IMapFieldRule>(list.Items(1)->Rule).get(), list.Items(1)->Rule.get());
    // With two items the valid indexes are 0 and 1, so 2 is the first one past the end.
    EXPECT_THROW(list.Items(2), EListError);
    EXPECT_THROW(list.Items(-1), EListError);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    // Clearing frees the fields, and with them the last references to their rules.
    EXPECT_EQ(TInterfacedBase::LiveCount(), live);
    list.Add(new TMappedField(NameRule("c")));
  }
  EXPECT_EQ(TInterfacedBase::LiveCount(), live);  // destroying the list freed the rest
}

TEST(MappedModel, RulesAnswerTheirInterfaces) {
  // The rule is held by its base class, so each interface has to be found at run time through
  // Supports.
  Ref<TMapRule> rule(new TRegExprRecordMapRule);
  EXPECT_TRUE(Supports<IMapRecordRule>(rule));
  EXPECT_FALSE(Supports<IMapFieldRule>(rule));
  EXPECT_TRUE(Supports<IInterface>(rule));
  EXPECT_EQ(rule->GetDescription(), "单列匹配");
  EXPECT_EQ(rule->ClassName(), "TRegExprRecordMapRule");
}

class GridTest : public ::testing::Test {
 protected:
  // Columns 0 (leading), 1 and 2 bound to fields, 3 unbound; three rows.
  void SetUp() override {
    // Column 0 is the last leading column, so data columns start at 1.
    Grid.LastLeadingCol = 0;
    Grid.DisplayGrid.SetColCount(4);
    Grid.DisplayGrid.SetRowCount(3);
    for (int c = 0; c < 4; ++c) {
      Grid.DisplayGrid.SetCellText(c, 0, "H" + std::to_string(c));
      Grid.DisplayGrid.SetCellText(c, 1, "V" + std::to_string(c));
    }
    for (int c = 0; c < 3; ++c) {
      Grid.MappedFields.Add(new TMappedField(NameRule("k")));
      // The false makes the list non-owning. Grid.MappedFields already owns the field, and a
      // second owner would free it twice.
      auto col = std::make_unique<TMappedFieldList>(false);
      col->Add(Grid.MappedFields.Items(c));
      Grid.DisplayGrid.SetColumn(c, std::move(col));
    }
  }
  TExcelGrid Grid;
};

TEST_F(GridTest, ColumnIndexIsChecked) {
  EXPECT_EQ(Grid.GetColumnFields(2)->Count(), 1);
  // A column that was never bound gives null, whereas an index outside the grid throws.
  EXPECT_EQ(Grid.DisplayGrid.GetColumn(3), nullptr);
  // The grid has columns 0 to 3, so these are the nearest bad indexes on either side.
  for (int bad : {-1, 4}) {
    try {
      Grid.DisplayGrid.GetColumn(bad);
      ADD_FAILURE() << bad;
    } catch (const EGridException& e) {
      EXPECT_STREQ(e.what(), "非法列下标");
    }
  }
}

TEST_F(GridTest, SetCellTextStoresCopiesAndFreesEmptyTexts) {
  TDisplayGrid& g = Grid.DisplayGrid;
  g.SetCellText(3, 2, "ab");
  ASSERT_TRUE(g.Cell(3, 2).has_value());
  EXPECT_EQ(g.Cell(3, 2)->size(), 2u);
  EXPECT_EQ(g.Cell(3, 2)->c_str()[2], '\0');
  // Storing an empty text removes the cell's value instead of keeping an empty string, and doing
  // so again is harmless.
  g.SetCellText(3, 2, "");
  EXPECT_FALSE(g.Cell(3, 2).has_value());
  g.SetCellText(3, 2, "");
  EXPECT_FALSE(g.Cell(3, 2).has_value());
  // Cell access reports a bad column or row as EListError, unlike GetColumn, which throws
  // EGridException.
  EXPECT_THROW(g.SetCellText(4, 0, "x"), EListError);
  EXPECT_THROW(g.SetCellText(0, 3, "x"), EListError);
  EXPECT_EQ(*g.Cell(0, 0), "H0");
}

TEST_F(GridTest, ResetColumnsTouchesOnlyBoundDataColumns) {
  Grid.ResetColumns();
  EXPECT_EQ(Grid.GetColumnFields(0)->Count(), 1);  // leading column kept
  EXPECT_EQ(*Grid.DisplayGrid.Cell(0, 0), "H0");
  for (int c : {1, 2}) {
    // The list object stays bound to the column and is only emptied. The header goes too, but the
    // data row below it is kept.
    EXPECT_EQ(Grid.GetColumnFields(c)->Count(), 0);
    EXPECT_FALSE(Grid.DisplayGrid.Cell(c, 0).has_value());
    EXPECT_EQ(*Grid.DisplayGrid.Cell(c, 1), "V" + std::to_string(c));
  }
  EXPECT_EQ(*Grid.DisplayGrid.Cell(3, 0), "H3");  // no column object: header kept
  EXPECT_EQ(Grid.MappedFields.Count(), 3);        // the column lists did not own them
}

TEST_F(GridTest, ResetColumnsWithoutDataColumnsDoesNothing) {
  // Column 3 is the last one, so no data column follows it. The value 5 lies past the grid and
  // must not lead to an index error.
  Grid.LastLeadingCol = 3;
  Grid.ResetColumns();
  Grid.LastLeadingCol = 5;
  Grid.ResetColumns();
  for (int c = 0; c < 3; ++c) EXPECT_EQ(Grid.GetColumnFields(c)->Count(), 1);
}

}  // namespace
