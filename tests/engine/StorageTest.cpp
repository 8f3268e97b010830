// How records keep their values (compact cells, shared long texts), records handed out
// again after Clear, assignment between schemas, and the indexes behind identifiers and
// "field = value" conditions, each checked against the plain behaviour it stands in for.
#include <random>
#include <tuple>
#include <unordered_map>

#include "EngineIndex.h"
#include "EngineTestUtils.h"

namespace {

// Exercises the engine's storage shortcuts and compares them with a slower, simpler way to the
// same answer: setting a value by name, visiting the rows in turn, or a standard map. Values are
// written into records, copied by Assign and CopyFrom, retyped through the schema and read again,
// with type and bits compared where text alone would hide a difference. Tests that loop over types
// and values build new tables for each combination, so nothing carries over from one to the next.
// The condition tests write one condition in two forms and expect equal results.
class StorageTest : public EngineTest {};

const std::string kLong = "一个很长的资源名称，超过十四个字节";  // stored apart, shared
const std::string kFourteen = "abcdefghijklmn";                  // the longest kept in the cell

// One row of the table below: Value is written into a field of type DataType, while Type and Text
// describe what comes out, which can differ from what went in.
struct TStoreCase {
  uint8_t DataType;
  Variant Value;
  TVarType Type;     // of the value read back
  const char* Text;  // and its text
};

TEST_F(StorageTest, StoredValuesKeepTheirTypes) {
  // The field's type decides what is kept, not the type of the value given. So 3.5 set in an
  // integer field is rounded and reads back as the Integer 4, and 1.23456 set in a currency field
  // keeps four decimals, 1.2346.
  const TStoreCase cases[] = {
      {oftString, Variant(kFourteen), TVarType::String, "abcdefghijklmn"},
      {oftString, Variant(kFourteen + "o"), TVarType::String, "abcdefghijklmno"},
      {oftString, Variant(kLong), TVarType::String, kLong.c_str()},
      {oftString, Variant(""), TVarType::String, ""},
      {oftString, Variant(int32_t(42)), TVarType::String, "42"},
      {10, Variant(kLong), TVarType::String, kLong.c_str()},  // memo
      {99, Variant(2.5), TVarType::String, "2.5"},            // any other code stores text
      {oftSmallInt, Variant("12"), TVarType::Integer, "12"},
      {oftInteger, Variant(int32_t(-7)), TVarType::Integer, "-7"},
      {128 | oftInteger, Variant(3.5), TVarType::Integer, "4"},
      {oftLargeInt, Variant(int64_t(1) << 40), TVarType::Int64, "1099511627776"},
      {oftFloat, Variant("2.25"), TVarType::Double, "2.25"},
      {oftCurrency, Variant(1.23456), TVarType::Currency, "1.2346"},
      {oftDateTime, Variant(45000.5), TVarType::DateTime, "45000.5"},
      {oftBoolean, Variant(true), TVarType::Boolean, "True"},
      {oftBoolean, Variant("false"), TVarType::Boolean, "False"},
      {oftFloat, Variant::Null(), TVarType::Null, ""},
  };
  for (const auto& c : cases) {
    Ref<IOrmixTable> t = E->CreateTable(nullptr, 0, 0);
    DefineFields(t.get(), {{"ID", ofkKeyField, 0}, {"V", ofkDataField, c.DataType}});
    AddRow(t.get(), {{"V", c.Value}});
    Ref<IOrmixRecord> r = t->GetRecord(0);
    const Variant v = r->GetAsVariant("V");
    EXPECT_EQ(v.Type(), c.Type) << int(c.DataType) << " " << c.Text;
    EXPECT_EQ(v.AsString(), c.Text) << int(c.DataType);
    // An empty text is a value and not null; only the last case expects null.
    EXPECT_EQ(r->IsNull("V"), c.Type == TVarType::Null);
  }
}

// Values as fields of their type keep them, each read back through every way a value is
// stored or copied: set on a new record, set on a record handed out again after Clear,
// Assign into a record of the same and of another layout, CopyFrom.
TEST_F(StorageTest, StoredValuesReadBackBitForBit) {
  const double amount = UnstableCurrencyAmount();
  ASSERT_NE(amount, 0);
  const std::pair<uint8_t, Variant> cases[] = {
      {oftCurrency, Variant::FromStoredCurrency(amount)},
      {oftCurrency, Variant::FromStoredCurrency(-amount)},
      {oftCurrency, Variant::FromCurrency(1.2345)},
      {oftCurrency, Variant::FromCurrency(0.1 + 0.2)},
      {oftFloat, Variant(0.1 + 0.2)},
      {oftFloat, Variant(-0.0)},
      {oftFloat, Variant(amount)},
      {oftDateTime, Variant::FromDateTime(45000.123456789)},
      {oftInteger, Variant(int32_t(INT32_MIN))},
      {oftLargeInt, Variant(int64_t(INT64_MAX))},
      {oftBoolean, Variant(false)},
      {oftString, Variant("")},
      {oftString, Variant(kFourteen)},
      {oftString, Variant(kFourteen + "o")},
      {oftString, Variant(kLong)},
      {oftMemo, Variant(kLong)},
      {oftFloat, Variant::Null()},
  };
  for (const auto& [type, value] : cases) {
    const std::string what = std::to_string(type) + " " + VariantText(value);
    // With Extra the same field V stands between another field and the key, so a copy that matched
    // cells by position instead of by name would put values in the wrong place.
    auto table = [&](bool Extra) {
      Ref<IOrmixTable> t = E->CreateTable(nullptr, 0, 0);
      if (Extra)
        DefineFields(
            t.get(),
            {{"Other", ofkDataField, oftInteger}, {"V", ofkDataField, type}, {"ID", ofkKeyField, 0}});
      else
        DefineFields(t.get(), {{"ID", ofkKeyField, 0}, {"V", ofkDataField, type}});
      return t;
    };
    // Bits are compared because equality is too weak here: as doubles, -0.0 and 0.0 are equal, yet
    // they are different stored values.
    auto expect = [&](IOrmixRecord* R, const char* Path) {
      const Variant v = R->GetAsVariant("V");
      EXPECT_TRUE(SameBits(v, value)) << what << " " << Path << ": " << VariantText(v);
    };
    Ref<IOrmixTable> src = table(false);
    AddRow(src.get(), {{"V", value}});
    expect(src->GetRecord(0).get(), "set");
    // No reference to the record is held at this point, which leaves it free to be handed out
    // again by the NewRecord that follows.
    src->Clear();
    Ref<IOrmixRecord> again = src->NewRecord();
    again->SetAsVariant("V", value);
    src->AddRecord(again.get());
    expect(again.get(), "reused record");
    for (bool extra : {false, true}) {
      Ref<IOrmixTable> dst = table(extra);
      Ref<IOrmixRecord> r = dst->NewRecord();
      r->Assign(again.get());
      expect(r.get(), extra ? "Assign, other layout" : "Assign");
      // The record r was never added to dst, so the copied record is the one found here, under the
      // identifier it had in src.
      dst->CopyFrom(src.get());
      expect(dst->FindByID(again->GetID()).get(), extra ? "CopyFrom, other layout" : "CopyFrom");
    }
  }
}

// A field retyped after it was written still holds values of its old type; copied into a
// field of the new type they are converted, as setting them there would.
TEST_F(StorageTest, ValuesOfARetypedFieldAreConvertedWhenCopied) {
  const uint8_t types[] = {oftString,   oftInteger,  oftLargeInt, oftFloat,
                           oftCurrency, oftDateTime, oftBoolean};
  const Variant values[] = {Variant(int32_t(5)), Variant("7"),   Variant(2.5),
                            Variant(true),       Variant(kLong), Variant::Null()};
  for (uint8_t was : types)
    for (uint8_t now : types)
      for (const Variant& v : values) {
        // A new source for each combination, since the retyping below changes its schema for good.
        Ref<IOrmixTable> src = E->CreateTable(nullptr, 0, 0);
        DefineFields(src.get(), {{"ID", ofkKeyField, 0}, {"V", ofkDataField, was}});
        Ref<IOrmixRecord> s = src->NewRecord();
        if (EngineError([&] { s->SetAsVariant("V", v); }) != "") continue;  // does not fit
        src->AddRecord(s.get());
        const Variant old = s->GetAsVariant("V");
        src->GetSchema()->GetFieldSchemas()->Find("V")->SetDataType(now);
        EXPECT_TRUE(SameBits(s->GetAsVariant("V"), old));  // kept as it was
        Ref<IOrmixTable> dst = E->CreateTable(nullptr, 0, 0);
        DefineFields(dst.get(), {{"ID", ofkKeyField, 0}, {"V", ofkDataField, now}});
        // The reference result: the old value is set by name in a field of the new type. The error
        // text, empty when the value fits, is then expected from both Assign and CopyFrom.
        Ref<IOrmixRecord> want = dst->NewRecord();
        const std::string error = EngineError([&] { want->SetAsVariant("V", old); });
        const std::string what = std::to_string(was) + "->" + std::to_string(now) + " " + VariantText(v);
        Ref<IOrmixRecord> got = dst->NewRecord();
        EXPECT_EQ(EngineError([&] { got->Assign(s.get()); }), error) << what;
        EXPECT_EQ(EngineError([&] { dst->CopyFrom(src.get()); }), error) << what;
        // When the conversion raises, the matching messages are all there is to compare.
        if (!error.empty()) continue;
        EXPECT_TRUE(SameBits(got->GetAsVariant("V"), want->GetAsVariant("V")))
            << what << ": " << VariantText(got->GetAsVariant("V"));
        EXPECT_TRUE(SameBits(dst->GetRecord(0)->GetAsVariant("V"), want->GetAsVariant("V"))) << what;
      }
  // The cases the reports name: an integer read as a float, an integer read as a text.
  for (auto [now, text, type] : {std::tuple<uint8_t, const char*, TVarType>{oftFloat, "5", TVarType::Double},
                                 {oftString, "5", TVarType::String}}) {
    Ref<IOrmixTable> src = E->CreateTable(nullptr, 0, 0);
    DefineFields(src.get(), {{"ID", ofkKeyField, 0}, {"V", ofkDataField, oftInteger}});
    AddRow(src.get(), {{"V", 5}});
    src->GetSchema()->GetFieldSchemas()->Find("V")->SetDataType(now);
    Ref<IOrmixTable> dst = E->CreateTable(nullptr, 0, 0);
    DefineFields(dst.get(), {{"ID", ofkKeyField, 0}, {"V", ofkDataField, now}});
    dst->CopyFrom(src.get());
    // The integer 5 has to arrive as the Double 5 or the String "5". The text is the same in both
    // cases, so only the type shows that a conversion took place.
    EXPECT_EQ(dst->GetRecord(0)->GetAsVariant("V").Type(), type);
    EXPECT_EQ(dst->GetRecord(0)->GetAsString("V"), text);
  }
}

// Names are found whatever the order of the lookups: the first field of a name (ASCII case
// ignored), in short and in long field lists, also after renames.
TEST_F(StorageTest, FieldNamesFindTheFirstOfTheirName) {
  for (int extra : {0, 20}) {
    Ref<IOrmixTable> t = E->CreateTable(nullptr, 0, 0);
    std::vector<TFieldDef> defs = {{"ID", ofkKeyField, 0},
                                   {"A", ofkDataField, oftString},
                                   {"X", ofkDataField, 0},
                                   {"a", ofkDataField, oftString},
                                   {"Y", ofkDataField, 0}};
    for (int i = 0; i < extra; ++i) defs.push_back({"F" + std::to_string(i), ofkDataField, 0});
    DefineFields(t.get(), defs);
    // IndexOf is asked on the engine's own schema object; it gives a field's position, or -1 when
    // no field has the name.
    TEngineSchema& s = AsEngineTable(t.get())->Schema();
    const std::pair<const char*, int> lookups[] = {{"ID", 0}, {"A", 1}, {"X", 2},  {"a", 1},  {"Y", 4},
                                                   {"x", 2},  {"y", 4}, {"id", 0}, {"Z", -1}, {"", -1}};
    // The second round repeats the lookups, so an answer remembered from the first is checked as
    // well as one worked out anew.
    for (int round = 0; round < 2; ++round)
      for (const auto& [name, want] : lookups) EXPECT_EQ(s.IndexOf(name), want) << name << " " << extra;
    // Once field 1 is called B, the name A belongs to field 3 alone. A position remembered from
    // before the rename would still say 1.
    t->GetSchema()->GetFieldSchemas()->GetItem(1)->SetName("B");
    EXPECT_EQ(s.IndexOf("X"), 2);
    EXPECT_EQ(s.IndexOf("a"), 3);  // now the only one
    EXPECT_EQ(s.IndexOf("B"), 1);
    EXPECT_EQ(s.IndexOf("A"), 3);
  }
}

TEST_F(StorageTest, LongTextsAreSharedAndFreed) {
  // Counts are taken relative to this one, so texts alive elsewhere do not matter.
  const size_t before = SharedTextCount();
  {
    Ref<IOrmixTable> a = E->CreateTable(nullptr, 0, 0);
    DefineFields(a.get(), {{"ID", ofkKeyField, 0}, {"Name", ofkDataField, oftString}});
    for (int i = 0; i < 3; ++i) AddRow(a.get(), {{"Name", kLong}});
    AddRow(a.get(), {{"Name", kFourteen}});  // kept in the cell
    // Three equal texts written one by one count as three: sharing comes from copying a value, not
    // from finding an equal one. The fourteen-character text adds nothing.
    EXPECT_EQ(SharedTextCount(), before + 3);
    // Copies share the texts of what they copy.
    Ref<IOrmixTable> b = E->CreateTable(nullptr, 0, 0);
    // The target field has another type code than the source's, but both hold text, so the copies
    // can still share.
    DefineFields(b.get(), {{"ID", ofkKeyField, 0}, {"Name", ofkDataField, 10}});
    b->CopyFrom(a.get());
    EXPECT_EQ(SharedTextCount(), before + 3);
    AddRow(b.get(), {{"Name", kLong + "!"}});
    EXPECT_EQ(SharedTextCount(), before + 4);
    EXPECT_EQ(b->FindByID(2)->GetAsString("Name"), kLong);
    a = nullptr;
    EXPECT_EQ(SharedTextCount(), before + 4);  // b still holds them
    EXPECT_EQ(b->FindByID(3)->GetAsString("Name"), kLong);
    // Clearing b and then leaving the scope must release the last holders, which the count after
    // the block confirms.
    b->Clear();
  }
  EXPECT_EQ(SharedTextCount(), before);
}

TEST_F(StorageTest, LocateComparesAsVariantsDo) {
  Ref<IOrmixTable> t = E->CreateTable(nullptr, 0, 0);
  DefineFields(t.get(), {{"ID", ofkKeyField, 0},
                         {"S", ofkDataField, oftString},
                         {"F", ofkDataField, oftFloat},
                         {"B", ofkDataField, oftBoolean}});
  // Fields left out of a row stay null, so each of the three columns has at least one null for the
  // null probes to find.
  const std::vector<std::vector<std::pair<std::string, Variant>>> rows = {
      {{"S", "2"}, {"F", 2.0}},
      {{"S", kLong}, {"F", -0.5}, {"B", true}},
      {{"S", "True"}},
      {{"F", 0.0}, {"B", false}},
  };
  for (const auto& r : rows) AddRow(t.get(), r);
  const Variant probes[] = {Variant("2"),      Variant(int32_t(2)), Variant(2.0),    Variant(kLong),
                            Variant(-0.5),     Variant("-0.5"),     Variant(true),   Variant("True"),
                            Variant(false),    Variant(0.0),        Variant::Null(), Variant(),
                            Variant("nothing")};
  for (const char* field : {"S", "F", "B"})
    for (const Variant& p : probes) {
      // Zero stands for no match, which works because these records are numbered from 1. Null is
      // tested apart from ==, so a null probe on B gives 1: the first row never had B set.
      int32_t want = 0;  // the first record whose value equals, as Variant compares
      for (int i = 0; i < t->GetRecordCount() && !want; ++i)
        if (t->GetRecord(i)->GetAsVariant(field) == p || (t->GetRecord(i)->IsNull(field) && p.IsNull()))
          want = t->GetRecord(i)->GetID();
      Ref<IOrmixRecord> got = t->Locate(field, p);
      // Locate gives an empty reference when nothing matches, turned into 0 here to agree with the
      // loop above.
      EXPECT_EQ(got ? got->GetID() : 0, want) << field << " " << VariantText(p);
    }
}

TEST_F(StorageTest, ClearedRecordsComeBackEmpty) {
  Ref<IOrmixTable> t = E->CreateTable(nullptr, 0, 0);
  DefineFields(t.get(),
               {{"ID", ofkKeyField, 0}, {"Name", ofkDataField, oftString}, {"N", ofkDataField, oftInteger}});
  // Gives the identifiers 100 to 149, with N counting from 0, so the record with ID 120 has N =
  // 20.
  auto fill = [&] {
    for (int i = 0; i < 50; ++i) AddRow(t.get(), {{"ID", 100 + i}, {"Name", kLong}, {"N", i}});
  };
  fill();
  // This reference outlives the Clear calls below, so its record must not be emptied or handed out
  // again while it is held.
  Ref<IOrmixRecord> kept = t->FindByID(120);
  t->Clear();
  Ref<IOrmixRecord> r = t->NewRecord();
  // A record that comes back after Clear must show nothing of its earlier use: no identifier, no
  // table and no values.
  EXPECT_EQ(r->GetID(), 0);
  EXPECT_EQ(r->GetTable(), nullptr);
  EXPECT_TRUE(r->IsNull("Name"));
  EXPECT_TRUE(r->IsNull("N"));
  r = nullptr;
  fill();
  // Counted with the table full. After another Clear and fill the number can only be the same if
  // as many objects were reused or freed as were needed.
  const long live = TInterfacedBase::LiveCount();
  t->Clear();
  fill();
  EXPECT_EQ(TInterfacedBase::LiveCount(), live);  // the records came back, none was made
  // A record someone still held is left as it was.
  EXPECT_EQ(kept->GetTable(), nullptr);
  EXPECT_EQ(kept->GetID(), 120);
  EXPECT_EQ(kept->GetAsInteger("N"), 20);
  EXPECT_EQ(t->FindByID(120)->GetAsInteger("N"), 20);
  // Two different objects now have the identifier 120: the held one, which belongs to no table,
  // and the one the table made for the refill.
  EXPECT_NE(t->FindByID(120), kept);
  t->Clear();
  // Numbering starts again at 1 after Clear, although identifiers up to 149 had been used.
  EXPECT_EQ(AddRow(t.get(), {}), 1);
}

TEST_F(StorageTest, AssignConvertsAsSettingTheValueWould) {
  const uint8_t types[] = {oftString, 10,          oftSmallInt, oftInteger, oftLargeInt,
                           oftFloat,  oftCurrency, oftDateTime, oftBoolean};
  const Variant values[] = {Variant("12"), Variant(kLong),   Variant(int32_t(7)), Variant(2.5),
                            Variant(true), Variant(1.23456), Variant::Null()};
  for (uint8_t from : types)
    for (uint8_t to : types)
      for (const Variant& v : values) {
        Ref<IOrmixTable> src = E->CreateTable(nullptr, 0, 0);
        DefineFields(src.get(), {{"ID", ofkKeyField, 0}, {"V", ofkDataField, from}});
        Ref<IOrmixRecord> s = src->NewRecord();
        if (EngineError([&] { s->SetAsVariant("V", v); }) != "") continue;  // does not fit
        Ref<IOrmixTable> dst = E->CreateTable(nullptr, 0, 0);
        // The target's name differs from the source's in case only, so Assign has to pair fields
        // as a lookup by name does.
        DefineFields(dst.get(), {{"ID", ofkKeyField, 0}, {"v", ofkDataField, to}});
        Ref<IOrmixRecord> want = dst->NewRecord(), got = dst->NewRecord();
        // Here the source record has not been added to its table; Assign reads it all the same.
        const std::string e1 = EngineError([&] { want->SetAsVariant("V", s->GetAsVariant("V")); });
        const std::string e2 = EngineError([&] { got->Assign(s.get()); });
        EXPECT_EQ(e1, e2) << int(from) << "->" << int(to) << " " << VariantText(v);
        // This runs after an error too, so an Assign that raises must leave V with the same value
        // as a failed set.
        EXPECT_EQ(VariantText(got->GetAsVariant("V")), VariantText(want->GetAsVariant("V")))
            << int(from) << "->" << int(to) << " " << VariantText(v);
        EXPECT_EQ(got->GetAsVariant("V").Type(), want->GetAsVariant("V").Type());
      }
}

TEST_F(StorageTest, AssignFollowsSchemaChanges) {
  Ref<IOrmixModel> m = E->CreateModel(0, nullptr);
  Ref<IOrmixTable> src = m->GetDatabase(0)->GetTables()->AddTable("S");
  DefineFields(src.get(), {{"ID", ofkKeyField, 0},
                           {"A", ofkDataField, oftInteger},
                           {"B", ofkDataField, oftString},
                           {"C", ofkDataField, oftInteger, "A * 10"}});
  AddRow(src.get(), {{"ID", 5}, {"A", 3}, {"B", "x"}});
  Ref<IOrmixTable> dst = E->CreateTable(nullptr, 0, 0);
  // The two schemas overlap only in part: A changes type, C is calculated in the source but stored
  // here, D is calculated here and missing in the source, and B has no partner yet.
  DefineFields(dst.get(), {{"ID", ofkKeyField, 0},
                           {"A", ofkDataField, oftString},
                           {"C", ofkDataField, oftFloat},
                           {"D", ofkDataField, oftInteger, "1"}});
  auto copy = [&] {
    Ref<IOrmixRecord> r = dst->NewRecord();
    r->Assign(src->GetRecord(0).get());
    return r;
  };
  Ref<IOrmixRecord> r = copy();
  EXPECT_EQ(r->GetID(), 5);
  EXPECT_EQ(r->GetAsVariant("A"), Variant("3"));
  EXPECT_DOUBLE_EQ(r->GetAsFloat("C"), 30.0);  // the source's calculated value
  Ref<IOrmixFieldSchemas> fs = dst->GetSchema()->GetFieldSchemas();
  // These changes come after a first Assign between the two tables. The next copy must pair the
  // fields afresh: the renamed field now takes the source's B, and C arrives as an integer.
  fs->Find("A")->SetName("B");
  fs->Find("C")->SetDataType(oftInteger);
  r = copy();
  EXPECT_EQ(r->GetAsString("B"), "x");
  EXPECT_EQ(r->GetAsVariant("C").Type(), TVarType::Integer);
  src->GetSchema()->GetFieldSchemas()->Find("B")->SetFormula("'y' + B");
  // An error raised while computing the source's field has to come out of Assign and not be
  // swallowed. Once the formula is valid again, the next copy works.
  EXPECT_NE(EngineError([&] { copy(); }), "");  // B now refers to itself
  src->GetSchema()->GetFieldSchemas()->Find("B")->SetFormula("'y'");
  EXPECT_EQ(copy()->GetAsString("B"), "y");
  // Sources of one layout share what Assign works out; a source that differs only in a
  // type, a formula or a letter of a name gets its own.
  auto source = [&](uint8_t type, const std::string& name, const std::string& formula) {
    // The table count makes each name in the model different, since the tables of earlier calls
    // stay in it.
    Ref<IOrmixTable> t = m->GetDatabase(0)->GetTables()->AddTable(
        "S" + std::to_string(m->GetDatabase(0)->GetTables()->GetCount()));
    DefineFields(t.get(), {{"ID", ofkKeyField, 0}, {name, ofkDataField, type, formula}});
    if (formula.empty())
      AddRow(t.get(), {{"ID", 9}, {name, "12"}});
    else
      AddRow(t.get(), {{"ID", 9}});
    return t;
  };
  // The second round uses new tables with layouts already seen in the first, so results worked out
  // earlier get used again. The layouts are close on purpose: BB finds no partner and leaves null,
  // while b pairs with B.
  for (int round = 0; round < 2; ++round) {
    for (auto [type, name, formula, want] :
         {std::tuple<uint8_t, const char*, const char*, const char*>{oftString, "B", "", "'12'"},
          {oftInteger, "B", "", "'12'"},
          {oftInteger, "BB", "", "<null>"},
          {oftInteger, "b", "", "'12'"},
          {oftInteger, "B", "7", "'7'"}}) {
      Ref<IOrmixTable> t = source(type, name, formula);
      Ref<IOrmixRecord> c = dst->NewRecord();
      c->Assign(t->GetRecord(0).get());
      EXPECT_EQ(VariantText(c->GetAsVariant("B")), want) << name << " " << int(type) << " " << formula;
      EXPECT_EQ(c->GetID(), 9);
    }
  }
  // A field added after records were made is stored all the same.
  Ref<IOrmixFieldSchema> extra = fs->Add(ofkDataField);
  extra->SetName("A");
  extra->SetDataType(oftInteger);
  Ref<IOrmixRecord> old = dst->NewRecord();
  old->Assign(src->GetRecord(0).get());
  EXPECT_EQ(old->GetAsInteger("A"), 3);
}

// A detail table D with field K, summed with a condition the index serves ("K = c") and with
// the same condition in a form it does not ("(K = c) and true"); both must agree.
class IndexedConditionTest : public EngineTest {
 protected:
  void TearDown() override {
    // Members of the fixture would otherwise live until it is destroyed, which is after the base
    // class's TearDown has run.
    M = nullptr;
    D = Q = nullptr;
    EngineTest::TearDown();
  }
  // A fresh model with D (field K of Type holding those of Keys that fit, W numbering
  // them) and Q (one record with a text Y = '2' and a float Z = 2).
  void Build(uint8_t Type, const std::vector<Variant>& Keys) {
    M = E->CreateModel(0, nullptr);
    Ref<IOrmixTables> ts = M->GetDatabase(0)->GetTables();
    D = ts->AddTable("D");
    DefineFields(D.get(),
                 {{"ID", ofkKeyField, 0}, {"K", ofkDataField, Type}, {"W", ofkDataField, oftInteger}});
    int w = 1;
    // A key the field's type rejects leaves its record out of the table, and w does not advance,
    // so W stays without gaps.
    for (const Variant& k : Keys) {
      Ref<IOrmixRecord> r = D->NewRecord();
      if (EngineError([&] { r->SetAsVariant("K", k); }) != "") continue;
      r->SetAsInteger("W", w++);
      D->AddRecord(r.get());
    }
    Q = ts->AddTable("Q");
    DefineFields(Q.get(), {{"ID", ofkKeyField, 0},
                           {"X", ofkDataField, oftString},
                           {"Y", ofkDataField, oftString},
                           {"Z", ofkDataField, oftFloat}});
    // Y and Z hold the same number as a text and as a float, which lets probes compare K with a
    // field's value as well as with a constant.
    AddRow(Q.get(), {{"ID", 1}, {"Y", "2"}, {"Z", 2.0}});
  }
  // Value of Formula computed on Q's record ("<error>" when it raises).
  std::string Calc(const std::string& Formula) {
    // X serves as a slot: it gets the formula, is read once on Q's record and has the formula
    // taken away again. If the reading raises, EngineError catches it and out keeps "<error>", so
    // two forms that both fail count as equal.
    Ref<IOrmixFieldSchema> f = Q->GetSchema()->GetFieldSchemas()->Find("X");
    f->SetFormula(Formula);
    std::string out = "<error>";
    EngineError([&] { out = VariantText(Q->GetRecord(0)->GetAsVariant("X")); });
    f->SetFormula("");
    return out;
  }
  void ExpectSame(const std::string& Probe) {
    // Count shows how many rows matched, Sum and Max over the distinct W values depend on which
    // ones, and Lookup depends on which row is taken as the first.
    for (const char* fn : {"Count(D, %s)", "Sum(D, W, %s)", "Lookup(D, W, %s)", "Max(D, W, %s)"}) {
      const std::string fast = Calc(Format(fn, "K = " + Probe));
      const std::string slow = Calc(Format(fn, "(K = " + Probe + ") and true"));
      EXPECT_EQ(fast, slow) << Format(fn, "K = " + Probe);
    }
    if (Probe.find("Q.") != std::string::npos) return;  // a filter sees only D's rows
    Ref<IOrmixView> a, b;
    // The operands are swapped here, so the condition is also tried with the field on the right.
    D->CreateView(Probe + " = K", a, 0, 0);
    D->CreateView("(K = " + Probe + ") and true", b, 0, 0);
    ASSERT_EQ(a->GetRecordCount(), b->GetRecordCount()) << Probe;
    for (int i = 0; i < a->GetRecordCount(); ++i)
      EXPECT_EQ(a->GetRecord(i)->GetID(), b->GetRecord(i)->GetID());
  }
  Ref<IOrmixModel> M;
  Ref<IOrmixTable> D, Q;
};

// Many probes are one value in several guises: 2, 2.0, '2', Q.ID + 1, Q.Y and Q.Z all stand for
// two, as number, text or expression. Others do not fit every key type, such as 3000000000, which
// is beyond 32 bits, or '2x', which is no number.
const char* const kProbes[] = {"2",    "2.0",   "'2'",      "' 2'", "'2x'", "''",
                               "null", "true",  "false",    "0",    "-0.0", "3000000000",
                               "0.5",  "'abc'", "Q.ID + 1", "Q.Y",  "Q.Z"};

TEST_F(IndexedConditionTest, NumbersAgreeWithVisitingEveryRow) {
  // W numbers these rows 1 to 8, so the two keys of 2.0 have W 1 and 5. Null, both zeros and a
  // value beyond 32 bits are included as keys an index could easily group wrongly.
  Build(oftFloat, {Variant(2.0), Variant::Null(), Variant(-0.0), Variant(0.5), Variant(2.0), Variant(3e9),
                   Variant(-1.0), Variant(0.0)});
  for (const char* p : kProbes) ExpectSame(p);
  // The index follows changes of the table's values and records.
  EXPECT_EQ(Calc("Count(D, K = 2)"), "'2'");
  // The first row leaves the group of 2, so only the row with W 5 still counts.
  D->FindByID(1)->SetAsFloat("K", 7);
  EXPECT_EQ(Calc("Count(D, K = 2)"), "'1'");
  AddRow(D.get(), {{"K", 2}, {"W", 100}});
  // The row with W 5 and the new one with W 100 match: 5 + 100 = 105.
  EXPECT_EQ(Calc("Sum(D, W, K = 2)"), "'105'");
  D->FindByID(5)->SetAsInteger("ID", 50);  // identifiers do not move the rows of a value
  // The renumbered row still comes first in the table, so 50 is found. Rows ordered by identifier
  // would have given the new row, which has a smaller one.
  EXPECT_EQ(Calc("Lookup(D, ID, K = 2)"), "'50'");
  D->Clear();
  // With no rows left, a sum is 0 but a lookup is null.
  EXPECT_EQ(Calc("Sum(D, W, K = 2)"), "'0'");
  EXPECT_EQ(Calc("Lookup(D, W, K = 2)"), "<null>");
}

TEST_F(IndexedConditionTest, TextsAndBooleansAgreeWithVisitingEveryRow) {
  const std::vector<Variant> keys = {Variant("2"),  Variant("True"), Variant("0"),
                                     Variant(" 2"), Variant::Null(), Variant(int32_t(2))};
  // The same keys go through each type's own conversion, and those that do not fit are left out by
  // Build, so the tables can differ in size.
  for (uint8_t type : {uint8_t(oftString), uint8_t(oftBoolean), uint8_t(oftInteger), uint8_t(oftLargeInt)}) {
    Build(type, keys);
    for (const char* p : kProbes) ExpectSame(p);
  }
}

TEST(IdIndexTest, AgreesWithAMap) {
  // A fixed seed makes every run take the same steps, so the step number printed on a failure can
  // be reached again.
  std::mt19937 rng(7);
  TIdIndex index;
  std::unordered_map<int32_t, uint32_t> oracle;
  for (int step = 0; step < 200000; ++step) {
    // Identifiers run from 1 to 5000, and on every third step from -2499 to 2500, so negative ones
    // occur too. The range is small against 200000 steps, which makes identifiers return often
    // after being erased. Zero is left out.
    const int32_t id = int32_t(rng() % 5000) + 1 - (step % 3 == 0 ? 2500 : 0);
    if (id == 0) continue;
    const uint32_t rec = uint32_t(step);
    switch (rng() % 4) {
      case 0:
      case 1:
        // Insert is called only for an identifier that is absent; it is not tried on one already
        // present.
        if (!oracle.count(id)) {
          index.Insert(id, rec);
          oracle[id] = rec;
        }
        break;
      case 2:
        // The identifier may be absent here, and then Erase must change nothing.
        index.Erase(id);
        oracle.erase(id);
        break;
      default:
        break;
    }
    auto it = oracle.find(id);
    ASSERT_EQ(index.Find(id), it == oracle.end() ? TIdIndex::None : it->second) << step;
    ASSERT_EQ(index.Size(), oracle.size());
    // At the end of each stretch of 50000 steps the whole content is compared, not just the last
    // identifier, and both sides are emptied, so the next stretch tests an index used again after
    // Clear.
    if (step % 50000 == 49999) {
      for (const auto& [k, v] : oracle) ASSERT_EQ(index.Find(k), v);
      index.Clear();
      oracle.clear();
    }
  }
}

}  // namespace
