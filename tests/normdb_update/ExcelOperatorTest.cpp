// The hand-off writer: cells by data-type code, the variant path and its error text,
// the final blocks, and the limits of a sheet; the engine's records read by position give
// the same workbook and the same errors as read by name.
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

#include "BiffReader.h"
#include "OrmixEngineUtils.h"
#include "TransferFixture.h"
#include "VantorExcelOperator.h"
#include "VantorModelUtils.h"

using fake::TTable;

namespace {

// The sheet as text, one line per cell: "row,col kind value".
std::string Cells(const std::string& Path) {
  // Rows and columns count from zero, and row 0 holds the field names, so the first record is on
  // row 1. An empty cell has no entry and gives no line, which is how the tests recognise a null.
  TBiffSheetData d = ReadBiffSheet(Path, "Sheet1");
  std::ostringstream o;
  for (const auto& c : d.Cells) {
    o << c.Row << ',' << c.Col << ' ';
    switch (c.Kind) {
      case TBiffSheetData::TKind::Text:
        // A text cell holds an index into the sheet's string table, not the text itself.
        o << "T:" << d.Strings[c.Text];
        break;
      case TBiffSheetData::TKind::Number:
        // Going through Variant prints whole numbers without a fraction, so 1 appears as N:1 and
        // not in a stream's own float format.
        o << "N:" << Variant(c.Number).AsString();
        break;
      case TBiffSheetData::TKind::Boolean:
        o << "B:" << c.Number;
        break;
      case TBiffSheetData::TKind::Error:
        o << "E";
        break;
    }
    o << '\n';
  }
  return o.str();
}

Ref<TTable> ThreeFields() {
  // The three types cover a number, a text and a Boolean cell. The second record has a null Name
  // and a false Flag, so a missing cell can be told from a false one.
  Ref<TTable> t(new TTable("T"));
  t->Fields()
      .Field(ofkKeyField, "ID", oftSmallInt)
      .Field(ofkDataField, "Name", oftString, 20)
      .Field(ofkDataField, "Flag", oftBoolean);
  t->Add({1, "钢筋", true});
  t->Add({2, Variant::Null(), false});
  return t;
}

}  // namespace

TEST_F(TransferFixture, WriterPutsOneCellKindPerDataTypeCode) {
  Ref<TTable> t = ThreeFields();
  TVantorExcelOperator w(Workbook());
  // The name is given in lower case, while Cells reads Sheet1, so the writer must match sheet
  // names regardless of case.
  w.WriteTable(t.get(), "sheet1");
  // Row 2 has no entry for column 1 because a null Name leaves its cell out. The false Flag still
  // gets a cell, B:0.
  EXPECT_EQ(Cells(Workbook()),
            "0,0 T:ID\n0,1 T:Name\n0,2 T:Flag\n"
            "1,0 N:1\n1,1 T:钢筋\n1,2 B:1\n"
            "2,0 N:2\n2,2 B:0\n");
  // The sheet is gone after a write: a second write through the writer writes nothing.
  std::filesystem::remove(Workbook());
  w.WriteTable(t.get(), "Sheet1");
  EXPECT_FALSE(std::filesystem::exists(Workbook()));
}

TEST_F(TransferFixture, WriterWritesNothingForNoRecordsOrAnUnknownSheet) {
  Ref<TTable> empty(new TTable("E"));
  empty->Fields().Field(ofkKeyField, "ID");
  // A table with fields but no records does not even produce a file holding the heading row.
  TVantorExcelOperator(Workbook()).WriteTable(empty.get(), "Sheet1");
  EXPECT_FALSE(std::filesystem::exists(Workbook()));
  Ref<TTable> t = ThreeFields();
  // An unknown sheet name is passed over without an exception, so the absent file is the only sign
  // that nothing was written.
  TVantorExcelOperator(Workbook()).WriteTable(t.get(), "Sheet2");
  EXPECT_FALSE(std::filesystem::exists(Workbook()));
  // A null table or view is a caller's mistake and raises an assertion, unlike the silent cases
  // above.
  std::string m = ErrorOf([&] { TVantorExcelOperator(Workbook()).WriteTable(nullptr, "Sheet1"); });
  EXPECT_NE(m.find("Assertion failure (VantorExcelOperator.cpp"), std::string::npos) << m;
  m = ErrorOf([&] { TVantorExcelOperator(Workbook()).WriteView(nullptr, "Sheet1", t->GetSchema().get()); });
  EXPECT_NE(m.find("Assertion failure (VantorExcelOperator.cpp"), std::string::npos) << m;
}

