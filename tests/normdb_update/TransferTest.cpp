// The table transfers: bulk through the workbook and TempTBL, and the record-by-record
// path into empty tables, against a real release database.
#include "Process.h"
#include "TransferFixture.h"
#include "VantorNormDBUpdateOperator.h"

using fake::TTable;

namespace {

// Target tables for the transfers. Autoincrement keys reveal whether a source key was carried over
// or left to the database, and Extra and Note are columns that a fixed list can leave null.
// Resource has no unique rule on ResID, so repeats are stopped by the insert statement or not at
// all.
constexpr const char* kSchema =
    "CREATE TABLE Resource(RowID integer primary key autoincrement, ResID integer, Code varchar(20), Name "
    "varchar(50));"
    "CREATE TABLE LMMDetail(LMMDetailID integer primary key autoincrement, NormItemID integer, ResID "
    "integer, "
    "CostTypeID integer, Usage Double, SumToNormItem bit, Extra text);"
    "CREATE TABLE CompositeNormItemDetail(ID integer primary key autoincrement, NormItemID integer, "
    "MasterNormItemID integer, Usage Double, Note text);"
    "CREATE TABLE MixResDetail(ID integer primary key autoincrement, MasterResID integer, ResID integer, "
    "Usage Double, "
    "NormItemID integer);"
    "CREATE TABLE NormItem(NormItemID integer primary key, Code varchar(20), Name text, Rate Double, Flag "
    "bit);";

// An identifier for the oracle's own SQL: double quotes, a quote doubled.
std::string SqlQuote(const std::string& Name) {
  std::string r = "\"";
  // The name q"uote, for example, becomes "q""uote", which SQLite reads back as the original name.
  for (char c : Name) r += c == '"' ? std::string(2, c) : std::string(1, c);
  return r + '"';
}

// Builds a source whose key ID counts from 1 in list order. The target Resource has no ID column,
// so ResID and Code are what can arrive.
Ref<TTable> Resources(std::initializer_list<std::pair<int, const char*>> Rows) {
  Ref<TTable> t(new TTable("Resource"));
  t->Fields()
      .Field(ofkKeyField, "ID")
      .Field(ofkDataField, "ResID")
      .Field(ofkDataField, "Code", oftString, 20);
  int id = 0;
  for (auto& r : Rows) t->Add({++id, r.first, r.second});
  return t;
}

// Holds the fields of both detail tables at once, so the table name given here, and not the set of
// fields, decides which column list applies. The keys 10 and 11 differ from the 1 and 2 that
// autoincrement would give, which makes a carried key visible.
Ref<TTable> Detail(const std::string& Name) {
  Ref<TTable> t(new TTable(Name));
  t->Fields()
      .Field(ofkKeyField, "LMMDetailID")
      .Field(ofkDataField, "NormItemID")
      .Field(ofkDataField, "ResID")
      .Field(ofkDataField, "CostTypeID")
      .Field(ofkDataField, "Usage", oftFloat)
      .Field(ofkDataField, "SumToNormItem", oftBoolean)
      .Field(ofkDataField, "Extra", oftString)
      .Field(ofkDataField, "MasterNormItemID");
  t->Add({10, 1, 100, 3, 0.5, true, "x", 9});
  t->Add({11, 1, 101, 4, 1.25, false, "y", 9});
  return t;
}

}  // namespace

class Transfer : public TransferFixture {
 protected:
  // The base class has to run first, since it sets the database path that Sql opens.
  void SetUp() override {
    TransferFixture::SetUp();
    Sql(kSchema);
  }
  TVantorUpdateOperator Op;
};

