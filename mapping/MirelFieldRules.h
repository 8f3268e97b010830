// Column rules: recognise a field's column by the header text at the top of the column.
#pragma once

#include <string>
#include <vector>

#include "MirelExcelGrid.h"

// Base of the column rules.
class TFieldMapRule : public TMapRule {
 public:
  // The most non-empty cells, counted from the top down to and including the matched
  // cell, for which a single-key match is accepted: 3.
  virtual int GetMaxHeaderCells() { return 3; }
};

// The number of cells from 0 through Index whose trimmed text is not empty.
int CountNonEmpty(const std::vector<std::string>& Cells, int Index);

// A single key in one header cell ("单行匹配"). The cell, blanks removed, must hold the
// key, be at most 40 bytes long, and lie within the first three non-empty cells.
class TNameFieldMapRule : public TMapRuleWith<TFieldMapRule, IMapFieldRule, IRuleMarshal> {
 public:
  static constexpr const char* StaticClassName = "TNameFieldMapRule";
  std::string GetDescription() override { return "单行匹配"; }
  std::string ClassName() const override { return StaticClassName; }
  uint8_t Match(const std::vector<std::string>& Cells, int32_t& Row) override;
  void SaveToXML(IXMLNode* Node) override;
  void LoadFromXML(IXMLNode* Node) override;

  std::string KeyName;
};

// Two keys that may sit in different header rows, or in one ("两行匹配").
class TPairNameFieldMapRule : public TMapRuleWith<TFieldMapRule, IMapFieldRule, IRuleMarshal> {
 public:
  static constexpr const char* StaticClassName = "TPairNameFieldMapRule";
  std::string GetDescription() override { return "两行匹配"; }
  std::string ClassName() const override { return StaticClassName; }
  uint8_t Match(const std::vector<std::string>& Cells, int32_t& Row) override;
  void SaveToXML(IXMLNode* Node) override;
  void LoadFromXML(IXMLNode* Node) override;

  std::string KeyName1;
  std::string KeyName2;
};

// A list of alternative names; the best-scoring one wins ("多别名匹配"). "KeyNames" holds
// the XML-encoded delimited text of the list.
class TAliasNameFieldMapRule : public TMapRuleWith<TFieldMapRule, IMapFieldRule, IRuleMarshal> {
 public:
  static constexpr const char* StaticClassName = "TAliasNameFieldMapRule";
  std::string GetDescription() override { return "多别名匹配"; }
  std::string ClassName() const override { return StaticClassName; }
  uint8_t Match(const std::vector<std::string>& Cells, int32_t& Row) override;
  void SaveToXML(IXMLNode* Node) override;
  void LoadFromXML(IXMLNode* Node) override;

  std::vector<std::string> KeyNames;
};
