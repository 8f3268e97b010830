// The norm specialty builder on small specialties of the stand-in host: a release
// database made from the real template script, the host's data from SQL text.
#include <gtest/gtest.h>

#include <map>

#include "FakeHost.h"
#include "HostData.h"
#include "TransferFixture.h"
#include "VantorNormDBUpdateOperator.h"

namespace {

// Small host tables, one SQL text per piece.
const char* const kDicts = R"(
-- host: table TradeSummaryDict TSD
-- host: table BQTradeSummaryDict BQTSD
-- host: table CostFileDict CFD
CREATE TABLE TSD (ID INTEGER PRIMARY KEY, Code VARCHAR(20), Name VARCHAR(100), SortNo INTEGER);
INSERT INTO TSD VALUES (1, '01', '建筑', 1), (2, '02', '装饰', 2);
CREATE TABLE BQTSD (ID INTEGER PRIMARY KEY, Code VARCHAR(20), Name VARCHAR(100), SortNo INTEGER);
INSERT INTO BQTSD VALUES (1, '0101', '土石方', 1);
CREATE TABLE CFD (ID INTEGER PRIMARY KEY, Code VARCHAR(20), Name VARCHAR(100), FileName VARCHAR(100));
INSERT INTO CFD VALUES (7, 'QF01', '一般计税', 'a.fee');
)";

// D1 has no column for the kind, while V1 carries it in Type. The leading 1 in the expected
// CustomTypeDefine rows, such as 1|1|CL|材料, therefore has to be supplied by the builder.
const char* const kTypesKind1 = R"(
-- host: view TypeDefineView.1 D1
-- host: view TypeValueView.1 V1
CREATE TABLE D1 (TypeID INTEGER PRIMARY KEY, TypeCode VARCHAR(20), TypeName VARCHAR(50));
INSERT INTO D1 VALUES (1, 'CL', '材料'), (2, 'JX', '机械');
CREATE TABLE V1 (ValueID INTEGER PRIMARY KEY, Type INTEGER, TypeID INTEGER, Value VARCHAR(100), SortNo INTEGER);
INSERT INTO V1 VALUES (1, 1, 1, '钢材', 1), (2, 1, 2, '挖掘机', 1);
)";

// The condition TypeID = 99 matches no row of V2, yet the tests expect 1|2|1|建安费|1 in
// CumstomTypeValue: the condition must not filter the transfer. ValueID 1 is used in kTypesKind1
// as well, so loading both kinds also shows that the target accepts a repeated ValueID.
const char* const kTypesKind2 = R"(
-- host: view TypeDefineView.2 D2 TypeID > 0
-- host: view TypeValueView.2 V2 TypeID = 99
CREATE TABLE D2 (TypeID INTEGER PRIMARY KEY, TypeCode VARCHAR(20), TypeName VARCHAR(50));
INSERT INTO D2 VALUES (1, 'ZJ', '造价分析');
CREATE TABLE V2 (ValueID INTEGER PRIMARY KEY, Type INTEGER, TypeID INTEGER, Value VARCHAR(100), SortNo INTEGER);
INSERT INTO V2 VALUES (1, 2, 1, '建安费', 1);
)";

// Items 11 and 12 are the ones the link, index and relation pieces refer to. The columns cover the
// types whose conversion is checked (MEMO, DOUBLE, BOOLEAN), and the rows hold a NULL text and a
// whole number in a DOUBLE column, which comes out as 3.0.
const char* const kNormItemInfo = R"(
-- host: table Item.NormItemInfoTable Info
CREATE TABLE Info (NormItemID INTEGER PRIMARY KEY, Code VARCHAR(20), Name VARCHAR(100), Content MEMO,
                   Price DOUBLE, Extra BOOLEAN);
INSERT INTO Info VALUES (11, '1-1', '平整场地', '工作内容', 2.5, 1), (12, '1-2', '挖土方', NULL, 3, 0);
)";

// NormItemLinkVar is present but empty, so its step has a table and nothing to write. The row of
// LinkCondition must still arrive after it.
const char* const kLinkGroup = R"(
-- host: model LinkGroupModel
CREATE TABLE NormItemLinkGroup (GroupID INTEGER PRIMARY KEY, NormItemID INTEGER, GroupName VARCHAR(100), Remark VARCHAR(255));
INSERT INTO NormItemLinkGroup VALUES (1, 11, '联动', NULL);
CREATE TABLE NormItemLinkVar (VarID INTEGER PRIMARY KEY, GroupID INTEGER, VarName VARCHAR(50), VarCaption VARCHAR(100), DefaultValue VARCHAR(50));
CREATE TABLE LinkCondition (ConditionID INTEGER PRIMARY KEY, GroupID INTEGER, Condition VARCHAR(255), LinkNormItemID INTEGER, Usage DOUBLE);
INSERT INTO LinkCondition VALUES (5, 1, 'H > 100', 12, 0.5);
)";

