// The hand-off writer: cells by data-type code, the variant path and its error text,
// the final blocks, and the limits of a sheet.
#include <sstream>

#include "BiffReader.h"
#include "TransferFixture.h"
#include "VantorExcelOperator.h"

using fake::TTable;

namespace {

// The sheet as text, one line per cell: "row,col kind value".
std::string Cells(const std::string& Path) {
  TBiffSheetData d = ReadBiffSheet(Path, "Sheet1");
  std::ostringstream o;
  for (const auto& c : d.Cells) {
    o << c.Row << ',' << c.Col << ' ';
    switch (c.Kind) {
      case TBiffSheetData::TKind::Text:
        o << "T:" << d.Strings[c.Text];
        break;
      case TBiffSheetData::TKind::Number:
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
  w.WriteTable(t.get(), "sheet1");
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
  TVantorExcelOperator(Workbook()).WriteTable(empty.get(), "Sheet1");
  EXPECT_FALSE(std::filesystem::exists(Workbook()));
  Ref<TTable> t = ThreeFields();
  TVantorExcelOperator(Workbook()).WriteTable(t.get(), "Sheet2");
  EXPECT_FALSE(std::filesystem::exists(Workbook()));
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
  t->FRecords[1]->FFailOn = "Rate";
  TVantorExcelOperator w(Workbook());
  std::string m = ErrorOf([&] { w.WriteTable(t.get(), "Sheet1"); });
  EXPECT_EQ(m, "错误信息:列号：1行号：1字段名称Rate出现问题的数据：2.5");
  EXPECT_EQ(Cells(Workbook()), "0,0 T:ID\n0,1 T:Rate\n1,0 N:1\n1,1 N:1.5\n2,0 N:2\n");
}

TEST_F(TransferFixture, ATextACellCannotHoldStopsTheWriteBeforeTheFile) {
  Ref<TTable> t(new TTable("NormItem"));
  t->Fields()
      .Field(ofkKeyField, "ID")
      .Field(ofkDataField, "Note", oftString)
      .Field(ofkDataField, "Memo", oftMemo);
  std::string fits, over;
  for (int i = 0; i < 32767; ++i) fits += "定";
  over = fits + "x";
  t->Add({1, fits, fits});
  t->Add({2, "ok", over});
  std::string m = ErrorOf([&] { TVantorExcelOperator(Workbook()).WriteTable(t.get(), "Sheet1"); });
  EXPECT_NE(m.find("表[NormItem]第2条记录的字段[Memo]有32768个字符"), std::string::npos) << m;
  EXPECT_FALSE(std::filesystem::exists(Workbook()));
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
  for (const auto& c : bad)
    for (uint8_t code : {oftString, oftMemo}) {
      SCOPED_TRACE(std::string(c.Name) + (code == oftString ? " (string)" : " (memo)"));
      Ref<TTable> t(new TTable("NormItem"));
      t->Fields().Field(ofkKeyField, "ID").Field(ofkDataField, "Note", code);
      t->Add({1, "定额"});
      t->Add({2, c.Text});
      std::string m = ErrorOf([&] { TVantorExcelOperator(Workbook()).WriteTable(t.get(), "Sheet1"); });
      EXPECT_NE(m.find("表[NormItem]第2条记录的字段[Note]含有不是UTF-8编码的字节"), std::string::npos) << m;
      EXPECT_FALSE(std::filesystem::exists(Workbook()));
    }
  // Well-formed texts pass whole, U+FFFD itself and four-byte characters included.
  Ref<TTable> t(new TTable("NormItem"));
  t->Fields().Field(ofkKeyField, "ID").Field(ofkDataField, "Note", oftString);
  t->Add({1, "\xEF\xBF\xBD 𠀀 定额 \x7F"});
  TVantorExcelOperator(Workbook()).WriteTable(t.get(), "Sheet1");
  EXPECT_EQ(Cells(Workbook()), "0,0 T:ID\n0,1 T:Note\n1,0 N:1\n1,1 T:\xEF\xBF\xBD 𠀀 定额 \x7F\n");
}

TEST_F(TransferFixture, WriteViewUsesTheGivenSchemaAndTheViewsRecords) {
  Ref<TTable> t = ThreeFields();
  Ref<TTable> other(new TTable("Other"));
  other->Fields().Field(ofkDataField, "Flag", oftBoolean).Field(ofkDataField, "Name", oftString);
  Ref<IOrmixView> v(new fake::TView(t.get(), {t->FRecords[1].get()}));
  TVantorExcelOperator(Workbook()).WriteView(v.get(), "Sheet1", other->GetSchema().get());
  EXPECT_EQ(Cells(Workbook()), "0,0 T:Flag\n0,1 T:Name\n1,0 B:0\n");
}
