/*
 * Decides whether a grid row fits a rule by testing its field texts against regular expressions.
 * The simplest rule searches one field, the list rule tests pairs of field and expression joined
 * by "and" or "or", and the logic rule lets a parser evaluate a formula whose one-letter variables
 * stand for such tests. For the logic rule, SetRegExprs prepares the entries, and Match compiles
 * the formula and answers the parser's requests for types and values through callbacks.
 */
#include "MirelRecordRules.h"

#include "MirelMapText.h"
#include "MirelRegExpr.h"
#include "MirelRuleAttrs.h"
#include "MirelStrUtils.h"
#include "MirelXMLUtils.h"
#include "OrmixEngineUtils.h"
#include "OrmixUtils.h"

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
  // The search resumes behind the inserted text, so a replacement that contains From is not
  // replaced again and the loop ends.
  for (size_t p = S.find(From); p != std::string::npos; p = S.find(From, p + To.size()))
    S.replace(p, From.size(), To);
  return S;
}

}  // namespace

bool MatchWhole(const std::string& Expr, const std::string& Text) {
  if (Expr.empty()) return false;
  // Replacing matches by a marker shows whether one match covers the whole text: for [0-9]+, "12"
  // becomes "&" and passes, "12a" becomes "&a" and fails. For [0-9], "12" becomes "&&" and fails
  // too.
  std::string replaced = RegExprReplaceAll(Expr, TrimBlanks(Text), "&");
  return TrimBlanks(replaced) == "&";
}

std::string ReplaceNameChars(const std::string& Expr) {
  std::string r = Expr;
  for (const TNameChar& nc : NameChars) r = ReplaceAll(std::move(r), nc.Name, nc.Chars);
  return r;
}

bool TRegExprRecordMapRule::Match(IRiloRecord* Record, int32_t) {
  // Tested before the record, so a rule without a field matches nothing, even for a nil record.
  if (FieldName.empty()) return false;
  MIREL_ASSERT(Record);
  return RegExprSearch(RegExpr, Record->GetFieldText(FieldName));
}

