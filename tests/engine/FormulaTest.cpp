// Calculated fields run compiled against the tree evaluator they stand in for: a table of
// formulas (nulls, mixed types, division by zero, texts, every function, table functions
// and their indexed conditions, unknown names) over a table of records, each read as
// fields of several types, before and after the schemas and the model change.
#include "EngineFormula.h"
#include "EngineTestUtils.h"

namespace {

// No expected values are listed, because the tree evaluator supplies them; a new entry needs only
// its text. It must parse, though: SetFormula is called outside the error capture, so a syntax
// error would end the test. Errors found on reading, such as the unknown names in nothing + 1,
// N.Nope or Sum(X, 1), are ordinary outcomes whose messages are compared. Bare names mean fields
// of N, or of the table that a table function runs over.
const char* const kFormulas[] = {
    "A + 1",
    "A * B",
    "A - B",
    "B / A",
    "A / Z",
    "A div 0",
    "A div 2",
    "A mod 3",
    "B mod 0.5",
    "B div 2",
    "-A",
    "-B",
    "-S",
    "-Bo",
    "not Bo",
    "not A",
    "not S",
    "Bo + 1",
    "Bo * Bo",
    "C * 2",
    "C + A",
    "W + 1",
    "Big * 2",
    "Big + A",
    "A + T",
    "T * 2",
    "S * 2",
    "S + T",
    "S + A",
    "A + S",
    "T + T",
    "B + S",
    "A = T",
    "A = 1",
    "S < T",
    "A < B",
    "B >= A",
    "A <> Nul",
    "Nul = 1",
    "S = 'abc'",
    "Bo = true",
    "T = 12",
    "C = 2.5",
    "A = B",
    "S like 'a%'",
    "S like '_b%'",
    "A in (1, 2, '3')",
    "S in ('abc', 1)",
    "Nul in (1)",
    "A not in (2)",
    "Nul is null",
    "A is not null",
    "Bo and Nul",
    "Nul and false",
    "Nul or true",
    "Bo or Nul",
    "Bo xor true",
    "Nul xor true",
    "A and S",
    "S or true",
    "A and 0",
    "IIf(A > 1, S, B)",
    "IIf(Nul, 1, 2)",
    "IIf(S, 1, 2)",
    "IfNull(Nul, A)",
    "IfNull(A, 'x')",
    "IsNull(Nul)",
    "IsNull(S)",
    "AsInteger(B)",
    "AsInteger(Nul)",
    "AsInteger(S)",
    "AsFloat(T)",
    "AsFloat(Nul)",
    "AsString(C)",
    "AsString(B)",
    "AsBoolean(S)",
    "AsBoolean(A)",
    "Abs(-B)",
    "Abs(A)",
    "Abs(S)",
    "Round(B, 1)",
    "Round(B)",
    "Round(Nul)",
    "Trunc(B)",
    "Trunc(-B)",
    "Len(S)",
    "Len(Nul)",
    "Upper(S)",
    "Lower(S)",
    "Trim('  x ')",
    "Pos('b', S)",
    "Pos(Nul, S)",
    "Copy(S, 2, 3)",
    "Copy(S, 0, 9)",
    "Copy(Nul, 1, 1)",
    "nothing + 1",
    "Q.A",
    "N.Nope",
    "N.A + 1",
    "N.S",
    "Twice + 1",
    "Twice * Twice",
    "Sum(D, Usage, NormItemID = N.NormItemID)",
    "Sum(D, Usage * IfNull(Lookup(R, IIf(ResType = 1, Price, 0), ResID = D.ResID), 0), NormItemID = "
    "N.NormItemID)",
    "Sum(D, Usage * IfNull(Lookup(R, IIf(ResType = 2, Price, 0), ResID = D.ResID), 0), NormItemID = "
    "N.NormItemID)",
    "Sum(D, Lookup(R, Price, ResID = D.ResID) * Usage, NormItemID = N.NormItemID)",
    "Sum(D, Usage, NormItemID = N.NormItemID) / Count(D, NormItemID = N.NormItemID)",
    "Sum(D, Usage, N.NormItemID = NormItemID)",
    "Sum(D, Usage, NormItemID = A)",
    "Sum(D, Usage, NormItemID = T)",
    "Sum(D, Usage, NormItemID = S)",
    "Sum(D, Usage, NormItemID = Nul)",
    "Sum(D, Usage, NormItemID = B)",
    "Sum(D, ResID, ResID = N.A)",
    "Sum(D, Note)",
    "Sum(D, Note, Note = '2')",
    "Sum(D, Usage, Usage > 1)",
    "Sum(D, NormItemID)",
    "Sum(D, Bit)",
    "Count(D)",
    "Count(D, Usage > 1)",
    "Count(D, NormItemID = null)",
    "Count(D, Note = N.T)",
    "Max(D, Usage, NormItemID = N.NormItemID)",
    "Min(D, Usage)",
    "Min(D, Note)",
    "Max(D, Note, NormItemID = N.NormItemID)",
    "Max(D, IIf(Usage > 1, Note, Usage))",
    "Min(D, Usage, false)",
    "Lookup(R, Name, ResID = 2)",
    "Lookup(R, Name, ResID = N.A)",
    "Lookup(R, Name, ResID = 'x')",
    "Lookup(R, Name, ResID = N.B)",
    "Lookup(R, Name, ResID = N.Nul)",
    "Lookup(R, Name, 2 = ResID)",
    "Lookup(R, Twice, ResID = 1)",
    "Lookup(R, D.Usage, ResID = 1)",
    "Lookup(R, Price, ResID = D.ResID)",
    "Lookup(R, Name, Name = N.S)",
    "Lookup(R, ResID, Price = N.B)",
    "Lookup(R, ResID, ResType = N.Bo)",
    "Sum(X, 1)",
    "Count(D, nothing = 1)",
    "Sum(D, Usage * Count(R, ResType = D.ResID), NormItemID = N.NormItemID)",
    "Sum(D, Sum(R, Price, ResID = D.ResID) + N.A, NormItemID = NormItemID)",
    "Sum(D, Usage, Self = 1)",
};

// Three related tables: N carries the formulas under test, D holds detail rows pointing to N and
// R, and R is the target of lookups. Their rows are chosen for nulls, missing partners and awkward
// conversions.
class FormulaTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    M = E->CreateModel(0, nullptr);
    Ref<IOrmixTables> ts = M->GetDatabase(0)->GetTables();
    R = ts->AddTable("R");
    // Twice lets a lookup land on a field that is itself calculated: for ResID 1 it gives 2.5 * 2
    // = 5.
    DefineFields(R.get(), {{"ResID", ofkKeyField, 0},
                           {"ResType", ofkDataField, oftInteger},
                           {"Price", ofkDataField, oftFloat},
                           {"Name", ofkDataField, oftString},
                           {"Twice", ofkDataField, oftFloat, "Price * 2"}});
    AddRow(R.get(), {{"ResID", 1}, {"ResType", 1}, {"Price", 2.5}, {"Name", "abc"}});
    // The name is 17 characters and 51 bytes in UTF-8, so long texts go through both evaluators as
    // well as short ones.
    AddRow(R.get(),
           {{"ResID", 2}, {"ResType", 2}, {"Price", 4.0}, {"Name", "一个很长的资源名称，超过十四个字节"}});
    // This row has no price and the next one no name, so a lookup can find its row and still yield
    // null.
    AddRow(R.get(), {{"ResID", 3}, {"ResType", 1}, {"Name", "3"}});
    AddRow(R.get(), {{"ResID", 7}, {"ResType", 3}, {"Price", -1.0}});
    D = ts->AddTable("D");
    DefineFields(D.get(), {{"DID", ofkKeyField, 0},
                           {"NormItemID", ofkDataField, oftInteger},
                           {"ResID", ofkDataField, oftInteger},
                           {"Usage", ofkDataField, oftFloat},
                           {"Note", ofkDataField, oftString},
                           {"Bit", ofkDataField, oftBoolean},
                           {"Self", ofkDataField, oftInteger}});
    // Item 1 has two details whose resources differ in type. The long sum for ResType 1 gives 2 x
    // 2.5 = 5 there, and the one for ResType 2 gives 0.5 x 4 = 2.
    AddRow(D.get(),
           {{"NormItemID", 1}, {"ResID", 1}, {"Usage", 2.0}, {"Note", "2"}, {"Bit", true}, {"Self", 1}});
    AddRow(D.get(), {{"NormItemID", 1}, {"ResID", 2}, {"Usage", 0.5}, {"Note", "x"}});
    AddRow(D.get(), {{"NormItemID", 2}, {"ResID", 3}, {"Usage", 3.0}, {"Bit", false}});
    // No resource has ResID 9, so lookups from this row find nothing, and its usage is null
    // besides.
    AddRow(D.get(), {{"NormItemID", 2}, {"ResID", 9}, {"Note", "10"}});
    AddRow(D.get(), {{"NormItemID", 3}, {"ResID", 7}, {"Usage", 1.25}, {"Note", "2"}});
    // With no NormItemID this row matches no item, but it still counts in sums and counts without
    // a condition.
    AddRow(D.get(), {{"ResID", 1}, {"Usage", 4.0}});
    N = ts->AddTable("N");
    DefineFields(N.get(), {{"NormItemID", ofkKeyField, 0},
                           {"A", ofkDataField, oftInteger},
                           {"B", ofkDataField, oftFloat},
                           {"S", ofkDataField, oftString},
                           {"T", ofkDataField, oftString},
                           {"Z", ofkDataField, oftFloat},
                           {"C", ofkDataField, oftCurrency},
                           {"W", ofkDataField, oftDateTime},
                           {"Big", ofkDataField, oftLargeInt},
                           {"Bo", ofkDataField, oftBoolean},
                           {"Nul", ofkDataField, oftFloat},
                           {"Twice", ofkDataField, oftInteger, "A * 2"}});
    // Z is 0 here and in the third record, where A / Z divides by zero; the second gives 2 / 2 =
    // 1. Nul is never given a value in any record.
    AddRow(N.get(), {{"A", 1},
                     {"B", 2.5},
                     {"S", "abc"},
                     {"T", "12"},
                     {"Z", 0.0},
                     {"C", 2.5},
                     {"W", 45000.25},
                     {"Big", int64_t(1) << 40},
                     {"Bo", true}});
    // Texts are picked for conversion: "1e1" is a number in exponent form, "x" is none, and " 7"
    // in the next record starts with a blank.
    AddRow(N.get(),
           {{"A", 2}, {"B", -3.75}, {"S", "1e1"}, {"T", "x"}, {"Z", 2.0}, {"C", -1.2345}, {"Bo", false}});
    AddRow(N.get(), {{"A", 3}, {"S", ""}, {"T", " 7"}, {"Z", 0.0}, {"Bo", true}});
    AddRow(N.get(), {{"B", 0.5}, {"S", "True"}, {"T", "2"}});
    // The key jumps to 9, for which D has no rows yet, so sums and counts over its details run on
    // an empty set. The value 1e300 lies far outside what the integer types can hold.
    AddRow(N.get(), {{"NormItemID", 9},
                     {"A", -7},
                     {"B", 1e300},
                     {"S", "一个很长的资源名称，超过十四个字节"},
                     {"Z", 0.5}});
  }
  void TearDown() override {
    // The switch is a free function and not part of E, so it outlives the engine; it is set back
    // here to keep a test that ends in tree mode from affecting later ones.
    UseCompiledFormulas(true);
    M = nullptr;
    R = D = N = nullptr;
    EngineTest::TearDown();
  }

  // Every formula as a field of each type, read on every record, both ways.
  void ExpectSameEverywhere(const std::string& Stage) {
    // Each formula is read through several field types because the result is converted to the type
    // of its field, and that conversion has to agree too.
    const uint8_t types[] = {oftFloat, oftString, oftInteger, oftBoolean, oftCurrency, oftLargeInt};
    Ref<IOrmixFieldSchemas> fs = N->GetSchema()->GetFieldSchemas();
    Ref<IOrmixFieldSchema> f = fs->Add(ofkDataField);
    f->SetName("F");
    for (const char* formula : kFormulas) {
      f->SetFormula(formula);
      for (uint8_t type : types) {
        // Only the type changes here while the formula stays, so a compiled form must not hold on
        // to the previous type.
        f->SetDataType(type);
        for (int i = 0; i < N->GetRecordCount(); ++i) {
          // Read sets the mode itself, so neither call depends on the other. The tree result
          // serves as the reference.
          const std::string tree = Read(i, false), compiled = Read(i, true);
          EXPECT_EQ(compiled, tree) << Stage << ": " << formula << " as " << int(type) << ", record " << i;
        }
      }
    }
    f->SetFormula("");
    // Gives up the name F, so that the next stage can add a field under it while this one stays in
    // the schema.
    f->SetName("Unused" + Stage);
  }
  // A record's F as type, text and bits, or the error it raises.
  std::string Read(int Record, bool Compiled) {
    UseCompiledFormulas(Compiled);
    std::string out;
    // A raised EOrmixException becomes part of the answer, so both ways must fail alike and with
    // the same message. Other exceptions pass through and fail the test.
    const std::string error = EngineError([&] {
      const Variant v = N->GetRecord(Record)->GetAsVariant("F");
      uint64_t bits = 0;
      // Text may hide a difference in the last digits or the sign of a zero, so the raw bits of
      // floating values are compared as well. Other types leave bits at 0 and rely on type and
      // text.
      if (v.Type() == TVarType::Double || v.Type() == TVarType::Currency) {
        const double d = v.AsDouble();
        std::memcpy(&bits, &d, sizeof bits);
      }
      out = std::to_string(int(v.Type())) + " " + VariantText(v) + " " + std::to_string(bits);
    });
    // A value starts with its type number, so the prefix keeps an error from passing for a value.
    return error.empty() ? out : "error " + error;
  }

  Ref<IOrmixModel> M;
  Ref<IOrmixTable> R, D, N;
};

