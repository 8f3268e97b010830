// The expression language: values of expressions, calculated fields over related
// tables, the query and the expression parser with its callbacks.
#include <map>

#include "EngineTestUtils.h"

namespace {

class ExpressionTest : public EngineTest {};

// Evaluates Text against one record of a table with fields I (integer) = 7,
// S (string) = 'Ab', F (float) = 2.5 and N (integer) = null.
std::string Eval(IOrmixEngine* E, const std::string& Text) {
  // The table stands outside any model, yet a formula can still qualify a field with the name set
  // here, as T.S does in one of the cases, so the name has to stay in step with them.
  Ref<IOrmixTable> t = E->CreateTable(nullptr, 0, 0);
  t->SetName("T");
  // X is a string field, so a result that is not null comes back as quoted text: I + 1 reads as
  // '8' and not as 8. A formula refused when it is set raises from here, one that fails on
  // evaluation raises from the read below, and callers see both the same way.
  DefineFields(t.get(), {{"ID", ofkKeyField, 0},
                         {"I", ofkDataField, oftInteger},
                         {"S", ofkDataField, oftString},
                         {"F", ofkDataField, oftFloat},
                         {"N", ofkDataField, oftInteger},
                         {"X", ofkDataField, oftString, Text}});
  // N is left out on purpose of the null cases: a field without a value reads as null.
  AddRow(t.get(), {{"I", 7}, {"S", "Ab"}, {"F", 2.5}});
  return VariantText(t->GetRecord(0)->GetAsVariant("X"));
}

TEST_F(ExpressionTest, ValuesOfExpressions) {
  // Some results pin down less obvious rules. Len counts bytes: two Chinese characters take 6 in
  // UTF-8, and Pos('b', 'Ab') is 2, counted from one, which makes 8. Round takes a half upwards,
  // so 2.5 gives 3 and the sum is 3 + 2 + 1 = 6. Comparison with = or <> heeds case while like
  // does not, so 'Ab' differs from 'ab' but matches 'a%'. Arithmetic and comparison with a null
  // give null, whereas AsInteger turns it into 0.
  const std::pair<const char*, const char*> cases[] = {
      {"I + 1", "'8'"},
      {"I * 2 - 3", "'11'"},
      {"I / 2", "'3.5'"},
      {"I div 2", "'3'"},
      {"I mod 4", "'3'"},
      {"-I + F", "'-4.5'"},
      {"S + 'c'", "'Abc'"},
      {"[S] = 'Ab'", "'True'"},
      {"T.S <> 'ab'", "'True'"},
      {"I = '7'", "'True'"},
      {"I > 3 and F < 3", "'True'"},
      {"not (I = 7) or F = 2.5", "'True'"},
      {"N = 1", "<null>"},
      {"N + 1", "<null>"},
      {"IsNull(N)", "'True'"},
      {"N is null and I is not null", "'True'"},
      {"IsNull(N) or (AsInteger(N) = 0)", "'True'"},
      {"AsInteger(N)", "'0'"},
      {"IfNull(N, 5)", "'5'"},
      {"IIf(I > 5, 'big', 'small')", "'big'"},
      {"I in (1, 7, 9)", "'True'"},
      {"I not in (1, 9)", "'True'"},
      {"S like 'a%'", "'True'"},
      {"S like '_b'", "'True'"},
      {"Len('人工') + Pos('b', S)", "'8'"},
      {"Upper(S) + Lower(S) + Copy('abcdef', 2, 3)", "'ABabbcd'"},
      {"Round(F) + Trunc(2.9) + Abs(-1)", "'6'"},
      {"Round(3.14159, 2)", "'3.14'"},
      {"true xor false", "'True'"},
      {"1.5e2", "'150'"},
      {"'it''s'", "'it's'"},
  };
  for (const auto& [text, want] : cases) EXPECT_EQ(Eval(E.get(), text), want) << text;
  EXPECT_NE(EngineError([&] { Eval(E.get(), "I / 0"); }).find("division by zero"), std::string::npos);
  // Positions count from one and point at the operator, here the star, since 'Ab' cannot be
  // multiplied.
  EXPECT_NE(EngineError([&] { Eval(E.get(), "S * 2"); }).find("position 3"), std::string::npos);
}

// A small cost model: norm items, the resources they use and the detail rows joining the two. The
// formulas of NormItem reach the other tables by name, so all three must live in one model.
class CalcModelTest : public EngineTest {
 protected:
  void SetUp() override {
    // The base goes first: it records the live object count and creates E, which the next line
    // needs.
    EngineTest::SetUp();
    M = E->CreateModel(0, nullptr);
    Ref<IOrmixTables> ts = M->GetDatabase(0)->GetTables();
    NormItem = ts->AddTable("NormItem");
    // The formulas name LMMDetail and Resource before those tables exist, so setting a formula
    // checks its syntax only and the names are looked up later. The rate adds usage times price
    // over the item's details whose resource has type 1. For item 1 that is 2 x 100 = 200; its
    // other detail, 3 x 9, drops out because resource 12 has type 2.
    DefineFields(
        NormItem.get(),
        {{"NormItemID", ofkKeyField, 0},
         {"Code", ofkDataField, oftString},
         {"CalcNormLaborRate", ofkDataField, oftFloat,
          "Sum(LMMDetail, Usage * Lookup(Resource, Price, ResID = LMMDetail.ResID), "
          "NormItemID = NormItem.NormItemID and Lookup(Resource, ResType, ResID = LMMDetail.ResID) = 1)"},
         {"DetailCount", ofkDataField, oftInteger, "Count(LMMDetail, NormItemID = NormItem.NormItemID)"}});
    Resource = ts->AddTable("Resource");
    DefineFields(Resource.get(), {{"ResID", ofkKeyField, 0},
                                  {"ResType", ofkDataField, oftInteger},
                                  {"Price", ofkDataField, oftFloat}});
    Detail = ts->AddTable("LMMDetail");
    DefineFields(Detail.get(), {{"LMMDetailID", ofkKeyField, 0},
                                {"NormItemID", ofkDataField, oftInteger},
                                {"ResID", ofkDataField, oftInteger},
                                {"Usage", ofkDataField, oftFloat}});
    AddRow(NormItem.get(), {{"NormItemID", 1}, {"Code", "1-1"}});
    AddRow(NormItem.get(), {{"NormItemID", 2}, {"Code", "1-2"}});
    AddRow(Resource.get(), {{"ResID", 10}, {"ResType", 1}, {"Price", 100.0}});
    AddRow(Resource.get(), {{"ResID", 11}, {"ResType", 1}, {"Price", 50.0}});
    AddRow(Resource.get(), {{"ResID", 12}, {"ResType", 2}, {"Price", 9.0}});
    // No key is given for the detail rows, so the table numbers them itself.
    AddRow(Detail.get(), {{"NormItemID", 1}, {"ResID", 10}, {"Usage", 2.0}});
    AddRow(Detail.get(), {{"NormItemID", 1}, {"ResID", 12}, {"Usage", 3.0}});
    AddRow(Detail.get(), {{"NormItemID", 2}, {"ResID", 11}, {"Usage", 1.0}});
  }
  void TearDown() override {
    // Every reference has to go before the base compares the live count, or objects still held
    // here would be reported as leaked.
    M = nullptr;
    NormItem = Resource = Detail = nullptr;
    EngineTest::TearDown();
  }
  Ref<IOrmixModel> M;
  Ref<IOrmixTable> NormItem, Resource, Detail;
};

TEST_F(CalcModelTest, CalculatedFieldFollowsTheRowsItSums) {
  Ref<IOrmixRecord> n1 = NormItem->FindByID(1), n2 = NormItem->FindByID(2);
  EXPECT_DOUBLE_EQ(n1->GetAsFloat("CalcNormLaborRate"), 200.0);
  EXPECT_DOUBLE_EQ(n2->GetAsFloat("CalcNormLaborRate"), 50.0);
  EXPECT_EQ(n1->GetAsInteger("DetailCount"), 2);
  // Adds 0.5 x 50 = 25 to the 200 of item 1. The record n1 was fetched earlier and must still see
  // the new row.
  AddRow(Detail.get(), {{"NormItemID", 1}, {"ResID", 11}, {"Usage", 0.5}});
  EXPECT_DOUBLE_EQ(n1->GetAsFloat("CalcNormLaborRate"), 225.0);
  // A change two tables away counts as well: 2 x 10 + 0.5 x 50 = 45.
  Resource->FindByID(10)->SetAsFloat("Price", 10.0);
  EXPECT_DOUBLE_EQ(n1->GetAsFloat("CalcNormLaborRate"), 45.0);
  Detail->Clear();
  EXPECT_DOUBLE_EQ(n1->GetAsFloat("CalcNormLaborRate"), 0.0);
  EXPECT_EQ(n1->GetAsInteger("DetailCount"), 0);
  // A calculated field cannot be written; the attempt raises.
  EXPECT_NE(EngineError([&] { n1->SetAsFloat("CalcNormLaborRate", 1); }), "");

  // Assign reads the calculated value; a table outside the model cannot evaluate it.
  Ref<IOrmixTable> rate = E->CreateTable(nullptr, 0, 0);
  // Here the rate is a plain data field of the same name, so it can store the number that Assign
  // reads from the calculated one.
  DefineFields(rate.get(), {{"NormItemID", ofkKeyField, 0}, {"CalcNormLaborRate", ofkDataField, oftFloat}});
  // The details were cleared above, so this row is all that item 2 has, at the lowered price: 1 x
  // 10 = 10.
  AddRow(Detail.get(), {{"NormItemID", 2}, {"ResID", 10}, {"Usage", 1.0}});
  Ref<IOrmixRecord> r = rate->NewRecord();
  // The key travels with the values, which is why the record ends up with identifier 2 from n2.
  r->Assign(n2.get());
  rate->AddRecord(r.get());
  EXPECT_EQ(r->GetID(), 2);
  EXPECT_DOUBLE_EQ(r->GetAsFloat("CalcNormLaborRate"), 10.0);
}

TEST_F(CalcModelTest, NestedTableFunctionsSeeTheirEnclosingRows) {
  // A composite item adds the rates of its sub-items, weighted by their usage.
  Ref<IOrmixTable> comp = M->GetDatabase(0)->GetTables()->AddTable("CompositeNormItemDetail");
  DefineFields(comp.get(), {{"CompositeNormItemDetailID", ofkKeyField, 0},
                            {"MasterNormItemID", ofkDataField, oftInteger},
                            {"NormItemID", ofkDataField, oftInteger},
                            {"Usage", ofkDataField, oftFloat}});
  // The two items contain each other, but the formula below goes from the sub-item to its
  // LMMDetail rows and never reads CompositeRate, so nothing refers to itself.
  AddRow(comp.get(), {{"MasterNormItemID", 1}, {"NormItemID", 2}, {"Usage", 3.0}});
  AddRow(comp.get(), {{"MasterNormItemID", 2}, {"NormItemID", 1}, {"Usage", 100.0}});
  // The field joins a table that already has records, and those calculate it when read.
  Ref<IOrmixFieldSchema> f = NormItem->GetSchema()->GetFieldSchemas()->Add(ofkDataField);
  f->SetName("CompositeRate");
  f->SetDataType(oftFloat);
  // A bare name belongs to the innermost table function around it: the first Usage is the
  // composite row's, the second the LMMDetail row's. Outer rows are reached by table name, as in
  // CompositeNormItemDetail.NormItemID. There is no condition on ResType, so resource 12 counts
  // here, unlike in CalcNormLaborRate.
  f->SetFormula(
      "Sum(CompositeNormItemDetail, Usage * Sum(LMMDetail, Usage * Lookup(Resource, Price, ResID = "
      "LMMDetail.ResID), "
      "NormItemID = CompositeNormItemDetail.NormItemID), MasterNormItemID = NormItem.NormItemID)");
  // Item 1 holds three of item 2, whose details cost 1 x 50.
  EXPECT_DOUBLE_EQ(NormItem->FindByID(1)->GetAsFloat("CompositeRate"), 150.0);
  // Item 2 holds a hundred of item 1: 2 x 100 + 3 x 9.
  EXPECT_DOUBLE_EQ(NormItem->FindByID(2)->GetAsFloat("CompositeRate"), 22700.0);
  // A lookup of another record's calculated field.
  f->SetFormula("Lookup(NormItem, CalcNormLaborRate, NormItemID = 2) + 1");
  // The rate of item 2 is 50, read while a field of item 1 in the same table is being evaluated;
  // that is not a self-reference.
  EXPECT_DOUBLE_EQ(NormItem->FindByID(1)->GetAsFloat("CompositeRate"), 51.0);
}

TEST_F(CalcModelTest, MalformedFormulaIsRefused) {
  Ref<IOrmixFieldSchema> f = NormItem->GetSchema()->GetFieldSchemas()->Add(ofkDataField);
  f->SetName("Bad");
  // The text is 20 characters long, so position 21 lies just past its end, where the closing
  // parenthesis was expected.
  std::string m = EngineError([&] { f->SetFormula("Sum(LMMDetail, Usage"); });
  EXPECT_NE(m.find("Sum(LMMDetail, Usage"), std::string::npos) << m;
  EXPECT_NE(m.find("position 21"), std::string::npos) << m;
  // A refused formula is not stored in the field.
  EXPECT_EQ(f->GetFormula(), "");
  f->SetFormula("Bad + 1");  // refers to itself: found when read
  EXPECT_NE(EngineError([&] { NormItem->GetRecord(0)->GetAsFloat("Bad"); }).find("refers to itself"),
            std::string::npos);
}

TEST_F(ExpressionTest, QueryGroupsRows) {
  Ref<IOrmixModel> m = E->CreateModel(0, nullptr);
  Ref<IOrmixTable> mix = m->GetDatabase(0)->GetTables()->AddTable("MixRes");
  DefineFields(mix.get(), {{"MixResID", ofkKeyField, 0},
                           {"MixResTypeID", ofkDataField, oftInteger},
                           {"MixResCode", ofkDataField, oftString, "", 20}});
  AddRow(mix.get(), {{"MixResTypeID", 1}, {"MixResCode", "C20"}});
  AddRow(mix.get(), {{"MixResTypeID", 2}});
  AddRow(mix.get(), {{"MixResTypeID", 3}, {"MixResCode", "C30"}});
  AddRow(mix.get(), {{"MixResTypeID", 4}, {"MixResCode", "C20"}});
  // The condition drops the second row, whose code is null. Grouping then keeps the first row of
  // each code, so the fourth row folds into the first and MixResTypeID shows 1, not 4. The result
  // numbers its records afresh, and the text field keeps its size of 20.
  Ref<IOrmixTable> r = m->Query(
      "select MixResTypeID,MixResCode from MixRes where not IsNull(MixResCode) group by MixResCode", 0);
  ASSERT_TRUE(r);
  EXPECT_EQ(DumpTable(r.get()),
            "table MixRes state 2\n"
            "  field MixResTypeID data 3 size 0\n"
            "  field MixResCode data 0 size 20\n"
            "  #1 1 'C20'\n"
            "  #2 3 'C30'\n");
  // The result belongs to no model, and the source database gains no table from the query.
  EXPECT_EQ(r->GetModel(), nullptr);
  EXPECT_EQ(m->GetDatabase(0)->GetTables()->GetCount(), 1);

  // Keywords and table names match in any case, and the star brings the key field along with the
  // two data fields.
  r = m->Query("SELECT * FROM mixres WHERE MixResTypeID >= 3", 0);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->GetRecordCount(), 2);
  EXPECT_EQ(r->GetSchema()->GetFieldSchemas()->GetCount(), 3);
  r = m->Query("select MixResCode as Code from MixRes where IsNull(MixResCode)", 0);
  ASSERT_EQ(r->GetRecordCount(), 1);
  EXPECT_TRUE(r->GetRecord(0)->IsNull("Code"));
  r = nullptr;
  // An unknown table answers null, while an unknown field, in the list below, raises.
  EXPECT_EQ(m->Query("select A from Nowhere", 0), nullptr);