// NormItemLinkVar has no rows and LinkCondition is missing from the next one: both skipped.
const char* const kLinkGroupPartial = R"(
-- host: model LinkGroupModel
CREATE TABLE NormItemLinkGroup (GroupID INTEGER PRIMARY KEY, NormItemID INTEGER, GroupName VARCHAR(100), Remark VARCHAR(255));
INSERT INTO NormItemLinkGroup VALUES (1, 11, '联动', NULL);
)";

// The linked row names index 1 and item 12, and the template accepts it. The failing variant below
// differs only by a second linked row whose NormItemID is NULL.
const char* const kLinkIndex = R"(
-- host: model LinkIndexModel
CREATE TABLE NormItemLinkIndex (IndexID INTEGER PRIMARY KEY, NormItemID INTEGER, IndexName VARCHAR(100));
INSERT INTO NormItemLinkIndex VALUES (1, 11, '平整场地');
CREATE TABLE NormItemLinked (LinkedID INTEGER PRIMARY KEY, IndexID INTEGER, NormItemID INTEGER, Usage DOUBLE);
INSERT INTO NormItemLinked VALUES (1, 1, 12, 1.5);
)";

// The release database refuses a linked row without its norm item, after the rows have
// reached the temporary table.
const char* const kLinkIndexFailing = R"(
-- host: model LinkIndexModel
CREATE TABLE NormItemLinkIndex (IndexID INTEGER PRIMARY KEY, NormItemID INTEGER, IndexName VARCHAR(100));
INSERT INTO NormItemLinkIndex VALUES (1, 11, '平整场地');
CREATE TABLE NormItemLinked (LinkedID INTEGER PRIMARY KEY, IndexID INTEGER, NormItemID INTEGER, Usage DOUBLE);
INSERT INTO NormItemLinked VALUES (1, 1, 12, 1.5), (2, 1, NULL, 1);
)";

// P is empty while PD holds a row for PMID 1. The expected dump has that detail row, so an empty
// main table must not keep its detail table from being transferred.
const char* const kResources = R"(
-- host: table Resource.SWCTable S
-- host: table Resource.SWCDetailTable SD
-- host: table Resource.PrimaryMaterialTable P
-- host: table Resource.PrimaryMaterialDetailTable PD
CREATE TABLE S (SWCID INTEGER PRIMARY KEY, Code VARCHAR(20), Name VARCHAR(100), Unit VARCHAR(20));
INSERT INTO S VALUES (1, 'G', '钢材', 't');
CREATE TABLE SD (DetailID INTEGER PRIMARY KEY, SWCID INTEGER, ResID INTEGER, Rate DOUBLE);
INSERT INTO SD VALUES (1, 1, 101, 1);
CREATE TABLE P (PMID INTEGER PRIMARY KEY, Code VARCHAR(20), Name VARCHAR(100), Unit VARCHAR(20));
CREATE TABLE PD (DetailID INTEGER PRIMARY KEY, PMID INTEGER, ResID INTEGER, Rate DOUBLE);
INSERT INTO PD VALUES (3, 1, 401, 0.5);
)";

// Catalog 2's ratios are an empty view and catalog 4 has none.
const char* const kRatios = R"(
-- host: table RatioCatalogTable RC
-- host: view RatioTable.1 R CatalogID = 1
-- host: view RatioTable.2 R CatalogID = 2
-- host: view RatioTable.3 R CatalogID = 3
CREATE TABLE RC (CatalogID INTEGER PRIMARY KEY, ParentID INTEGER, Name VARCHAR(100), SortNo INTEGER);
INSERT INTO RC VALUES (3, 0, '税率', 1), (1, 0, '措施', 2), (2, 0, '规费', 3), (4, 0, '其他', 4);
CREATE TABLE R (RatioID INTEGER PRIMARY KEY, CatalogID INTEGER, Code VARCHAR(20), Name VARCHAR(100), Rate DOUBLE, Basis VARCHAR(50));
INSERT INTO R VALUES (1, 1, 'CS01', '安全文明', 3.5, '直接费'), (2, 3, 'SJ01', '增值税', 9, '税前造价'),
                     (3, 1, 'CS02', '夜间', 0.5, '人工费');
)";

