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
  None, Or, Xor, And, Not, Eq, Ne, Lt, Le, Gt, Ge, Like, Add, Sub, Mul, Div, IntDiv, Mod, Neg
};

enum class TExprFunc : uint8_t {
  None, IsNull, AsInteger, AsFloat, AsString, AsBoolean, IIf, IfNull, Abs, Round, Trunc, Len, Upper, Lower,
  Trim, Pos, Copy,
  // table functions: the first argument names a table of the model
  Sum, Count, Lookup, Max, Min
};

struct TExprNode {
  TExprKind Kind = TExprKind::Const;
  TExprOp Op = TExprOp::None;
  TExprFunc Func = TExprFunc::None;
  bool Negated = false;  // "not in", "is not null"
  int Pos = 0;           // byte position in the text, from 1
  Variant Value;         // constant
  std::string Qualifier;  // Name: "T" of "T.F"
  std::string Name;       // Name: field or variable; Call: table name for table functions
  std::string UpperName;  // Name in upper case (ASCII), for lookups
  std::vector<std::unique_ptr<TExprNode>> Args;
  // Last successful field lookup of a Name node: schema and its version, field index.
  mutable const TEngineSchema* CachedSchema = nullptr;
  mutable uint32_t CachedVersion = 0;
  mutable int CachedIndex = -1;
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
  TEngineTable* Table;    // may be nil for a record outside any table
  TEngineRecord* Record;
};

class TEvalContext {
 public:
  TEngineModel* Model = nullptr;  // table functions look their tables up here
  std::vector<TEvalScope> Scopes;  // innermost last
  // Gives the value of a name that no scope holds; false when it is unknown too.
  std::function<bool(const std::string& Name, Variant& Value)> Variables;
  int Depth = 0;  // nesting of calculated fields, against formulas that refer to themselves
};

Variant EvaluateExpression(const TExpression& Expr, TEvalContext& Context);
// True when the value counts as "true" for a filter (null and false do not).
bool IsTruthy(const Variant& V);

// Parses one expression from the lexer's current token; used by the query parser.
std::unique_ptr<TExprNode> ParseExpressionAt(TExprLexer& Lexer, const TExpression& Owner);
