/*
 * Turns a calculated field's expression tree into a tree of resolved nodes and evaluates it for
 * one record. EvaluateFormula takes the program cached in the field, builds a new one when Serves
 * finds that what it was compiled against has changed, and calls Run. Eval then walks the nodes
 * recursively, handing table functions to Table and the operations left to the tree evaluator to
 * ViaTree. These share a TFrame whose Scopes hold the current row of each nesting level, so a row
 * must be in its scope before an expression that reads it is evaluated.
 */
#include "EngineFormula.h"

#include <cmath>

#include "EngineLexer.h"
#include "EngineObjects.h"

using namespace ExprOps;

namespace {

// EvaluateFormula does not look at this switch: it runs the compiled program whatever the value.
bool Compiled = true;

// Table functions nest at most this deep in a compiled formula; deeper ones run in the
// tree evaluator.
constexpr size_t MaxLevels = 16;

// Src points into the expression tree and does not own it; the program's FExpr keeps that tree
// alive. A default node is a null constant.
struct TNode {
  enum TOp : uint8_t {
    Const,       // Value
    Key,         // the identifier of the record at Level
    Stored,      // the stored value Index of the record at Level
    Calculated,  // the calculated field Index of the record at Level
    Fail,        // raises Detail at the node's position
    Tree,        // evaluated by the tree evaluator
    Unary,
    Binary,
    Logic,
    IsNull,
    IIf,
    IfNull,
    IsNullCall,
    TableFunc
  };
  TOp Op = Const;
  const TExprNode* Src = nullptr;
  // 0 is the record the formula runs for, 1 the row of the outermost table function, and so on. A
  // TableFunc node holds the level it is called from; its own rows live at Level + 1.
  uint8_t Level = 0;
  uint32_t Index = 0;
  TEngineValue Value;
  std::string Detail;
  std::vector<TNode> Args;
  // TableFunc: its table, the plan of its condition, and which of Args are the value, the
  // condition and the outside value the plan looks up (-1: none).
  TEngineTable* Table = nullptr;
  TRowPlanInfo Plan;
  // With an indexed plan, Sum(value, condition) gets 0, 1 and 2, and Count(condition) gets -1, 0
  // and 1.
  int ValueArg = -1, CondArg = -1, OuterArg = -1;
};

// The state of one Run. Slots deeper than the level being evaluated may be unset or hold rows of a
// table function that has finished, so they must not be read.
struct TFrame {
  TEvalScope Scopes[MaxLevels];
  TEngineModel* Model;
  int Depth;
};

}  // namespace

class TFormulaProgram {
 public:
  TFormulaProgram(std::shared_ptr<TExpression> Expr, TEngineRecord& Record);
  bool Serves(TEngineRecord& Record) const;
  TEngineValue Run(TEngineRecord& Record, int Depth) const;

 private:
  TNode CompileNode(const TExprNode* n, size_t Level);
  TNode Named(const TExprNode* n, size_t Level);
  TEngineValue Eval(const TNode& n, TFrame& F) const;
  TEngineValue Table(const TNode& n, TFrame& F) const;
  TEngineValue ViaTree(const TExprNode* n, TFrame& F, size_t Level) const;
  bool Truthy(const TEngineValue& v) const;
  bool ToBool(const TNode& n, const TEngineValue& v) const;
  [[noreturn]] void Raise(const TNode& n, const std::string& Detail) const {
    FExpr->Fail(n.Src->Pos, Detail);
  }

  // Shared ownership matters here: the nodes' Src pointers stay valid even if the field drops its
  // expression.
  std::shared_ptr<TExpression> FExpr;
  TNode FRoot;
  // What the program was compiled against.
  const TEngineSchema* FSchema;
  uint32_t FSchemaVersion;
  TEngineTable* FTable;
  std::string FTableName;
  TEngineModel* FModel;
  uint64_t FModelVersion;
  // One entry for each compiled table function call, so a table used twice is listed twice.
  std::vector<std::pair<TEngineTable*, uint32_t>> FTables;  // table functions' tables, schema versions
  // While compiling: the tables of the levels (the record's own, then table functions').
  std::vector<TEngineTable*> FLevelTables;
  // Kept in step with FLevelTables: entry k of both describes level k. The table at level 0 may be
  // null, the schema may not.
  std::vector<TEngineSchema*> FLevelSchemas;
  size_t FLevels = 1;
};