// A plain one-row table whose two ends are the items of kNormItemInfo.
const char* const kRelation = R"(
-- host: table NormItemRelationTable NR
CREATE TABLE NR (RelationID INTEGER PRIMARY KEY, NormItemID INTEGER, RelNormItemID INTEGER, RelationType INTEGER);
INSERT INTO NR VALUES (1, 11, 12, 1);
)";

// The rows are chosen for MixResCodeDict. C20 first occurs in mixture 1 with type 1 and gives
// 1|1|C20; mixture 2 has no code and gives nothing; mixture 3 repeats C20; M5 in mixture 4 gives
// 2|2|M5. Mixture 5 uses C20 again under type 2, which must neither add a row nor change the type
// already recorded.
const char* const kMixRes = R"(
-- host: model Resource.MixResModel
CREATE TABLE MixResType (MixResTypeID INTEGER PRIMARY KEY, TypeName VARCHAR(50));
INSERT INTO MixResType VALUES (1, '混凝土'), (2, '砂浆');
CREATE TABLE MixRes (MixResID INTEGER PRIMARY KEY, MixResTypeID INTEGER, MixResCode VARCHAR(20), ResID INTEGER, Name VARCHAR(100), Usage DOUBLE);
INSERT INTO MixRes VALUES (1, 1, 'C20', 301, '水泥', 0.3), (2, 2, NULL, 601, '中砂', 1), (3, 1, 'C20', 601, '中砂', 0.6),
                          (4, 2, 'M5', 301, '水泥', 0.2), (5, 2, 'C20', 701, '石子', 0.9);
)";

// Both mixtures have a NULL code: they are transferred like others, but the code dictionary built
// from them stays empty.
const char* const kMixResNoCodes = R"(
-- host: model Resource.MixResModel
CREATE TABLE MixResType (MixResTypeID INTEGER PRIMARY KEY, TypeName VARCHAR(50));
INSERT INTO MixResType VALUES (1, '灰土');
CREATE TABLE MixRes (MixResID INTEGER PRIMARY KEY, MixResTypeID INTEGER, MixResCode VARCHAR(20), ResID INTEGER, Name VARCHAR(100), Usage DOUBLE);
INSERT INTO MixRes VALUES (1, 1, NULL, 701, '生石灰', 0.2), (2, 1, NULL, 702, '黏土', 1.3);
)";

// A mixture model without its MixRes table: no mixtures and no codes.
const char* const kMixResTypesOnly = R"(
-- host: model Resource.MixResModel
CREATE TABLE MixResType (MixResTypeID INTEGER PRIMARY KEY, TypeName VARCHAR(50));
INSERT INTO MixResType VALUES (1, '灰土');
)";

// Each test describes a host as a set of SQL files, turns it into a specialty with Host, runs the
// builder on the database at DbPath with Build, and compares the text of Dump. A test that builds
// more than once calls FreshDatabase in between, because rows left by one build change what the
// next one does.
class NormTrade : public TransferFixture {
 protected:
  // The base class has to be set up first, since FreshDatabase already works with its DbPath and
  // Sql.
  void SetUp() override {
    TransferFixture::SetUp();
    FreshDatabase();
  }

  // The database as the template gives it.
  void FreshDatabase() {
    // Removing a file that does not exist is no error, so this also works on the first call.
    // Without it the template script would run on top of the tables of the previous build.
    std::filesystem::remove(DbPath);
    Sql(ReadFileText(NORMTRADE_TEMPLATE_SQL));
  }

  // One specialty of the stand-in host whose folder holds these SQL files.
  Ref<INormDBTrade> Host(const std::map<std::string, std::string>& Files) {
    // The counter gives every host its own folder, host1/, host2/ and so on. With a shared folder,
    // SQL files of an earlier host in the same test would still be there and would be loaded with
    // the new ones.
    const std::string root = "host" + std::to_string(++FHosts) + "/";
    // The names here must agree with the folders 定额/专业 in the path below, and the single norm with
    // its single trade is what the index 0 is used for at the end.
    Dir.Write(root + "manifest.txt", "norm 定额\ntrade 专业\n");
    for (const auto& [name, sql] : Files) Dir.Write(root + "tables/norm/定额/专业/" + name, sql);
    Ref<THostContextService> service = LoadHostData((Dir / root).string());
    return service->GetNormDBs()->GetItem(0)->GetTrade(0);
  }