TEST_F(Transfer, AnEmptySourceWritesNothingAndRunsNoStatement) {
  Ref<TTable> t(new TTable("Resource"));
  t->Fields().Field(ofkKeyField, "ID").Field(ofkDataField, "ResID");
  Sql("CREATE TABLE TempTBL(x)");  // would be dropped by any bulk transfer
  Op.ImportTableViaExcel(t.get(), Db.get(), "Resource");
  Op.ImportViewViaExcel(t->All().get(), Db.get(), "MixResDetail", t->GetSchema().get());
  EXPECT_FALSE(std::filesystem::exists(Workbook()));
  EXPECT_TRUE(HasTable("TempTBL"));
  // A null source is a caller's error and raises an assertion, unlike a source with no records,
  // which returns quietly.
  EXPECT_THROW(Op.ImportTableViaExcel(nullptr, Db.get(), "Resource"), EAssertionFailed);
  EXPECT_THROW(Op.ImportViewViaExcel(nullptr, Db.get(), "Resource", t->GetSchema().get()), EAssertionFailed);
}

TEST_F(Transfer, ATableArrivesWithTheColumnsBothSidesHave) {
  Ref<TTable> t(new TTable("NormItem"));
  t->Fields()
      .Field(ofkKeyField, "NormItemID")
      .Field(ofkDataField, "code", oftString, 20)
      .Field(ofkDataField, "Name", oftString, 50)
      .Field(ofkDataField, "Rate", oftFloat)
      .Field(ofkDataField, "Flag", oftBoolean)
      .Field(ofkDataField, "NotInTarget", oftString);
  // Codes such as "01-001" and "0002" would change if the workbook or the database took them for a
  // date or a number. The typeof check below makes sure they stay text.
  t->Add({1, "01-001", "人工挖土方", 0.25, true, "z"});
  // The null name must arrive as NULL and not as an empty string. NotInTarget has no column in
  // NormItem and is dropped without an error, while "code" finds "Code" in spite of its case.
  t->Add({2, "0002", Variant::Null(), -3.0, false, "z"});
  Op.ImportTableViaExcel(t.get(), Db.get(), "NormItem");
  EXPECT_EQ(Rows("select NormItemID, Code, typeof(Code), Name, Rate, Flag from NormItem"),
            "1|01-001|text|人工挖土方|0.25|1;2|0002|text|NULL|-3.0|0");
  EXPECT_FALSE(HasTable("TempTBL"));
  // The probe asks for an exclusive connection, so it opens only if the transfer has closed its
  // own.
  EXPECT_TRUE(DatabaseClosed());
  EXPECT_TRUE(std::filesystem::exists(Workbook()));  // the last transfer's workbook stays
}

TEST_F(Transfer, NoCommonColumnMeansBulkReadAndDropButNoInsert) {
  Ref<TTable> t(new TTable("Other"));
  t->Fields().Field(ofkKeyField, "Key").Field(ofkDataField, "Value", oftString);
  t->Add({1, "a"});
  Op.ImportTableViaExcel(t.get(), Db.get(), "NormItem");
  // A target that does not exist counts as having no common column, so the bulk path raises no
  // error here. ImportViewIfEmpty does raise one for a missing table.
  Op.ImportTableViaExcel(t.get(), Db.get(), "NoSuchTable");
  EXPECT_EQ(Rows("select count(*) from NormItem"), "0");
  EXPECT_FALSE(HasTable("TempTBL"));
  EXPECT_TRUE(std::filesystem::exists(Workbook()));
}

TEST_F(Transfer, FixedColumnListsGoByTheEngineTablesExactName) {
  Ref<TTable> lmm = Detail("LMMDetail");
  Op.ImportTableViaExcel(lmm.get(), Db.get(), "LMMDetail");
  // The five fixed columns only: no LMMDetailID, no Extra.
  EXPECT_EQ(
      Rows("select LMMDetailID, NormItemID, ResID, CostTypeID, Usage, SumToNormItem, Extra from LMMDetail"),
      "1|1|100|3|0.5|1|NULL;2|1|101|4|1.25|0|NULL");
  Ref<TTable> other = Detail("lmmdetail");  // other case: the computed list
  // Emptying the table lets the next result stand alone. With the computed list the source keys 10
  // and 11 and the Extra texts come through, while MasterNormItemID is dropped because LMMDetail
  // has no such column.
  Sql("DELETE FROM LMMDetail");
  Op.ImportTableViaExcel(other.get(), Db.get(), "LMMDetail");
  EXPECT_EQ(Rows("select LMMDetailID, ResID, Extra from LMMDetail"), "10|100|x;11|101|y");
  // Detail has neither ID nor Note, so the target numbers the rows itself and leaves Note null.
  Ref<TTable> comp = Detail("CompositeNormItemDetail");
  Op.ImportTableViaExcel(comp.get(), Db.get(), "CompositeNormItemDetail");
  EXPECT_EQ(Rows("select ID, NormItemID, MasterNormItemID, Usage, Note from CompositeNormItemDetail"),
            "1|1|9|0.5|NULL;2|1|9|1.25|NULL");
}

