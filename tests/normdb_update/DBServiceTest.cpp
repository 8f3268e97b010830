// The database service over a real SQLite file, with engine views from the fake engine.
#include "TransferFixture.h"

using fake::TTable;

namespace {

// A table "CustomTypeDefine"-like source: ID (key), Name (text), Type (integer).
Ref<TTable> Source() {
  // The null Name in the second record lets a test see whether a null arrives as NULL or is
  // replaced by a column default. The Type values 7 and 8 differ from the 1 and 2 that later tests
  // force, so an overwritten column shows.
  Ref<TTable> t(new TTable("Src"));
  t->Fields().Field(ofkKeyField, "ID").Field(ofkDataField, "Name", oftString, 20).Field(ofkDataField, "Type");
  t->Add({1, "甲", 7});
  t->Add({2, Variant::Null(), 8});
  return t;
}

}  // namespace

TEST_F(TransferFixture, TableExistsIgnoresCaseAndClosesTheDatabase) {
  // A table and a view are both created, because TableExists has to answer for either.
  Sql("CREATE TABLE TempTBL(a); CREATE VIEW VResource AS SELECT * FROM TempTBL");
  EXPECT_TRUE(Db->TableExists("temptbl"));
  EXPECT_TRUE(Db->TableExists("VRESOURCE"));
  // SQLite's own catalogue table can be queried, yet it must not be reported as existing.
  EXPECT_FALSE(Db->TableExists("sqlite_master"));
  // Temp is only the start of TempTBL, so a match needs the whole name.
  EXPECT_FALSE(Db->TableExists("Temp"));
  EXPECT_TRUE(DatabaseClosed());
}

TEST_F(TransferFixture, StatementsLeaveTheDatabaseClosedWhateverHappens) {
  Db->ExecSQL("CREATE TABLE T(ID integer primary key,[Code] varchar(20))");
  EXPECT_TRUE(DatabaseClosed());
  // This statement parses but names a table that does not exist, while the next failing one is not
  // SQL at all. Both failures must leave the database closed.
  EXPECT_THROW(Db->ExecuteSQL("INSERT INTO [Missing](a) values (1)"), EDatabaseError);
  EXPECT_TRUE(DatabaseClosed());
  EXPECT_THROW(Db->ExecuteSQL("this is not SQL"), EDatabaseError);
  EXPECT_TRUE(DatabaseClosed());
  // While another program holds the file, the service reports it clearly.
  TSqliteConnection holder;
  holder.Open(ConnectionStringOf(DbPath));
  std::string m = ErrorOf([&] { Db->ExecSQL("DROP TABLE T"); });
  EXPECT_NE(m.find("in use by another connection"), std::string::npos) << m;
  // The holder must let go first, or the same DROP would fail again. Its success now shows that
  // the refused attempt left the service usable.
  holder.Close();
  Db->ExecSQL("DROP TABLE T");
  EXPECT_FALSE(HasTable("T"));
}

TEST_F(TransferFixture, EmptyConnectionStringAndNilDatasetFailTheAssertion) {
  // The constructor itself refuses an empty connection string, and the message names the source
  // file of the assertion.
  std::string m = ErrorOf([] { TDataOperater d(""); });
  EXPECT_NE(m.find("Assertion failure (VantorDBService.cpp"), std::string::npos) << m;
  Ref<TTable> t = Source();
  EXPECT_THROW(Db->ImportViewRecords(t->All().get(), nullptr), EAssertionFailed);
  EXPECT_THROW(Db->ImportViewRecordsWithValue(t->All().get(), nullptr, "Type", 1), EAssertionFailed);
}

TEST_F(TransferFixture, ExistingFieldListKeepsSchemaOrderAndSpelling) {
  Sql("CREATE TABLE T(ID integer, Name text, \"a]b\" text)");
  Ref<TTable> t(new TTable("T"));
  t->Fields()
      .Field(ofkKeyField, "id")
      .Field(ofkDataField, "Code", oftString)
      .Field(ofkDataField, "NAME", oftString);
  // The old content shows that the result replaces the string instead of being appended to it.
  std::string list = "junk";
  // The schema offers id, Code and NAME. Code has no column in T and drops out, and the others
  // keep the schema's spelling, giving [id],[NAME], with the trailing comma.
  Db->GetExistingFieldList("T", t->GetSchema().get(), list);
  EXPECT_EQ(list, "[id],[NAME],");
  // An unknown table yields an empty list, not an error.
  Db->GetExistingFieldList("Nothing", t->GetSchema().get(), list);
  EXPECT_EQ(list, "");
  t->Fields().Field(ofkDataField, "a]b", oftString);
  Db->GetExistingFieldList("t", t->GetSchema().get(), list);
  EXPECT_EQ(list, "[id],[NAME],[a]]b],");  // a bracket in a name is doubled
  EXPECT_TRUE(DatabaseClosed());
}