  // The pointer is only borrowed. Callers may pass Host(...).get() directly, because the temporary
  // reference lives until the end of the full expression and so through the whole build. A null
  // trade is allowed too. The operator is created anew each time, so no state of the object passes
  // from one build to the next.
  void Build(INormDBTrade* Trade) {
    TVantorUpdateOperator op;
    op.BuildNormTradeDB(DbPath, Trade);
  }

  // Every table of the template with its rows, "table: rows" per line, in table order.
  std::string Dump(const std::vector<std::string>& Tables) {
    // Fields are separated by bars and rows by semicolons, NULL is written out, and an empty table
    // leaves just its name and colon. Ordering by rowid makes the text repeatable: the ratio
    // catalogs, given by the host as 3, 1, 2, 4, are listed as 1, 2, 3, 4, while TradeSummaryDict
    // shows 1, 2, 1 because the BQ rows were added last.
    std::string out;
    for (const auto& t : Tables) out += t + ": " + Rows("select * from [" + t + "] order by rowid") + "\n";
    return out;
  }

  // Counts the hosts of one test; googletest makes a new fixture object for each test, so it
  // starts at 0 again.
  int FHosts = 0;
};

// Puts ten pieces into one host and checks the places where the result is more than a copy: the BQ
// dictionary goes into two tables, definitions gain their kind, and MixResCodeDict is derived from
// the mixtures without a host table of its own.
TEST_F(NormTrade, WholeSpecialtyGoesIntoItsTables) {
  Ref<INormDBTrade> trade = Host({{"a-dicts.sql", kDicts},
                                  {"b-types1.sql", kTypesKind1},
                                  {"c-types2.sql", kTypesKind2},
                                  {"d-info.sql", kNormItemInfo},
                                  {"e-group.sql", kLinkGroup},
                                  {"f-index.sql", kLinkIndex},
                                  {"g-res.sql", kResources},
                                  {"h-ratios.sql", kRatios},
                                  {"i-rel.sql", kRelation},
                                  {"j-mix.sql", kMixRes}});
  Build(trade.get());
  // Whole numbers from DOUBLE columns appear as 1.0 or 3.0, while BOOLEAN values appear as 1 and
  // 0. Three ratio views read the one host table R, yet each ratio must arrive once: catalog 1
  // brings ratios 1 and 3, catalog 3 brings ratio 2, and catalogs 2 and 4 bring none.
  EXPECT_EQ(Dump({"TradeSummaryDict",
                  "BQTradeSummaryDict",
                  "CostFileDict",
                  "CustomTypeDefine",
                  "CumstomTypeValue",
                  "NormItemInfo",
                  "NormItemLinkGroup",
                  "NormItemLinkVar",
                  "LinkCondition",
                  "NormItemLinkIndex",
                  "NormItemLinked",
                  "SWC",
                  "SWCDetail",
                  "PrimaryMaterial",
                  "PrimaryMaterialDetail",
                  "RatioCatalog",
                  "Ratio",
                  "NormItemRelation",
                  "MixResType",
                  "MixRes",
                  "MixResCodeDict"}),
            // The BQ dictionary's rows follow the specialty's own in TradeSummaryDict.
            "TradeSummaryDict: 1|01|建筑|1;2|02|装饰|2;1|0101|土石方|1\n"
            "BQTradeSummaryDict: 1|0101|土石方|1\n"
            "CostFileDict: 7|QF01|一般计税|a.fee\n"
            // Both kinds, each with its kind; the whole table behind each view.
            "CustomTypeDefine: 1|1|CL|材料;1|2|JX|机械;2|1|ZJ|造价分析\n"
            "CumstomTypeValue: 1|1|1|钢材|1;2|1|2|挖掘机|1;1|2|1|建安费|1\n"
            "NormItemInfo: 11|1-1|平整场地|工作内容|2.5|1;12|1-2|挖土方|NULL|3.0|0\n"
            "NormItemLinkGroup: 1|11|联动|NULL\n"
            "NormItemLinkVar: \n"
            "LinkCondition: 5|1|H > 100|12|0.5\n"
            "NormItemLinkIndex: 1|11|平整场地\n"
            "NormItemLinked: 1|1|12|1.5\n"
            "SWC: 1|G|钢材|t\n"
            "SWCDetail: 1|1|101|1.0\n"
            "PrimaryMaterial: \n"
            "PrimaryMaterialDetail: 3|1|401|0.5\n"
            "RatioCatalog: 1|0|措施|2;2|0|规费|3;3|0|税率|1;4|0|其他|4\n"
            // The ratios of every catalog record that has some.
            "Ratio: 1|1|CS01|安全文明|3.5|直接费;2|3|SJ01|增值税|9.0|税前造价;3|1|CS02|夜间|0.5|人工费\n"
            "NormItemRelation: 1|11|12|1\n"
            "MixResType: 1|混凝土;2|砂浆\n"
            "MixRes: 1|1|C20|301|水泥|0.3;2|2|NULL|601|中砂|1.0;3|1|C20|601|中砂|0.6;4|2|M5|301|水泥|0.2;"
            "5|2|C20|701|石子|0.9\n"
            // One row per code, with the type of its first mixture.
            "MixResCodeDict: 1|1|C20;2|2|M5\n");
  // The template has no NormItemInfo; the builder creates it from the host's fields. VARCHAR keeps
  // its length, MEMO becomes TEXT, DOUBLE becomes REAL and BOOLEAN becomes INTEGER. SQLite keeps
  // the text of the statement, so the comparison also fixes the quoting and spacing.
  EXPECT_EQ(
      Rows("select sql from sqlite_master where name = 'NormItemInfo'"),
      "CREATE TABLE NormItemInfo(NormItemID INTEGER primary key,\"Code\" varchar(20),\"Name\" varchar(100),"
      "\"Content\" TEXT,\"Price\" REAL,\"Extra\" INTEGER)");
  // Rows pass through TempTBL on their way in, and it must not remain in the finished database.
  EXPECT_FALSE(HasTable("TempTBL"));
  // SQLite answers with the single row "ok" when it finds nothing wrong.
  EXPECT_EQ(Rows("pragma integrity_check"), "ok");
  EXPECT_TRUE(DatabaseClosed());
}

