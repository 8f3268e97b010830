/*
 * Turns expression text into a tree of TExprNode and computes values from it. TExpression::Compile
 * runs a recursive descent parser, one method per precedence level, over the lexer's tokens;
 * TEvaluator then walks the tree against the scopes, model and variables of a TEvalContext. Table
 * functions push one scope per visited row, and a condition of the form "field = outside value"
 * can find its rows by identifier or through an equality index instead of a scan. The value
 * operations stand apart in ExprOps, so that compiled formulas can call them too. Evaluation
 * writes lookup caches into the nodes, so even a const tree changes while it runs.
 */
#include "EngineExpr.h"

#include <cmath>
#include <cstring>

#include "EngineLexer.h"
#include "EngineObjects.h"
#include "SysUtils.h"

namespace {

using PNode = std::unique_ptr<TExprNode>;

struct TFuncInfo {
  const char* Name;
  TExprFunc Func;
  // For table functions the counts include the table name, though it is not kept among the node's
  // Args.
  int MinArgs, MaxArgs;
};

// Names are matched without regard to ASCII case, and two names may share one TExprFunc, as Len
// and Length do. Adding a function needs an entry here and a case in TEvaluator::Call; a table
// function must also be listed in IsTableFunc, or its table name would be parsed as an ordinary
// expression.
const TFuncInfo Functions[] = {
    {"IsNull", TExprFunc::IsNull, 1, 1},
    {"AsInteger", TExprFunc::AsInteger, 1, 1},
    {"AsFloat", TExprFunc::AsFloat, 1, 1},
    {"AsString", TExprFunc::AsString, 1, 1},
    {"AsBoolean", TExprFunc::AsBoolean, 1, 1},
    {"IIf", TExprFunc::IIf, 3, 3},
    {"IfNull", TExprFunc::IfNull, 2, 2},
    {"Abs", TExprFunc::Abs, 1, 1},
    {"Round", TExprFunc::Round, 1, 2},
    {"Trunc", TExprFunc::Trunc, 1, 1},
    {"Len", TExprFunc::Len, 1, 1},
    {"Length", TExprFunc::Len, 1, 1},
    {"Upper", TExprFunc::Upper, 1, 1},
    {"Lower", TExprFunc::Lower, 1, 1},
    {"Trim", TExprFunc::Trim, 1, 1},
    {"Pos", TExprFunc::Pos, 2, 2},
    {"Copy", TExprFunc::Copy, 3, 3},
    // table functions: Sum(T, Value[, Cond]), Count(T[, Cond]), Lookup(T, Value, Cond),
    // Max(T, Value[, Cond]), Min(T, Value[, Cond])
    {"Sum", TExprFunc::Sum, 2, 3},
    {"Count", TExprFunc::Count, 1, 2},
    {"Lookup", TExprFunc::Lookup, 3, 3},
    {"Max", TExprFunc::Max, 2, 3},
    {"Min", TExprFunc::Min, 2, 3},
};

bool IsTableFunc(TExprFunc f) {
  return f == TExprFunc::Sum || f == TExprFunc::Count || f == TExprFunc::Lookup || f == TExprFunc::Max ||
         f == TExprFunc::Min;
}

const char* const Reserved[] = {"and", "or",  "xor", "not",  "like",  "in",
                                "is",  "div", "mod", "true", "false", "null"};

// Only plain names can be reserved. A bracketed name has another token kind, so a field called
// "In" can still be reached as a bracketed name.
bool IsReserved(const TToken& t) {
  if (t.Kind != TTokKind::Name) return false;
  for (const char* r : Reserved)
    if (SameTextAscii(t.Text, r)) return true;
  return false;
}

// Each level parses its operands with the next tighter one: Or, And, Not, Compare, Additive, Term,
// Unary, Primary. So "a or b and not c = 1 + 2 * d" groups as a or (b and (not (c = (1 + (2 *
// d))))). A method leaves the lexer on the first token it cannot use, and errors go through Ex,
// which knows the text to quote.
class TParser {
 public:
  TParser(TExprLexer& L, const TExpression& E) : Lx(L), Ex(E) {}

  PNode Expression() { return Or(); }

 private:
  TExprLexer& Lx;
  const TExpression& Ex;

  PNode Make(TExprKind k, int pos) {
    auto n = std::make_unique<TExprNode>();
    n->Kind = k;
    n->Pos = pos;
    return n;
  }
  PNode Bin(TExprOp op, int pos, PNode l, PNode r) {
    auto n = Make(TExprKind::Binary, pos);
    n->Op = op;
    n->Args.push_back(std::move(l));
    n->Args.push_back(std::move(r));
    return n;
  }
  void Expect(const char* sym) {
    if (!Lx.IsSymbol(sym)) Ex.Fail(Lx.Peek().Pos, Format("\"%s\" expected", sym));
    Lx.Next();
  }

