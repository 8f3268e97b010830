// Tables, records, schemas and views of the engine as the tool uses them.
#include "EngineTestUtils.h"

namespace {

// Every test builds its own tables from the engine E of the base fixture, so rows and identifiers
// from one test cannot affect another.
class TableTest : public EngineTest {
 protected:
  // Each call returns a new table without rows. CopyFrom and Assign tests rely on this to get a
  // source and a target that share nothing but their layout.
  Ref<IOrmixTable> Resources() {
    Ref<IOrmixTable> t = E->CreateTable(nullptr, 0, 0);
    t->SetName("Resource");
    DefineFields(t.get(), {{"ResID", ofkKeyField, 0},
                           {"Code", ofkDataField, oftString, "", 20},
                           {"Price", ofkDataField, oftFloat},
                           {"DataType", ofkDataField, oftInteger},
                           {"Active", ofkDataField, oftBoolean}});
    return t;
  }
};

TEST_F(TableTest, IdentifiersLiveInTheKeyField) {
  Ref<IOrmixTable> t = Resources();
  EXPECT_EQ(AddRow(t.get(), {{"Code", "a"}}), 1);
  EXPECT_EQ(AddRow(t.get(), {{"ResID", 305}, {"Code", "b"}}), 305);  // carried id kept
  // Without a carried identifier, a row gets the highest one in the table plus one. With 1 and 305
  // present that is 306; the gap from 2 to 304 is not filled.
  EXPECT_EQ(AddRow(t.get(), {{"Code", "c"}}), 306);                  // next free one
  Ref<IOrmixRecord> r = t->NewRecord();
  // A new record is detached: until AddRecord succeeds it has identifier 0 and no table, though
  // its fields can already be set by the names in the table's schema.
  EXPECT_EQ(r->GetID(), 0);
  EXPECT_EQ(r->GetTable(), nullptr);
  r->SetAsInteger("resid", 305);
  EXPECT_NE(EngineError([&] { t->AddRecord(r.get()); }), "");  // identifier in use
  // The refused record left no trace; only the three rows added above count.
  EXPECT_EQ(t->GetRecordCount(), 3);

  Ref<IOrmixRecord> b = t->FindByID(305);
  ASSERT_TRUE(b);
  EXPECT_EQ(b->GetAsString("Code"), "b");
  EXPECT_EQ(b->GetAsInteger("ResID"), 305);
  EXPECT_EQ(b->GetTable(), t);
  EXPECT_EQ(t->FindByID(4), nullptr);
  // Changing the key field of a record in the table moves it in the index.
  b->SetAsInteger("ResID", 400);
  EXPECT_EQ(t->FindByID(305), nullptr);
  EXPECT_EQ(t->FindByID(400), b);
  // Identifier 1 still belongs to the first row, so the move is refused just as adding a duplicate
  // is.
  EXPECT_NE(EngineError([&] { b->SetAsInteger("ResID", 1); }), "");
  EXPECT_NE(EngineError([&] { t->AddRecord(b.get()); }), "");  // already in the table
}

TEST_F(TableTest, TypedValuesAndNulls) {
  Ref<IOrmixTable> t = Resources();
  Ref<IOrmixRecord> r = t->NewRecord();
  // Fields of a new record start as null, not as zero. The typed getters below turn null into the
  // zero value of their type, so only IsNull or the variant can tell a null Price from a Price of
  // 0.0.
  for (const char* f : {"Code", "Price", "DataType", "Active"}) EXPECT_TRUE(r->IsNull(f)) << f;
  EXPECT_TRUE(r->GetAsVariant("Price").IsNull());
  EXPECT_EQ(r->GetAsString("Code"), "");
  EXPECT_EQ(r->GetAsInteger("DataType"), 0);
  EXPECT_FALSE(r->GetAsBoolean("Active"));
  EXPECT_EQ(r->GetAsFloat("Price"), 0.0);

  // A value is stored in the type of the field, not of the setter used: the text "12" becomes an
  // integer here, and the integer 42 becomes the text "42" in Code further down.
  r->SetAsString("DataType", "12");
  EXPECT_EQ(r->GetAsVariant("DataType").Type(), TVarType::Integer);
  EXPECT_EQ(r->GetAsInteger("DataType"), 12);
  r->SetAsString("Price", "2.5");
  EXPECT_EQ(r->GetAsFloat("Price"), 2.5);
  EXPECT_EQ(r->GetAsVariant("Price").Type(), TVarType::Double);
  r->SetAsInteger("Code", 42);
  EXPECT_EQ(r->GetAsVariant("Code"), Variant("42"));
  r->SetAsBoolean("Active", true);
  EXPECT_TRUE(r->GetAsBoolean("Active"));
  r->SetAsString("Code", "人工费");
  EXPECT_EQ(r->GetAsString("code"), "人工费");  // names ignore case
  r->SetNull("Price");
  EXPECT_TRUE(r->IsNull("Price"));

  // The conversion fails before anything is stored, so the earlier 12 survives.
  EXPECT_NE(EngineError([&] { r->SetAsString("DataType", "abc"); }), "");
  EXPECT_EQ(r->GetAsInteger("DataType"), 12);  // unchanged
  EXPECT_NE(EngineError([&] { r->GetAsString("NoSuchField"); }).find("NoSuchField"), std::string::npos);
}

TEST_F(TableTest, AssignMatchesFieldsByName) {
  Ref<IOrmixTable> src = Resources();
  // Of these four values the target below has fields for only two, the identifier and Price. Code
  // and DataType have no counterpart there and are passed over without an error.
  AddRow(src.get(), {{"ResID", 7}, {"Code", "x"}, {"Price", 1.5}, {"DataType", 3}});
  Ref<IOrmixTable> dst = E->CreateTable(nullptr, 0, 0);
  DefineFields(
      dst.get(),
      {{"RESID", ofkKeyField, 0}, {"price", ofkDataField, oftFloat}, {"Extra", ofkDataField, oftString}});
  Ref<IOrmixRecord> r = dst->NewRecord();
  // Extra is set before Assign so that the check below can show that a target field missing from
  // the source is left alone rather than reset to null.
  r->SetAsString("Extra", "kept");
  r->Assign(src->GetRecord(0).get());
  dst->AddRecord(r.get());
  EXPECT_EQ(r->GetID(), 7);  // the key field of the same name carries the identifier
  EXPECT_EQ(r->GetAsFloat("Price"), 1.5);
  EXPECT_EQ(r->GetAsString("Extra"), "kept");

  // A target without a field of the source key's name gets an identifier of its own.
  Ref<IOrmixTable> other = E->CreateTable(nullptr, 0, 0);
  DefineFields(other.get(), {{"ID", ofkKeyField, 0}, {"Code", ofkDataField, oftString}});
  // This row takes identifier 1, so the assigned record must get 2. A 7 there would mean the
  // source key had leaked through despite the different key name.
  AddRow(other.get(), {{"Code", "first"}});
  Ref<IOrmixRecord> o = other->NewRecord();
  o->Assign(src->GetRecord(0).get());
  other->AddRecord(o.get());
  EXPECT_EQ(o->GetID(), 2);
  EXPECT_EQ(o->GetAsString("Code"), "x");
}

TEST_F(TableTest, CopyFromKeepsIdentifiersAndRefusesClashes) {
  Ref<IOrmixTable> src = Resources();
  AddRow(src.get(), {{"ResID", 10}, {"Code", "a"}});
  AddRow(src.get(), {{"ResID", 3}, {"Code", "b"}});
  Ref<IOrmixTable> dst = Resources();
  dst->CopyFrom(src.get());
  ASSERT_EQ(dst->GetRecordCount(), 2);
  // Records keep the order of the source, 10 before 3; they are not sorted by identifier.
  EXPECT_EQ(dst->GetRecord(0)->GetID(), 10);
  EXPECT_EQ(dst->GetRecord(1)->GetID(), 3);
  EXPECT_EQ(dst->FindByID(3)->GetAsString("Code"), "b");
  EXPECT_NE(EngineError([&] { dst->CopyFrom(src.get()); }), "");
  EXPECT_EQ(dst->GetRecordCount(), 2);  // nothing half copied
  // The next identifier follows the highest one copied, 10, and not the last one copied, 3.
  EXPECT_EQ(AddRow(dst.get(), {}), 11);
}

TEST_F(TableTest, LocateFindFirstAndViews) {
  Ref<IOrmixTable> t = Resources();
  AddRow(t.get(), {{"ResID", 300}, {"Code", "a"}, {"DataType", 2}});
  // DataType is left null here, while the next row holds a real 0. The searches below depend on
  // that difference.
  AddRow(t.get(), {{"ResID", 305}, {"Code", "b"}});
  AddRow(t.get(), {{"ResID", 306}, {"Code", "b"}, {"DataType", 0}});
  EXPECT_EQ(t->Locate("Code", "b")->GetID(), 305);  // first equal record
  EXPECT_EQ(t->Locate("ResID", 306)->GetID(), 306);
  // The text "306" finds the integer key 306, so the searched value need not have the type of the
  // field.
  EXPECT_EQ(t->Locate("ResID", "306")->GetID(), 306);
  // Null does not equal 0: record 305 comes first but is skipped. Searching for a null variant
  // finds it instead.
  EXPECT_EQ(t->Locate("DataType", 0)->GetID(), 306);
  EXPECT_EQ(t->Locate("Code", "z"), nullptr);
  EXPECT_EQ(t->Locate("DataType", Variant::Null())->GetID(), 305);
  EXPECT_NE(EngineError([&] { t->Locate("Nope", 1); }), "");

  // Both 305 and 306 satisfy this filter, and the earlier one in the table is returned. The plain
  // comparison on the next line is not true for a null, so it passes over 305 and gives 306.
  EXPECT_EQ(t->FindFirst("IsNull(DataType) or (AsInteger(DataType) = 0)", 0)->GetID(), 305);
  EXPECT_EQ(t->FindFirst("DataType = 0", 0)->GetID(), 306);
  EXPECT_EQ(t->FindFirst("Code = 'q'", 0), nullptr);

  Ref<IOrmixView> v;
  // CreateView hands its result back through v, and the later calls replace the view held there.
  t->CreateView("ResID = 305", v, 0, 0);
  ASSERT_TRUE(v);
  ASSERT_EQ(v->GetRecordCount(), 1);
  EXPECT_EQ(v->GetRecord(0)->GetAsString("Code"), "b");
  EXPECT_EQ(v->GetTable(), t);
  t->CreateView("", v, 0, 0);
  EXPECT_EQ(v->GetRecordCount(), 3);
  t->CreateView("Code = 'b' and not IsNull(DataType)", v, 0, 0);
  ASSERT_EQ(v->GetRecordCount(), 1);
  EXPECT_EQ(v->GetRecord(0)->GetID(), 306);
  // One record means index 0 is the only valid one. An index past the end throws, unlike a failed
  // search, which returns null.
  EXPECT_NE(EngineError([&] { v->GetRecord(1); }), "");

  Ref<IOrmixView> self = Supports<IOrmixView>(t);  // a table is a view of itself
  ASSERT_TRUE(self);
  EXPECT_EQ(self->GetRecordCount(), 3);
  EXPECT_EQ(self->GetTable(), t);
}

TEST_F(TableTest, ClearEmptiesTheTable) {
  Ref<IOrmixTable> t = Resources();
  AddRow(t.get(), {{"ResID", 50}});
  // This reference keeps the record alive through Clear, which detaches it from the table instead
  // of leaving it pointing at its old owner.
  Ref<IOrmixRecord> kept = t->GetRecord(0);
  t->Clear();
  EXPECT_EQ(t->GetRecordCount(), 0);
  EXPECT_EQ(t->FindByID(50), nullptr);
  EXPECT_EQ(t->Locate("ResID", 50), nullptr);
  EXPECT_EQ(kept->GetTable(), nullptr);
  // Clear also restarts the numbering: the next row gets 1, not 51.
  EXPECT_EQ(AddRow(t.get(), {}), 1);
}

TEST_F(TableTest, SchemaFieldsAndStates) {
  Ref<IOrmixTable> t = E->CreateTable(nullptr, 0, 0);
  EXPECT_EQ(t->GetSchema()->GetFieldSchemas()->GetCount(), 0);
  EXPECT_EQ(t->GetModel(), nullptr);
  // Fields are added and changed while the table is in the editing state, and records are created
  // only after it is set to ready.
  t->SetState(osEditing);
  EXPECT_EQ(t->GetState(), osEditing);
  Ref<IOrmixFieldSchemas> fs = t->GetSchema()->GetFieldSchemas();
  Ref<IOrmixFieldSchema> k = fs->Add(ofkKeyField);
  k->SetName("NormItemID");
  Ref<IOrmixFieldSchema> d = fs->Add(ofkDataField);
  d->SetName("Code");
  d->SetDataType(oftString);
  d->SetSize(20);
  Ref<IOrmixFieldSchema> w = fs->Add(ofkDataField);
  w->SetName("Flags");
  w->SetDataType(128 | oftSmallInt);  // high bit kept, low bits give the type
  t->SetState(osReady);
  EXPECT_FALSE(k->IsDataField());
  EXPECT_TRUE(d->IsDataField());
  // No data type was set on the key field, yet it reports integer once the high bit is masked off.
  EXPECT_EQ(k->GetDataType() & 127, oftInteger);
  EXPECT_EQ(d->GetSize(), 20);
  EXPECT_EQ(fs->GetCount(), 3);
  EXPECT_EQ(fs->Find("code"), d);
  EXPECT_EQ(fs->Find("Nope"), nullptr);
  // The whole value comes back, flag included: 130 is 128 plus 2, and masking with 127 leaves the
  // 2 that selects the type.
  EXPECT_EQ(fs->GetItem(2)->GetDataType(), 130);
  // A schema takes only one key field. The refused Add leaves three fields, so index 3 on the next
  // line is out of range.
  EXPECT_NE(EngineError([&] { fs->Add(ofkKeyField); }), "");
  EXPECT_NE(EngineError([&] { fs->GetItem(3); }), "");
  d->SetName("Number");  // renaming keeps the lookups right
  EXPECT_EQ(fs->Find("Code"), nullptr);
  EXPECT_EQ(fs->Find("NUMBER"), d);
  Ref<IOrmixRecord> r = t->NewRecord();
  r->SetAsString("Flags", "7");
  // A small integer field still yields the Integer variant type, and the high bit in its data type
  // does not disturb the conversion from text.
  EXPECT_EQ(r->GetAsVariant("Flags").Type(), TVarType::Integer);
}

TEST_F(TableTest, ModelsHoldTablesByName) {
  Ref<IOrmixModel> m = E->CreateModel(0, nullptr);
  EXPECT_EQ(m->GetState(), osEditing);
  m->SetState(osReady);
  EXPECT_EQ(m->GetState(), osReady);
  ASSERT_TRUE(m->GetDatabase(0));
  // A model has a database at index 0 only, and asking for another returns null rather than
  // throwing.
  EXPECT_EQ(m->GetDatabase(1), nullptr);
  Ref<IOrmixTables> ts = m->GetDatabase(0)->GetTables();
  Ref<IOrmixTable> a = ts->AddTable("NormItem");
  Ref<IOrmixTable> b = ts->AddTable("Resource");
  EXPECT_EQ(ts->GetCount(), 2);
  EXPECT_EQ(ts->FindTable("normitem"), a);
  EXPECT_EQ(ts->FindTable("Missing"), nullptr);
  EXPECT_EQ(ts->GetItem(1), b);
  EXPECT_EQ(a->GetModel(), m);
  // Table names are unique within a model regardless of letter case, and renaming is held to the
  // same rule as adding.
  EXPECT_NE(EngineError([&] { ts->AddTable("RESOURCE"); }), "");
  EXPECT_NE(EngineError([&] { b->SetName("NormItem"); }), "");
  // Both references must go to release the model. The tables a and b do not keep it alive; their
  // link back to it is cleared instead.
  m = nullptr;
  ts = nullptr;
  EXPECT_EQ(a->GetModel(), nullptr);  // a table outlives its model safely
  EXPECT_EQ(a->GetName(), "NormItem");
}

// Position is the one-based character position that the error message must report for Filter.
struct TBadFilter {
  const char* Filter;
  int Position;
};

TEST_F(TableTest, MalformedFiltersNameTheTextAndPosition) {
  Ref<IOrmixTable> t = Resources();
  AddRow(t.get(), {{"Code", "a"}});
  // An error at the end of the text is placed one past the last character: "ResID = " has 8
  // characters, so 9. A stray sign is placed at itself, and an unclosed quote or square bracket at
  // its opening. In "ResID == = 1" the double sign is read as one operator, so the third sign, at
  // 10, is the one reported.
  const TBadFilter cases[] = {
      {"ResID = ", 9},
      {"ResID = 305)", 12},
      {"(ResID = 305", 13},
      {"ResID == = 1", 10},
      {"Code = 'abc", 8},
      {"Foo(1)", 1},
      {"IsNull()", 1},
      {"ResID # 3", 7},
      {"and ResID = 1", 1},
      {"[Code = 1", 1},
      {"NoSuchField = 1", 1},
      {"Code.X = 1", 1},
      {"Sum(Nowhere, 1) > 0", 1},
  };
  for (const auto& c : cases) {
    std::string m = EngineError([&] { t->FindFirst(c.Filter, 0); });
    // The message must quote the whole filter as well as the position, since a position means
    // little without the text it counts in.
    EXPECT_NE(m.find(c.Filter), std::string::npos) << c.Filter << ": " << m;
    EXPECT_NE(m.find("position " + std::to_string(c.Position)), std::string::npos) << c.Filter << ": " << m;
  }
}

}  // namespace