// Definitions go in only while CustomTypeDefine is empty, as the last part shows, so each part
// needs a fresh database. kNormItemInfo is in every host because a data object without it ends the
// build with an error.
TEST_F(NormTrade, CustomTypesOfOneKindAndTemplateRowsThatStay) {
  // Kind 1 only.
  Build(Host({{"a.sql", kTypesKind1}, {"b.sql", kNormItemInfo}}).get());
  EXPECT_EQ(Dump({"CustomTypeDefine", "CumstomTypeValue"}),
            "CustomTypeDefine: 1|1|CL|材料;1|2|JX|机械\n"
            "CumstomTypeValue: 1|1|1|钢材|1;2|1|2|挖掘机|1\n");

  // Kind 2 only: its definitions go in with their kind.
  FreshDatabase();
  Build(Host({{"a.sql", kTypesKind2}, {"b.sql", kNormItemInfo}}).get());
  EXPECT_EQ(Dump({"CustomTypeDefine", "CumstomTypeValue"}),
            "CustomTypeDefine: 2|1|ZJ|造价分析\n"
            "CumstomTypeValue: 1|2|1|建安费|1\n");

  // Definitions and ratios the database already holds stay as they are; values are added.
  FreshDatabase();
  // The id 9 occurs in none of the host's rows. If the builder did add its own rows, no key clash
  // could prevent it, and they would show in the dump.
  Sql("INSERT INTO CustomTypeDefine VALUES (9, 9, 'X', '模板'); INSERT INTO Ratio VALUES (9, 9, 'X', '模板', "
      "1, '')");
  Build(Host({{"a.sql", kTypesKind1}, {"b.sql", kTypesKind2}, {"c.sql", kNormItemInfo}, {"d.sql", kRatios}})
            .get());
  // The values are added although the definitions they refer to are not there: 1|1|1|钢材|1 names
  // type 1 of kind 1, while the only definition is 9|9.
  EXPECT_EQ(Dump({"CustomTypeDefine", "CumstomTypeValue", "Ratio"}),
            "CustomTypeDefine: 9|9|X|模板\n"
            "CumstomTypeValue: 1|1|1|钢材|1;2|1|2|挖掘机|1;1|2|1|建安费|1\n"
            "Ratio: 9|9|X|模板|1.0|\n");
}

// Both kinds' views filter one host table of definitions and one of values, the kind in
// a column of its own; two definitions of different kinds share a TypeID.
const char* const kTypesShared = R"(
-- host: view TypeDefineView.1 D Type = 1
-- host: view TypeDefineView.2 D Type = 2
-- host: view TypeValueView.1 V Type = 1
-- host: view TypeValueView.2 V Type = 2
CREATE TABLE D (ID INTEGER PRIMARY KEY, Type INTEGER, TypeID INTEGER, TypeCode VARCHAR(20), TypeName VARCHAR(50));
INSERT INTO D VALUES (1, 2, 1, 'ZJ', '造价分析'), (2, 1, 1, 'CL', '材料'), (3, 1, 2, 'JX', '机械');
CREATE TABLE V (ValueID INTEGER PRIMARY KEY, Type INTEGER, TypeID INTEGER, Value VARCHAR(100), SortNo INTEGER);
INSERT INTO V VALUES (1, 1, 1, '钢材', 1), (2, 2, 1, '建安费', 1), (3, 1, 2, '挖掘机', 1);
)";