TEST_F(TransferFixture, WriterStoresVariantsByTheirKind) {
  Ref<TTable> t(new TTable("V"));
  t->Fields()
      .Field(ofkKeyField, "ID")
      .Field(ofkDataField, "Money", oftCurrency)
      .Field(ofkDataField, "When", oftDateTime)
      .Field(ofkDataField, "Big", oftLargeInt)
      .Field(ofkDataField, "Text", oftMemo)
      .Field(ofkDataField, "Yes", 129)  // highest bit set: the variant path
      .Field(ofkDataField, "Rate", oftFloat);
  // A date is stored as its serial number, where 45000.5 is noon of day 45000. The large integer 1
  // shifted by 40 is 1099511627776, which a double holds exactly, so it can be a number cell.
  t->Add({7, Variant::FromCurrency(12.3456), Variant::FromDateTime(45000.5), Variant(int64_t(1) << 40),
          "备注", true, 0.125});
  TVantorExcelOperator(Workbook()).WriteTable(t.get(), "Sheet1");
  std::string cells = Cells(Workbook());
  EXPECT_NE(
      cells.find(
          "1,0 N:7\n1,1 N:12.3456\n1,2 N:45000.5\n1,3 N:1099511627776\n1,4 T:备注\n1,5 B:1\n1,6 N:0.125\n"),
      std::string::npos)
      << cells;
}

TEST_F(TransferFixture, AVariantThatCannotBeStoredIsReportedAndTheFilledPartWritten) {
  Ref<TTable> t(new TTable("V"));
  t->Fields().Field(ofkKeyField, "ID").Field(ofkDataField, "Rate", oftCurrency);
  t->Add({1, 1.5});
  t->Add({2, 2.5});
  // The fake record is told to fail on this one field, so the failure comes after the headings,
  // the whole first record and the second record's ID.
  t->FRecords[1]->FFailOn = "Rate";
  TVantorExcelOperator w(Workbook());
  std::string m = ErrorOf([&] { w.WriteTable(t.get(), "Sheet1"); });
  // The row number in this message is the record's index from zero, so 1 means the second record,
  // which lies on sheet row 2. The offending value, 2.5, is quoted at the end.
  EXPECT_EQ(m, "错误信息:列号：1行号：1字段名称Rate出现问题的数据：2.5");
  // The file is written despite the error and holds all cells filled before it. Cell 2,1 is
  // absent. The text checks tested further down behave differently and leave no file.
  EXPECT_EQ(Cells(Workbook()), "0,0 T:ID\n0,1 T:Rate\n1,0 N:1\n1,1 N:1.5\n2,0 N:2\n");
}

TEST_F(TransferFixture, ATextACellCannotHoldStopsTheWriteBeforeTheFile) {
  Ref<TTable> t(new TTable("NormItem"));
  t->Fields()
      .Field(ofkKeyField, "ID")
      .Field(ofkDataField, "Note", oftString)
      .Field(ofkDataField, "Memo", oftMemo);
  std::string fits, over;
  // The limit of a cell is 32767 characters, not bytes. This text takes three bytes per character
  // in UTF-8, 98301 in all, and must still pass.
  for (int i = 0; i < 32767; ++i) fits += "定";
  over = fits + "x";
  t->Add({1, fits, fits});
  // The first record sits exactly at the limit in both fields and is accepted. The fault lies in
  // the second record's memo, so the message must give record 2, counted from one, and a length of
  // 32768.
  t->Add({2, "ok", over});
  std::string m = ErrorOf([&] { TVantorExcelOperator(Workbook()).WriteTable(t.get(), "Sheet1"); });
  EXPECT_NE(m.find("表[NormItem]第2条记录的字段[Memo]有32768个字符"), std::string::npos) << m;
  EXPECT_FALSE(std::filesystem::exists(Workbook()));
  // The memo is repaired and the long text moves to the first record's string field. The second
  // pass then shows that plain strings are checked as memos are and that the first record is
  // covered too.
  t->FRecords[1]->Set("Memo", "ok");
  t->FRecords[0]->Set("Note", over);
  m = ErrorOf([&] { TVantorExcelOperator(Workbook()).WriteTable(t.get(), "Sheet1"); });
  EXPECT_NE(m.find("表[NormItem]第1条记录的字段[Note]"), std::string::npos) << m;
  EXPECT_FALSE(std::filesystem::exists(Workbook()));
}