// The initialisers read FTable and FModel, and members are initialised in declaration order, so
// those two must stay declared before the members derived from them. The root is compiled in the
// body because CompileNode needs the level vectors filled and FModel set.
TFormulaProgram::TFormulaProgram(std::shared_ptr<TExpression> Expr, TEngineRecord& Record)
    : FExpr(std::move(Expr)),
      FSchema(&Record.Schema()),
      FSchemaVersion(Record.Schema().Version()),
      FTable(Record.OwnerTable()),
      FTableName(FTable ? FTable->Name() : std::string()),
      FModel(FTable ? FTable->Model() : nullptr),
      FModelVersion(FModel ? FModel->Version() : 0) {
  FLevelTables.push_back(FTable);
  FLevelSchemas.push_back(&Record.Schema());
  FRoot = CompileNode(FExpr->Root(), 0);
  FLevelTables.clear();
  FLevelSchemas.clear();
}

// A false answer makes EvaluateFormula compile again. The schema's address is compared before its
// version, so FSchema is only dereferenced once it is known to be the live schema of Record.
bool TFormulaProgram::Serves(TEngineRecord& Record) const {
  if (&Record.Schema() != FSchema || FSchema->Version() != FSchemaVersion || Record.OwnerTable() != FTable)
    return false;
  // The name counts because a qualifier in the formula may have been matched against it.
  if (FTable && (FTable->Model() != FModel || FTable->Name() != FTableName)) return false;
  // This must precede the loop below, which dereferences raw table pointers that are only known to
  // be current while the model's version is unchanged. Without a model FTables is empty.
  if (FModel && FModel->Version() != FModelVersion) return false;
  // The model's tables are those it was compiled with (its version says so): their
  // schemas may still have changed.
  for (const auto& [t, version] : FTables)
    if (t->Schema().Version() != version) return false;
  return true;
}

// Resolves a name from the innermost level outwards, so a field of a table function's row hides
// one of the same name in an enclosing row. An unresolved name becomes a Fail node instead of an
// error now: it raises only if evaluation reaches it, so an untaken IIf branch may hold one.
TNode TFormulaProgram::Named(const TExprNode* n, size_t Level) {
  TNode c;
  c.Src = n;
  auto field = [&](size_t k, int idx) {
    TEngineSchema& s = *FLevelSchemas[k];
    TEngineFieldSchema& f = s.Field(size_t(idx));
    c.Op = f.IsKey() ? TNode::Key : f.IsCalculated() ? TNode::Calculated : TNode::Stored;
    c.Level = uint8_t(k);
    c.Index = uint32_t(idx);
    return c;
  };
  if (!n->Qualifier.empty()) {
    // Counting k down to 1 and using k - 1 keeps the unsigned index from wrapping. At Level 1 the
    // loop looks at entries 1 and then 0.
    for (size_t k = Level + 1; k > 0; --k) {
      TEngineTable* t = FLevelTables[k - 1];
      if (t && SameTextAscii(t->Name(), n->Qualifier)) {
        const int idx = FLevelSchemas[k - 1]->IndexOfUpper(n->UpperName);
        if (idx >= 0) return field(k - 1, idx);
        // The innermost table of that name decides: a missing field is an error even if an outer
        // level has a table of the same name.
        c.Op = TNode::Fail;
        c.Detail = Format("unknown field \"%s.%s\"", n->Qualifier, n->Name);
        return c;
      }
    }
    c.Op = TNode::Fail;
    c.Detail = Format("unknown table \"%s\"", n->Qualifier);
    return c;
  }
  for (size_t k = Level + 1; k > 0; --k) {
    const int idx = FLevelSchemas[k - 1]->IndexOfUpper(n->UpperName);
    if (idx >= 0) return field(k - 1, idx);
  }
  c.Op = TNode::Fail;  // a formula has no variables
  c.Detail = Format("unknown name \"%s\"", n->Name);
  return c;
}