TEST_F(Transfer, TheResourceInsertSkipsKnownResIDs) {
  Ref<TTable> first = Resources({{100, "a"}, {101, "b"}, {101, "b2"}});
  Op.ImportTableViaExcel(first.get(), Db.get(), "Resource");
  EXPECT_EQ(Rows("select ResID, Code from Resource"),
            "100|a;101|b;101|b2");  // one import's repeats all go in
  // ResIDs 100 and 101 are both in Resource by now, so the whole second import is skipped and the
  // count stays at three.
  Op.ImportTableViaExcel(first.get(), Db.get(), "Resource");
  EXPECT_EQ(Rows("select count(*) from Resource"), "3");
  Sql("CREATE TABLE ResCopy(ResID integer, Code text)");
  // ResID 101 is known and 102 is not: "again" is dropped and 102|c is the one row added. ResCopy
  // stays empty even though it is the table named in the call.
  Ref<TTable> more = Resources({{101, "again"}, {102, "c"}});
  Op.ImportTableViaExcel(more.get(), Db.get(), "ResCopy");  // the resource insert always targets Resource
  EXPECT_EQ(Rows("select ResID, Code from Resource"), "100|a;101|b;101|b2;102|c");
  EXPECT_EQ(Rows("select count(*) from ResCopy"), "0");
  EXPECT_FALSE(HasTable("TempTBL"));
}

TEST_F(Transfer, AViewGoesInWithItsFixedColumnList) {
  // The source's name does not matter for a view: the target name LMMDetail picks the fixed list.
  // The keys come out as 1 and 2 and not 10 and 11, which shows that the list was used.
  Ref<TTable> lmm = Detail("Whatever");
  Op.ImportViewViaExcel(lmm->All().get(), Db.get(), "LMMDetail", lmm->GetSchema().get());
  EXPECT_EQ(Rows("select LMMDetailID, NormItemID, ResID, CostTypeID, Usage, SumToNormItem from LMMDetail"),
            "1|1|100|3|0.5|1;2|1|101|4|1.25|0");
  Ref<TTable> mix(new TTable("MixRes"));
  mix->Fields()
      .Field(ofkKeyField, "ID")
      .Field(ofkDataField, "MasterResID")
      .Field(ofkDataField, "ResID")
      .Field(ofkDataField, "Usage", oftFloat)
      .Field(ofkDataField, "NormItemID");
  // NormItemID exists on both sides, yet 77 arrives as NULL because the fixed list for
  // MixResDetail leaves that column out.
  mix->Add({1, 50, 100, 2.0, 77});
  Op.ImportViewViaExcel(mix->All().get(), Db.get(), "MixResDetail", mix->GetSchema().get());
  EXPECT_EQ(Rows("select ID, MasterResID, ResID, Usage, NormItemID from MixResDetail"), "1|50|100|2.0|NULL");
  EXPECT_FALSE(HasTable("TempTBL"));
}