TEST_F(TransferFixture, ATextThatIsNotUtf8StopsTheWriteBeforeTheFile) {
  // Bytes a cell would turn into U+FFFD, as a string field and through the variant path.
  const struct {
    const char* Name;
    std::string Text;
  } bad[] = {
      {"GBK bytes", "\xB6\xA8\xB6\xEE"},  // 定额 in code page 936
      {"a stray continuation byte", "ab\x80"}, {"a cut sequence", "定\xE9\xA2"},
      {"an overlong form", "\xC0\xAF"},        {"a surrogate", "\xED\xA0\x80"},
      {"past U+10FFFF", "\xF4\x90\x80\x80"},
  };
  // Each text runs once as a string and once as a memo, since the two types are read in different
  // ways. The samples break different rules: C0 AF is a two-byte form of a one-byte character, ED
  // A0 80 would decode to the surrogate U+D800, and F4 90 80 80 to U+110000, one past the end of
  // Unicode.
  for (const auto& c : bad)
    for (uint8_t code : {oftString, oftMemo}) {
      SCOPED_TRACE(std::string(c.Name) + (code == oftString ? " (string)" : " (memo)"));
      Ref<TTable> t(new TTable("NormItem"));
      t->Fields().Field(ofkKeyField, "ID").Field(ofkDataField, "Note", code);
      t->Add({1, "定额"});
      // The bad text is in the second record, after a good one, so the message must name record 2
      // and nothing of the first may reach a file.
      t->Add({2, c.Text});
      std::string m = ErrorOf([&] { TVantorExcelOperator(Workbook()).WriteTable(t.get(), "Sheet1"); });
      EXPECT_NE(m.find("表[NormItem]第2条记录的字段[Note]含有不是UTF-8编码的字节"), std::string::npos) << m;
      EXPECT_FALSE(std::filesystem::exists(Workbook()));
    }
  // Well-formed texts pass whole, U+FFFD itself and four-byte characters included.
  Ref<TTable> t(new TTable("NormItem"));
  t->Fields().Field(ofkKeyField, "ID").Field(ofkDataField, "Note", oftString);
  // EF BF BD is the proper encoding of U+FFFD. A check that converted the text and then looked for
  // that character would wrongly refuse it, so the bytes themselves have to be examined.
  t->Add({1, "\xEF\xBF\xBD 𠀀 定额 \x7F"});
  TVantorExcelOperator(Workbook()).WriteTable(t.get(), "Sheet1");
  EXPECT_EQ(Cells(Workbook()), "0,0 T:ID\n0,1 T:Note\n1,0 N:1\n1,1 T:\xEF\xBF\xBD 𠀀 定额 \x7F\n");
}

TEST_F(TransferFixture, WriteViewUsesTheGivenSchemaAndTheViewsRecords) {
  Ref<TTable> t = ThreeFields();
  Ref<TTable> other(new TTable("Other"));
  other->Fields().Field(ofkDataField, "Flag", oftBoolean).Field(ofkDataField, "Name", oftString);
  // The view holds just the second record, and the schema comes from another table with Flag ahead
  // of Name. Columns therefore follow the given schema, values are found by name, and the record
  // lands on row 1. Its null Name leaves no cell.
  Ref<IOrmixView> v(new fake::TView(t.get(), {t->FRecords[1].get()}));
  TVantorExcelOperator(Workbook()).WriteView(v.get(), "Sheet1", other->GetSchema().get());
  EXPECT_EQ(Cells(Workbook()), "0,0 T:Flag\n0,1 T:Name\n1,0 B:0\n");
}

