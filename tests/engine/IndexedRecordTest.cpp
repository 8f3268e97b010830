// Records read by position (IOrmixIndexedRecord) against the same records read by name:
// the same values, conversions and errors for every kind of field and value.
#include <functional>

#include "EngineTestUtils.h"

namespace {

class IndexedRecordTest : public EngineTest {};

// What a getter gives, or the message of what it raises.
std::string Outcome(const std::function<std::string()>& Get) {
  try {
    return Get();
  } catch (const EOrmixException& e) {
    return "raises " + e.Message() + " (" + std::to_string(e.ErrorCode) + ")";
  }
}

std::string TypedText(const Variant& V) {
  if (V.Type() == TVarType::Double || V.Type() == TVarType::Currency || V.Type() == TVarType::DateTime) {
    const double d = V.AsDouble();
    uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    return std::to_string(int(V.Type())) + ":" + std::to_string(bits);
  }
  return std::to_string(int(V.Type())) + ":" + VariantText(V);
}

std::string FloatText(double D) {
  uint64_t bits;
  std::memcpy(&bits, &D, sizeof bits);
  return std::to_string(bits);
}

// Every getter of every field of R, by position and by name, gives the same.
void ExpectSameAsByName(IOrmixRecord* R, const std::string& What) {
  Ref<IOrmixIndexedRecord> x = Supports<IOrmixIndexedRecord>(R);
  ASSERT_TRUE(x);
  Ref<IOrmixFieldSchemas> fs = x->GetFieldSchemas();
  for (int32_t i = 0; i < fs->GetCount(); ++i) {
    const std::string name = fs->GetItem(i)->GetName();
    SCOPED_TRACE(What + ", field " + name);
    EXPECT_EQ(Outcome([&] { return TypedText(x->GetAsVariantAt(i)); }),
              Outcome([&] { return TypedText(R->GetAsVariant(name)); }));
    EXPECT_EQ(Outcome([&] { return std::string(x->GetAsBooleanAt(i) ? "true" : "false"); }),
              Outcome([&] { return std::string(R->GetAsBoolean(name) ? "true" : "false"); }));
    EXPECT_EQ(Outcome([&] { return FloatText(x->GetAsFloatAt(i)); }),
              Outcome([&] { return FloatText(R->GetAsFloat(name)); }));
  }
}

const uint8_t kTypes[] = {oftString, oftBoolean,  oftSmallInt, oftInteger, oftWord, oftLargeInt, 6,
                          oftFloat,  oftCurrency, oftDateTime, oftMemo,    129,     99};

TEST_F(IndexedRecordTest, StoredAndRetypedValuesReadAsByName) {
  const Variant values[] = {Variant(int32_t(5)),
                            Variant(int32_t(0)),
                            Variant("7"),
                            Variant("2.5"),
                            Variant("abc"),
                            Variant("true"),
                            Variant(""),
                            Variant(2.5),
                            Variant(-0.0),
                            Variant(true),
                            Variant(false),
                            Variant(int64_t(1) << 60),
                            Variant::FromCurrency(1.2345),
                            Variant::FromDateTime(45000.25),
                            Variant("一个很长的资源名称，超过十四个字节"),
                            Variant::Null()};
  for (uint8_t was : kTypes)
    for (uint8_t now : kTypes)
      for (const Variant& v : values) {
        Ref<IOrmixTable> t = E->CreateTable(nullptr, 0, 0);
        t->SetName("T");
        DefineFields(t.get(), {{"ID", ofkKeyField, 0}, {"Value", ofkDataField, was}});
        Ref<IOrmixRecord> r = t->NewRecord();
        if (EngineError([&] { r->SetAsVariant("Value", v); }) != "") continue;  // does not fit
        t->AddRecord(r.get());
        // A retyped field keeps the values stored before: the getters convert them.
        t->GetSchema()->GetFieldSchemas()->Find("Value")->SetDataType(now);
        ExpectSameAsByName(r.get(), std::to_string(was) + "->" + std::to_string(now) + " " + VariantText(v));
      }
}

TEST_F(IndexedRecordTest, KeyCalculatedAndNeverWrittenFieldsReadAsByName) {
  Ref<IOrmixTable> t = E->CreateTable(nullptr, 0, 0);
  t->SetName("T");
  DefineFields(t.get(), {{"ID", ofkKeyField, 0},
                         {"Price", ofkDataField, oftFloat},
                         {"Code", ofkDataField, oftString},
                         {"Twice", ofkDataField, oftFloat, "Price * 2"},
                         {"Flag", ofkDataField, oftBoolean, "Price > 1"},
                         {"Text", ofkDataField, oftBoolean, "Code"},  // a text that is no Boolean
                         {"Self", ofkDataField, oftInteger, "Self + 1"},
                         {"Label", ofkDataField, oftString, "Code + '-' + AsString(Price)"}});
  AddRow(t.get(), {{"Price", 2.5}, {"Code", "R1"}});
  AddRow(t.get(), {{"Price", Variant::Null()}, {"Code", "true"}});
  AddRow(t.get(), {});
  // A field added after the records were made: none of them has a cell for it.
  Ref<IOrmixFieldSchema> later = t->GetSchema()->GetFieldSchemas()->Add(ofkDataField);
  later->SetName("Later");
  later->SetDataType(oftCurrency);
  for (int32_t q = 0; q < t->GetRecordCount(); ++q)
    ExpectSameAsByName(t->GetRecord(q).get(), "record " + std::to_string(q));
}

TEST_F(IndexedRecordTest, NamesResolveAsTheByNameCallsDo) {
  Ref<IOrmixTable> t = E->CreateTable(nullptr, 0, 0);
  DefineFields(t.get(), {{"ID", ofkKeyField, 0},
                         {"Name", ofkDataField, oftString},
                         {"名称", ofkDataField, oftString},
                         {"NAME", ofkDataField, oftInteger}});  // a second of that name
  AddRow(t.get(), {{"Name", "甲"}, {"名称", "乙"}});
  Ref<IOrmixRecord> r = t->GetRecord(0);
  Ref<IOrmixIndexedRecord> x = Supports<IOrmixIndexedRecord>(r);
  ASSERT_TRUE(x);
  EXPECT_EQ(x->GetFieldSchemas(), t->GetSchema()->GetFieldSchemas());
  const std::pair<const char*, int32_t> names[] = {{"ID", 0},   {"id", 0},   {"Name", 1}, {"name", 1},
                                                   {"NAME", 1}, {"名称", 2}, {"Nam", -1}, {"", -1}};
  for (const auto& [name, want] : names) EXPECT_EQ(x->IndexOfField(name), want) << name;
  EXPECT_EQ(x->GetAsVariantAt(x->IndexOfField("NAME")).AsString(), "甲");
  // A rename moves the name: a position is resolved again after one.
  t->GetSchema()->GetFieldSchemas()->GetItem(1)->SetName("Title");
  EXPECT_EQ(x->IndexOfField("name"), 3);
  EXPECT_EQ(x->IndexOfField("title"), 1);
  // Positions outside the list raise, as an unknown name does.
  for (int32_t bad : {-1, 4, 1000})
    EXPECT_EQ(EngineError([&] { x->GetAsVariantAt(bad); }),
              "Field index " + std::to_string(bad) + " out of range (4 fields in table \"\")");
  EXPECT_NE(EngineError([&] { x->GetAsFloatAt(4); }), "");
  EXPECT_NE(EngineError([&] { x->GetAsBooleanAt(-1); }), "");
  // The interface is the record's: asked for its other identities it answers the record's,
  // and it keeps the record alive.
  EXPECT_EQ(Supports<IOrmixRecord>(x).get(), r.get());
  EXPECT_EQ(Supports<IInterface>(x).get(), Supports<IInterface>(r).get());
  r = nullptr;
  t->Clear();
  EXPECT_EQ(x->GetAsVariantAt(2).AsString(), "乙");
}

TEST_F(IndexedRecordTest, RecordsOfOneTableShareTheirFieldList) {
  Ref<IOrmixTable> t = E->CreateTable(nullptr, 0, 0), other = E->CreateTable(nullptr, 0, 0);
  DefineFields(t.get(), {{"ID", ofkKeyField, 0}, {"A", ofkDataField, oftInteger}});
  DefineFields(other.get(), {{"ID", ofkKeyField, 0}, {"A", ofkDataField, oftInteger}});
  AddRow(t.get(), {{"A", 1}});
  AddRow(t.get(), {{"A", 2}});
  AddRow(other.get(), {{"A", 3}});
  Ref<IOrmixView> view;
  t->CreateView("A > 0", view, 0, 0);
  Ref<IOrmixFieldSchemas> list = Supports<IOrmixIndexedRecord>(t->GetRecord(0))->GetFieldSchemas();
  EXPECT_EQ(Supports<IOrmixIndexedRecord>(t->GetRecord(1))->GetFieldSchemas(), list);
  EXPECT_EQ(Supports<IOrmixIndexedRecord>(view->GetRecord(1))->GetFieldSchemas(), list);
  EXPECT_EQ(Supports<IOrmixIndexedRecord>(t->NewRecord())->GetFieldSchemas(), list);
  EXPECT_NE(Supports<IOrmixIndexedRecord>(other->GetRecord(0))->GetFieldSchemas(), list);
  // A record of a cleared table keeps its fields; the view still reads it.
  t->Clear();
  EXPECT_EQ(Supports<IOrmixIndexedRecord>(view->GetRecord(0))->GetAsVariantAt(1).AsInteger(), 1);
}

}  // namespace