TEST_F(Transfer, AFailedInsertLeavesTempTBLAndTheNextTransferSaysSo) {
  Sql("CREATE TABLE Strict(ID integer primary key, Code text not null)");
  Ref<TTable> t(new TTable("Strict"));
  t->Fields().Field(ofkKeyField, "ID").Field(ofkDataField, "Code", oftString);
  // The null passes through the workbook and into TempTBL, and fails at the last step, the insert
  // into a "not null" column. That is why TempTBL is still there afterwards.
  t->Add({1, Variant::Null()});
  EXPECT_THROW(Op.ImportTableViaExcel(t.get(), Db.get(), "Strict"), EDatabaseError);
  EXPECT_TRUE(HasTable("TempTBL"));
  // The retry stops at creating TempTBL, so rows left by the failed transfer are never mixed with
  // new ones. The message names the table, which tells the user what is in the way.
  std::string m = ErrorOf([&] { Op.ImportTableViaExcel(t.get(), Db.get(), "Strict"); });
  EXPECT_NE(m.find("TempTBL"), std::string::npos) << m;
  EXPECT_NE(m.find("already exists"), std::string::npos) << m;
  EXPECT_TRUE(DatabaseClosed());
}

TEST_F(Transfer, MoreRecordsThanASheetHoldsArriveInBatches) {
  Ref<TTable> t(new TTable("NormItem"));
  t->Fields()
      .Field(ofkKeyField, "NormItemID")
      .Field(ofkDataField, "Code", oftString)
      .Field(ofkDataField, "Name", oftString)
      .Field(ofkDataField, "Rate", oftFloat);
  // An .xls sheet has 65,536 rows and the field names take one, leaving room for 65,535 records.
  // The 70,000 therefore need a second batch of 4,465.
  const int n = 70000;
  for (int i = 1; i <= n; ++i)
    t->Add({i, "C" + std::to_string(i), "定额子目" + std::to_string(i % 97), i * 0.5});
  // The sum of i * 0.5 up to 70,000 is 70000 * 70001 / 4 = 1,225,017,500, so a lost or doubled
  // record would show. The records read next sit on both sides of the batch border: 65535 ends the
  // first batch and 65536 starts the second.
  Op.ImportTableViaExcel(t.get(), Db.get(), "NormItem");
  EXPECT_EQ(Rows("select count(*), count(distinct NormItemID), min(NormItemID), max(NormItemID), sum(Rate) "
                 "from NormItem"),
            "70000|70000|1|70000|1225017500.0");
  EXPECT_EQ(
      Rows(
          "select Code, Name from NormItem where NormItemID in (1, 65535, 65536, 70000) order by NormItemID"),
      "C1|定额子目1;C65535|定额子目60;C65536|定额子目61;C70000|定额子目63");
  EXPECT_FALSE(HasTable("TempTBL"));
  // The view form batches the same way.
  Ref<TTable> mix(new TTable("Mix"));
  mix->Fields()
      .Field(ofkKeyField, "ID")
      .Field(ofkDataField, "MasterResID")
      .Field(ofkDataField, "ResID")
      .Field(ofkDataField, "Usage", oftFloat);
  // ResID runs from 1 to 70,000, so its sum must be 70000 * 70001 / 2 = 2,450,035,000.
  for (int i = 1; i <= n; ++i) mix->Add({i, i % 10, i, 1.0});
  Op.ImportViewViaExcel(mix->All().get(), Db.get(), "MixResDetail", mix->GetSchema().get());
  EXPECT_EQ(Rows("select count(*), sum(ResID) from MixResDetail"), "70000|2450035000");
}

