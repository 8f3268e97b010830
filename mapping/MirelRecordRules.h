// Row rules: decide whether a grid row belongs to a record kind by testing its cells,
// read by field name, with regular expressions.
#pragma once

#include <string>
#include <vector>

#include "MirelExcelGrid.h"
#include "OrmixEngineIntf.h"

// True when the whole text, trimmed of characters at or below the blank, is one match of
// Expr: every match replaced by "&" leaves exactly "&". An empty Expr gives False.
bool MatchWhole(const std::string& Expr, const std::string& Text);

// Expr with the words that stand for characters the delimited text of a list would
// split at replaced: "逗号" by "," and "空格" by " ".
std::string ReplaceNameChars(const std::string& Expr);

// One expression searched in one field's cell ("单列匹配").
class TRegExprRecordMapRule : public TMapRuleWith<TMapRule, IMapRecordRule, IRuleMarshal> {
 public:
  static constexpr const char* StaticClassName = "TRegExprRecordMapRule";
  std::string GetDescription() override { return "单列匹配"; }
  std::string ClassName() const override { return StaticClassName; }
  // False without reading the record when FieldName is empty.
  bool Match(IRiloRecord* Record, int32_t Row) override;
  void SaveToXML(IXMLNode* Node) override;
  void LoadFromXML(IXMLNode* Node) override;

  std::string RegExpr;
  std::string FieldName;
};

// One expression per field, each matching the field's whole cell (blanks removed),
// combined by any or all ("多列匹配").
class TRegExprsRecordMapRule : public TMapRuleWith<TMapRule, IMapRecordRule, IRuleMarshal> {
 public:
  static constexpr const char* StaticClassName = "TRegExprsRecordMapRule";
  std::string GetDescription() override { return "多列匹配"; }
  std::string ClassName() const override { return StaticClassName; }
  // False for no fields. Stops at the first deciding field; fewer expressions than
  // fields is the list's index error once the first missing one is reached.
  bool Match(IRiloRecord* Record, int32_t Row) override;
  void SaveToXML(IXMLNode* Node) override;
  void LoadFromXML(IXMLNode* Node) override;

  std::vector<std::string> RegExprs;    // line i: the expression for field i
  std::vector<std::string> FieldNames;  // the fields, in test order
  bool LogicElement = false;            // True: any field suffices; False: all must match
};

// One regular expression per variable A, B, C, ... on one field each, combined by a
// logical expression that the model engine's parser evaluates ("逻辑多列正则表达式").
// The definition is XML: under a root, one element per variable with "FieldName", and
// under it one element per piece of the pattern with "RegExpr" and "Dispensable" (an
// optional piece). Element names are not read.
class TLogicRegExprsRecordMapRule : public TMapRuleWith<TMapRule, IMapRecordRule, IRuleMarshal> {
 public:
  static constexpr const char* StaticClassName = "TLogicRegExprsRecordMapRule";
  // Takes a parser from the default engine; EOrmixEngine when the engine is missing.
  TLogicRegExprsRecordMapRule();
  ~TLogicRegExprsRecordMapRule() override;
  std::string GetDescription() override { return "逻辑多列正则表达式"; }
  std::string ClassName() const override { return StaticClassName; }
  // Evaluates the logical expression over the row; the variables are searched in their
  // fields' raw cell texts. Not reentrant: the row is kept in the rule while it runs.
  bool Match(IRiloRecord* Record, int32_t Row) override;
  void SaveToXML(IXMLNode* Node) override;
  void LoadFromXML(IXMLNode* Node) override;

  const std::string& GetRegExprs() const { return FRegExprs; }
  // Keeps Value as the definition and derives ExprList from it: EXMLException for
  // malformed text (ExprList then empty), an assertion failure when it has no root.
  void SetRegExprs(const std::string& Value);
  // The logical expression; when empty, "A and B and ..." over the variables, which is
  // then kept.
  std::string GetLogicExpr();
  void SetLogicExpr(const std::string& Value) { FLogicExpr = Value; }
  // One line per variable: field name "=" Base64 of the pattern.
  const std::vector<std::string>& ExprList() const { return FExprList; }

 private:
  void DoGetVarType(const std::string& Name, uint8_t& DataType);
  void DoGetVarValue(INadirVariable* Variable);

  std::string FRegExprs;
  std::string FLogicExpr;
  std::vector<std::string> FExprList;
  Ref<IRiloRecord> FCurrentRecord;
  Ref<INadirParser> FParser;
};