// Level is the innermost level whose row the node may read. Children are compiled with the same
// Level, except the arguments of a table function, which see one level more.
TNode TFormulaProgram::CompileNode(const TExprNode* n, size_t Level) {
  TNode c;
  c.Src = n;
  c.Level = uint8_t(Level);
  auto args = [&](size_t From, size_t ArgLevel) {
    for (size_t i = From; i < n->Args.size(); ++i) c.Args.push_back(CompileNode(n->Args[i].get(), ArgLevel));
  };
  switch (n->Kind) {
    case TExprKind::Const:
      c.Value = TEngineValue::FromVariant(n->Value);
      return c;
    case TExprKind::Name:
      return Named(n, Level);
    case TExprKind::Unary:
      c.Op = TNode::Unary;
      args(0, Level);
      return c;
    case TExprKind::Binary:
      c.Op = n->Op == TExprOp::And || n->Op == TExprOp::Or || n->Op == TExprOp::Xor ? TNode::Logic
             : n->Op == TExprOp::Like                                               ? TNode::Tree
                                                                                    : TNode::Binary;
      // A Tree node needs no compiled arguments, since ViaTree evaluates the source node with its
      // whole subtree.
      if (c.Op != TNode::Tree) args(0, Level);
      return c;
    case TExprKind::IsNull:
      c.Op = TNode::IsNull;
      args(0, Level);
      return c;
    case TExprKind::In:
      c.Op = TNode::Tree;
      return c;
    case TExprKind::Call:
      break;
  }
  switch (n->Func) {
    case TExprFunc::IIf:
      c.Op = TNode::IIf;
      break;
    case TExprFunc::IfNull:
      c.Op = TNode::IfNull;
      break;
    case TExprFunc::IsNull:
      c.Op = TNode::IsNullCall;
      break;
    case TExprFunc::Sum:
    case TExprFunc::Count:
    case TExprFunc::Lookup:
    case TExprFunc::Max:
    case TExprFunc::Min: {
      TEngineTable* t = FModel ? FModel->FindEngineTable(n->Name) : nullptr;
      if (!t) {
        c.Op = TNode::Fail;
        c.Detail = Format("unknown table \"%s\"", n->Name);
        return c;
      }
      // The function's rows take slot Level + 1 of TFrame::Scopes. With 16 slots a call at level
      // 14 uses the last one, 15, and a call at level 15 goes to the tree evaluator.
      if (Level + 1 >= MaxLevels) {
        c.Op = TNode::Tree;
        return c;
      }
      c.Op = TNode::TableFunc;
      c.Table = t;
      // Recorded before the arguments are compiled, as they resolve field positions against this
      // schema version.
      FTables.emplace_back(t, t->Schema().Version());
      FLevelTables.push_back(t);
      FLevelSchemas.push_back(&t->Schema());
      args(0, Level + 1);  // the value and the condition see T's rows first
      FLevelTables.pop_back();
      FLevelSchemas.pop_back();
      const bool count = n->Func == TExprFunc::Count;
      // Count has no value argument, so its condition comes first; the other functions take the
      // value first and the condition second.
      c.ValueArg = count ? -1 : 0;
      c.CondArg = count ? (n->Args.empty() ? -1 : 0) : (n->Args.size() > 1 ? 1 : -1);
      const TExprNode* cond = c.CondArg < 0 ? nullptr : n->Args[size_t(c.CondArg)].get();
      c.Plan = PlanRows(cond, *t);
      if (c.Plan.Plan != TRowPlan::Scan) {
        // The value the plan looks up is taken outside T's rows.
        c.OuterArg = int(c.Args.size());
        // Both level vectors have been popped by now, so names here cannot resolve to T's fields.
        // The same operand is also compiled inside the condition, one level deeper, for rows that
        // have to be tested.
        c.Args.push_back(CompileNode(cond->Args[c.Plan.Outer].get(), Level));
      }
      return c;
    }
    default:
      c.Op = TNode::Tree;
      return c;
  }
  args(0, Level);
  return c;
}

// Copies just the scopes 0 to Level, so that the tree evaluator resolves names against the rows
// current at this node and does not see leftovers of deeper levels.
TEngineValue TFormulaProgram::ViaTree(const TExprNode* n, TFrame& F, size_t Level) const {
  TEvalContext c;
  c.Model = F.Model;
  for (size_t k = 0; k <= Level; ++k) c.Scopes.push_back(F.Scopes[k]);
  c.Depth = F.Depth;
  return TEngineValue::FromVariant(EvaluateNode(*FExpr, n, c));
}

// Used for the conditions of IIf and of table functions, where null counts as false. Logic and Not
// use ToBool instead, after handling null themselves.
bool TFormulaProgram::Truthy(const TEngineValue& v) const {
  if (v.IsNull()) return false;
  if (v.IsNumber()) return v.Number() != 0;
  return IsTruthy(v.ToVariant());
}