  // "or" and "xor" share one level and group from the left: "a or b xor c" is (a or b) xor c.
  PNode Or() {
    PNode l = And();
    while (Lx.IsKeyword("or") || Lx.IsKeyword("xor")) {
      TExprOp op = Lx.IsKeyword("or") ? TExprOp::Or : TExprOp::Xor;
      // The operator is consumed and its position kept before the right operand is parsed, so that
      // evaluation errors point at the operator.
      int pos = Lx.Next().Pos;
      l = Bin(op, pos, std::move(l), And());
    }
    return l;
  }
  PNode And() {
    PNode l = Not();
    while (Lx.IsKeyword("and")) {
      int pos = Lx.Next().Pos;
      l = Bin(TExprOp::And, pos, std::move(l), Not());
    }
    return l;
  }
  // Recursion lets "not not a" nest. As the operand is a whole comparison, "not a = b" means not
  // (a = b).
  PNode Not() {
    if (Lx.IsKeyword("not")) {
      int pos = Lx.Next().Pos;
      auto n = Make(TExprKind::Unary, pos);
      n->Op = TExprOp::Not;
      n->Args.push_back(Not());
      return n;
    }
    return Compare();
  }
  // Takes at most one comparison and does not loop: in "1 < 2 < 3" the second "<" is left over,
  // and Compile reports it as unexpected.
  PNode Compare() {
    PNode l = Additive();
    const TToken& t = Lx.Peek();
    if (t.Kind == TTokKind::Symbol) {
      TExprOp op = TExprOp::None;
      if (t.Text == "=" || t.Text == "==")
        op = TExprOp::Eq;
      else if (t.Text == "<>" || t.Text == "!=")
        op = TExprOp::Ne;
      else if (t.Text == "<")
        op = TExprOp::Lt;
      else if (t.Text == "<=")
        op = TExprOp::Le;
      else if (t.Text == ">")
        op = TExprOp::Gt;
      else if (t.Text == ">=")
        op = TExprOp::Ge;
      if (op != TExprOp::None) {
        int pos = Lx.Next().Pos;
        return Bin(op, pos, std::move(l), Additive());
      }
      return l;
    }
    bool neg = false;
    // Looks one token ahead so that "not" is consumed only as part of "not like" or "not in". In
    // "a not b" it stays in place and is reported by whoever finds it left over.
    if (Lx.IsKeyword("not") && (Lx.IsKeyword("like", 1) || Lx.IsKeyword("in", 1))) {
      Lx.Next();
      neg = true;
    }
    if (Lx.IsKeyword("like")) {
      int pos = Lx.Next().Pos;
      PNode n = Bin(TExprOp::Like, pos, std::move(l), Additive());
      if (!neg) return n;
      // "not like" becomes a Not node around the Like node, so a null operand gives null through
      // both of them. "not in" uses the Negated flag instead.
      auto u = Make(TExprKind::Unary, pos);
      u->Op = TExprOp::Not;
      u->Args.push_back(std::move(n));
      return u;
    }
    if (Lx.IsKeyword("in")) {
      int pos = Lx.Next().Pos;
      auto n = Make(TExprKind::In, pos);
      n->Negated = neg;
      // Args[0] is the value sought and the list follows from Args[1]; TEvaluator::Eval counts on
      // this order. The list needs at least one element, since Expression fails on an immediate
      // ")".
      n->Args.push_back(std::move(l));
      Expect("(");
      n->Args.push_back(Expression());
      while (Lx.IsSymbol(",")) {
        Lx.Next();
        n->Args.push_back(Expression());
      }
      Expect(")");
      return n;
    }
    if (Lx.IsKeyword("is")) {
      int pos = Lx.Next().Pos;
      auto n = Make(TExprKind::IsNull, pos);
      if (Lx.IsKeyword("not")) {
        Lx.Next();
        n->Negated = true;
      }
      if (!Lx.IsKeyword("null")) Ex.Fail(Lx.Peek().Pos, "\"null\" expected");
      Lx.Next();
      n->Args.push_back(std::move(l));
      return n;
    }
    return l;
  }
  // The loop makes the operators group from the left: "10 - 4 - 3" is (10 - 4) - 3 = 3.
  PNode Additive() {
    PNode l = Term();
    while (Lx.IsSymbol("+") || Lx.IsSymbol("-")) {
      TExprOp op = Lx.IsSymbol("+") ? TExprOp::Add : TExprOp::Sub;
      int pos = Lx.Next().Pos;
      l = Bin(op, pos, std::move(l), Term());
    }
    return l;
  }
  PNode Term() {
    PNode l = Unary();
    while (true) {
      TExprOp op = TExprOp::None;
      if (Lx.IsSymbol("*"))
        op = TExprOp::Mul;
      else if (Lx.IsSymbol("/"))
        op = TExprOp::Div;
      else if (Lx.IsKeyword("div"))
        op = TExprOp::IntDiv;
      else if (Lx.IsKeyword("mod") || Lx.IsSymbol("%"))
        op = TExprOp::Mod;
      if (op == TExprOp::None) return l;
      int pos = Lx.Next().Pos;
      l = Bin(op, pos, std::move(l), Unary());
    }
  }
  // Signs bind tighter than "*", so "-a * b" is (-a) * b. A plus sign leaves no node behind, hence
  // it neither checks nor converts its operand.
  PNode Unary() {
    if (Lx.IsSymbol("-") || Lx.IsSymbol("+")) {
      bool neg = Lx.IsSymbol("-");
      int pos = Lx.Next().Pos;
      PNode e = Unary();
      if (!neg) return e;
      auto n = Make(TExprKind::Unary, pos);
      n->Op = TExprOp::Neg;
      n->Args.push_back(std::move(e));
      return n;
    }
    return Primary();
  }
  PNode NameNode(const TToken& t) {
    auto n = Make(TExprKind::Name, t.Pos);
    n->Name = t.Text;
    // The dot is taken only when a name follows it; otherwise it stays for the caller. Reserved
    // words are not checked after the dot, so "T.In" is a valid field reference.
    if (Lx.IsSymbol(".") && (Lx.Peek(1).Kind == TTokKind::Name || Lx.Peek(1).Kind == TTokKind::BracketName)) {
      Lx.Next();
      n->Qualifier = n->Name;
      n->Name = Lx.Next().Text;
    }
    // The upper case form is made once here, because IndexOfUpper is called with it on each field
    // lookup during evaluation.
    n->UpperName = UpperCase(n->Name);
    return n;
  }
  PNode Primary() {
    const TToken& t = Lx.Peek();
    switch (t.Kind) {
      case TTokKind::End:
        // Fail does not return, so this case cannot run on into the next one.
        Ex.Fail(t.Pos, "unexpected end of expression");
      case TTokKind::Number:
      case TTokKind::String: {
        auto n = Make(TExprKind::Const, t.Pos);
        n->Value = t.Value;
        Lx.Next();
        return n;
      }
      case TTokKind::BracketName:
        return NameNode(Lx.Next());
      case TTokKind::Symbol:
        if (t.Text == "(") {
          Lx.Next();
          PNode e = Expression();
          Expect(")");
          return e;
        }
        Ex.Fail(t.Pos, Format("unexpected \"%s\"", t.Text));
      case TTokKind::Name:
        break;
    }
    if (Lx.IsKeyword("true") || Lx.IsKeyword("false")) {
      auto n = Make(TExprKind::Const, t.Pos);
      n->Value = Variant(Lx.IsKeyword("true"));
      Lx.Next();
      return n;
    }
    if (Lx.IsKeyword("null")) {
      auto n = Make(TExprKind::Const, t.Pos);
      n->Value = Variant::Null();
      Lx.Next();
      return n;
    }
    // Must come before the test for "(", or "and(...)" would be reported as an unknown function.
    if (IsReserved(t)) Ex.Fail(t.Pos, Format("unexpected \"%s\"", t.Text));
    // A name is a function call only when "(" is the very next token; otherwise it is a field or a
    // variable, even if a function has the same name.
    if (Lx.IsSymbol("(", 1)) return Call();
    return NameNode(Lx.Next());
  }
  PNode Call() {
    const TToken& name = Lx.Next();
    const TFuncInfo* fi = nullptr;
    for (const auto& f : Functions)
      if (SameTextAscii(name.Text, f.Name)) fi = &f;
    if (!fi) Ex.Fail(name.Pos, Format("unknown function \"%s\"", name.Text));
    auto n = Make(TExprKind::Call, name.Pos);
    n->Func = fi->Func;
    Lx.Next();  // "("
    int count = 0;
    // The table name is read as a bare token and kept in Name, not in Args, but it still counts as
    // an argument. Sum(T, V, C) gives count 3 and Args {V, C}; Count(T) gives count 1 and no Args.
    // TableFunc relies on these shifted positions.
    if (IsTableFunc(fi->Func)) {
      const TToken& tt = Lx.Peek();
      if (tt.Kind != TTokKind::Name && tt.Kind != TTokKind::BracketName)
        Ex.Fail(tt.Pos, Format("table name expected in %s", fi->Name));
      n->Name = Lx.Next().Text;
      n->UpperName = UpperCase(n->Name);
      count = 1;
      while (Lx.IsSymbol(",")) {
        Lx.Next();
        n->Args.push_back(Expression());
        ++count;
      }
    } else if (!Lx.IsSymbol(")")) {
      n->Args.push_back(Expression());
      count = 1;
      while (Lx.IsSymbol(",")) {
        Lx.Next();
        n->Args.push_back(Expression());
        ++count;
      }
    }
    // Checked before the closing bracket, so a wrong count is reported at the function's name.
    if (count < fi->MinArgs || count > fi->MaxArgs)
      Ex.Fail(name.Pos, Format("wrong number of arguments for %s", fi->Name));
    Expect(")");
    return n;
  }
};

// Gathers unqualified names depth first, which gives the order of first appearance. Repeats that
// differ only in ASCII case are dropped and the first spelling is kept.
void CollectNames(const TExprNode* n, std::vector<std::string>& out) {
  if (!n) return;
  if (n->Kind == TExprKind::Name && n->Qualifier.empty()) {
    for (const auto& s : out)
      if (SameTextAscii(s, n->Name)) return;
    out.push_back(n->Name);
    return;
  }
  // Inside a table function, names belong to the rows of its table.
  if (n->Kind == TExprKind::Call && IsTableFunc(n->Func)) return;
  for (const auto& a : n->Args) CollectNames(a.get(), out);
}

}  // namespace