// ---- the engine's records, read by position or by name

namespace {

// An engine record seen through IOrmixRecord alone, as an engine without
// IOrmixIndexedRecord hands it out: the writer reads it by name.
class TByNameRecord : public TInterfacedObject<IOrmixRecord> {
 public:
  // The wrapper keeps a counted reference, so the wrapped record lives as long as the view that
  // holds the wrapper. Each call is passed on unchanged, and errors from the inner record come
  // through as they are.
  explicit TByNameRecord(Ref<IOrmixRecord> R) : FRecord(std::move(R)) {}
  void Assign(IOrmixRecord* Source) override { FRecord->Assign(Source); }
  int32_t GetID() override { return FRecord->GetID(); }
  std::string GetAsString(const std::string& N) override { return FRecord->GetAsString(N); }
  void SetAsString(const std::string& N, const std::string& V) override { FRecord->SetAsString(N, V); }
  int32_t GetAsInteger(const std::string& N) override { return FRecord->GetAsInteger(N); }
  void SetAsInteger(const std::string& N, int32_t V) override { FRecord->SetAsInteger(N, V); }
  bool GetAsBoolean(const std::string& N) override { return FRecord->GetAsBoolean(N); }
  void SetAsBoolean(const std::string& N, bool V) override { FRecord->SetAsBoolean(N, V); }
  double GetAsFloat(const std::string& N) override { return FRecord->GetAsFloat(N); }
  void SetAsFloat(const std::string& N, double V) override { FRecord->SetAsFloat(N, V); }
  Variant GetAsVariant(const std::string& N) override { return FRecord->GetAsVariant(N); }
  void SetAsVariant(const std::string& N, const Variant& V) override { FRecord->SetAsVariant(N, V); }
  bool IsNull(const std::string& N) override { return FRecord->IsNull(N); }
  void SetNull(const std::string& N) override { FRecord->SetNull(N); }
  Ref<IOrmixTable> GetTable() override { return FRecord->GetTable(); }