TEST_F(Transfer, TooManyFieldsOrAnOverlongTextWriteNothing) {
  Ref<TTable> wide(new TTable("Wide"));
  wide->Fields().Field(ofkKeyField, "ID");
  // With the key this makes 257 fields, one more than the 256 columns of an .xls sheet. None of
  // them exists in NormItem, so the limit is checked on the source's fields and not on the common
  // columns.
  for (int i = 1; i <= 256; ++i) wide->Fields().Field(ofkDataField, "F" + std::to_string(i));
  wide->Add({1});
  std::string m = ErrorOf([&] { Op.ImportTableViaExcel(wide.get(), Db.get(), "NormItem"); });
  EXPECT_NE(m.find("表[NormItem]有257个字段"), std::string::npos) << m;
  m = ErrorOf(
      [&] { Op.ImportViewViaExcel(wide->All().get(), Db.get(), "MixResDetail", wide->GetSchema().get()); });
  EXPECT_NE(m.find("表[MixResDetail]有257个字段"), std::string::npos) << m;
  EXPECT_FALSE(std::filesystem::exists(Workbook()));

  // A text too long for a cell in the last batch stops the transfer before the first.
  Ref<TTable> t(new TTable("NormItem"));
  t->Fields().Field(ofkKeyField, "NormItemID").Field(ofkDataField, "Name", oftString);
  // One record more than a batch holds, so the last one is alone in the second batch.
  for (int i = 1; i <= 65536; ++i) t->Add({i, "n"});
  // A cell holds at most 32,767 characters and this text has one more. The empty target and
  // missing workbook below show that the records of later batches are checked before the first is
  // written.
  t->FRecords.back()->Set("Name", std::string(32768, 'x'));
  m = ErrorOf([&] { Op.ImportTableViaExcel(t.get(), Db.get(), "NormItem"); });
  EXPECT_NE(m.find("表[NormItem]第65536条记录的字段[Name]有32768个字符"), std::string::npos) << m;
  EXPECT_FALSE(std::filesystem::exists(Workbook()));
  EXPECT_EQ(Rows("select count(*) from NormItem"), "0");
}

TEST_F(Transfer, ATextThatIsNotUtf8InAnyBatchStopsTheTransferBeforeTheFirst) {
  Ref<TTable> t(new TTable("NormItem"));
  t->Fields().Field(ofkKeyField, "NormItemID").Field(ofkDataField, "Name", oftString);
  for (int i = 1; i <= 65536; ++i) t->Add({i, "n"});
  // The first byte is a UTF-8 continuation byte with no lead byte before it, so the text is
  // invalid. The message gives record 65536, a number counted over the whole source and not within
  // its batch.
  t->FRecords.back()->Set("Name", std::string("\xB6\xA8"));
  std::string m = ErrorOf([&] { Op.ImportTableViaExcel(t.get(), Db.get(), "NormItem"); });
  EXPECT_NE(m.find("表[NormItem]第65536条记录的字段[Name]含有不是UTF-8编码的字节"), std::string::npos) << m;
  EXPECT_FALSE(std::filesystem::exists(Workbook()));
  EXPECT_EQ(Rows("select count(*) from NormItem"), "0");
  EXPECT_TRUE(DatabaseClosed());
}

TEST_F(Transfer, TheRowsReachTheFileOnceAndLeaveNoFreePages) {
  Ref<TTable> t(new TTable("NormItem"));
  t->Fields()
      .Field(ofkKeyField, "NormItemID")
      .Field(ofkDataField, "Code", oftString)
      .Field(ofkDataField, "Name", oftString);
  // Rows of over 100 bytes each spread the data over many database pages, so pages left behind by
  // a staging table would be noticeable.
  for (int i = 1; i <= 5000; ++i) t->Add({i, "C" + std::to_string(i), "定额子目" + std::string(100, 'x')});
  Op.ImportTableViaExcel(t.get(), Db.get(), "NormItem");
  EXPECT_EQ(Rows("select count(*) from NormItem"), "5000");
  // SQLite puts the pages of a dropped table on the file's free list until they are reused or
  // vacuumed. Zero means that staging the rows in TempTBL has not left the release file larger
  // than its content.
  EXPECT_EQ(Rows("PRAGMA freelist_count"), "0");
  EXPECT_FALSE(HasTable("TempTBL"));
  EXPECT_TRUE(DatabaseClosed());
  // The workbook stays on disk with the last batch.
  EXPECT_TRUE(std::filesystem::exists(Workbook()));
}