// ---- evaluation ----

namespace ExprOps {

// Dates and Booleans count as numbers in comparisons and arithmetic.
bool IsNumber(const Variant& v) {
  return v.IsNumeric() || v.Type() == TVarType::DateTime || v.Type() == TVarType::Boolean;
}
// Dates are left out, so arithmetic with a date runs in doubles, while Booleans take part as
// integers.
bool IsIntegral(const Variant& v) {
  return v.Type() == TVarType::Integer || v.Type() == TVarType::Int64 || v.Type() == TVarType::Boolean;
}

// Gives the narrowest type that holds the value: 2147483647 stays a 32-bit integer, 2147483648
// becomes an Int64.
Variant IntResult(int64_t v) {
  if (v >= INT32_MIN && v <= INT32_MAX) return Variant(int32_t(v));
  return Variant(v);
}

// Converts a string operand to a number when the other operand is one.
bool AsNumberOf(const Variant& v, double& d) {
  if (IsNumber(v)) {
    d = v.AsDouble();
    return true;
  }
  if (v.Type() == TVarType::String) {
    const std::string& s = v.AsString();
    if (s.empty()) return false;
    char* end = nullptr;
    d = std::strtod(s.c_str(), &end);
    // The whole text must be consumed: "12" and "1e3" are numbers, "12a" is not. The empty text
    // was refused above, as strtod would stop at once on its terminator and it would pass for 0.
    return end && *end == '\0';
  }
  return false;
}

// -1, 0, 1; false when the values cannot be compared (a null among them).
bool CompareValues(const Variant& a, const Variant& b, int& cmp) {
  if (a.IsEmptyOrNull() || b.IsEmptyOrNull()) return false;
  // Two texts are compared byte by byte, case included, even if both read as numbers: "10" comes
  // before "9". With a number on one side, "10" against 9 is compared as 10 > 9.
  if (a.Type() == TVarType::String && b.Type() == TVarType::String) {
    int c = a.AsString().compare(b.AsString());
    cmp = c < 0 ? -1 : c > 0 ? 1 : 0;
    return true;
  }
  double x, y;
  if (AsNumberOf(a, x) && AsNumberOf(b, y)) {
    cmp = x < y ? -1 : x > y ? 1 : 0;
    return true;
  }
  // Reached when at least one side does not read as a number; both are then compared as text, so 5
  // against "abc" compares "5" with "abc" and gives -1.
  int c = a.AsString().compare(b.AsString());
  cmp = c < 0 ? -1 : c > 0 ? 1 : 0;
  return true;
}

// "%" any run of bytes, "_" one character (a UTF-8 sequence), ASCII case ignored.
bool LikeMatch(const char* s, const char* p) {
  auto up = [](char c) { return (c >= 'a' && c <= 'z') ? char(c - 32) : c; };
  // Length in bytes of the character at q, judged by its lead byte. It stops at the terminator, so
  // a sequence cut short at the end of the text cannot carry the pointer past it.
  auto charLen = [](const char* q) {
    unsigned char c = static_cast<unsigned char>(*q);
    int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    for (int i = 1; i < n; ++i)
      if (!q[i]) return i;
    return n;
  };
  while (*p) {
    if (*p == '%') {
      while (*p == '%') ++p;
      if (!*p) return true;
      // Tries the rest of the pattern at the start of each character. For "abcb" like "a%b" the
      // rest is "b": it fails at "b", as "cb" is left over, fails at "c" and matches at the last
      // "b".
      for (const char* t = s; *t; t += charLen(t))
        if (LikeMatch(t, p)) return true;
      return LikeMatch(s + std::strlen(s), p);
    }
    if (!*s) return false;
    if (*p == '_') {
      s += charLen(s);
      ++p;
      continue;
    }
    if (up(*s) != up(*p)) return false;
    ++s;
    ++p;
  }
  // The pattern must cover the whole text: "abc" like "ab" is false, "abc" like "ab%" is true.
  return *s == 0;
}

// The operations on values already evaluated, shared with compiled formulas.
bool ToBoolValue(const TExpression& Ex, const TExprNode* n, const Variant& v) {
  try {
    return v.AsBoolean();
  } catch (const Exception&) {
    // Raises an error at the node's position, unlike IsTruthy, which takes such a value as false.
    Ex.Fail(n->Pos, Format("\"%s\" is not a Boolean value", v.AsString()));
  }
}

Variant UnaryValue(const TExpression& Ex, const TExprNode* n, const Variant& v) {
  if (v.IsEmptyOrNull()) return Variant::Null();
  if (n->Op == TExprOp::Not) return Variant(!ToBoolValue(Ex, n, v));
  double d;
  // Integers are negated as Int64 before any use of doubles, so large values keep all their
  // digits, and -(-2147483648) comes back as the Int64 2147483648.
  if (IsIntegral(v)) return IntResult(-v.AsInt64());
  if (!AsNumberOf(v, d)) Ex.Fail(n->Pos, "number expected");
  return Variant(-d);
}

Variant ArithValue(const TExpression& Ex, const TExprNode* n, const Variant& a, const Variant& b);

Variant BinaryValue(const TExpression& Ex, const TExprNode* n, const Variant& a, const Variant& b) {
  switch (n->Op) {
    case TExprOp::Eq:
    case TExprOp::Ne:
    case TExprOp::Lt:
    case TExprOp::Le:
    case TExprOp::Gt:
    case TExprOp::Ge: {
      int c;
      // A comparison with null is neither true nor false but null. "is null" is the way to test
      // for it.
      if (!CompareValues(a, b, c)) return Variant::Null();
      switch (n->Op) {
        case TExprOp::Eq:
          return Variant(c == 0);
        case TExprOp::Ne:
          return Variant(c != 0);
        case TExprOp::Lt:
          return Variant(c < 0);
        case TExprOp::Le:
          return Variant(c <= 0);
        case TExprOp::Gt:
          return Variant(c > 0);
        default:
          return Variant(c >= 0);
      }
    }
    case TExprOp::Like:
      if (a.IsEmptyOrNull() || b.IsEmptyOrNull()) return Variant::Null();
      return Variant(LikeMatch(a.AsString().c_str(), b.AsString().c_str()));
    default:
      return ArithValue(Ex, n, a, b);
  }
}

Variant ArithValue(const TExpression& Ex, const TExprNode* n, const Variant& a, const Variant& b) {
  if (a.IsEmptyOrNull() || b.IsEmptyOrNull()) return Variant::Null();
  // With a text on either side, "+" joins unless exactly one side is text and both read as
  // numbers: "a" + 1 is "a1", "2" + "3" is "23", but "2" + 3 is the number 5.
  if (n->Op == TExprOp::Add && (a.Type() == TVarType::String || b.Type() == TVarType::String)) {
    double x, y;
    if (!(AsNumberOf(a, x) && AsNumberOf(b, y)) ||
        (a.Type() == TVarType::String && b.Type() == TVarType::String))
      return Variant(a.AsString() + b.AsString());
  }
  double x, y;
  if (!AsNumberOf(a, x) || !AsNumberOf(b, y)) Ex.Fail(n->Pos, "numbers expected");
  // Only when both sides are integral is the arithmetic done in Int64. Otherwise it is done in
  // doubles, so "2" + 3 yields a double, as a text is not integral.
  bool ints = IsIntegral(a) && IsIntegral(b);
  switch (n->Op) {
    case TExprOp::Add:
      return ints ? IntResult(a.AsInt64() + b.AsInt64()) : Variant(x + y);
    case TExprOp::Sub:
      return ints ? IntResult(a.AsInt64() - b.AsInt64()) : Variant(x - y);
    case TExprOp::Mul:
      return ints ? IntResult(a.AsInt64() * b.AsInt64()) : Variant(x * y);
    case TExprOp::Div:
      if (y == 0) Ex.Fail(n->Pos, "division by zero");
      // "/" gives a double even for two integers: 7 / 2 is 3.5, while 7 div 2 is 3.
      return Variant(x / y);
    case TExprOp::IntDiv:
    case TExprOp::Mod: {
      // Fractions are cut off before the division: 7.9 mod 4 is 7 mod 4 = 3. The quotient is cut
      // towards zero and the remainder takes the sign of the left side: -7 div 2 is -3, -7 mod 2
      // is -1.
      int64_t p = ints ? a.AsInt64() : int64_t(std::trunc(x));
      int64_t q = ints ? b.AsInt64() : int64_t(std::trunc(y));
      // Tested after truncation, as a divisor such as 0.5 has become 0 by now.
      if (q == 0) Ex.Fail(n->Pos, "division by zero");
      return IntResult(n->Op == TExprOp::IntDiv ? p / q : p % q);
    }
    default:
      return Variant::Null();
  }
}

// How the condition of a table function over T finds its rows: Key when it compares T's
// key field with something that does not depend on T's rows (a constant, or a name of an
// enclosing row), Field when it compares a stored field of T with such a thing, Scan
// otherwise. Outer is the argument that holds the outside value, Field the field.
TRowPlanInfo PlanRows(const TExprNode* Cond, TEngineTable& T) {
  TRowPlanInfo p;
  TEngineSchema& s = T.Schema();
  if (!Cond || Cond->Kind != TExprKind::Binary || Cond->Op != TExprOp::Eq) return p;
  // Index of the field of T that the node names, negative when it names none. A qualifier must be
  // T's own name.
  auto fieldOfT = [&](const TExprNode* a) {
    if (a->Kind != TExprKind::Name || !(a->Qualifier.empty() || SameTextAscii(a->Qualifier, T.Name())))
      return -1;
    return s.IndexOfUpper(a->UpperName);
  };
  // True when the node's value stays the same for all of T's rows. An unqualified name that T has
  // as a field is not outside, since name lookup would find T's row first. TableFunc depends on
  // this, because it evaluates the outside argument before T's row is in scope.
  auto isOuter = [&](const TExprNode* b) {
    if (b->Kind == TExprKind::Const) return true;
    if (b->Kind != TExprKind::Name) return false;
    if (b->Qualifier.empty()) return s.IndexOfUpper(b->UpperName) < 0;
    return !SameTextAscii(b->Qualifier, T.Name());
  };
  for (int pass = 0; pass < 2; ++pass) {  // the key field first, as the identifier index is best
    // Either order of the operands will do. For "5 = T.F" with a stored field F, side 1 is the
    // field and Outer becomes 0.
    for (int side = 0; side < 2; ++side) {
      const int f = fieldOfT(Cond->Args[size_t(side)].get());
      if (f < 0 || !isOuter(Cond->Args[size_t(1 - side)].get())) continue;
      TEngineFieldSchema& field = s.Field(size_t(f));
      const bool key = f == s.KeyIndex();
      // The first pass accepts only the key field, the second only stored fields other than the
      // key; calculated ones are left to the scan.
      if (pass == 0 ? !key : (key || field.IsCalculated())) continue;
      p.Plan = pass == 0 ? TRowPlan::Key : TRowPlan::Field;
      p.Outer = uint8_t(1 - side);
      p.Field = uint32_t(f);
      return p;
    }
  }
  return p;
}

}  // namespace ExprOps