// Since a view's condition does not limit the values transferred, two views on one table could
// bring every row twice or with the wrong kind. In kTypesShared, definition 1 must become 2|1|ZJ
// and definitions 2 and 3 must become 1|1|CL and 1|2|JX. TypeID 1 occurs in both kinds, so only
// kind and TypeID together tell definitions apart.
TEST_F(NormTrade, CustomTypesFromOneHostTableArriveOnceWithTheirKind) {
  struct TCase {
    const char* Name;
    const char* Types;
    const char* TemplateRows;  // SQL run on the fresh database first, or nullptr
    // The dump of both type tables, also where the case has no view of values; then the second
    // line ends after the colon.
    const char* Expected;
  } cases[] = {
      {"kind in a column of the same name", kTypesShared, nullptr,
       "CustomTypeDefine: 1|1|CL|材料;1|2|JX|机械;2|1|ZJ|造价分析\n"
       "CumstomTypeValue: 1|1|1|钢材|1;2|2|1|建安费|1;3|1|2|挖掘机|1\n"},
      // The kind comes from the view asked for, not from a column of the host's table.
      {"kind in a column of another name",
       "-- host: view TypeDefineView.1 D Kind = 1\n-- host: view TypeDefineView.2 D Kind = 2\n"
       "CREATE TABLE D (TypeID INTEGER PRIMARY KEY, Kind INTEGER, TypeCode VARCHAR(20), TypeName "
       "VARCHAR(50));\n"
       "INSERT INTO D VALUES (1, 2, 'ZJ', '造价分析'), (2, 1, 'CL', '材料');\n",
       nullptr, "CustomTypeDefine: 1|2|CL|材料;2|1|ZJ|造价分析\nCumstomTypeValue: \n"},
      {"no definitions of kind 1",
       "-- host: view TypeDefineView.1 D Type = 1\n-- host: view TypeDefineView.2 D Type = 2\n"
       "CREATE TABLE D (TypeID INTEGER PRIMARY KEY, Type INTEGER, TypeCode VARCHAR(20), TypeName "
       "VARCHAR(50));\n"
       "INSERT INTO D VALUES (4, 2, 'GC', '工程特征'), (5, 2, 'ZJ', '造价分析');\n",
       nullptr, "CustomTypeDefine: 2|4|GC|工程特征;2|5|ZJ|造价分析\nCumstomTypeValue: \n"},
      // The template's definitions stay alone; the values still go in, once.
      {"template that holds definitions", kTypesShared,
       "INSERT INTO CustomTypeDefine VALUES (9, 9, 'X', '模板')",
       "CustomTypeDefine: 9|9|X|模板\n"
       "CumstomTypeValue: 1|1|1|钢材|1;2|2|1|建安费|1;3|1|2|挖掘机|1\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // Definitions from the previous case would otherwise keep those of this one out.
    FreshDatabase();
    // This must stand between the two calls around it: FreshDatabase deletes the file, and the
    // builder has to find the rows already in place.
    if (c.TemplateRows) Sql(c.TemplateRows);
    Build(Host({{"a.sql", c.Types}, {"b.sql", kNormItemInfo}}).get());
    EXPECT_EQ(Dump({"CustomTypeDefine", "CumstomTypeValue"}), c.Expected);
    EXPECT_FALSE(HasTable("TempTBL"));
  }
}

// A table of the link index is transferred whole or not at all. The NULL in the second linked row
// also keeps the valid first row out, while NormItemLinkIndex, finished before the error, keeps
// its row. SWC and MixResCodeDict show that later steps still run.
TEST_F(NormTrade, LinkIndexFailureIsSwallowedAndTheBuildGoesOn) {
  // No link-group model; the link index's second table fails halfway through its transfer.
  Build(
      Host(
          {{"a.sql", kNormItemInfo}, {"b.sql", kLinkIndexFailing}, {"c.sql", kResources}, {"d.sql", kMixRes}})
          .get());
  EXPECT_EQ(Dump({"NormItemLinkGroup", "NormItemLinkVar", "LinkCondition", "NormItemLinkIndex",
                  "NormItemLinked", "SWC", "MixResCodeDict"}),
            "NormItemLinkGroup: \n"
            "NormItemLinkVar: \n"
            "LinkCondition: \n"
            "NormItemLinkIndex: 1|11|平整场地\n"
            "NormItemLinked: \n"
            "SWC: 1|G|钢材|t\n"
            "MixResCodeDict: 1|1|C20;2|2|M5\n");
  // The transfer failed when rows were already in TempTBL, so the table must be gone after an
  // error as well.
  EXPECT_FALSE(HasTable("TempTBL"));
  EXPECT_TRUE(DatabaseClosed());
}

// hex writes two digits for each byte, so 16384 zero bytes become 32768 characters, which replace
// turns into x. An Excel cell holds at most 32767 characters, so the text is over the limit by
// exactly one.
TEST_F(NormTrade, ALinkIndexTextTooLongForAWorkbookEndsTheBuild) {
  // The step ignores the link index's own failures, but not the workbook's limits: the
  // text is not cut and the run does not go on as if the table were there.
  const char* const tooLong = R"(
-- host: model LinkIndexModel
CREATE TABLE NormItemLinkIndex (IndexID INTEGER PRIMARY KEY, NormItemID INTEGER, IndexName VARCHAR(100));
INSERT INTO NormItemLinkIndex VALUES (1, 11, replace(hex(zeroblob(16384)), '0', 'x'));
)";
  // The resources are there as a marker: in the test before this one SWC is filled after a failed
  // link index, so an empty SWC here means the build ended.
  Ref<INormDBTrade> trade = Host({{"a.sql", kNormItemInfo}, {"b.sql", tooLong}, {"c.sql", kResources}});
  std::string m = ErrorOf([&] { Build(trade.get()); });
  // The message must name the table, the record counted from 1, the field and the length found, so
  // that a user can locate the text in the host's data.
  EXPECT_NE(m.find("表[NormItemLinkIndex]第1条记录的字段[IndexName]有32768个字符"), std::string::npos) << m;
  // The record is refused before it reaches the table, not stored in a shortened form.
  EXPECT_EQ(Rows("select count(*) from NormItemLinkIndex"), "0");
  EXPECT_EQ(Rows("select count(*) from SWC"), "0");  // the build stopped there
  EXPECT_TRUE(DatabaseClosed());
}

