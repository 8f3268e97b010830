/*
 * Checks the text helpers of the mapping code: double-byte width, removal and trimming of blanks,
 * key search, and lists kept as one comma-delimited text. The writer and the reader of such lists
 * share a table of round trips, while a second table gives the reader looser input that the writer
 * does not produce.
 */
#include <gtest/gtest.h>

#include "MirelMapText.h"
#include "SysUtils.h"

using namespace mapping_text;

namespace {

TEST(MapText, AnsiLengthCountsChineseAsTwo) {
  EXPECT_EQ(AnsiLength(""), 0u);
  EXPECT_EQ(AnsiLength("abc"), 3u);
  EXPECT_EQ(AnsiLength("单价"), 4u);
  // Three Chinese characters at two each plus two ASCII brackets at one each make 8.
  EXPECT_EQ(AnsiLength("单价(元)"), 8u);
  EXPECT_EQ(AnsiLength("单 价"), 5u);
  EXPECT_EQ(AnsiLength("　"), 2u);  // the full-width blank is one double-byte character
}

TEST(MapText, BlankHandling) {
  EXPECT_EQ(RemoveBlanks(" 单　价 a b　"), "单价ab");
  EXPECT_EQ(RemoveBlanks("\t单价"), "\t单价");  // only the two blanks go
  // Trimming takes control characters as well as blanks, but only from the ends, so the inner
  // blank stays.
  EXPECT_EQ(TrimBlanks("\t 单 价\r\n"), "单 价");
  EXPECT_EQ(TrimBlanks(" \x01 "), "");
}

TEST(MapText, ContainsKeyNeedsBothTexts) {
  EXPECT_TRUE(ContainsKey("综合单价", "单价"));
  EXPECT_FALSE(ContainsKey("综合单价", ""));
  EXPECT_FALSE(ContainsKey("", "单价"));
  EXPECT_FALSE(ContainsKey("ABC", "abc"));  // case-sensitive
}

struct TDelimCase {
  std::vector<std::string> Items;
  std::string Text;
};

TEST(MapText, DelimitedTextWritesAndReadsBack) {
  // A list with one empty item is written as a pair of quotes, because an empty text already means
  // a list without items. With a second item the comma is enough, as in ",x".
  const TDelimCase cases[] = {
      {{}, ""},
      {{""}, "\"\""},
      {{"单价", "综合 单价"}, "单价,\"综合 单价\""},
      {{"a\"b", "c,d", "e"}, "\"a\"\"b\",\"c,d\",e"},
      {{"", "x"}, ",x"},
      {{"a", ""}, "a,"},
      {{"tab\there"}, "\"tab\there\""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GetDelimitedText(c.Items), c.Text) << c.Text;
    // The old entry shows that reading replaces the list instead of adding to it.
    std::vector<std::string> back{"old"};
    SetDelimitedText(back, c.Text);
    EXPECT_EQ(back, c.Items) << c.Text;
  }
}

TEST(MapText, DelimitedTextReadingSplitsAtUnquotedBlanks) {
  // A closing quote ends the item even without a comma, so "a"b gives two items.
  struct {
    std::string Text;
    std::vector<std::string> Items;
  } cases[] = {
      {"单价,综合 单价", {"单价", "综合", "单价"}},
      {"  a ,  b  ", {"a", "b"}},
      {"a, ", {"a"}},  // only a comma that ends the text adds an empty item
      {"a,,b", {"a", "", "b"}},
      {"\"a\"b,c", {"a", "b", "c"}},
      {"\"open", {"open"}},  // an unclosed quote runs to the end
  };
  for (const auto& c : cases) {
    std::vector<std::string> items;
    SetDelimitedText(items, c.Text);
    EXPECT_EQ(items, c.Items) << c.Text;
  }
}

TEST(MapText, ItemAtRaisesTheListIndexError) {
  std::vector<std::string> items{"a"};
  EXPECT_EQ(ItemAt(items, 0), "a");
  EXPECT_THROW(ItemAt(items, 1), EListError);
  EXPECT_THROW(ItemAt(items, -1), EListError);
}

}  // namespace