using namespace ExprOps;

namespace {

// Walks the tree recursively. It holds only references, so one can be made for each evaluation at
// no cost, and all changing state is in the context and the nodes' caches.
class TEvaluator {
 public:
  TEvaluator(const TExpression& E, TEvalContext& C) : Ex(E), Cx(C) {}

  Variant Eval(const TExprNode* n) {
    switch (n->Kind) {
      case TExprKind::Const:
        return n->Value;
      case TExprKind::Name:
        return Name(n);
      case TExprKind::Unary:
        return Unary(n);
      case TExprKind::Binary:
        return Binary(n);
      case TExprKind::Call:
        return Call(n);
      case TExprKind::In: {
        Variant v = Eval(n->Args[0].get());
        // A null value sought gives null for both "in" and "not in". Null elements simply match
        // nothing: 1 in (2, null) is false, and 1 not in (2, null) is true.
        if (v.IsEmptyOrNull()) return Variant::Null();
        bool found = false;
        for (size_t i = 1; i < n->Args.size() && !found; ++i) {
          int c;
          if (CompareValues(v, Eval(n->Args[i].get()), c) && c == 0) found = true;
        }
        // Comparing with Negated flips the answer when it is set.
        return Variant(found != n->Negated);
      }
      case TExprKind::IsNull:
        return Variant(Eval(n->Args[0].get()).IsEmptyOrNull() != n->Negated);
    }
    return Variant::Null();
  }

