// Row rules: decide whether a grid row belongs to a record kind by testing its cells,
// read by field name, with regular expressions.
#pragma once

#include <string>
#include <vector>

#include "MirelExcelGrid.h"

// True when the whole text, trimmed of characters at or below the blank, is one match of
// Expr: every match replaced by "&" leaves exactly "&". An empty Expr gives False.
bool MatchWhole(const std::string& Expr, const std::string& Text);

// Expr with the words that stand for characters the delimited text of a list would
// split at replaced: "逗号" by "," and "空格" by " ".
std::string ReplaceNameChars(const std::string& Expr);

// One expression searched in one field's cell ("单列匹配").
class TRegExprRecordMapRule : public TMapRuleWith<TMapRule, IMapRecordRule> {
 public:
  static constexpr const char* StaticClassName = "TRegExprRecordMapRule";
  std::string GetDescription() override { return "单列匹配"; }
  std::string ClassName() const override { return StaticClassName; }
  // False without reading the record when FieldName is empty.
  bool Match(IRiloRecord* Record, int32_t Row) override;

  std::string RegExpr;
  std::string FieldName;
};

// One expression per field, each matching the field's whole cell (blanks removed),
// combined by any or all ("多列匹配").
class TRegExprsRecordMapRule : public TMapRuleWith<TMapRule, IMapRecordRule> {
 public:
  static constexpr const char* StaticClassName = "TRegExprsRecordMapRule";
  std::string GetDescription() override { return "多列匹配"; }
  std::string ClassName() const override { return StaticClassName; }
  // False for no fields. Stops at the first deciding field; fewer expressions than
  // fields is the list's index error once the first missing one is reached.
  bool Match(IRiloRecord* Record, int32_t Row) override;

  std::vector<std::string> RegExprs;    // line i: the expression for field i
  std::vector<std::string> FieldNames;  // the fields, in test order
  bool LogicElement = false;            // True: any field suffices; False: all must match
};