// Callers rule out null first.
bool TFormulaProgram::ToBool(const TNode& n, const TEngineValue& v) const {
  if (v.IsNumber()) return v.Number() != 0;
  return ToBoolValue(*FExpr, n.Src, v.ToVariant());
}

// Numbers are computed here directly; other non-null operands of unary and binary operators go as
// Variants to the tree evaluator's functions. Level indexes the scopes, so the caller must have
// filled them up to the node's level.
TEngineValue TFormulaProgram::Eval(const TNode& n, TFrame& F) const {
  switch (n.Op) {
    case TNode::Const:
      return n.Value;
    case TNode::Key:
      return TEngineValue::OfInteger(F.Scopes[n.Level].Record->GetID());
    case TNode::Stored:
      return F.Scopes[n.Level].Record->Stored(n.Index);
    case TNode::Calculated:
      // F.Depth is already one more than the depth Run was given, so a formula run at depth 0 asks
      // for nested calculated fields at depth 1.
      return F.Scopes[n.Level].Record->Value(n.Index, F.Depth);
    case TNode::Fail:
      Raise(n, n.Detail);
    case TNode::Tree:
      return ViaTree(n.Src, F, n.Level);
    case TNode::Unary: {
      TEngineValue v = Eval(n.Args[0], F);
      if (v.IsNull()) return v;
      if (!v.IsNumber()) return TEngineValue::FromVariant(UnaryValue(*FExpr, n.Src, v.ToVariant()));
      if (n.Src->Op == TExprOp::Not) return TEngineValue::OfBoolean(!ToBool(n, v));
      // An integral operand keeps an integer result, a real one gives a double.
      if (v.IsIntegral()) return TEngineValue::OfInteger(-v.Int());
      return TEngineValue::OfDouble(-v.Number());
    }
    case TNode::Binary: {
      TEngineValue a = Eval(n.Args[0], F);
      // Both operands are evaluated before the null test, so an error in the right one is raised
      // even when the left one is null.
      TEngineValue b = Eval(n.Args[1], F);
      if (a.IsNull() || b.IsNull()) return TEngineValue();
      if (!a.IsNumber() || !b.IsNumber())
        return TEngineValue::FromVariant(BinaryValue(*FExpr, n.Src, a.ToVariant(), b.ToVariant()));
      const double x = a.Number(), y = b.Number();
      const bool ints = a.IsIntegral() && b.IsIntegral();
      const int c = x < y ? -1 : x > y ? 1 : 0;
      switch (n.Src->Op) {
        case TExprOp::Eq:
          return TEngineValue::OfBoolean(c == 0);
        case TExprOp::Ne:
          return TEngineValue::OfBoolean(c != 0);
        case TExprOp::Lt:
          return TEngineValue::OfBoolean(c < 0);
        case TExprOp::Le:
          return TEngineValue::OfBoolean(c <= 0);
        case TExprOp::Gt:
          return TEngineValue::OfBoolean(c > 0);
        case TExprOp::Ge:
          return TEngineValue::OfBoolean(c >= 0);
        case TExprOp::Add:
          // Addition, subtraction and multiplication stay integers only when both sides are
          // integral: 2 + 3 gives 5, while 2 + 0.5 gives the double 2.5.
          return ints ? TEngineValue::OfInteger(a.Int() + b.Int()) : TEngineValue::OfDouble(x + y);
        case TExprOp::Sub:
          return ints ? TEngineValue::OfInteger(a.Int() - b.Int()) : TEngineValue::OfDouble(x - y);
        case TExprOp::Mul:
          return ints ? TEngineValue::OfInteger(a.Int() * b.Int()) : TEngineValue::OfDouble(x * y);
        case TExprOp::Div:
          if (y == 0) Raise(n, "division by zero");
          // The result is a double even for two integers: 7 / 2 gives 3.5.
          return TEngineValue::OfDouble(x / y);
        case TExprOp::IntDiv:
        case TExprOp::Mod: {
          // Real operands lose their fraction before the operation: -7.9 and 2 become -7 and 2,
          // giving quotient -3 and remainder -1. The zero test follows the truncation because a
          // divisor such as 0.5 becomes 0.
          const int64_t p = ints ? a.Int() : int64_t(std::trunc(x));
          const int64_t q = ints ? b.Int() : int64_t(std::trunc(y));
          if (q == 0) Raise(n, "division by zero");
          return TEngineValue::OfInteger(n.Src->Op == TExprOp::IntDiv ? p / q : p % q);
        }
        default:
          return TEngineValue();
      }
    }
    // Three-valued logic: null And False is False and null Or True is True, while the other And
    // and Or pairs containing a null give null. Xor with a null on either side gives null.
    case TNode::Logic: {
      const TExprOp op = n.Src->Op;
      TEngineValue a = Eval(n.Args[0], F);
      const bool an = a.IsNull(), av = !an && ToBool(n, a);
      // The left side settles the result here, so the right side is not evaluated and cannot raise
      // an error.
      if (op == TExprOp::And && !an && !av) return TEngineValue::OfBoolean(false);
      if (op == TExprOp::Or && !an && av) return TEngineValue::OfBoolean(true);
      TEngineValue b = Eval(n.Args[1], F);
      const bool bn = b.IsNull(), bv = !bn && ToBool(n, b);
      switch (op) {
        case TExprOp::And:
          if (!bn && !bv) return TEngineValue::OfBoolean(false);
          return an || bn ? TEngineValue() : TEngineValue::OfBoolean(true);
        case TExprOp::Or:
          if (!bn && bv) return TEngineValue::OfBoolean(true);
          return an || bn ? TEngineValue() : TEngineValue::OfBoolean(false);
        default:
          return an || bn ? TEngineValue() : TEngineValue::OfBoolean(av != bv);
      }
    }
    case TNode::IsNull:
      // Negated swaps the answer: for a null operand, true != true gives False.
      return TEngineValue::OfBoolean(Eval(n.Args[0], F).IsNull() != n.Src->Negated);
    case TNode::IsNullCall:
      return TEngineValue::OfBoolean(Eval(n.Args[0], F).IsNull());
    case TNode::IIf:
      // Only the chosen branch is evaluated; a null condition chooses the third argument.
      return Truthy(Eval(n.Args[0], F)) ? Eval(n.Args[1], F) : Eval(n.Args[2], F);
    case TNode::IfNull: {
      TEngineValue v = Eval(n.Args[0], F);
      return v.IsNull() ? Eval(n.Args[1], F) : v;
    }
    case TNode::TableFunc:
      return Table(n, F);
  }
  return TEngineValue();
}