 private:
  const TExpression& Ex;
  TEvalContext& Cx;

  // Looks the name up in one scope's record, reusing the index remembered in the node while both
  // schema and version agree. The version matters because a changed schema may have moved the
  // field. Misses are not remembered, as the name may be found in an outer scope with another
  // schema. The scope's Record must not be null.
  Variant FieldOf(const TExprNode* n, const TEvalScope& s, bool& found) {
    TEngineSchema& sch = s.Record->Schema();
    int idx;
    if (n->CachedSchema == &sch && n->CachedVersion == sch.Version()) {
      idx = n->CachedIndex;
    } else {
      idx = sch.IndexOfUpper(n->UpperName);
      if (idx >= 0) {
        n->CachedSchema = &sch;
        n->CachedVersion = sch.Version();
        n->CachedIndex = idx;
      }
    }
    found = idx >= 0;
    if (!found) return Variant();
    return s.Record->GetValue(size_t(idx), Cx.Depth);
  }

  Variant Name(const TExprNode* n) {
    bool found = false;
    if (!n->Qualifier.empty()) {
      // The innermost scope of that table wins, so in nested functions over the same table "T.F"
      // means the inner row. A field missing there is an error; outer scopes are not tried.
      for (size_t k = Cx.Scopes.size(); k > 0; --k) {
        const TEvalScope& s = Cx.Scopes[k - 1];
        if (s.Table && SameTextAscii(s.Table->Name(), n->Qualifier)) {
          Variant v = FieldOf(n, s, found);
          if (!found) Ex.Fail(n->Pos, Format("unknown field \"%s.%s\"", n->Qualifier, n->Name));
          return v;
        }
      }
      Ex.Fail(n->Pos, Format("unknown table \"%s\"", n->Qualifier));
    }
    // Fields hide variables: the scopes are searched from the innermost outwards, and Variables is
    // asked only when none of them has the name.
    for (size_t k = Cx.Scopes.size(); k > 0; --k) {
      Variant v = FieldOf(n, Cx.Scopes[k - 1], found);
      if (found) return v;
    }
    Variant v;
    if (Cx.Variables && Cx.Variables(n->Name, v)) return v;
    Ex.Fail(n->Pos, Format("unknown name \"%s\"", n->Name));
  }