TEST_F(Transfer, NamesWithBracketsQuotesAndSemicolonsStayNames) {
  // The quote inside the name is doubled here because this is SQL text; the calls below pass the
  // plain name and the operator has to do the quoting. Unquoted, the rest of the name would read
  // as a statement that drops NormItem.
  Sql("CREATE TABLE \"Odd]Name;\"\" drop table NormItem;--\"(\"Key\" integer primary key, \"a]b\" text, "
      "\"c;d'\" text)");
  Ref<TTable> t(new TTable("Odd"));
  t->Fields()
      .Field(ofkKeyField, "Key")
      .Field(ofkDataField, "a]b", oftString)
      .Field(ofkDataField, "c;d'", oftString);
  t->Add({1, "x", "y"});
  Op.ImportTableViaExcel(t.get(), Db.get(), "Odd]Name;\" drop table NormItem;--");
  EXPECT_EQ(Rows("select * from \"Odd]Name;\"\" drop table NormItem;--\""), "1|x|y");
  EXPECT_TRUE(HasTable("NormItem"));
  Sql("DELETE FROM \"Odd]Name;\"\" drop table NormItem;--\"");
  // The record-by-record path builds its own insert, so the same name is tried there too, after
  // the table is emptied.
  Op.ImportViewIfEmpty(t->All().get(), Db.get(), "Odd]Name;\" drop table NormItem;--");
  EXPECT_EQ(Rows("select * from \"Odd]Name;\"\" drop table NormItem;--\""), "1|x|y");
}

TEST_F(Transfer, TheEmptinessRoutinesFillOnlyEmptyTables) {
  Sql("CREATE TABLE CustomTypeDefine(ID integer primary key, Name text, Type integer)");
  Ref<TTable> t(new TTable("CustomTypeDefine"));
  t->Fields().Field(ofkKeyField, "ID").Field(ofkDataField, "Name", oftString).Field(ofkDataField, "Type");
  t->Add({1, "甲", 5});
  t->Add({2, "乙", 6});
  // The given value replaces the source's Type: 5 and 6 both arrive as 1, while the other fields
  // are copied.
  Op.ImportViewWithValueIfEmpty(t->All().get(), Db.get(), "CustomTypeDefine", "Type", 1);
  EXPECT_EQ(Rows("select ID, Name, Type from CustomTypeDefine"), "1|甲|1;2|乙|1");
  // The table now has two rows, so neither this call nor the next may add or change anything.
  Op.ImportViewWithValueIfEmpty(t->All().get(), Db.get(), "CustomTypeDefine", "Type", 2);
  Op.ImportViewIfEmpty(t->All().get(), Db.get(), "CustomTypeDefine");
  EXPECT_EQ(Rows("select count(*) from CustomTypeDefine"), "2");  // not empty: nothing appended
  Sql("DELETE FROM CustomTypeDefine");
  Op.ImportViewIfEmpty(t->All().get(), Db.get(), "CustomTypeDefine");
  EXPECT_EQ(Rows("select ID, Name, Type from CustomTypeDefine"), "1|甲|5;2|乙|6");
  EXPECT_TRUE(DatabaseClosed());
  // A missing table is an error on this path, and the connection must be closed even when the call
  // throws.
  EXPECT_THROW(Op.ImportViewIfEmpty(t->All().get(), Db.get(), "Missing"), EDatabaseError);
  EXPECT_TRUE(DatabaseClosed());
}