// Computes a table function by running visit over candidate rows: the single row of an identifier,
// the rows of an equality index, or the whole table. The index paths clear scan once they have
// covered the matching rows, and otherwise the full scan does the work.
TEngineValue TFormulaProgram::Table(const TNode& n, TFrame& F) const {
  TEngineTable& t = *n.Table;
  const TExprFunc func = n.Src->Func;
  const size_t level = size_t(n.Level) + 1;
  const TNode* value = n.ValueArg < 0 ? nullptr : &n.Args[size_t(n.ValueArg)];
  const TNode* cond = n.CondArg < 0 ? nullptr : &n.Args[size_t(n.CondArg)];
  int64_t isum = 0, count = 0;
  double dsum = 0;
  bool real = false, hasBest = false;
  TEngineValue best, found;
  // Visits one row (testing the condition unless the row is known to meet it); answers
  // true when the function's value is settled (Lookup).
  auto visit = [&](TEngineRecord& rec, bool test) {
    // The condition and value read the row through this slot, so it is set before either is
    // evaluated. Nested table functions write deeper slots and leave this one alone.
    F.Scopes[level] = {&t, &rec};
    if (test && cond && !Truthy(Eval(*cond, F))) return false;
    if (func == TExprFunc::Count) {
      ++count;
      return false;
    }
    TEngineValue v = Eval(*value, F);
    if (func == TExprFunc::Lookup) {
      // Lookup stops at the first matching row, even when the value there is null.
      found = v;
      return true;
    }
    if (v.IsNull()) return false;
    if (func == TExprFunc::Sum) {
      double d;
      if (v.IsNumber())
        d = v.Number();
      else if (!AsNumberOf(v.ToVariant(), d))
        Raise(n, "numbers expected");
      // dsum receives every number, isum only the integral ones before the first real one, so
      // switching to real midway loses nothing. For 2, 3 and 0.5, isum ends at 5, dsum at 5.5, and
      // 5.5 is returned.
      if (v.IsIntegral() && !real)
        isum += v.Int();
      else
        real = true;
      dsum += d;
      ++count;
    } else {
      int c = 0;
      bool comparable = true;
      if (hasBest && v.IsNumber() && best.IsNumber()) {
        const double x = v.Number(), y = best.Number();
        c = x < y ? -1 : x > y ? 1 : 0;
      } else if (hasBest) {
        comparable = CompareValues(v.ToVariant(), best.ToVariant(), c);
      }
      // The comparison is strict, so the earliest of equal values is kept. A value that cannot be
      // compared with the best so far is passed over.
      if (!hasBest || (comparable && (func == TExprFunc::Max ? c > 0 : c < 0))) {
        best = v;
        hasBest = true;
      }
    }
    return false;
  };
  bool scan = true;
  if (n.Plan.Plan == TRowPlan::Key) {
    // "key field = value from outside": at most the one row of that identifier.
    scan = false;
    TEngineValue id = Eval(n.Args[size_t(n.OuterArg)], F);
    TEngineRecord* rec = nullptr;
    if (id.IsInteger()) {
      rec = t.FindRecord(int32_t(id.Int()));
    } else if (!id.IsNull()) {
      try {
        // A value that does not convert to an integer matches no identifier, so the exception is
        // swallowed and rec stays null, as it does for a null value.
        rec = t.FindRecord(CoerceToDataType(id.ToVariant(), oftInteger, "").AsInteger());
      } catch (const EOrmixException&) {
      }
    }
    if (rec && visit(*rec, true)) return found;
  } else if (n.Plan.Plan == TRowPlan::Field && t.Size() > 0) {
    // "field = value from outside": the rows the equality index gives, in table order.
    if (const TEqualityIndex* index = t.EqualityIndex(n.Plan.Field)) {
      // The outside value is evaluated once instead of for each row. An empty table does not get
      // here, so an error in this value is not raised where a scan would have had no row to test.
      TEngineValue v = Eval(n.Args[size_t(n.OuterArg)], F);
      double d = 0;
      bool number = v.IsNumber();
      if (number)
        d = v.Number();
      else if (!v.IsNull())
        number = AsNumberOf(v.ToVariant(), d);
      if (!number) {
        scan = false;  // null equals nothing; a text that is no number equals no number
      } else if (d == d) {
        // Reached for ordinary numbers only: NaN differs from itself, so it fails the test above
        // and is left to the scan.
        scan = false;
        const uint32_t *first, *last;
        index->Find(d, first, last);
        // The index has already established the equality, so visit is told to skip the condition.
        for (; first != last; ++first)
          if (visit(t.Record(*first), false)) return found;
      }
    }
  }
  if (scan)
    for (size_t i = 0; i < t.Size(); ++i)
      if (visit(t.Record(i), true)) return found;
  // With no matching row Count and Sum give integer 0, while Lookup, Max and Min give null.
  switch (func) {
    case TExprFunc::Count:
      return TEngineValue::OfInteger(count);
    case TExprFunc::Lookup:
      return TEngineValue();
    case TExprFunc::Sum:
      if (count == 0) return TEngineValue::OfInteger(0);
      return real ? TEngineValue::OfDouble(dsum) : TEngineValue::OfInteger(isum);
    default:
      return best;
  }
}

// Level 0 is the record itself. The frame is local to the call, so nested runs of the same program
// do not disturb each other.
TEngineValue TFormulaProgram::Run(TEngineRecord& Record, int Depth) const {
  TFrame f;
  f.Scopes[0] = {FTable, &Record};
  f.Model = FModel;
  f.Depth = Depth + 1;
  return Eval(FRoot, f);
}

TEngineValue EvaluateFormula(TEngineFieldSchema& Field, TEngineRecord& Record, int Depth) {
  // A reference to the field's own slot, so assigning to p below replaces the cached program.
  std::shared_ptr<TFormulaProgram>& p = Field.Program();
  if (!p || !p->Serves(Record)) {
    Field.Formula();  // compiled (and checked) first
    p = std::make_shared<TFormulaProgram>(Field.CompiledFormula(), Record);
  }
  // Without this second owner, replacing the field's program during the run would destroy the
  // object whose Run is still executing.
  std::shared_ptr<TFormulaProgram> keep = p;  // the evaluation may recompile the field
  return keep->Run(Record, Depth);
}

void UseCompiledFormulas(bool On) { Compiled = On; }
bool CompiledFormulas() { return Compiled; }