  Variant Unary(const TExprNode* n) { return UnaryValue(Ex, n, Eval(n->Args[0].get())); }

  bool ToBool(const Variant& v, const TExprNode* n) { return ToBoolValue(Ex, n, v); }

  // Logic with three values: a null operand gives null unless the other one settles the result, so
  // "false and null" is false and "true or null" is true.
  Variant Logic(const TExprNode* n) {
    Variant a = Eval(n->Args[0].get());
    bool an = a.IsEmptyOrNull(), av = !an && ToBool(a, n);
    // Here the right side is not evaluated, so "x <> 0 and 10 / x > 1" raises no division error
    // when x is 0.
    if (n->Op == TExprOp::And && !an && !av) return Variant(false);
    if (n->Op == TExprOp::Or && !an && av) return Variant(true);
    Variant b = Eval(n->Args[1].get());
    bool bn = b.IsEmptyOrNull(), bv = !bn && ToBool(b, n);
    switch (n->Op) {
      case TExprOp::And:
        if (!bn && !bv) return Variant(false);
        if (an || bn) return Variant::Null();
        return Variant(true);
      case TExprOp::Or:
        if (!bn && bv) return Variant(true);
        if (an || bn) return Variant::Null();
        return Variant(false);
      default:  // xor
        if (an || bn) return Variant::Null();
        return Variant(av != bv);
    }
  }

  Variant Binary(const TExprNode* n) {
    if (n->Op == TExprOp::And || n->Op == TExprOp::Or || n->Op == TExprOp::Xor) return Logic(n);
    Variant a = Eval(n->Args[0].get());
    Variant b = Eval(n->Args[1].get());
    return BinaryValue(Ex, n, a, b);
  }

  Variant Arg(const TExprNode* n, size_t i) { return Eval(n->Args[i].get()); }

  Variant Convert(const TExprNode* n, const Variant& v, uint8_t type) {
    try {
      return CoerceToDataType(v, type, "");
    } catch (const EOrmixException&) {
      Ex.Fail(n->Pos, Format("cannot convert \"%s\"", v.AsString()));
    }
  }

  Variant Call(const TExprNode* n) {
    switch (n->Func) {
      case TExprFunc::IsNull:
        return Variant(Arg(n, 0).IsEmptyOrNull());
      case TExprFunc::AsInteger: {
        Variant v = Arg(n, 0);
        // The As... conversions replace null by the type's zero value instead of passing it on.
        return v.IsEmptyOrNull() ? Variant(int32_t(0)) : Convert(n, v, oftInteger);
      }
      case TExprFunc::AsFloat: {
        Variant v = Arg(n, 0);
        return v.IsEmptyOrNull() ? Variant(0.0) : Convert(n, v, oftFloat);
      }
      case TExprFunc::AsString:
        return Variant(Arg(n, 0).AsString());
      case TExprFunc::AsBoolean: {
        Variant v = Arg(n, 0);
        return v.IsEmptyOrNull() ? Variant(false) : Variant(ToBool(v, n));
      }
      case TExprFunc::IIf:
        // Only the chosen branch is evaluated, so IIf can guard an operation that would fail. A
        // null condition takes the third argument.
        return IsTruthy(Arg(n, 0)) ? Arg(n, 1) : Arg(n, 2);
      case TExprFunc::IfNull: {
        Variant v = Arg(n, 0);
        return v.IsEmptyOrNull() ? Arg(n, 1) : v;
      }
      case TExprFunc::Abs: {
        Variant v = Arg(n, 0);
        if (v.IsEmptyOrNull()) return Variant::Null();
        if (IsIntegral(v)) return IntResult(std::llabs(v.AsInt64()));
        double d;
        if (!AsNumberOf(v, d)) Ex.Fail(n->Pos, "number expected");
        return Variant(std::fabs(d));
      }
      case TExprFunc::Round:
      case TExprFunc::Trunc: {
        Variant v = Arg(n, 0);
        if (v.IsEmptyOrNull()) return Variant::Null();
        double d;
        if (!AsNumberOf(v, d)) Ex.Fail(n->Pos, "number expected");
        if (n->Func == TExprFunc::Trunc) return IntResult(int64_t(std::trunc(d)));
        // Halves are rounded away from zero: Round(2.5) is 3 and Round(-2.5) is -3. With one
        // argument the result is an integer, with two a double.
        if (n->Args.size() == 1) return IntResult(int64_t(std::llround(d)));
        // The digits become a scale: Round(3.14159, 2) uses f = 100, rounds 314.159 to 314 and
        // returns 3.14. Negative digits round before the decimal point.
        double f = std::pow(10.0, Arg(n, 1).AsDouble());
        return Variant(std::round(d * f) / f);
      }
      case TExprFunc::Len: {
        Variant v = Arg(n, 0);
        // Counts bytes, not characters; Pos and Copy use byte positions as well.
        return v.IsEmptyOrNull() ? Variant(int32_t(0)) : Variant(int32_t(v.AsString().size()));
      }
      case TExprFunc::Upper:
      case TExprFunc::Lower: {
        Variant v = Arg(n, 0);
        if (v.IsEmptyOrNull()) return Variant::Null();
        std::string s = v.AsString();
        for (char& c : s) {
          if (n->Func == TExprFunc::Upper && c >= 'a' && c <= 'z') c = char(c - 32);
          if (n->Func == TExprFunc::Lower && c >= 'A' && c <= 'Z') c = char(c + 32);
        }
        return Variant(s);
      }
      case TExprFunc::Trim: {
        Variant v = Arg(n, 0);
        if (v.IsEmptyOrNull()) return Variant::Null();
        std::string s = v.AsString();
        size_t b = 0, e = s.size();
        while (b < e && static_cast<unsigned char>(s[b]) <= 32) ++b;
        while (e > b && static_cast<unsigned char>(s[e - 1]) <= 32) --e;
        return Variant(s.substr(b, e - b));
      }
      case TExprFunc::Pos: {
        Variant sub = Arg(n, 0), s = Arg(n, 1);
        if (sub.IsEmptyOrNull() || s.IsEmptyOrNull()) return Variant(int32_t(0));
        std::string x = sub.AsString();
        if (x.empty()) return Variant(int32_t(0));
        size_t p = s.AsString().find(x);
        // Positions start at 1 so that 0 can mean "not found": Pos("c", "abc") is 2 + 1 = 3.
        return Variant(int32_t(p == std::string::npos ? 0 : p + 1));
      }
      case TExprFunc::Copy: {
        Variant s = Arg(n, 0);
        if (s.IsEmptyOrNull()) return Variant::Null();
        std::string str = s.AsString();
        int64_t from = Arg(n, 1).AsInt64(), len = Arg(n, 2).AsInt64();
        // A start before the text is moved to 1 without shortening the length: Copy("abcdef", 0,
        // 3) is "abc". A length that runs past the end is cut by substr.
        if (from < 1) from = 1;
        if (len <= 0 || size_t(from) > str.size()) return Variant(std::string());
        return Variant(str.substr(size_t(from - 1), size_t(len)));
      }
      default:
        return TableFunc(n);
    }
  }

