/*
 * Recognises a column by its header text and keeps the rules' keys in XML attributes. Each Match
 * scans the cells from the top, reports the index of the cell it settled on through Row and
 * returns a percentage from KeyScore, with Row at -1 when nothing fits. The rules differ in what
 * they compare: the pair rule uses the cell text as it is, while the other two drop blanks before
 * looking for a key.
 */
#include "MirelFieldRules.h"

#include "MirelMapText.h"
#include "MirelRuleAttrs.h"
#include "MirelXMLUtils.h"

using namespace mapping_text;

namespace {
// Longest header cell, in code page 936 bytes, that a single key is looked for in.
constexpr size_t kMaxHeaderCellLength = 40;
}  // namespace

int CountNonEmpty(const std::vector<std::string>& Cells, int Index) {
  int n = 0;
  for (int i = 0; i <= Index && i < static_cast<int>(Cells.size()); ++i)
    if (!TrimBlanks(Cells[static_cast<size_t>(i)]).empty()) ++n;
  return n;
}

uint8_t TNameFieldMapRule::Match(const std::vector<std::string>& Cells, int32_t& Row) {
  Row = -1;
  for (size_t i = 0; i < Cells.size(); ++i) {
    std::string cleaned = RemoveBlanks(Cells[i]);
    if (!ContainsKey(cleaned, KeyName)) continue;
    // The length is that of the cell with its blanks. A cell that is too long is passed over, not
    // fatal, so a lower one can still match.
    if (AnsiLength(Cells[i]) > kMaxHeaderCellLength) continue;
    // The count cannot shrink further down, so the search ends here. With the limit of 3, a key in
    // the fourth filled cell gives 0 and Row -1.
    if (CountNonEmpty(Cells, static_cast<int>(i)) > GetMaxHeaderCells()) return 0;
    Row = static_cast<int32_t>(i);
    return KeyScore(KeyName, cleaned);
  }
  return 0;
}

namespace {
// The first cell holding Key (blanks kept) and its score; -1 and 0 when none does.
int32_t FindKey(const std::vector<std::string>& Cells, const std::string& Key, uint8_t& Score) {
  for (size_t i = 0; i < Cells.size(); ++i)
    if (ContainsKey(Cells[i], Key)) {
      Score = KeyScore(Key, Cells[i]);
      return static_cast<int32_t>(i);
    }
  Score = 0;
  return -1;
}
}  // namespace

uint8_t TPairNameFieldMapRule::Match(const std::vector<std::string>& Cells, int32_t& Row) {
  uint8_t score2 = 0, score1 = 0;
  int32_t row2 = FindKey(Cells, KeyName2, score2);
  int32_t row1 = FindKey(Cells, KeyName1, score1);
  // Both keys must be found: a miss contributes -1 and 0, which win both minimums. Hits in cells 1
  // and 2 scoring 50 and 100 give Row 1 and score 50.
  Row = std::min(row1, row2);
  return std::min(score1, score2);
}

uint8_t TAliasNameFieldMapRule::Match(const std::vector<std::string>& Cells, int32_t& Row) {
  uint8_t score = 0;
  Row = -1;
  for (size_t i = 0; i < Cells.size(); ++i) {
    std::string cleaned = RemoveBlanks(Cells[i]);
    for (const std::string& key : KeyNames) {
      if (!ContainsKey(cleaned, key)) continue;
      // The key is sought without blanks but scored against the full cell, so "AB" in "A B" gets 2
      // * 100 / 3 = 66.
      uint8_t s = KeyScore(key, Cells[i]);
      // Strictly greater, so on a tie the upper cell, and within it the earlier key, is kept.
      if (s > score) {
        score = s;
        Row = static_cast<int32_t>(i);
      }
      if (score == 100) return score;
    }
  }
  return score;
}

void TNameFieldMapRule::SaveToXML(IXMLNode* Node) {
  SetRuleAttr(Node, "ClassName", ClassName());
  SetRuleAttr(Node, "KeyName", KeyName);
}

void TNameFieldMapRule::LoadFromXML(IXMLNode* Node) { KeyName = GetRuleAttr(Node, "KeyName"); }

void TPairNameFieldMapRule::SaveToXML(IXMLNode* Node) {
  SetRuleAttr(Node, "ClassName", ClassName());
  SetRuleAttr(Node, "KeyName1", KeyName1);
  SetRuleAttr(Node, "KeyName2", KeyName2);
}

void TPairNameFieldMapRule::LoadFromXML(IXMLNode* Node) {
  KeyName1 = GetRuleAttr(Node, "KeyName1");
  KeyName2 = GetRuleAttr(Node, "KeyName2");
}

void TAliasNameFieldMapRule::SaveToXML(IXMLNode* Node) {
  SetRuleAttr(Node, "ClassName", ClassName());
  SetRuleAttr(Node, "KeyNames", XMLEncode(GetDelimitedText(KeyNames), false));
}

void TAliasNameFieldMapRule::LoadFromXML(IXMLNode* Node) {
  SetDelimitedText(KeyNames, XMLDecode(GetRuleAttr(Node, "KeyNames"), false));
}
