/*
 * Feeds the column rules lists of cell texts and checks the score and row that Match reports. A
 * score is the key's length times 100 divided by the cell's length, rounded down, and the expected
 * numbers count two bytes for each Chinese character. Check runs one table entry, and each test
 * reuses one rule object while changing its keys.
 */
#include <gtest/gtest.h>

#include "MirelFieldRules.h"

namespace {

using TCells = std::vector<std::string>;

struct TScoreCase {
  const char* What;
  TCells Cells;
  int Score;
  int Row;
};

void Check(IMapFieldRule& rule, const TScoreCase& c) {
  // Starts at a value no case expects, which proves that Match sets the row even when nothing is
  // found.
  int32_t row = 99;
  EXPECT_EQ(rule.Match(c.Cells, row), c.Score) << c.What;
  EXPECT_EQ(row, c.Row) << c.What;
}

TEST(FieldRules, NameRule) {
  const std::string long41 = "单价" + std::string(37, 'x');  // 41 bytes
  const std::string long40 = "单价" + std::string(36, 'x');  // 40 bytes
  const TScoreCase cases[] = {
      {"blanks removed", {"", "单 价", "12.5"}, 100, 1},
      {"longer header", {"单价(元)"}, 50, 0},
      {"full-width blank", {"单　价"}, 100, 0},
      {"fourth non-empty cell", {"a", "b", "c", "单价", "单价"}, 0, -1},
      {"third non-empty cell", {"a", " ", "b", "单价"}, 100, 3},
      {"41 bytes skipped", {long41, "单价"}, 100, 1},
      {"40 bytes accepted", {long40}, 10, 0},
      {"not found", {"数量", "合价"}, 0, -1},
      {"no cells", {}, 0, -1},
  };
  TNameFieldMapRule rule;
  rule.KeyName = "单价";
  for (const auto& c : cases) Check(rule, c);

  // An empty key matches nothing, although every text contains the empty string.
  rule.KeyName = "";
  Check(rule, {"empty key", {"单价"}, 0, -1});
  rule.KeyName = "单 价";
  Check(rule, {"key with a blank", {"单 价"}, 0, -1});
  // Only this many non-empty cells are examined, so a match in the fourth is ignored.
  EXPECT_EQ(rule.GetMaxHeaderCells(), 3);
  EXPECT_EQ(rule.GetDescription(), "单行匹配");
}

TEST(FieldRules, PairRule) {
  TPairNameFieldMapRule rule;
  rule.KeyName1 = "单价";
  rule.KeyName2 = "金额";
  const TScoreCase cases[] = {
      // KeyName1 in row 2 (100), KeyName2 in row 1 (4*100/8 = 50)
      {"two rows", {"x", "金额(元)", "单价"}, 50, 1}, {"one cell", {"金额单价"}, 50, 0},
      {"second key missing", {"单价"}, 0, -1},        {"first key missing", {"金额"}, 0, -1},
      {"blanks kept", {"单 价", "金额"}, 0, -1},      {"no cells", {}, 0, -1},
  };
  for (const auto& c : cases) Check(rule, c);
  // This rule keeps blanks in cells, so a key with a blank can match here. The result is the lower
  // of the two scores with the upper of the two rows.
  rule.KeyName1 = "单 价";
  Check(rule, {"key with a blank", {"单 价", "金额"}, 100, 0});
  EXPECT_EQ(rule.GetDescription(), "两行匹配");
}

TEST(FieldRules, AliasRule) {
  TAliasNameFieldMapRule rule;
  rule.KeyNames = {"单价", "综合单价"};
  const TScoreCase cases[] = {
      {"best entry", {"综合单价"}, 100, 0},
      {"raw length divides", {"单 价"}, 80, 0},
      {"upper cell wins a tie", {"单价x", "单价y"}, 80, 0},
      {"better lower cell", {"单价(元)", "单价"}, 100, 1},
      {"no cells", {}, 0, -1},
  };
  for (const auto& c : cases) Check(rule, c);
  rule.KeyNames.clear();
  Check(rule, {"no entries", {"单价"}, 0, -1});
  // Blanks are removed from the cell before the search but not from the entry, so this entry
  // cannot match.
  rule.KeyNames = {"综合 单价"};
  Check(rule, {"entry with a blank", {"综合 单价"}, 0, -1});
  EXPECT_EQ(rule.GetDescription(), "多别名匹配");
}

TEST(FieldRules, CountNonEmpty) {
  TCells cells{"a", " ", "\t", "b", ""};
  // The index is inclusive: up to 0 counts "a", and up to 4 also counts "b". Cells holding only
  // blanks or tabs are skipped.
  EXPECT_EQ(CountNonEmpty(cells, 0), 1);
  EXPECT_EQ(CountNonEmpty(cells, 2), 1);
  EXPECT_EQ(CountNonEmpty(cells, 4), 2);
}

}  // namespace