  // The table a table function names, looked up once per version of the model.
  TEngineTable* FuncTable(const TExprNode* n) {
    TEngineModel* m = Cx.Model;
    if (!m) return nullptr;
    if (n->CachedModel != m || n->CachedModelVersion != m->Version()) {
      // A table that was not found is remembered too, until the model's version changes.
      n->CachedModel = m;
      n->CachedModelVersion = m->Version();
      n->CachedTable = m->FindEngineTable(n->Name);
      // The plan was made for the table found before, so it must be worked out again.
      n->PlanSchema = nullptr;
    }
    return n->CachedTable;
  }

  void PlanCondition(const TExprNode* n, const TExprNode* Cond, TEngineTable& T) {
    TEngineSchema& s = T.Schema();
    if (n->PlanSchema == &s && n->PlanVersion == s.Version()) return;
    n->PlanSchema = &s;
    n->PlanVersion = s.Version();
    const TRowPlanInfo p = PlanRows(Cond, T);
    n->Plan = uint8_t(p.Plan);
    n->PlanOuter = p.Outer;
    n->PlanField = p.Field;
  }

  // Settles which rows to visit, then lets visit gather the result of the function. The Key and
  // Field plans must give the same result as a full scan; they only cut down the rows visited.
  Variant TableFunc(const TExprNode* n) {
    TEngineTable* t = FuncTable(n);
    if (!t) Ex.Fail(n->Pos, Format("unknown table \"%s\"", n->Name));
    const TExprNode* value = n->Func == TExprFunc::Count ? nullptr : n->Args[0].get();
    const TExprNode* cond = nullptr;
    if (n->Func == TExprFunc::Count && !n->Args.empty()) cond = n->Args[0].get();
    if (n->Func != TExprFunc::Count && n->Args.size() > 1) cond = n->Args[1].get();
    int64_t isum = 0, count = 0;
    double dsum = 0;
    bool real = false;
    Variant best;
    // Visits one row (testing the condition unless the row is known to meet it); answers
    // true when the function's value is settled (Lookup).
    auto visit = [&](TEngineRecord& rec, Variant& found, bool test) {
      Cx.Scopes.push_back({t, &rec});
      // Takes the row's scope off again on every way out, including an error raised while the
      // condition or value is evaluated. Otherwise later names would be looked up in a row that is
      // no longer current.
      struct TPop {
        TEvalContext& C;
        ~TPop() { C.Scopes.pop_back(); }
      } pop{Cx};
      // A condition that is null or not a Boolean counts as not met and raises no error.
      if (test && cond && !IsTruthy(Eval(cond))) return false;
      if (n->Func == TExprFunc::Count) {
        ++count;
        return false;
      }
      Variant v = Eval(value);
      if (n->Func == TExprFunc::Lookup) {
        // The first matching row settles Lookup, even if its value is null.
        found = v;
        return true;
      }
      if (v.IsEmptyOrNull()) return false;
      if (n->Func == TExprFunc::Sum) {
        double d;
        if (!AsNumberOf(v, d)) Ex.Fail(n->Pos, "numbers expected");
        // Integers are added in isum until the first value that is not integral; dsum adds every
        // value. For 2, 1.5 and 3, isum stops at 2 and the result is dsum = 6.5, while integers
        // alone keep exact Int64 sums.
        if (IsIntegral(v) && !real)
          isum += v.AsInt64();
        else
          real = true;
        dsum += d;
        ++count;
      } else {
        int c;
        // The first value that is not null starts the search. Later ones must be strictly better,
        // so the earlier of two equal values stays.
        if (best.IsEmpty() || (CompareValues(v, best, c) && (n->Func == TExprFunc::Max ? c > 0 : c < 0)))
          best = v;
      }
      return false;
    };
    Variant found = Variant::Null();
    PlanCondition(n, cond, *t);
    // A plan other than Scan exists only when PlanRows was given a condition, so cond is not null
    // here.
    const TExprNode* outer = n->Plan == uint8_t(TRowPlan::Scan) ? nullptr : cond->Args[n->PlanOuter].get();
    bool scan = true;
    if (n->Plan == uint8_t(TRowPlan::Key)) {
      // "key field = value from outside": at most the one row of that identifier.
      scan = false;
      Variant id = Eval(outer);
      TEngineRecord* rec = nullptr;
      if (!id.IsEmptyOrNull()) {
        try {
          // An identifier that cannot be converted leaves rec null, and the function answers as
          // for no rows.
          rec = t->FindRecord(CoerceToDataType(id, oftInteger, "").AsInteger());
        } catch (const EOrmixException&) {
        }
      }
      // The condition is still tested, against the original value and not the converted
      // identifier.
      if (rec && visit(*rec, found, true)) return found;
    } else if (n->Plan == uint8_t(TRowPlan::Field) && t->Size() > 0) {
      // "field = value from outside": the rows whose field equals it, in table order, as
      // the equality index gives them; a value the index cannot answer for falls back to
      // visiting every row. With no rows nothing is evaluated, as with visiting.
      if (const TEqualityIndex* index = t->EqualityIndex(n->PlanField)) {
        Variant v = Eval(outer);
        double d = 0;
        if (v.IsEmptyOrNull() || (!AsNumberOf(v, d) && v.Type() == TVarType::String)) {
          scan = false;  // null equals nothing; a text that is no number equals no number
        } else if (d == d) {
          // A NaN fails d == d and leaves scan set, so its rows are judged by the condition
          // itself. For other numbers the index has already settled equality, and the rows are
          // visited without a test.
          scan = false;
          const uint32_t *first, *last;
          index->Find(d, first, last);
          for (; first != last; ++first)
            if (visit(t->Record(*first), found, false)) return found;
        }
      }
    }
    if (scan)
      for (size_t i = 0; i < t->Size(); ++i)
        if (visit(t->Record(i), found, true)) return found;
    switch (n->Func) {
      case TExprFunc::Count:
        return IntResult(count);
      case TExprFunc::Lookup:
        return Variant::Null();
      case TExprFunc::Sum:
        // Without any values Sum is 0, whereas Max and Min are null.
        if (count == 0) return Variant(int32_t(0));
        return real ? Variant(dsum) : IntResult(isum);
      default:
        return best.IsEmpty() ? Variant::Null() : best;
    }
  }
};

}  // namespace