bool TRegExprsRecordMapRule::Match(IRiloRecord* Record, int32_t) {
  if (FieldNames.empty()) return false;
  MIREL_ASSERT(Record);
  // The neutral start value, false for "or" and true for "and", leaves the outcome to the pairs.
  // The loop stops as soon as further pairs cannot change it.
  bool result = !LogicElement;
  for (size_t i = 0; i < FieldNames.size(); ++i) {
    std::string text = RemoveBlanks(Record->GetFieldText(FieldNames[i]));
    // Fields and expressions pair up by position. With fewer expressions than fields, ItemAt
    // raises its index error, unless an earlier pair has settled the result; surplus expressions
    // are ignored.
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

void TRegExprRecordMapRule::SaveToXML(IXMLNode* Node) {
  SetRuleAttr(Node, "ClassName", ClassName());
  SetRuleAttr(Node, "RegExpr", RegExpr);
  SetRuleAttr(Node, "FieldName", FieldName);
}

void TRegExprRecordMapRule::LoadFromXML(IXMLNode* Node) {
  RegExpr = GetRuleAttr(Node, "RegExpr");
  FieldName = GetRuleAttr(Node, "FieldName");
}

void TRegExprsRecordMapRule::SaveToXML(IXMLNode* Node) {
  SetRuleAttr(Node, "ClassName", ClassName());
  SetRuleAttr(Node, "RegExprs", XMLEncode(GetDelimitedText(RegExprs), false));
  SetRuleAttr(Node, "FieldNames", XMLEncode(GetDelimitedText(FieldNames), false));
  RuleAttr(Node, "LogicElement")->SetAsInteger(LogicElement ? 1 : 0);
}

void TRegExprsRecordMapRule::LoadFromXML(IXMLNode* Node) {
  SetDelimitedText(RegExprs, XMLDecode(GetRuleAttr(Node, "RegExprs"), false));
  // Decoding comes before splitting, the reverse of saving, so the quotes and commas of the list
  // are restored first.
  SetDelimitedText(FieldNames, XMLDecode(GetRuleAttr(Node, "FieldNames"), false));
  // Any value with a non-zero low byte counts as true, so 2 is true and 256 is false.
  LogicElement = (RuleAttr(Node, "LogicElement")->GetAsInteger() & 0xFF) != 0;
}

TLogicRegExprsRecordMapRule::TLogicRegExprsRecordMapRule() {
  Ref<IOrmixEngine> engine = GetOrmixEngine("");
  // The parser is created once per rule and used again by each Match.
  FParser = engine->GetParserProvider()->CreateParser();
}

TLogicRegExprsRecordMapRule::~TLogicRegExprsRecordMapRule() = default;

void TLogicRegExprsRecordMapRule::SetRegExprs(const std::string& Value) {
  // The source text is kept beside the prepared list because SaveToXML writes it back unchanged.
  FRegExprs = Value;
  FExprList.clear();
  Ref<IXMLDocument> doc = NewXMLDocument(true, true);
  doc->LoadXML(Value);
  Ref<IXMLNode> root = doc->GetDocumentElement();
  MIREL_ASSERT(root);
  Ref<IXMLNodeList> vars = root->GetChildNodes();
  for (int32_t i = 0; i < vars->GetCount(); ++i) {
    Ref<IXMLNode> var = vars->GetItem(i);
    if (var->GetNodeType() != ntElement) continue;
    std::string name = GetRuleAttr(var.get(), "FieldName");
    std::string pattern;
    Ref<IXMLNodeList> pieces = var->GetChildNodes();
    for (int32_t j = 0; j < pieces->GetCount(); ++j) {
      Ref<IXMLNode> piece = pieces->GetItem(j);
      if (piece->GetNodeType() != ntElement) continue;
      std::string expr = GetRuleAttr(piece.get(), "RegExpr");
      // An optional piece becomes an optional group: "AB" followed by a dispensable "C" gives
      // "AB(C)?".
      if (RuleAttr(piece.get(), "Dispensable")->GetAsBoolean())
        pattern += Format("(%s)?", expr);
      else
        pattern += expr;
    }
    // Each entry is "field=pattern". Base64 can itself end in "=", so DoGetVarValue splits at the
    // first one, and a field name must not contain that character.
    FExprList.push_back(Format("%s=%s", name, Base64Encode(pattern)));
  }
}

std::string TLogicRegExprsRecordMapRule::GetLogicExpr() {
  // A formula that is set takes precedence. Otherwise all entries are required: three of them give
  // "A and B and C".
  if (!FLogicExpr.empty()) return FLogicExpr;
  std::string expr;
  for (size_t i = 0; i < FExprList.size(); ++i) {
    std::string letter(1, static_cast<char>('A' + i));
    expr = i == 0 ? letter : Format("%s and %s", expr, letter);
  }
  FLogicExpr = expr;
  return FLogicExpr;
}

bool TLogicRegExprsRecordMapRule::Match(IRiloRecord* Record, int32_t) {
  FCurrentRecord = Record;
  // Clears the record on every way out, including an exception from the parser, so the rule does
  // not hold on to a row after Match.
  struct TClear {
    Ref<IRiloRecord>& R;
    ~TClear() { R = nullptr; }
  } clear{FCurrentRecord};
  std::string expr = GetLogicExpr();
  FParser->Compile(
      expr, 0, [this](const std::string& Name, uint8_t& DataType) { DoGetVarType(Name, DataType); }, 0);
  // The value callback must be in place before Execute, which is when the variables' values are
  // needed; Compile is given only their types.
  FParser->SetOnGetVarValue([this](INadirVariable* Variable) { DoGetVarValue(Variable); });
  FParser->Execute(0, 0);
  return FParser->GetResult()->GetAsBoolean();
}

void TLogicRegExprsRecordMapRule::DoGetVarType(const std::string&, uint8_t& DataType) {
  // Each variable stands for the outcome of one pattern test.
  DataType = edtBoolean;
}

void TLogicRegExprsRecordMapRule::DoGetVarValue(INadirVariable* Variable) {
  MIREL_ASSERT(FCurrentRecord);
  std::string name = Variable->GetName();
  MIREL_ASSERT(name.size() == 1);
  char letter = name[0];
  if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  // The letter is the position in FExprList: "b" is raised to "B", and 66 - 65 = 1 selects the
  // second entry.
  int index = static_cast<unsigned char>(letter) - 65;
  MIREL_ASSERT(index >= 0 && index < static_cast<int>(FExprList.size()));
  const std::string& line = FExprList[static_cast<size_t>(index)];
  size_t eq = line.find('=');
  std::string field = line.substr(0, eq);
  std::string pattern = eq == std::string::npos ? std::string() : Base64Decode(line.substr(eq + 1));
  // The field text is searched as it is, without the blank removal that the list rule applies.
  bool m = RegExprSearch(pattern, FCurrentRecord->GetFieldText(field));
  Variable->GetValue()->SetAsBoolean(m);
}

void TLogicRegExprsRecordMapRule::SaveToXML(IXMLNode* Node) {
  SetRuleAttr(Node, "ClassName", ClassName());
  SetRuleAttr(Node, "RegExprs", XMLEncode(FRegExprs, false));
  // GetLogicExpr supplies the default formula when none was set, so the saved rule states it
  // explicitly.
  SetRuleAttr(Node, "LogicExpr", XMLEncode(GetLogicExpr(), false));
}

void TLogicRegExprsRecordMapRule::LoadFromXML(IXMLNode* Node) {
  SetRegExprs(XMLDecode(GetRuleAttr(Node, "RegExprs"), false));
  SetLogicExpr(XMLDecode(GetRuleAttr(Node, "LogicExpr"), false));
}
