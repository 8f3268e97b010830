// IOrmixModel.Query: "select F1[ as A1], F2, ... | * from T [where Cond] [group by G1, ...]".
// The result is a new free-standing table (named after T) whose data fields are the
// selected fields with their types; with group by it holds one row per group, in the
// order the groups first appear, each with the values of the group's first row.
#include <map>

#include "EngineLexer.h"
#include "EngineObjects.h"

namespace {

// Pos is the place of the field's name in the query text, kept because names are only checked
// against the schema after parsing, when an error must still point there.
struct TSelectItem {
  std::string Field;
  std::string Alias;
  int Pos;
};

// Takes one plain or bracketed name and moves past it. The query's own keywords are refused here,
// so "select from T" fails at "from" instead of taking it as a field.
std::string NameText(TExprLexer& lx, const TExpression& q, const char* what) {
  const TToken& t = lx.Peek();
  bool keyword = false;
  for (const char* k : {"select", "from", "where", "group", "by", "as"})
    if (lx.IsKeyword(k)) keyword = true;
  if ((t.Kind != TTokKind::Name && t.Kind != TTokKind::BracketName) || keyword)
    q.Fail(t.Pos, Format("%s expected", what));
  return lx.Next().Text;
}

// Group key: the group fields' values as one comparable text (type, then value).
std::string GroupKey(TEngineRecord& r, const std::vector<int>& fields) {
  // The integer 5 gives "V5;", the text "5" gives "S1:5;" and a null "N;", so they stay apart. The
  // length before a text keeps a ";" inside it from passing for the end of a field.
  std::string k;
  for (int f : fields) {
    Variant v = r.GetValue(size_t(f));
    if (v.IsEmptyOrNull())
      k += "N;";
    else if (v.Type() == TVarType::String)
      k += "S" + std::to_string(v.AsString().size()) + ":" + v.AsString() + ";";
    else
      k += "V" + v.AsString() + ";";
  }
  return k;
}

}  // namespace

Ref<IOrmixTable> RunQuery(TEngineModel& Model, const std::string& QueryText) {
  TExpression q;  // carries the text for error messages
  q.FText = QueryText;
  TExprLexer lx(QueryText, q);
  if (!lx.IsKeyword("select")) q.Fail(lx.Peek().Pos, "\"select\" expected");
  lx.Next();
  std::vector<TSelectItem> items;
  bool all = false;
  if (lx.IsSymbol("*")) {
    lx.Next();
    all = true;
  } else {
    while (true) {
      int pos = lx.Peek().Pos;
      std::string f = NameText(lx, q, "field name");
      std::string alias = f;
      if (lx.IsKeyword("as")) {
        lx.Next();
        alias = NameText(lx, q, "alias");
      }
      items.push_back({f, alias, pos});
      if (!lx.IsSymbol(",")) break;
      lx.Next();
    }
  }
  if (!lx.IsKeyword("from")) q.Fail(lx.Peek().Pos, "\"from\" expected");
  lx.Next();
  int tablePos = lx.Peek().Pos;
  std::string tableName = NameText(lx, q, "table name");
  (void)tablePos;
  // The condition is parsed from the same lexer, which then stands at "group" or the end. It gets
  // the whole query as its text so that error positions count from the start of the query.
  std::shared_ptr<TExpression> where;
  if (lx.IsKeyword("where")) {
    lx.Next();
    where = std::make_shared<TExpression>();
    where->FText = QueryText;
    where->FRoot = ParseExpressionAt(lx, *where);
    where->FReady = true;
  }
  std::vector<std::pair<std::string, int>> groupNames;
  if (lx.IsKeyword("group")) {
    lx.Next();
    if (!lx.IsKeyword("by")) q.Fail(lx.Peek().Pos, "\"by\" expected");
    lx.Next();
    while (true) {
      int pos = lx.Peek().Pos;
      groupNames.emplace_back(NameText(lx, q, "field name"), pos);
      if (!lx.IsSymbol(",")) break;
      lx.Next();
    }
  }
  if (!lx.AtEnd()) q.Fail(lx.Peek().Pos, Format("unexpected \"%s\"", lx.Peek().Text));

  TEngineTable* src = Model.FindEngineTable(tableName);
  // An unknown table is answered with null, while an unknown field of a known table is an error.
  if (!src) return nullptr;
  TEngineSchema& ss = src->Schema();
  std::vector<int> cols;
  // From here items[k] and cols[k] describe the same result field, so both lists must grow
  // together.
  if (all) {
    for (size_t i = 0; i < ss.Size(); ++i) {
      cols.push_back(int(i));
      items.push_back({ss.Field(i).Name(), ss.Field(i).Name(), 0});
    }
  } else {
    for (auto& it : items) {
      int i = ss.IndexOf(it.Field);
      if (i < 0) q.Fail(it.Pos, Format("unknown field \"%s\" of table \"%s\"", it.Field, tableName));
      cols.push_back(i);
    }
  }
  std::vector<int> groups;
  for (auto& [g, pos] : groupNames) {
    int i = ss.IndexOf(g);
    if (i < 0) q.Fail(pos, Format("unknown field \"%s\" of table \"%s\"", g, tableName));
    groups.push_back(i);
  }

  Ref<TEngineTable> result(new TEngineTable);
  result->SetName(src->Name());
  result->SetState(osEditing);
  for (size_t k = 0; k < cols.size(); ++k) {
    TEngineFieldSchema& f = ss.Field(size_t(cols[k]));
    Ref<IOrmixFieldSchema> nf = result->Schema().Add(ofkDataField);
    nf->SetName(items[k].Alias);
    // Each result field is a data field, so a key field is turned into a plain integer that holds
    // the identifier.
    nf->SetDataType(f.IsKey() ? oftInteger : f.GetDataType());
    nf->SetSize(f.GetSize());
  }
  result->SetState(osReady);

  TEvalContext c;
  c.Model = &Model;
  std::map<std::string, bool> seen;
  for (size_t i = 0; i < src->Size(); ++i) {
    TEngineRecord& r = src->Record(i);
    if (where) {
      c.Scopes.assign(1, TEvalScope{src, &r});
      if (!IsTruthy(EvaluateExpression(*where, c))) continue;
    }
    // The condition has been applied already, so a group is represented by its first row that
    // passes. With rows (A,1), (B,2), (A,3) grouped by the first field the result is (A,1), (B,2);
    // with a condition that the second exceeds 1 it is (B,2), (A,3).
    if (!groups.empty() && !seen.emplace(GroupKey(r, groups), true).second) continue;
    Ref<TEngineRecord> nr = TEngineRecord::Make(result.get(), result->SchemaRef());
    for (size_t k = 0; k < cols.size(); ++k) nr->SetValue(k, r.GetValue(size_t(cols[k])));
    result->Append(nr.get());
  }
  return result.get();
}
