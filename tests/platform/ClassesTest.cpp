/*
 * Pins what callers of the string list rely on: lookup that ignores case, index checks, name=value
 * lines, delimited text and line-based text. Each test builds its own lists, so nothing carries
 * over between them. Delimited text is parsed, compared item by item, written out and parsed
 * again, which holds the reader and the writer to the same quoting rules.
 */
#include <gtest/gtest.h>

#include "Classes.h"
#include "SysUtils.h"

namespace {

TEST(TStringList, AddIndexFindIgnoringCase) {
  TStringList l;
  EXPECT_EQ(l.Add("Alpha"), 0);
  EXPECT_EQ(l.Add("市场价"), 1);
  l.Insert(0, "zero");
  EXPECT_EQ(l.Count(), 3);
  EXPECT_EQ(l[1], "Alpha");
  EXPECT_EQ(l.IndexOf("ALPHA"), 1);
  EXPECT_EQ(l.IndexOf("市场价"), 2);
  EXPECT_EQ(l.IndexOf("Alph"), -1);
  l.Delete(0);
  EXPECT_EQ(l[0], "Alpha");
  EXPECT_THROW(l.Get(2), EListError);
  EXPECT_THROW(l.Delete(-1), EListError);
  // Two items are left after the delete, so 2 is already out of range for Get, and 3 lies one past
  // the end for Insert.
  EXPECT_THROW(l.Insert(3, "x"), EListError);
}

TEST(TStringList, NameValuePairs) {
  TStringList l;
  l.Add("Path=D:\\x");
  l.Add("plain");
  l.Add("Key=a=b");
  EXPECT_EQ(l.Names(0), "Path");
  EXPECT_EQ(l.Names(1), "");
  EXPECT_EQ(l.ValueFromIndex(2), "a=b");
  EXPECT_EQ(l.Values("PATH"), "D:\\x");
  EXPECT_EQ(l.Values("missing"), "");
  // The name matches without regard to case, but the whole line is rewritten with the caller's
  // spelling: "Key=a=b" becomes "key=c".
  l.SetValue("key", "c");
  EXPECT_EQ(l[2], "key=c");
  l.SetValue("New", "1");
  EXPECT_EQ(l[3], "New=1");
  // An empty value removes the line, so the four lines drop to three.
  l.SetValue("Path", "");
  EXPECT_EQ(l.IndexOfName("Path"), -1);
  EXPECT_EQ(l.Count(), 3);
}

TEST(TStringList, DelimitedTextRoundTrip) {
  struct TCase {
    const char* Text;
    bool Strict;
    std::vector<std::string> Items;
  } cases[] = {
      {"a,b,c", false, {"a", "b", "c"}},
      {"a b,c", false, {"a", "b", "c"}},
      {"a b,c", true, {"a b", "c"}},
      {"\"x,y\",\"say \"\"hi\"\"\"", false, {"x,y", "say \"hi\""}},
      {"a,,b", true, {"a", "", "b"}},
      {"a,", true, {"a", ""}},
      {"", false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    TStringList l;
    l.StrictDelimiter = c.Strict;
    l.SetDelimitedText(c.Text);
    ASSERT_EQ(l.Count(), int(c.Items.size()));
    for (int i = 0; i < l.Count(); ++i) EXPECT_EQ(l[i], c.Items[size_t(i)]);
    TStringList back;
    back.StrictDelimiter = c.Strict;
    back.SetDelimitedText(l.DelimitedText());
    ASSERT_EQ(back.Count(), l.Count()) << l.DelimitedText();
    for (int i = 0; i < l.Count(); ++i) EXPECT_EQ(back[i], l[i]);
  }
  TStringList l;
  l.Add("a b");
  l.Add("c");
  EXPECT_EQ(l.DelimitedText(), "\"a b\",c");
  l.Delimiter = ';';
  EXPECT_EQ(l.DelimitedText(), "\"a b\";c");
}

TEST(TStringList, Text) {
  TStringList l;
  l.SetText("one\r\ntwo\nthree");
  ASSERT_EQ(l.Count(), 3);
  EXPECT_EQ(l[2], "three");
  EXPECT_EQ(l.Text(), "one\ntwo\nthree\n");
}

}  // namespace
