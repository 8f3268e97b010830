// The bill-of-quantities builders against the real database templates: which host table
// lands in which release table, the conditions of the optional and fill-when-empty steps,
// the trade summary and the refusal of a bill item table that is missing or no view.
#include <fstream>
#include <sstream>

#include "BQFixture.h"
#include "TransferFixture.h"
#include "VantorNormDBUpdateOperator.h"

using bqfix::TBQLibrary;
using bqfix::TRows;

namespace {

// Returns the whole script as one text. A file that cannot be opened gives an empty text here, and
// the lack of its tables shows only in the steps that follow.
std::string ReadScript(const std::string& Name) {
  std::ifstream in(std::string(NORMDB_TEMPLATE_SQL_DIR) + "/" + Name);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The rows list their values in this order, starting with the key. Fields without a type are
// integers, the default of TFieldDef.
const std::vector<bqfix::TFieldDef> kItemFields = {{ofkKeyField, "BQItemID"},
                                                   {ofkDataField, "SectionID"},
                                                   {ofkDataField, "Code", oftString},
                                                   {ofkDataField, "Name", oftString},
                                                   {ofkDataField, "Unit", oftString},
                                                   {ofkDataField, "TradeSummaryID"},
                                                   {ofkDataField, "NotInTarget", oftString}};

// Lets a test exchange the bill items, even for none at all, while the fields stay the same.
Ref<IOrmixTable> Items(const TRows& Rows) { return bqfix::Table("BQItem", kItemFields, Rows); }

// A library with every table of a realistic small bill of quantities.
Ref<TBQLibrary> Library() {
  // The keys are the getter names without "Get"; a test takes a table away by erasing its key. The
  // rows refer to each other: section 10 belongs to trade 1, the bill items to section 10, and the
  // specifications, work scope and relations to item 7.
  Ref<TBQLibrary> l(new TBQLibrary);
  using bqfix::Table;
  l->Tables["TradeTable"] =
      Table("Trade",
            {{ofkKeyField, "TradeID"}, {ofkDataField, "Code", oftString}, {ofkDataField, "Name", oftString}},
            {{1, "01", "房屋建筑与装饰工程"}, {2, "03", "通用安装工程"}});
  l->Tables["SectionTable"] = Table(
      "Section", {{ofkKeyField, "SectionID"}, {ofkDataField, "TradeID"}, {ofkDataField, "Name", oftString}},
      {{10, 1, "土石方工程"}});
  l->Tables["TradeSummaryDict"] =
      Table("TradeSummaryDict", {{ofkKeyField, "TradeSummaryID"}, {ofkDataField, "Name", oftString}},
            {{1, "建筑"}, {2, "装饰"}, {3, "安装"}});
  l->Tables["DBInfoTable"] = Table(
      "BQDBInfo", {{ofkKeyField, "BQDBInfoID"}, {ofkDataField, "Name", oftString}}, {{1, "测试清单(2013)"}});
  // Item -3 covers a negative key and item 8 a null trade summary, which the two builds treat
  // differently.
  l->Tables["BQItemTable"] = Items({{-3, 10, "010101001", "平整场地", "m2", 1, "x"},
                                    {7, 10, "010101002", "挖一般土方", "m3", 2, "x"},
                                    {8, 10, "010101003", "挖沟槽土方", "m3", Variant::Null(), "x"}});
  l->Tables["BQSpecTable"] = Table(
      "BQSpec", {{ofkKeyField, "BQSpecID"}, {ofkDataField, "BQItemID"}, {ofkDataField, "Name", oftString}},
      {{1, 7, "土壤类别"}, {2, 7, "挖土深度"}});
  l->Tables["BQSpecValTable"] =
      Table("BQSpecVal",
            {{ofkKeyField, "BQSpecValID"}, {ofkDataField, "BQSpecID"}, {ofkDataField, "Value", oftString}},
            {{1, 1, "一类土"}, {2, 1, "二类土"}, {3, 2, "2m以内"}});
  l->Tables["BQWorkScopeTable"] = Table(
      "BQWorkScope",
      {{ofkKeyField, "BQWorkScopeID"}, {ofkDataField, "BQItemID"}, {ofkDataField, "Description", oftString}},
      {{5, 7, "排地表水"}});
  l->Tables["TradeRelationTable"] = Table("TradeRelationTable",
                                          {{ofkKeyField, "TradeRelationID"},
                                           {ofkDataField, "BQItemID"},
                                           {ofkDataField, "NormTradeName", oftString}},
                                          {{1, 7, "建筑工程"}});
  l->Tables["RelationTable"] = Table(
      "Relation", {{ofkKeyField, "RelationID"}, {ofkDataField, "BQItemID"}, {ofkDataField, "NormItemID"}},
      {{1, 7, 1001}, {2, 7, 1002}});
  return l;
}

// Each test gets its own fixture object and so its own operator, but within a test one operator
// may run several builds in a row.
class BQBuilder : public TransferFixture {
 protected:
  // Lays down the tables of a release template; it has to run before a build, which fills existing
  // tables.
  void Use(const char* Script) { Sql(ReadScript(Script)); }
  // Starts again from an empty database file.
  void Fresh() { std::filesystem::remove(DbPath); }
  TVantorUpdateOperator Op;
};

TEST_F(BQBuilder, BaseDatabaseGetsEveryTableOfTheLibrary) {
  Use("BQBaseDB.sql");
  Ref<TBQLibrary> lib = Library();
  Op.BuildBQBaseDB(DbPath, lib.get());
  // The last column has no counterpart in the host table and therefore stays NULL.
  EXPECT_EQ(Rows("select * from Trade"), "1|01|房屋建筑与装饰工程|NULL;2|03|通用安装工程|NULL");
  EXPECT_EQ(Rows("select SectionID, TradeID, Name from Section"), "10|1|土石方工程");
  EXPECT_EQ(Rows("select count(*) from TradeSummaryDict"), "3");
  EXPECT_EQ(Rows("select BQDBInfoID, Name from BQDBInfo"), "1|测试清单(2013)");
  // The null summary of item 8 arrives as NULL here, whereas the trade database gets 0 for it.
  EXPECT_EQ(
      Rows("select BQItemID, SectionID, Code, Name, Unit, TradeSummaryID from BQItem order by BQItemID"),
      "-3|10|010101001|平整场地|m2|1;7|10|010101002|挖一般土方|m3|2;8|10|010101003|挖沟槽土方|m3|NULL");
  EXPECT_EQ(Rows("select BQSpecID, BQItemID, Name from BQSpec"), "1|7|土壤类别;2|7|挖土深度");
  EXPECT_EQ(Rows("select BQSpecValID, BQSpecID, Value from BQSpecVal"), "1|1|一类土;2|1|二类土;3|2|2m以内");
  EXPECT_EQ(Rows("select * from BQWorkScope"), "5|7|排地表水|NULL");
  EXPECT_EQ(Rows("select TradeRelationID, BQItemID, NormTradeName from TradeRelationTable"), "1|7|建筑工程");
  // The working table must be gone and the file closed once the build returns.
  EXPECT_FALSE(HasTable("TempTBL"));
  EXPECT_TRUE(DatabaseClosed());
}

TEST_F(BQBuilder, BaseDatabaseKeepsWhatTheTemplateHoldsWhereTheStepsSaySo) {
  Use("BQBaseDB.sql");
  // One row in each of two tables before the build: the first tests an optional step, the second a
  // step that fills its table only when it is empty.
  Sql("insert into BQDBInfo(BQDBInfoID, Name) values (9, '模板信息');"
      "insert into BQItem(BQItemID, Code, Name) values (1, 'T1', '模板清单');");
  Ref<TBQLibrary> lib = Library();
  lib->NoSub = {"DBInfoData"};                                                       // no library information
  lib->Tables["BQSpecTable"] = bqfix::Table("BQSpec", {{ofkKeyField, "BQSpecID"}});  // no records
  Op.BuildBQBaseDB(DbPath, lib.get());
  EXPECT_EQ(Rows("select BQDBInfoID, Name from BQDBInfo"), "9|模板信息");
  // The three bill items of the library are not added, because the table already had a row.
  EXPECT_EQ(Rows("select BQItemID, Code, Name from BQItem"), "1|T1|模板清单");
  EXPECT_EQ(Rows("select count(*) from BQSpec"), "0");
  // The values are written although their specifications 1 and 2 are absent, so an empty source
  // does not end the build.
  EXPECT_EQ(Rows("select count(*) from BQSpecVal"), "3");  // later steps still run

  // The library without the table itself (its sub-object present) is the same.
  Sql("delete from BQDBInfo where BQDBInfoID = 9; delete from BQSpecVal; delete from BQWorkScope;"
      "delete from TradeRelationTable; delete from Trade; delete from Section; delete from TradeSummaryDict");
  lib->NoSub.clear();
  lib->Tables.erase("DBInfoTable");
  // The tables filled by the first build were emptied above, since the same library is written
  // once more. BQItem needs no emptying because its step is passed over while T1 is there.
  Op.BuildBQBaseDB(DbPath, lib.get());
  EXPECT_EQ(Rows("select count(*) from BQDBInfo"), "0");
}

TEST_F(BQBuilder, AMissingRequiredTableStopsTheBaseBuildAfterTheStepsBefore) {
  // The cases follow the order of the build, and LastWritten names a table filled before the step
  // that fails. Without SectionTable, for example, Trade is already written and keeps its rows.
  // The library information and the bill items are left out of this list because the one is
  // optional and the other fails with a message of its own.
  struct TCase {
    const char* Table;  // host table left out ("" for none)
    const char* Sub;    // sub-object left out ("" for none)
    const char* LastWritten;
  } cases[] = {
      {"TradeTable", "", ""},
      {"", "TradeData", ""},
      {"SectionTable", "", "Trade"},
      {"", "SectionData", "Trade"},
      {"TradeSummaryDict", "", "Section"},
      {"BQSpecTable", "", "BQItem"},
      {"BQSpecValTable", "", "BQSpec"},
      {"BQWorkScopeTable", "", "BQSpecVal"},
      {"TradeRelationTable", "", "BQWorkScope"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Table) + c.Sub);
    // Without a new file, rows from the previous case could satisfy the LastWritten check.
    Fresh();
    Use("BQBaseDB.sql");
    Ref<TBQLibrary> lib = Library();
    if (*c.Table) lib->Tables.erase(c.Table);
    if (*c.Sub) lib->NoSub = {c.Sub};
    EXPECT_THROW(Op.BuildBQBaseDB(DbPath, lib.get()), EAssertionFailed);
    // When the trades themselves are missing, nothing comes before them that could be checked.
    if (*c.LastWritten) {
      EXPECT_NE(Rows(std::string("select count(*) from ") + c.LastWritten), "0");
    }
    // The connection has to be released on the failing path too; the next round deletes the file.
    EXPECT_TRUE(DatabaseClosed());
  }
}

TEST_F(BQBuilder, ABillItemTableThatIsMissingOrNoViewStopsBothBuilds) {
  // Variant 0 has no table, variant 1 no sub-object to ask for it, and variant 2 a table that does
  // not answer as a view. All three must end in the same message.
  for (int variant = 0; variant < 3; ++variant) {
    SCOPED_TRACE(variant);
    Fresh();
    Use("BQBaseDB.sql");  // and the specialty tables beside them
    Sql("CREATE TABLE BQTradeSummary(BQItemID integer primary key, BQTradeSummaryID integer);"
        "CREATE TABLE Relation(RelationID integer primary key, BQItemID integer)");
    Ref<TBQLibrary> lib = Library();
    if (variant == 0) lib->Tables.erase("BQItemTable");
    if (variant == 1) lib->NoSub = {"ItemData"};
    // The wrapper takes its own reference to the real table before it replaces that table in the
    // map, so the table stays alive behind it.
    if (variant == 2) lib->Tables["BQItemTable"] = new bqfix::TTableOnly(lib->Tables["BQItemTable"]);
    // The message has to name the library, which is the text that GetName returns.
    const std::string base = ErrorOf([&] { Op.BuildBQBaseDB(DbPath, lib.get()); });
    EXPECT_NE(base.find("清单库[测试清单库]没有给出清单项目表"), std::string::npos) << base;
    // Steps before the bill items are written; the bill items and all after them are not.
    EXPECT_EQ(Rows("select count(*) from Trade"), "2");
    // The library information comes before the bill items in the build, so its row is there in
    // spite of the refusal.
    EXPECT_EQ(Rows("select count(*) from BQDBInfo"), "1");
    EXPECT_EQ(Rows("select count(*) from BQItem"), "0");
    EXPECT_EQ(Rows("select count(*) from BQSpec"), "0");
    // Runs on the same file after the failed base build. The trade build refuses before it writes
    // anything, so the relations stay empty although the library offers two.
    const std::string trade = ErrorOf([&] { Op.BuildBQTradeDB(DbPath, lib.get()); });
    EXPECT_NE(trade.find("没有给出清单项目表"), std::string::npos) << trade;
    EXPECT_EQ(Rows("select count(*) from BQTradeSummary"), "0");
    EXPECT_EQ(Rows("select count(*) from Relation"), "0");
    EXPECT_TRUE(DatabaseClosed());
  }
}

TEST_F(BQBuilder, TradeDatabaseGetsOneSummaryRowPerBillItemAndTheOptionalTables) {
  Use("BQTradeDB.sql");
  Ref<TBQLibrary> lib = Library();
  // The TradeSummaryID of each bill item is written as BQTradeSummaryID, so item 7 with summary 2
  // gives the row 7|2.
  Op.BuildBQTradeDB(DbPath, lib.get());
  // Every bill item gives a row, the negative one too; a null summary reads as 0.
  EXPECT_EQ(Rows("select BQItemID, BQTradeSummaryID from BQTradeSummary order by BQItemID"), "-3|1;7|2;8|0");
  EXPECT_EQ(Rows("select TradeSummaryID, Name from TradeSummaryDict"), "1|建筑;2|装饰;3|安装");
  EXPECT_EQ(Rows("select RelationID, BQItemID, NormItemID from Relation"), "1|7|1001;2|7|1002");
  EXPECT_FALSE(HasTable("TempTBL"));
  EXPECT_TRUE(DatabaseClosed());
}

TEST_F(BQBuilder, TradeDatabaseLeavesWhatTheHostDoesNotGive) {
  Use("BQTradeDB.sql");
  // These rows must survive, because an optional table that the host lacks leaves its target as it
  // was.
  Sql("insert into TradeSummaryDict(TradeSummaryID, Name) values (9, '模板');"
      "insert into Relation(RelationID, BQItemID) values (9, 9)");
  Ref<TBQLibrary> lib = Library();
  lib->Tables.erase("TradeSummaryDict");
  lib->Tables.erase("RelationTable");
  // An empty bill item table is accepted and gives no summary rows; only a missing one, or one
  // that is no view, is refused.
  lib->Tables["BQItemTable"] = Items({});
  Op.BuildBQTradeDB(DbPath, lib.get());
  EXPECT_EQ(Rows("select count(*) from BQTradeSummary"), "0");
  EXPECT_EQ(Rows("select TradeSummaryID, Name from TradeSummaryDict"), "9|模板");
  EXPECT_EQ(Rows("select RelationID, BQItemID from Relation"), "9|9");
  EXPECT_FALSE(std::filesystem::exists(Workbook()));  // nothing went through the workbook
}

TEST_F(BQBuilder, TradeSummaryTableIsFreeStandingWithItsTwoFields) {
  // The table belongs to no model and is already in the ready state, with its fields defined and
  // no records.
  Ref<IOrmixTable> t = Op.CreateBQTradeSummaryTable();
  EXPECT_EQ(t->GetName(), "");
  EXPECT_EQ(t->GetModel(), nullptr);
  EXPECT_EQ(t->GetState(), osReady);
  EXPECT_EQ(t->GetRecordCount(), 0);
  Ref<IOrmixFieldSchemas> f = t->GetSchema()->GetFieldSchemas();
  ASSERT_EQ(f->GetCount(), 2);
  EXPECT_EQ(f->GetItem(0)->GetName(), "BQItemID");
  // The bill item is the key of the table, so it does not count as a data field.
  EXPECT_FALSE(f->GetItem(0)->IsDataField());
  EXPECT_EQ(f->GetItem(1)->GetName(), "BQTradeSummaryID");
  EXPECT_TRUE(f->GetItem(1)->IsDataField());
  // The mask drops the top bit, so only the lower seven bits of the type are compared.
  EXPECT_EQ(f->GetItem(1)->GetDataType() & 127, 2);
}

}  // namespace