// Only the norm-item information is required, so each host includes it and leaves out or empties
// something else. In the ratio case R has a row for catalog 1, but the catalog table has no
// record; ratios are fetched per catalog record, so that row is never asked for.
TEST_F(NormTrade, MissingOrEmptyPiecesAreSkipped) {
  struct TCase {
    const char* Name;
    std::map<std::string, std::string> Files;
    const char* Expected;
  } cases[] = {
      {"mixtures without codes",
       {{"a.sql", kNormItemInfo}, {"b.sql", kMixResNoCodes}},
       "MixResType: 1|灰土\nMixRes: 1|1|NULL|701|生石灰|0.2;2|1|NULL|702|黏土|1.3\nMixResCodeDict: \n"},
      {"mixture model without MixRes",
       {{"a.sql", kNormItemInfo}, {"b.sql", kMixResTypesOnly}},
       "MixResType: 1|灰土\nMixRes: \nMixResCodeDict: \n"},
      {"link-group model without some tables",
       {{"a.sql", kNormItemInfo}, {"b.sql", kLinkGroupPartial}},
       "NormItemLinkGroup: 1|11|联动|NULL\nNormItemLinkVar: \nLinkCondition: \n"},
      {"ratio catalog without records",
       {{"a.sql", kNormItemInfo},
        {"b.sql",
         "-- host: table RatioCatalogTable RC\n-- host: view RatioTable.1 R\n"
         "CREATE TABLE RC (CatalogID INTEGER PRIMARY KEY, Name VARCHAR(100));\n"
         "CREATE TABLE R (RatioID INTEGER PRIMARY KEY, CatalogID INTEGER);\nINSERT INTO R VALUES (1, 1);\n"}},
       "RatioCatalog: \nRatio: \n"},
      {"nothing but the norm-item information",
       {{"a.sql", kNormItemInfo}},
       "TradeSummaryDict: \nCustomTypeDefine: \nNormItemInfo: "
       "11|1-1|平整场地|工作内容|2.5|1;12|1-2|挖土方|NULL|3.0|0\n"
       "SWC: \nNormItemRelation: \n"},
  };
  // The lists run parallel to the cases: tables[i] is dumped for cases[i], in the order in which
  // Expected names the tables. A new case needs a list at the same index, or the loop reads past
  // the end of this vector.
  const std::vector<std::vector<std::string>> tables = {
      {"MixResType", "MixRes", "MixResCodeDict"},
      {"MixResType", "MixRes", "MixResCodeDict"},
      {"NormItemLinkGroup", "NormItemLinkVar", "LinkCondition"},
      {"RatioCatalog", "Ratio"},
      {"TradeSummaryDict", "CustomTypeDefine", "NormItemInfo", "SWC", "NormItemRelation"},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].Name);
    FreshDatabase();
    Build(Host(cases[i].Files).get());
    EXPECT_EQ(Dump(tables[i]), cases[i].Expected);
    EXPECT_FALSE(HasTable("TempTBL"));
  }
}