TEST_F(Transfer, HostileNamesStayOneColumnOnEveryPath) {
  // Each name holds something that could end a bracketed, quoted or plain identifier, or start a
  // new statement or comment. They serve as column names and, with a prefix, as table names.
  const std::string names[] = {
      "a]b",         "a]]b",       "q\"uote", "semi;colon",
      "apo'strophe", "dash--dash", "单价",    "x]) select 1; DROP TABLE NormItem; --"};
  int n = 0;
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    // The counter keeps the table names distinct, while the hostile text stays part of each one.
    const std::string table = "T" + std::to_string(++n) + name, q = SqlQuote(name), qt = SqlQuote(table);
    Sql("CREATE TABLE " + qt + "(ID integer primary key, " + q + " text, Type integer)");
    Ref<TTable> t(new TTable("Source"));
    t->Fields().Field(ofkKeyField, "ID").Field(ofkDataField, name, oftString).Field(ofkDataField, "Type");
    t->Add({1, "甲", 7});
    Op.ImportTableViaExcel(t.get(), Db.get(), table);
    EXPECT_EQ(Rows("select ID, " + q + ", Type from " + qt), "1|甲|7");
    // The table is emptied between the paths because the two "if empty" routines would otherwise
    // do nothing, and the old row would pass for a new one.
    Sql("DELETE FROM " + qt);
    Op.ImportViewIfEmpty(t->All().get(), Db.get(), table);
    EXPECT_EQ(Rows("select ID, " + q + ", Type from " + qt), "1|甲|7");
    Sql("DELETE FROM " + qt);
    // Here the hostile name is also the field that gets the fixed value: the column changes from 甲
    // to 乙 and Type keeps its 7.
    Op.ImportViewWithValueIfEmpty(t->All().get(), Db.get(), table, name, "乙");
    EXPECT_EQ(Rows("select ID, " + q + ", Type from " + qt), "1|乙|7");
    Sql("CREATE TABLE " + SqlQuote("V" + table) + "(MasterResID integer, ResID integer, Usage Double)");
    Ref<TTable> mix(new TTable("Mix"));
    mix->Fields()
        .Field(ofkKeyField, "ID")
        .Field(ofkDataField, "MasterResID")
        .Field(ofkDataField, "ResID")
        .Field(ofkDataField, "Usage", oftFloat);
    mix->Add({1, 50, 100, 2.0});
    Op.ImportViewViaExcel(mix->All().get(), Db.get(), "V" + table, mix->GetSchema().get());
    EXPECT_EQ(Rows("select * from " + SqlQuote("V" + table)), "50|100|2.0");
  }
  EXPECT_TRUE(HasTable("NormItem"));
  EXPECT_FALSE(HasTable("TempTBL"));
}

TEST_F(Transfer, BatchesGiveTheRowsOfOneStatement) {
  // One ResID in the first batch and again in the second: one statement over all the
  // records inserts both, since it compares with Resource as it was before.
  Ref<TTable> t(new TTable("Resource"));
  t->Fields()
      .Field(ofkKeyField, "ID")
      .Field(ofkDataField, "ResID")
      .Field(ofkDataField, "Code", oftString, 20);
  const int n = 70000;
  // Record 69000 repeats ResID 7, and the two fall into different batches, since the second starts
  // at record 65536. Comparing the second batch with Resource as already filled by the first would
  // wrongly skip it.
  for (int i = 1; i <= n; ++i) t->Add({i, i == 69000 ? 7 : i, "R" + std::to_string(i)});
  Sql("INSERT INTO Resource(ResID, Code) VALUES (5, 'known')");  // already there: skipped
  Op.ImportTableViaExcel(t.get(), Db.get(), "Resource");
  EXPECT_EQ(Rows("select count(*) from Resource"), "70000");  // 69,999 new and the known one
  // In insertion order the known row comes first, then both records with ResID 7. R5 is missing
  // because ResID 5 was there before the import.
  EXPECT_EQ(
      Rows("select group_concat(Code) from (select Code from Resource where ResID in (5, 7) order by RowID)"),
      "known,R7,R69000");
  EXPECT_FALSE(HasTable("TempTBL"));
}

