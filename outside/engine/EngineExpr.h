// The engine's one expression language: compiled once into a tree, evaluated against a
// stack of (table, record) scopes, a model for the table functions, and an optional
// variable source (the expression parser). See README.md for the language.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Variant.h"

class TEngineModel;
class TEngineTable;
class TEngineRecord;
class TEngineSchema;

enum class TExprKind : uint8_t { Const, Name, Unary, Binary, Call, In, IsNull };

enum class TExprOp : uint8_t {
  None,
  Or,
  Xor,
  And,
  Not,
  Eq,
  Ne,
  Lt,
  Le,
  Gt,
  Ge,
  Like,
  Add,
  Sub,
  Mul,
  Div,
  IntDiv,
  Mod,
  Neg
};

enum class TExprFunc : uint8_t {
  None,
  IsNull,
  AsInteger,
  AsFloat,
  AsString,
  AsBoolean,
  IIf,
  IfNull,
  Abs,
  Round,
  Trunc,
  Len,
  Upper,
  Lower,
  Trim,
  Pos,
  Copy,
  // table functions: the first argument names a table of the model
  Sum,
  Count,
  Lookup,
  Max,
  Min
};

struct TExprNode {
  TExprKind Kind = TExprKind::Const;
  TExprOp Op = TExprOp::None;
  TExprFunc Func = TExprFunc::None;
  bool Negated = false;   // "not in", "is not null"
  int Pos = 0;            // byte position in the text, from 1
  Variant Value;          // constant
  std::string Qualifier;  // Name: "T" of "T.F"
  std::string Name;       // Name: field or variable; Call: table name for table functions
  std::string UpperName;  // Name in upper case (ASCII), for lookups
  std::vector<std::unique_ptr<TExprNode>> Args;
  // Last successful field lookup of a Name node: schema and its version, field index.
  mutable const TEngineSchema* CachedSchema = nullptr;
  mutable uint32_t CachedVersion = 0;
  mutable int CachedIndex = -1;
  // A table function's table as last looked up (model and its version), and how its
  // condition finds rows there (for the table's schema and its version): by identifier,
  // through an equality index on a field, or by visiting every row.
  mutable const TEngineModel* CachedModel = nullptr;
  mutable uint64_t CachedModelVersion = 0;
  mutable TEngineTable* CachedTable = nullptr;
  mutable const TEngineSchema* PlanSchema = nullptr;
  mutable uint32_t PlanVersion = 0;
  mutable uint8_t Plan = 0;       // TRowPlan
  mutable uint8_t PlanOuter = 0;  // the condition's argument that holds the value sought
  mutable uint32_t PlanField = 0;
};

class TExprLexer;

// A compiled expression. Compile raises EOrmixException naming the text and the position.
class TExpression {
 public:
  static std::shared_ptr<TExpression> Compile(const std::string& Text);
  const std::string& Text() const { return FText; }
  const TExprNode* Root() const { return FRoot.get(); }
  // Names that are neither fields of a table function's rows nor functions, in order of
  // first appearance: the variables of a parser expression (case kept as written).
  std::vector<std::string> FreeNames() const;

  // Raises the engine's error for this expression at Pos with the detail text.
  [[noreturn]] void Fail(int Pos, const std::string& Detail) const;

  std::string FText;
  std::unique_ptr<TExprNode> FRoot;
  bool FReady = false;  // compiled: later failures are evaluation errors
};

// Where names get their values while an expression runs.
struct TEvalScope {
  TEngineTable* Table;  // may be nil for a record outside any table
  TEngineRecord* Record;
};

// The scopes of an evaluation, innermost last; the first few live in the object itself,
// so that evaluating a formula allocates nothing.
class TScopeStack {
 public:
  size_t size() const { return FSize; }
  const TEvalScope& operator[](size_t i) const { return i < Inline ? FInline[i] : FMore[i - Inline]; }
  void push_back(const TEvalScope& S) {
    if (FSize < Inline)
      FInline[FSize] = S;
    else
      FMore.push_back(S);
    ++FSize;
  }
  void pop_back() {
    if (--FSize >= Inline) FMore.pop_back();
  }
  void assign(size_t Count, const TEvalScope& S) {
    FSize = 0;
    FMore.clear();
    for (size_t i = 0; i < Count; ++i) push_back(S);
  }

 private:
  static constexpr size_t Inline = 8;
  TEvalScope FInline[Inline];
  std::vector<TEvalScope> FMore;
  size_t FSize = 0;
};

class TEvalContext {
 public:
  TEngineModel* Model = nullptr;  // table functions look their tables up here
  TScopeStack Scopes;
  // Gives the value of a name that no scope holds; false when it is unknown too.
  std::function<bool(const std::string& Name, Variant& Value)> Variables;
  int Depth = 0;  // nesting of calculated fields, against formulas that refer to themselves
};

Variant EvaluateExpression(const TExpression& Expr, TEvalContext& Context);
// True when the value counts as "true" for a filter (null and false do not).
bool IsTruthy(const Variant& V);

// For a filter "Field = constant" on a stored field of Table that the table's equality
// index serves: the positions of the records it selects, in table order, in Rows. False
// when the filter is of another form; the caller then evaluates it record by record.
bool SelectByIndex(const TExpression& Filter, TEngineTable& Table, std::vector<uint32_t>& Rows);

// The evaluator's pieces that compiled formulas (EngineFormula.h) share, so that both give
// the same values and the same errors.
namespace ExprOps {
enum class TRowPlan : uint8_t { Scan, Key, Field };
struct TRowPlanInfo {
  TRowPlan Plan = TRowPlan::Scan;
  uint8_t Outer = 0;   // the condition's argument that holds the value sought
  uint32_t Field = 0;  // the field of the table it is compared with
};
TRowPlanInfo PlanRows(const TExprNode* Cond, TEngineTable& T);
// Evaluates one node of Expr's tree in Context.
Variant EvaluateNode(const TExpression& Expr, const TExprNode* Node, TEvalContext& Context);
bool IsNumber(const Variant& v);
bool IsIntegral(const Variant& v);
Variant IntResult(int64_t v);
// A number, or a text that reads whole as one.
bool AsNumberOf(const Variant& v, double& d);
// -1, 0, 1; false when the values cannot be compared (a null among them).
bool CompareValues(const Variant& a, const Variant& b, int& cmp);
bool ToBoolValue(const TExpression& Ex, const TExprNode* n, const Variant& v);
// A unary operator (negation, not) and a binary one other than and/or/xor on their values.
Variant UnaryValue(const TExpression& Ex, const TExprNode* n, const Variant& v);
Variant BinaryValue(const TExpression& Ex, const TExprNode* n, const Variant& a, const Variant& b);
}  // namespace ExprOps

// Parses one expression from the lexer's current token; used by the query parser.
std::unique_ptr<TExprNode> ParseExpressionAt(TExprLexer& Lexer, const TExpression& Owner);