std::shared_ptr<TExpression> TExpression::Compile(const std::string& Text) {
  auto e = std::make_shared<TExpression>();
  // Set before the lexer and parser run, because Fail quotes this text in their errors.
  e->FText = Text;
  TExprLexer lx(Text, *e);
  if (lx.AtEnd()) e->Fail(1, "empty expression");
  e->FRoot = TParser(lx, *e).Expression();
  // The parser stops at the first token it cannot use, so anything left, like the second number in
  // "1 2", is an error.
  if (!lx.AtEnd()) e->Fail(lx.Peek().Pos, Format("unexpected \"%s\"", lx.Peek().Text));
  // Set last: until then Fail reports syntax errors, afterwards evaluation errors.
  e->FReady = true;
  return e;
}

// Does not check for the end of the text, so the caller can go on reading from the token after the
// expression. Errors are raised through Owner, and positions refer to its text.
std::unique_ptr<TExprNode> ParseExpressionAt(TExprLexer& Lexer, const TExpression& Owner) {
  return TParser(Lexer, Owner).Expression();
}

std::vector<std::string> TExpression::FreeNames() const {
  // Names inside table functions are left out altogether, even those that would in fact be found
  // in an enclosing scope or a variable.
  std::vector<std::string> out;
  CollectNames(FRoot.get(), out);
  return out;
}

void TExpression::Fail(int Pos, const std::string& Detail) const {
  throw EOrmixException(Format("Error in expression \"%s\" at position %d: %s", FText, Pos, Detail),
                        FReady ? oecEvaluate : oecSyntax);
}

Variant EvaluateExpression(const TExpression& Expr, TEvalContext& Context) {
  return TEvaluator(Expr, Context).Eval(Expr.Root());
}

// Names in the node are resolved in the scopes already on Context, so the caller has to push the
// rows the node refers to first.
Variant ExprOps::EvaluateNode(const TExpression& Expr, const TExprNode* Node, TEvalContext& Context) {
  return TEvaluator(Expr, Context).Eval(Node);
}

bool SelectByIndex(const TExpression& Filter, TEngineTable& Table, std::vector<uint32_t>& Rows) {
  // Cleared first, so Rows is empty whenever the answer is false. An empty Rows with the answer
  // true means that the filter selects nothing.
  Rows.clear();
  const TExprNode* root = Filter.Root();
  if (!root || root->Kind != TExprKind::Binary || root->Op != TExprOp::Eq) return false;
  TEngineSchema& s = Table.Schema();
  for (int side = 0; side < 2; ++side) {
    const TExprNode* a = root->Args[size_t(side)].get();
    const TExprNode* b = root->Args[size_t(1 - side)].get();
    // Only a constant will do here, unlike in PlanRows, as a filter's other names may depend on
    // the record.
    if (a->Kind != TExprKind::Name || b->Kind != TExprKind::Const) continue;
    if (!a->Qualifier.empty() && !SameTextAscii(a->Qualifier, Table.Name())) continue;
    const int f = s.IndexOfUpper(a->UpperName);
    // The key field is not served here, nor are calculated ones; the caller then tests the records
    // one by one.
    if (f < 0 || f == s.KeyIndex() || s.Field(size_t(f)).IsCalculated()) continue;
    const TEqualityIndex* index = Table.EqualityIndex(size_t(f));
    if (!index) return false;
    const Variant& v = b->Value;
    double d = 0;
    if (v.IsEmptyOrNull() || (!AsNumberOf(v, d) && v.Type() == TVarType::String))
      return true;  // selects none
    // A NaN is left to evaluation record by record, in line with TableFunc.
    if (d != d) return false;
    const uint32_t *first, *last;
    index->Find(d, first, last);
    Rows.assign(first, last);
    return true;
  }
  return false;
}

bool IsTruthy(const Variant& V) {
  if (V.IsEmptyOrNull()) return false;
  try {
    return V.AsBoolean();
  } catch (const Exception&) {
    // A value that cannot be read as a Boolean does not count as true, so a filter leaves such a
    // record out instead of failing.
    return false;
  }
}