TEST_F(Transfer, IntegersBeyondADoubleArriveExactly) {
  Ref<TTable> t(new TTable("NormItem"));
  t->Fields()
      .Field(ofkKeyField, "ID")
      .Field(ofkDataField, "NormItemID")
      .Field(ofkDataField, "Code", oftString);
  // A double holds each integer exactly up to 2^53, so 2^53 + 1 is the first to be rounded, and
  // its negative likewise. The ends of the 64-bit range and two values that do fit complete the
  // set.
  const int64_t values[] = {(int64_t(1) << 53) + 1,  INT64_MAX,        INT64_MIN,
                            -(int64_t(1) << 53) - 1, int64_t(1) << 53, 42};
  int id = 0;
  // The decimal text goes along in Code, so each row carries its own expected value. In the
  // comparison below SQLite converts that text to a number, and a rounded NormItemID would not
  // match.
  for (int64_t v : values) t->Add({++id, Variant(v), std::to_string(v)});
  Op.ImportTableViaExcel(t.get(), Db.get(), "NormItem");
  EXPECT_EQ(Rows("select count(*) from NormItem where typeof(NormItemID) = 'integer' and NormItemID = Code"),
            "6");
  EXPECT_EQ(Rows("select NormItemID from NormItem where NormItemID > 9007199254740992"),
            "9007199254740993;9223372036854775807");
  // The workbook that carried them reads the same in xlrd: every value its source's.
  const TProcessResult xlrd =
      RunProcess({"/usr/bin/python3", "-c",
                  "import xlrd,sys; s=xlrd.open_workbook(sys.argv[1]).sheet_by_index(0); "
                  "print(';'.join(str(s.cell_value(r,1) if s.cell_type(r,1)==1 else int(s.cell_value(r,1))) "
                  "for r in range(1, s.nrows)))",
                  Workbook()});
  ASSERT_EQ(xlrd.ExitCode, 0) << xlrd.Err;
  // A numeric cell is a double and would give 2^53 + 1 back as 2^53. These digits can match only
  // if the workbook keeps such values as text cells, which the script prints unchanged.
  EXPECT_EQ(
      xlrd.Out,
      "9007199254740993;9223372036854775807;-9223372036854775808;-9007199254740993;9007199254740992;42\n");
}

TEST_F(Transfer, AHostFolderOfAnyCharactersCarriesTheWorkbook) {
  // These characters have a meaning in connection strings or bracketed names, or are blanks that
  // trimming would lose. The workbook's path must get through with each of them intact.
  for (const std::string folder : {"semi;colon", "br]acket", "q\"uote", "two  blanks ", "[both];x"}) {
    SCOPED_TRACE(folder);
    std::filesystem::create_directories(Dir / folder / "Template");
    SetExePathForTesting((Dir / folder).string());
    Sql("DELETE FROM NormItem");
    Ref<TTable> t(new TTable("NormItem"));
    t->Fields().Field(ofkKeyField, "NormItemID").Field(ofkDataField, "Code", oftString);
    // The folder's name doubles as the Code, so the row read back proves that it came from this
    // round's workbook.
    t->Add({1, folder});
    Op.ImportTableViaExcel(t.get(), Db.get(), "NormItem");
    EXPECT_EQ(Rows("select NormItemID, Code from NormItem"), "1|" + folder);
    EXPECT_TRUE(std::filesystem::exists(Dir / folder / "Template" / "Template.xls"));
  }
  // The driver text reads '\' as the path delimiter: a folder holding one is refused by
  // name before anything is written.
  std::filesystem::create_directories(Dir / "back\\slash" / "Template");
  // A backslash is an ordinary character in a file name here, so the folder can exist even though
  // the driver text cannot express it.
  SetExePathForTesting((Dir / "back\\slash").string());
  Ref<TTable> t(new TTable("NormItem"));
  t->Fields().Field(ofkKeyField, "NormItemID");
  // Key 2 tells this record from the row with key 1 that the last round of the loop left in
  // NormItem.
  t->Add({2});
  std::string m = ErrorOf([&] { Op.ImportTableViaExcel(t.get(), Db.get(), "NormItem"); });
  EXPECT_NE(m.find("back\\slash"), std::string::npos) << m;
  EXPECT_FALSE(std::filesystem::exists(Dir / "back\\slash" / "Template" / "Template.xls"));
  EXPECT_EQ(Rows("select count(*) from NormItem where NormItemID = 2"), "0");
}