 private:
  Ref<IOrmixRecord> FRecord;
};

// The records of the tables in turn; ByName(table, index) says which are read by name.
using TByName = std::function<bool(size_t Table, int32_t Record)>;
// The record index restarts at zero for each table, and a table may be listed more than once. The
// list must not be empty, because the view is given its first table as its own.
Ref<IOrmixView> RecordsOf(const std::vector<IOrmixTable*>& Tables, const TByName& ByName) {
  std::vector<Ref<IOrmixRecord>> records;
  for (size_t t = 0; t < Tables.size(); ++t)
    for (int32_t q = 0; q < Tables[t]->GetRecordCount(); ++q) {
      Ref<IOrmixRecord> r = Tables[t]->GetRecord(q);
      // Wrapping changes the way a record is read but not its values, so views built with
      // different choices must give equal workbooks.
      records.push_back(ByName(t, q) ? Ref<IOrmixRecord>(new TByNameRecord(r)) : r);
    }
  return new fake::TView(Tables.front(), std::move(records));
}
Ref<IOrmixView> AllByName(IOrmixTable* T) {
  return RecordsOf({T}, [](size_t, int32_t) { return true; });
}

void AddFieldLike(IOrmixTable* T, IOrmixFieldSchema* F, const std::string& Name) {
  // Only the kind, the name and the data type are carried over. A formula is not, so a calculated
  // field becomes a plain one in the target.
  AddTableField(T, F->IsDataField() ? ofkDataField : ofkKeyField, Name, F->GetDataType());
}

// An engine table of every field kind: stored, calculated, and retyped after their values
// were stored (read through the getters' conversions); a record of nulls among them.
Ref<IOrmixTable> EveryKind() {
  Ref<IOrmixTable> t = GetOrmixEngine("")->CreateTable(nullptr, 0, 0);
  t->SetName("T");
  const std::pair<const char*, uint8_t> fields[] = {
      {"S", oftString},   {"B", oftBoolean},  {"SI", oftSmallInt}, {"I", oftInteger},   {"W", oftWord},
      {"L", oftLargeInt}, {"U", 6},           {"F", oftFloat},     {"C", oftCurrency},  {"D", oftDateTime},
      {"M", oftMemo},     {"H", 129},         {"Twice", oftFloat}, {"Big", oftBoolean}, {"RB", oftString},
      {"RF", oftString},  {"RS", oftInteger}, {"RM", oftFloat},    {"RBF", oftBoolean}, {"RI", oftLargeInt}};
  AddTableField(t.get(), ofkKeyField, "ID", oftInteger);
  // The order here fixes the sheet columns: ID is 0, S is 1, and so on up to Twice at 13, Big at
  // 14 and RI at 20. The cell positions expected in the tests depend on it.
  for (const auto& [name, type] : fields) AddTableField(t.get(), ofkDataField, name, type);
  Ref<IOrmixFieldSchemas> fs = t->GetSchema()->GetFieldSchemas();
  fs->Find("Twice")->SetFormula("F * 2");
  fs->Find("Big")->SetFormula("F > 1");
  t->SetState(osReady);
  // Twice and Big are left out because their values come from formulas. ID is not set here either.
  // The order must match the values in each row below, since the two are paired by index.
  const char* const stored[] = {"S", "B", "SI", "I",  "W",  "L",  "U",  "F",   "C",
                                "D", "M", "H",  "RB", "RF", "RS", "RM", "RBF", "RI"};
  // The values sit near the edges of their types: 65535 is the largest 16-bit word, and 2 to the
  // power 53 plus 1 is the first whole number a double cannot hold. Negative zero shows whether
  // the sign survives.
  const std::vector<std::vector<Variant>> rows = {
      {"钢筋", true, 3, -70000, 65535, int64_t(1) << 60, "甲", 2.5, Variant::FromCurrency(12.3456),
       Variant::FromDateTime(45000.25), "备注", true, "True", "1.5", 42, 0.125, true, (int64_t(1) << 53) + 1},
      {},
      {"", false, 0, 0, 0, -(int64_t(1) << 53), "", -0.0, Variant::FromCurrency(-1), Variant::FromDateTime(0),
       "", false, "0", "-2", -1, 1e300, false, int64_t(7)},
  };
  for (const auto& row : rows) {
    Ref<IOrmixRecord> r = t->NewRecord();
    // For the empty row this loop does not run, which leaves a record with none of the listed
    // fields set.
    for (size_t k = 0; k < row.size(); ++k) r->SetAsVariant(stored[k], row[k]);
    t->AddRecord(r.get());
  }
  // The retyping has to follow the storing. Done earlier, the setters would work against the new
  // types, and the getters would have no conversion left to do: RB holds the text True and is read
  // as a Boolean, RS holds 42 and is read as a text.
  for (const auto& [name, type] : {std::pair{"RB", oftBoolean},
                                   {"RF", oftFloat},
                                   {"RS", oftString},
                                   {"RM", oftMemo},
                                   {"RBF", oftFloat},
                                   {"RI", oftString}})
    fs->Find(name)->SetDataType(type);
  return t;
}

}  // namespace