TEST_F(TransferFixture, ImportViewRecordsMatchesFieldsByName) {
  Sql("CREATE TABLE CustomTypeDefine(ID integer primary key, NAME text, Extra text default 'dflt', Type "
      "integer)");
  Ref<TTable> t = Source();
  t->Fields().Field(ofkDataField, "NotInTable", oftString);
  // The dataset stays usable after the database is closed. An import closes it, so each further
  // import below opens a new one.
  auto ds = Db->OpenQuery("select * from [CustomTypeDefine]");
  EXPECT_TRUE(DatabaseClosed());
  ASSERT_TRUE(ds->IsEmpty());
  Db->ImportViewRecords(t->All().get(), ds.get());
  EXPECT_FALSE(ds->Active());
  EXPECT_TRUE(DatabaseClosed());
  EXPECT_EQ(Rows("select ID, Name, Extra, Type from CustomTypeDefine"), "1|甲|dflt|7;2|NULL|dflt|8");

  // A view of no records appends nothing; a schema matching no column still appends
  // one row of defaults per record.
  Ref<TTable> none(new TTable("None"));
  none->Fields().Field(ofkKeyField, "Key").Field(ofkDataField, "Other", oftString);
  ds = Db->OpenQuery("select * from [CustomTypeDefine]");
  Db->ImportViewRecords(none->All().get(), ds.get());
  // Key 5 matches no column, so SQLite assigns the next ID after 2. The row therefore appears as
  // 3.
  none->Add({5, "x"});
  ds = Db->OpenQuery("select * from [CustomTypeDefine]");
  Db->ImportViewRecords(none->All().get(), ds.get());
  EXPECT_EQ(Rows("select ID, Name, Extra, Type from CustomTypeDefine where ID > 2"), "3|NULL|dflt|NULL");
}

TEST_F(TransferFixture, ImportViewRecordsRefusesDatasetFieldsEqualIgnoringCase) {
  Sql("CREATE TABLE T(Name text)");
  // The alias gives the dataset two fields that differ only in case. The import must fail before
  // it appends a row, as the zero count shows.
  auto ds = Db->OpenQuery("select Name, Name as NAME from T");
  Ref<TTable> t = Source();
  std::string m = ErrorOf([&] { Db->ImportViewRecords(t->All().get(), ds.get()); });
  EXPECT_EQ(m, "键[NAME]对应的节点已存在");
  EXPECT_EQ(Rows("select count(*) from T"), "0");
  EXPECT_TRUE(DatabaseClosed());
}

TEST_F(TransferFixture, ImportViewRecordsWithValueSetsTheColumnOnEveryRow) {
  Sql("CREATE TABLE CustomTypeDefine(ID integer primary key, Name text, Type integer)");
  Ref<TTable> t = Source();
  auto ds = Db->OpenQuery("select * from [CustomTypeDefine]");
  // The name type finds the column Type despite its case, and 1 replaces the records' own 7 and 8.
  Db->ImportViewRecordsWithValue(t->All().get(), ds.get(), "type", 1);
  EXPECT_EQ(Rows("select ID, Name, Type from CustomTypeDefine"), "1|甲|1;2|NULL|1");
  Sql("CREATE TABLE NoType(ID integer primary key, Name text)");
  ds = Db->OpenQuery("select * from [NoType]");
  // Without a Type column the value 2 has nowhere to go, and the rows are still appended.
  Db->ImportViewRecordsWithValue(t->All().get(), ds.get(), "Type", 2);
  EXPECT_EQ(Rows("select ID, Name from NoType"), "1|甲;2|NULL");
  EXPECT_TRUE(DatabaseClosed());
}

TEST_F(TransferFixture, RowsPostedBeforeAFailureStay) {
  Sql("CREATE TABLE T(ID integer primary key, Name text not null)");
  Ref<TTable> t = Source();  // the second record's Name is null
  auto ds = Db->OpenQuery("select * from [T]");
  // Records are posted one by one with no rollback. The first is already stored when the second
  // breaks the NOT NULL rule, and it stays.
  std::string m = ErrorOf([&] { Db->ImportViewRecords(t->All().get(), ds.get()); });
  EXPECT_NE(m.find("NOT NULL"), std::string::npos) << m;
  EXPECT_EQ(Rows("select ID, Name from T"), "1|甲");
  EXPECT_TRUE(DatabaseClosed());
}
