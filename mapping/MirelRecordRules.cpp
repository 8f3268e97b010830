#include "MirelRecordRules.h"

#include "MirelMapText.h"
#include "MirelRegExpr.h"

using namespace mapping_text;

namespace {

struct TNameChar {
  const char* Name;
  const char* Chars;
};

// Words an expression may use for characters that a delimited list splits at.
constexpr TNameChar NameChars[] = {
    {"逗号", ","},
    {"空格", " "},
};

std::string ReplaceAll(std::string S, const std::string& From, const std::string& To) {
  for (size_t p = S.find(From); p != std::string::npos; p = S.find(From, p + To.size()))
    S.replace(p, From.size(), To);
  return S;
}

}  // namespace

bool MatchWhole(const std::string& Expr, const std::string& Text) {
  if (Expr.empty()) return false;
  std::string replaced = RegExprReplaceAll(Expr, TrimBlanks(Text), "&");
  return TrimBlanks(replaced) == "&";
}

std::string ReplaceNameChars(const std::string& Expr) {
  std::string r = Expr;
  for (const TNameChar& nc : NameChars) r = ReplaceAll(std::move(r), nc.Name, nc.Chars);
  return r;
}

bool TRegExprRecordMapRule::Match(IRiloRecord* Record, int32_t) {
  if (FieldName.empty()) return false;
  MIREL_ASSERT(Record);
  return RegExprSearch(RegExpr, Record->GetFieldText(FieldName));
}

bool TRegExprsRecordMapRule::Match(IRiloRecord* Record, int32_t) {
  if (FieldNames.empty()) return false;
  MIREL_ASSERT(Record);
  bool result = !LogicElement;
  for (size_t i = 0; i < FieldNames.size(); ++i) {
    std::string text = RemoveBlanks(Record->GetFieldText(FieldNames[i]));
    std::string expr = ReplaceNameChars(ItemAt(RegExprs, static_cast<int>(i)));
    bool m = MatchWhole(expr, text);
    if (LogicElement) {
      result = result || m;
      if (result) break;
    } else {
      result = result && m;
      if (!result) break;
    }
  }
  return result;
}