// A test here writes the same data by two routes and compares the outcomes as whole strings, so a
// difference in either the error or a single byte of the file fails it.
class IndexedWriteTest : public TransferFixture {
 protected:
  // The error a write raises ("no error") and the workbook it leaves, byte for byte.
  std::string Outcome(const std::function<void(TVantorExcelOperator&)>& Write) {
    // A workbook left by an earlier call would otherwise be taken for the result of a write that
    // produced none.
    std::filesystem::remove(Workbook());
    std::string m = ErrorOf([&] {
      // A writer can fill its sheet only once, so each outcome needs a new one.
      TVantorExcelOperator w(Workbook());
      Write(w);
    });
    // A missing file is part of the outcome, so a write that stops early differs from one that
    // leaves a partly filled workbook.
    if (!std::filesystem::exists(Workbook())) return m + "\nno file";
    std::ifstream in(Workbook(), std::ios::binary);
    // The message comes first and ends with a line break, so callers can test the first nine
    // characters for "no error" and that break. The workbook stays on disk, where Cells can still
    // read it.
    return m + "\n" + std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::string ViewOutcome(IOrmixView* V, IOrmixTableSchema* Schema) {
    return Outcome([&](TVantorExcelOperator& w) { w.WriteView(V, "Sheet1", Schema); });
  }
};

// Compares two outcomes without printing a workbook's bytes.
#define EXPECT_SAME_OUTCOME(A, B)                                                                        \
  do {                                                                                                   \
    const std::string a_ = (A), b_ = (B);                                                                \
    EXPECT_TRUE(a_ == b_) << a_.substr(0, a_.find('\n')) << " / " << b_.substr(0, b_.find('\n')) << ", " \
                          << a_.size() << " / " << b_.size() << " bytes";                                \
  } while (0)

TEST_F(IndexedWriteTest, TheWorkbookIsTheSameReadByPositionOrByName) {
  Ref<IOrmixTable> t = EveryKind();
  Ref<IOrmixView> v;
  t->CreateView("", v, 0, 0);
  const std::string byName = ViewOutcome(AllByName(t.get()).get(), t->GetSchema().get());
  // Without this check two routes failing in the same way would pass as equal.
  ASSERT_EQ(byName.substr(0, 9), "no error\n");
  EXPECT_SAME_OUTCOME(ViewOutcome(v.get(), t->GetSchema().get()), byName);
  // This must be the last write before the cells are read, because they come from the workbook it
  // leaves behind.
  EXPECT_SAME_OUTCOME(Outcome([&](TVantorExcelOperator& w) { w.WriteTable(t.get(), "Sheet1"); }), byName);
  // Every kind of cell is there, retyped values converted as the by-name calls convert them.
  const std::string cells = Cells(Workbook());
  // Twice is 2.5 * 2, so 1,13 is 5. Column 6 holds 2 to the power 60, beyond the whole numbers a
  // double holds exactly, and becomes text to keep its digits. RBF stored true and is read as a
  // float, giving -1. The break added to each entry stops N:5 from matching a longer number such
  // as N:50.
  for (const char* c : {"1,1 T:钢筋", "1,2 B:1", "1,6 T:1152921504606846976", "1,7 T:甲", "1,13 N:5",
                        "1,14 B:1", "1,15 B:1", "1,16 N:1.5", "1,17 T:42", "1,18 N:0.125",
                        "1,20 T:9007199254740993", "1,19 N:-1", "3,8 N:-0", "3,15 B:0", "3,16 N:-2"})
    EXPECT_NE(cells.find(std::string(c) + "\n"), std::string::npos) << c << "\n" << cells;
  // The leading line break ties the search to the start of a line. Column 1 is S, which is null in
  // the second record.
  EXPECT_EQ(cells.find("\n2,1 "), std::string::npos) << cells;  // the record of nulls
  // A batch of the records only.
  EXPECT_SAME_OUTCOME(Outcome([&](TVantorExcelOperator& w) { w.WriteTable(t.get(), "Sheet1", 1, 2); }),
                      Outcome([&](TVantorExcelOperator& w) {
                        // The first outcome has already been read into a string when this write
                        // removes its workbook, so both can use the same path.
                        w.WriteView(AllByName(t.get()).get(), "Sheet1", t->GetSchema().get(), 1, 2);
                      }));
}

TEST_F(IndexedWriteTest, RecordsOfSeveralFieldListsOrWithoutPositionsAreReadByName) {
  Ref<IOrmixTable> a = EveryKind();
  // The same fields in the other order, every other name in capitals: A's positions do
  // not serve its records.
  Ref<IOrmixTable> b = GetOrmixEngine("")->CreateTable(nullptr, 0, 0);
  b->SetName("B");
  Ref<IOrmixFieldSchemas> fs = a->GetSchema()->GetFieldSchemas();
  // The walk runs from index 20 down to 0. Twice, at 13 in A, becomes TWICE at 7 in B, where A has
  // U, so using A's position on a B record would fetch another field.
  for (int32_t i = fs->GetCount() - 1; i >= 0; --i) {
    Ref<IOrmixFieldSchema> f = fs->GetItem(i);
    AddFieldLike(b.get(), f.get(), i % 2 ? fake::Upper(f->GetName()) : f->GetName());
  }
  b->CopyFrom(a.get());
  // A comes back after B, so the writer meets a change of field list twice: away from the schema's
  // own positions and back to them.
  const std::vector<IOrmixTable*> sources = {a.get(), b.get(), a.get()};
  const std::string byName =
      ViewOutcome(RecordsOf(sources, [](size_t, int32_t) { return true; }).get(), a->GetSchema().get());
  ASSERT_EQ(byName.substr(0, 9), "no error\n");
  // A predicate that returns true has the record wrapped and read by name. The mixes put the
  // change between the two ways at the start, inside a table and at the borders between tables.
  const std::pair<const char*, TByName> mixes[] = {
      {"every record by position", [](size_t, int32_t) { return false; }},
      {"the first by name", [](size_t t, int32_t q) { return t == 0 && q == 0; }},
      {"every other by name", [](size_t, int32_t q) { return q % 2 == 1; }},
      {"B's first", [](size_t t, int32_t) { return t == 1; }},
  };
  for (const auto& [what, byNameOf] : mixes) {
    SCOPED_TRACE(what);
    EXPECT_SAME_OUTCOME(ViewOutcome(RecordsOf(sources, byNameOf).get(), a->GetSchema().get()), byName);
  }
  // B's field list, spelt otherwise, over A's records.
  EXPECT_SAME_OUTCOME(
      ViewOutcome(RecordsOf({a.get()}, [](size_t, int32_t) { return false; }).get(), b->GetSchema().get()),
      ViewOutcome(AllByName(a.get()).get(), b->GetSchema().get()));
}

TEST_F(IndexedWriteTest, ErrorsAreTheSameAtTheSameCells) {
  using TTableFn = std::function<void(IOrmixTable*)>;
  struct TCase {
    const char* What;
    TTableFn Define;  // adds a field to the writer's list, before the source's field 10
    TTableFn Change;  // changes the source
    // A part of the expected message. It is looked for only in the outcome of the copied field
    // list.
    const char* Message;
  };
  const TTableFn none = [](IOrmixTable*) {};
  const auto add = [](const char* Name, uint8_t Type) -> TTableFn {
    // The lambda captures by value because it runs later, when add has returned. The name is kept
    // as a pointer, which is enough for the string literals used here.
    return [=](IOrmixTable* F) { AddTableField(F, ofkDataField, Name, Type); };
  };
  // Stores the value in record q, as a text when the field's type would refuse it.
  const auto set = [](int32_t Q, const char* Field, const std::string& Value) -> TTableFn {
    return [=](IOrmixTable* S) {
      Ref<IOrmixFieldSchema> f = S->GetSchema()->GetFieldSchemas()->Find(Field);
      const uint8_t type = f->GetDataType();
      // The field is a string just while the value goes in, so no conversion can refuse it. The
      // type must be put back before the write, because the test wants the failure to occur on
      // reading: abc stays in RB and is then asked for as a Boolean.
      f->SetDataType(oftString);
      S->GetRecord(Q)->SetAsString(Field, Value);
      f->SetDataType(type);
    };
  };
  std::string tooLong;
  // At 32768 characters the text is one over what a cell holds.
  for (int i = 0; i < 32768; ++i) tooLong += "定";
  // The cases cover a field the source lacks, stored texts that do not convert, formulas that fail
  // or give a value of the wrong type, and texts the length and encoding checks refuse. In the SI
  // case the formula joins 钢筋 and 1 into a text that a small integer cannot take.
  const TCase cases[] = {
      {"a missing text field", add("Missing", oftString), none, "Field \"Missing\" not found in table \"T\""},
      {"a missing Boolean field", add("Missing", oftBoolean), none, "Field \"Missing\" not found"},
      {"a missing float field", add("Missing", oftFloat), none, "Field \"Missing\" not found"},
      {"a missing variant field", add("Missing", oftInteger), none, "Field \"Missing\" not found"},
      {"a text that is no Boolean", none, set(2, "RB", "abc"), "Cannot store \"abc\" in field \"RB\""},
      {"a text that is no number", none, set(2, "RF", "x1"), "Cannot store \"x1\" in field \"RF\""},
      {"the same, the name spelt otherwise", add("rb", oftBoolean), set(2, "RB", "abc"),
       "Cannot store \"abc\" in field \"rb\""},
      {"a formula that fails", none,
       [](IOrmixTable* S) { S->GetSchema()->GetFieldSchemas()->Find("Twice")->SetFormula("F / 0"); },
       "F / 0"},
      {"a variant that cannot be stored", none,
       [](IOrmixTable* S) { S->GetSchema()->GetFieldSchemas()->Find("SI")->SetFormula("S + 1"); },
       "Cannot store \"钢筋1\" in field \"SI\""},
      {"a text too long", none, set(2, "S", tooLong), "表[T]第3条记录的字段[S]有32768个字符"},
      {"a memo too long", none, set(1, "M", tooLong), "表[T]第2条记录的字段[M]有32768个字符"},
      {"a memo not UTF-8", none, set(2, "RM", "\xB6\xA8"), "表[T]第3条记录的字段[RM]含有不是UTF-8"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    // Each case changes its source, so it needs a table of its own.
    Ref<IOrmixTable> t = EveryKind();
    c.Change(t.get());
    // The writer's list: the source's own, and a copy with the case's field.
    Ref<IOrmixTable> copy = GetOrmixEngine("")->CreateTable(nullptr, 0, 0);
    Ref<IOrmixFieldSchemas> fs = t->GetSchema()->GetFieldSchemas();
    for (int32_t i = 0; i < fs->GetCount(); ++i) {
      // Index 10 is the field D, so the case's field comes after ID to C. Ten columns are then
      // handled before the failing one, and an error at the wrong cell would show in the outcome.
      if (i == 10) c.Define(copy.get());
      Ref<IOrmixFieldSchema> f = fs->GetItem(i);
      // A name that Find already knows is not added again. This matters for the case that defines
      // rb ahead of the source's RB.
      if (!copy->GetSchema()->GetFieldSchemas()->Find(f->GetName()))
        AddFieldLike(copy.get(), f.get(), f->GetName());
    }
    Ref<IOrmixView> v;
    t->CreateView("", v, 0, 0);
    for (IOrmixTableSchema* list : {t->GetSchema().get(), copy->GetSchema().get()}) {
      const std::string byName = ViewOutcome(AllByName(t.get()).get(), list);
      // The missing fields exist in the copied list alone, so the message cannot be expected from
      // the source's own list.
      if (list == copy->GetSchema().get())
        EXPECT_NE(byName.find(c.Message), std::string::npos) << byName.substr(0, 300);
      // This comparison covers the file as well as the error, so both ways of reading must stop at
      // the same cell.
      EXPECT_SAME_OUTCOME(ViewOutcome(v.get(), list), byName);
      // The check before the batches gives the same for a text.
      Ref<IOrmixFieldSchemas> fields = list->GetFieldSchemas();
      // The two results are compared with each other and not with the case's message, so a case
      // that this check does not report passes as long as both sides agree.
      EXPECT_EQ(ErrorOf([&] { TVantorExcelOperator::CheckTextLengths(v.get(), fields.get(), "T", 0, 3); }),
                ErrorOf([&] {
                  TVantorExcelOperator::CheckTextLengths(AllByName(t.get()).get(), fields.get(), "T", 0, 3);
                }));
    }
  }
}