  // The number is where the parser stopped, counted from one. A query that ends too early reports
  // the place after its last character: the one ending in where is 35 long and gives 36.
  const std::pair<const char*, int> bad[] = {
      {"select from MixRes", 8},
      {"select MixResCode MixRes", 19},
      {"select MixResCode from MixRes where", 36},
      {"select MixResCode from MixRes group MixResCode", 37},
      {"select Nope from MixRes", 8},
      {"select MixResCode from MixRes group by Nope", 40},
      {"update MixRes", 1},
  };
  for (const auto& c : bad) {
    const char* q = c.first;
    int pos = c.second;
    std::string msg = EngineError([&] { m->Query(q, 0); });
    EXPECT_NE(msg.find(q), std::string::npos) << q << ": " << msg;
    EXPECT_NE(msg.find("position " + std::to_string(pos)), std::string::npos) << q << ": " << msg;
  }
}

TEST_F(ExpressionTest, ParserTypesAndValuesVariablesThroughCallbacks) {
  Ref<INadirParser> p = E->GetParserProvider()->CreateParser();
  std::vector<std::string> typed, valued;
  std::map<std::string, bool> values = {{"A", true}, {"B", true}, {"C", false}};
  // The first callback runs once for each variable during Compile, in reading order, and sets its
  // type through t; values are asked for only by Execute.
  p->Compile(
      "A and B and C", 0,
      [&](const std::string& n, uint8_t& t) {
        EXPECT_EQ(t, 0);
        typed.push_back(n);
        t = 13;
      },
      0);
  EXPECT_EQ(typed, (std::vector<std::string>{"A", "B", "C"}));
  // The callback reads the map by reference, so a changed entry takes effect at the next Execute
  // without compiling again.
  p->SetOnGetVarValue([&](INadirVariable* v) {
    valued.push_back(v->GetName());
    v->GetValue()->SetAsBoolean(values[v->GetName()]);
  });
  p->Execute(0, 0);
  EXPECT_FALSE(p->GetResult()->GetAsBoolean());
  values["C"] = true;
  p->Execute(0, 0);
  EXPECT_TRUE(p->GetResult()->GetAsBoolean());
  // Earlier runs have added their names too, so the list is emptied to show this run alone. With A
  // false the result is settled, and B and C are not asked for.
  valued.clear();
  values["A"] = false;
  p->Execute(0, 0);
  EXPECT_FALSE(p->GetResult()->GetAsBoolean());
  EXPECT_EQ(valued, std::vector<std::string>{"A"});  // and stops at the first false

  // Names as written, lower case too; other types through SetAsVariant.
  p->Compile(
      "(a or b) and Not c", 0, [](const std::string&, uint8_t& t) { t = 13; }, 0);
  // Only b is true, which makes (false or true) and not false.
  p->SetOnGetVarValue([](INadirVariable* v) { v->GetValue()->SetAsBoolean(v->GetName() == "b"); });
  p->Execute(0, 0);
  EXPECT_TRUE(p->GetResult()->GetAsBoolean());
  p->Compile(
      "Qty * 2 > 5", 0, [](const std::string&, uint8_t& t) { t = 10; }, 0);
  // The value arrives as the text "3" and is converted for the arithmetic: 3 * 2 = 6, which is
  // more than 5.
  p->SetOnGetVarValue([](INadirVariable* v) { v->GetValue()->SetAsVariant(Variant("3")); });
  p->Execute(0, 0);
  EXPECT_TRUE(p->GetResult()->GetAsBoolean());

  std::string m = EngineError([&] { p->Compile("A and (B or", 0, nullptr, 0); });
  EXPECT_NE(m.find("A and (B or"), std::string::npos) << m;
  EXPECT_NE(m.find("position 12"), std::string::npos) << m;
  // A failed Compile also drops the expression compiled before it, so Execute raises instead of
  // running the old one.
  EXPECT_NE(EngineError([&] { p->Execute(0, 0); }), "");  // nothing compiled now
  EXPECT_NE(EngineError([&] { p->Compile("", 0, nullptr, 0); }), "");
}

}  // namespace