TEST_F(FormulaTest, CompiledFormulasAgreeWithTheTreeEvaluator) {
  // The stages build on one another: each changes the tables left by the one before, so their
  // order matters.
  ExpectSameEverywhere("as made");
  // Records and values change: the indexes follow, the compiled formulas stay.
  AddRow(D.get(), {{"NormItemID", 9}, {"ResID", 2}, {"Usage", 8.0}, {"Note", "9"}});
  // For item 1 the plain sum of Usage moves from 2 + 0.5 to 5 + 0.5, which an index or a cached
  // result left over from the first stage would miss.
  D->FindByID(1)->SetAsFloat("Usage", 5);
  // Two resources are now named abc, so Name = N.S matches twice for the first record of N, and
  // both evaluators must pick the same row.
  R->FindByID(2)->SetAsString("Name", "abc");
  ExpectSameEverywhere("new values");
  // Schemas change: fields renamed, retyped, added, calculated; a table renamed and one
  // added under the old name.
  Ref<IOrmixFieldSchemas> rf = R->GetSchema()->GetFieldSchemas();
  // Twice still multiplies Price, which now has to be converted from text.
  rf->Find("Price")->SetDataType(oftString);
  rf->Find("Name")->SetName("Label");
  Ref<IOrmixFieldSchema> name = rf->Add(ofkDataField);
  name->SetName("Name");
  // The name lookups now meet a calculated field, which gives 'r1' for ResID 1, while the stored
  // names live on under Label.
  name->SetFormula("'r' + ResID");
  // Usage turns from stored into calculated: the first detail had 5 and now gives 1 / 2 = 0.5.
  D->GetSchema()->GetFieldSchemas()->Find("Usage")->SetFormula("ResID / 2");
  ExpectSameEverywhere("new schemas");
  // The rename comes first to free the name R. The member R keeps pointing to the old table, but
  // formulas that say R must now reach the new one.
  R->SetName("R0");
  Ref<IOrmixTable> r = M->GetDatabase(0)->GetTables()->AddTable("R");
  // The new table lists its fields in another order, makes ResID a text and has neither Name nor
  // Twice. A formula still bound to the old table or field positions would read the wrong values,
  // and lookups of the absent fields must fail alike in both modes.
  DefineFields(r.get(), {{"ResType", ofkDataField, oftInteger},
                         {"ResID", ofkDataField, oftString},
                         {"Price", ofkDataField, oftCurrency}});
  AddRow(r.get(), {{"ResID", "1"}, {"ResType", 1}, {"Price", 9.5}});
  AddRow(r.get(), {{"ResID", "x"}, {"ResType", 2}});
  ExpectSameEverywhere("new tables");
}

// A record outside any table and one whose formula refers to itself.
TEST_F(FormulaTest, RecordsWithoutATableAndSelfReference) {
  // The record is never added to N, but it knows the schema, so Twice works from its own A: 4 * 2
  // = 8.
  Ref<IOrmixRecord> free = N->NewRecord();
  free->SetAsInteger("A", 4);
  for (bool compiled : {false, true}) {
    UseCompiledFormulas(compiled);
    EXPECT_EQ(free->GetAsInteger("Twice"), 8);
  }
  Ref<IOrmixFieldSchema> f = N->GetSchema()->GetFieldSchemas()->Find("Twice");
  f->SetFormula("Twice + 1");
  std::string messages[2];
  for (bool compiled : {false, true}) {
    UseCompiledFormulas(compiled);
    // The flag serves as the index: 0 holds the tree evaluator's message, 1 the compiled one's.
    messages[compiled] = EngineError([&] { N->GetRecord(0)->GetAsVariant("Twice"); });
  }
  // Checked first, since two reads that raised nothing would also compare equal below.
  EXPECT_NE(messages[1], "");
  EXPECT_EQ(messages[1], messages[0]);
}

}  // namespace