// Covers two errors that are not swallowed: a required table the host does not give, and a table
// that cannot be created. There is no rollback in either case, so the checks look at what was
// written before the error and at SWC, which comes after it.
TEST_F(NormTrade, FailuresEndTheBuildAndKeepWhatWasWritten) {
  // No NormItemInfo from the host: the dictionaries are in, nothing after them.
  Ref<INormDBTrade> noInfo = Host({{"a.sql", kDicts}, {"b.sql", kResources}});
  // Written out instead of using ErrorOf because the type matters: an exception other than
  // EAssertionFailed passes this handler and fails the test.
  try {
    Build(noInfo.get());
    ADD_FAILURE() << "no error";
  } catch (const EAssertionFailed& e) {
    EXPECT_NE(std::string(e.what()).find("Assertion failure"), std::string::npos);
    EXPECT_NE(std::string(e.what()).find("VantorModelUtils"), std::string::npos);
  }
  // Two rows of the specialty's own dictionary and one of the BQ dictionary.
  EXPECT_EQ(Rows("select count(*) from TradeSummaryDict"), "3");
  // The host does have a row for SWC, so 0 means that the step was not reached.
  EXPECT_EQ(Rows("select count(*) from SWC"), "0");
  // Asks for the table itself, as counting the rows of a table that does not exist would be an
  // error.
  EXPECT_FALSE(HasTable("NormItemInfo"));
  EXPECT_TRUE(DatabaseClosed());

  // A database that already holds NormItemInfo: its CREATE TABLE fails and ends the build.
  FreshDatabase();
  // One column is enough, since the name alone makes the CREATE TABLE fail. The count of 0 further
  // down shows that no rows were put into this table instead.
  Sql("CREATE TABLE NormItemInfo (NormItemID INTEGER PRIMARY KEY)");
  EXPECT_NE(ErrorOf([&] {
              Build(Host({{"a.sql", kNormItemInfo}, {"b.sql", kResources}}).get());
            }),
            "no error");
  EXPECT_EQ(Rows("select count(*) from NormItemInfo"), "0");
  EXPECT_EQ(Rows("select count(*) from SWC"), "0");
  EXPECT_TRUE(DatabaseClosed());
}

// A specialty whose host gives no data object.
class TNoDataTrade : public TInterfacedObject<INormDBTrade> {
 public:
  // The arguments are ignored, so the builder gets null whatever data it asks for.
  Ref<INormDBData> GetData(int32_t, int32_t) override { return nullptr; }
  std::string GetName() override { return "空"; }
};

// Tries three forms of having nothing to build: no trade, a trade without a data object, and a
// data object without sub-objects. None of them may raise an error, unlike a host that has data
// but lacks NormItemInfo.
TEST_F(NormTrade, NoSpecialtyOrNoSubObjectsLeaveTheDatabaseAsCopied) {
  // The sorted names of all tables and indexes; comparing them afterwards reveals a NormItemInfo
  // or TempTBL created along the way.
  const std::string before = Rows("select name from sqlite_master order by name");
  Build(nullptr);
  Ref<TNoDataTrade> noData(new TNoDataTrade);
  Build(noData.get());
  // A data object that gives none of its sub-objects.
  Ref<fake::TTrade> bare(new fake::TTrade("专业"));
  Build(bare.get());
  EXPECT_EQ(Rows("select name from sqlite_master order by name"), before);
  EXPECT_EQ(Rows("select count(*) from TradeSummaryDict"), "0");
  EXPECT_TRUE(DatabaseClosed());
  // One reference is left, the test's own, so the builder has released those it took.
  EXPECT_EQ(bare->RefCount(), 1);
}

}  // namespace
