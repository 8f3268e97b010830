// The norm base builder against small specialties of the stand-in host (tables written as
// SQL in a scratch folder) and a real copy of the database template and the calculation
// models: the six steps, the rates, and the price-file and price-difference tables.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <string>

#include "HostData.h"
#include "MirelFileUtils.h"
#include "OrmixEngineUtils.h"
#include "SqlRows.h"
#include "SysUtils.h"
#include "TestTempDir.h"
#include "VantorModelUtils.h"
#include "VantorNormDBUpdateConsts.h"
#include "VantorNormDBUpdateOperator.h"

namespace fs = std::filesystem;

namespace {

// The specialty's own tables. Resources by kind: 1 labour, 2 material, 3 machine,
// 4 primary material, 5 equipment. JXFBC is the code of two resources.
const char* const kBase = R"(
-- host: table DBInfoTable NormDBInfo
-- host: table TradeTable Trade
-- host: table SectionTable Section
-- host: table ResCatalogTable ResCatalog
-- host: table WorkScopeTable WorkScope
-- host: table AnnotationTable Annotation
-- host: table PriceFileTable PriceFile
-- host: table Item.NormItemTable NormItem
-- host: table Item.LMMDetailTable LMMDetail
-- host: view Resource.ResourcesByCode.RGFBC Resource Code = 'RGFBC'
-- host: view Resource.ResourcesByCode.CLFBC Resource Code = 'CLFBC'
-- host: view Resource.ResourcesByCode.JXFBC Resource Code = 'JXFBC'
-- host: view Resource.ResourcesByCode.GLFY Resource Code = 'GLFY'
-- host: export Resource Resource
-- host: export Item LMMDetail
-- host: export ItemEx CompositeNormItemDetail
-- host: export ItemEx NormItem
CREATE TABLE NormDBInfo(DBInfoID INTEGER PRIMARY KEY, DBName VARCHAR(100), Version VARCHAR(20));
INSERT INTO NormDBInfo VALUES(1, '示范定额', '2024');
CREATE TABLE Trade(TradeID INTEGER PRIMARY KEY, Code VARCHAR(20), Name VARCHAR(50));
INSERT INTO Trade VALUES(1, 'A', '建筑');
CREATE TABLE Section(SectionID INTEGER PRIMARY KEY, ParentID INTEGER, Code VARCHAR(20), Name VARCHAR(100));
INSERT INTO Section VALUES(1, 0, 'A1', '土石方'), (2, 1, 'A1-1', '人工土方');
CREATE TABLE ResCatalog(ResCatalogID INTEGER PRIMARY KEY, Code VARCHAR(20), Name VARCHAR(50));
INSERT INTO ResCatalog VALUES(1, '01', '人工');
CREATE TABLE WorkScope(WorkScopeID INTEGER PRIMARY KEY, SectionID INTEGER, Content MEMO);
INSERT INTO WorkScope VALUES(1, 2, '挖土、装土');
CREATE TABLE Annotation(AnnotationID INTEGER PRIMARY KEY, SectionID INTEGER, Content MEMO);
INSERT INTO Annotation VALUES(1, 2, '不含运输');
CREATE TABLE PriceFile(PriceFileID INTEGER PRIMARY KEY, Name VARCHAR(100), Kind SMALLINT);
%PRICEFILES%
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, Code VARCHAR(20), Name VARCHAR(100), ResType SMALLINT,
  Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES(1, 'R001', '综合工日', 1, 100, 0.1, 0.2), (2, 'C001', '水泥', 2, 5.5, 0.3, 0.4),
  (3, 'J001', '挖掘机', 3, 200, 0, 0), (4, 'Z001', '钢筋', 4, 30, 0, 0), (5, 'S001', '水泵', 5, 1000, 0, 0),
  (6, 'RGFBC', '人工费调整', 1, 1, 0, 0), (7, 'CLFBC', '材料费调整', 2, 1, 0, 0), (8, 'GLFY', '管理费', 2, 1, 0, 0),
  (9, 'JXFBC', '机械费调整', 3, 1, 0, 0), (10, 'JXFBC', '机械费调整', 3, 1, 0, 0);
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200),
  Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
INSERT INTO NormItem VALUES(1, 2, 'A1-1', '人工挖土', 'm3', '100m3', 1.5), (2, 2, 'A1-2', '机械挖土', 'm3', '1000m3', 2),
  (3, 2, 'A1-3', '综合挖土', 'm3', '100m3', 3), (4, 2, 'A1-4', '回填', 'm3', '100m3', 4),
  (5, 2, 'A1-5', '无模型', 'm3', '100m3', 5), (6, 2, 'A1-6', '无子目', 'm3', '100m3', 6);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT,
  Usage REAL, SumToNormItem BOOLEAN);
INSERT INTO LMMDetail VALUES(1, 1, 1, 1, 2, 1), (2, 1, 2, 2, 3, 1), (3, 2, 6, 1, 1, 1), (4, 3, 7, 2, 2, 1),
  (5, 3, 9, 3, 1, 1), (6, 4, 8, 2, 0.5, 1), (7, 4, 6, 1, 3, 0);
CREATE TABLE CompositeNormItemDetail(CompositeNormItemDetailID INTEGER PRIMARY KEY, NormItemID INTEGER,
  MasterNormItemID INTEGER, Usage REAL);
INSERT INTO CompositeNormItemDetail VALUES(1, 4, 3, 0.5);
)";

// The norm-item export hands over Resource a second time (one resource new); the
// detail export a table whose name differs from Resource only in case.
const char* const kMoreResources = R"(
-- host: export Item Resource
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, Code VARCHAR(20), Name VARCHAR(100), ResType SMALLINT,
  Price REAL, BudgetRate REAL, SupplyRate REAL);
INSERT INTO Resource VALUES(1, 'R001', '综合工日', 1, 100, 0.1, 0.2), (11, 'C002', '砂', 2, 60, 0.5, 0.6);
)";
// If this name were matched without regard to case, ResID 12 would turn up in Resource; the build
// test expects the identifiers to end at 11.
const char* const kOtherCase = R"(
-- host: export ItemEx resource
CREATE TABLE resource(ResID INTEGER PRIMARY KEY, Code VARCHAR(20));
INSERT INTO resource VALUES(12, 'X');
)";

// Rows 1 and 2 use the fee-code resources 6 (RGFBC) and 7 (CLFBC). Row 3 uses 8 (GLFY), which the
// tests expect in the extract for Guangdong specialties alone, and row 4 uses the ordinary
// resource 2, which is not extracted.
const char* const kMixModel = R"(
-- host: model Resource.MixResModel
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
INSERT INTO MixResLMMDetail VALUES(1, 4, 6, 0.3), (2, 4, 7, 0.2), (3, 5, 8, 1), (4, 5, 2, 4);
)";

const char* const kStandardConvModel = R"(
-- host: model StandardConvModel
CREATE TABLE StandardConv(StandardConvID INTEGER PRIMARY KEY, Code VARCHAR(20));
INSERT INTO StandardConv VALUES(1, 'H1'), (2, 'H2');
)";

const char* const kItemTables = R"(
CREATE TABLE NormItem(NormItemID INTEGER PRIMARY KEY, SectionID SMALLINT, Code VARCHAR(20), Description VARCHAR(200),
  Unit VARCHAR(20), BasicUnit VARCHAR(20), NormRate REAL);
CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, Code VARCHAR(20), ResType SMALLINT, Price REAL);
CREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, CostTypeID SMALLINT,
  Usage REAL, SumToNormItem BOOLEAN);
CREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, ResID INTEGER, Usage REAL);
)";

// Item models. Item 1: 2 x 100 labour (an integral rate), 3 x 5.5 material, 0.5 x 200
// machine, 1 x 30 primary material, 0.01 x 1000 equipment. Item 3's model also holds
// items 4 and 1; item 4 gets its row from there (labour 100), not from its own model
// (labour 200); item 1 keeps the row of its own model. Item 3 is composite: item 4 is
// its sub-item with Usage 0.5. Item 5 has no model; item 6's model has no NormItem.
std::map<int, std::string> ItemModels() {
  const std::string t = kItemTables;
  // There is one priced resource for each kind from 1 to 5, so a rate can be traced to a single
  // price. Resource 7 is extra and costs 1, which makes the material rate of item 3 equal to its
  // usage: 2 x 1 = 2.
  const std::string res =
      "INSERT INTO Resource VALUES(1, 'R001', 1, 100), (2, 'C001', 2, 5.5), (3, 'J001', 3, 200), (4, 'Z001', "
      "4, 30), "
      "(5, 'S001', 5, 1000), (7, 'CLFBC', 2, 1);\n";
  std::map<int, std::string> m;
  m[1] = t + res +
         "INSERT INTO NormItem VALUES(1, 2, 'A1-1', '人工挖土', 'm3', '100m3', 1.5);\n"
         "INSERT INTO LMMDetail VALUES(1, 1, 1, 1, 2, 1), (2, 1, 2, 2, 3, 1), (3, 1, 3, 3, 0.5, 1), "
         "(4, 1, 4, 4, 1, 1), (5, 1, 5, 5, 0.01, 1);\n";
  m[2] = t + res +
         "INSERT INTO NormItem VALUES(2, 2, 'A1-2', '机械挖土', 'm3', '1000m3', 2);\n"
         "INSERT INTO LMMDetail VALUES(6, 2, 1, 1, 1.5, 1);\n";
  // The extra row for item 1 has another description and 50 x 100 = 5000 labour, so a build that
  // let a later model replace an earlier row would show it at once.
  m[3] = t + res +
         "CREATE TABLE CompositeNormItemDetail(CompositeNormItemDetailID INTEGER PRIMARY KEY, NormItemID "
         "INTEGER, "
         "MasterNormItemID INTEGER, Usage REAL);\n"
         "INSERT INTO CompositeNormItemDetail VALUES(1, 4, 3, 0.5);\n"
         "INSERT INTO NormItem VALUES(3, 2, 'A1-3', '综合挖土', 'm3', '100m3', 3), "
         "(4, 2, 'A1-4', '回填', 'm3', '100m3', 4), (1, 2, 'A1-1', '别的', 'm3', '100m3', 9);\n"
         "INSERT INTO LMMDetail VALUES(7, 3, 7, 2, 2, 1), (8, 4, 1, 1, 1, 1), (9, 1, 1, 1, 50, 1);\n";
  m[4] = t + res +
         "INSERT INTO NormItem VALUES(4, 2, 'A1-4', '回填', 'm3', '100m3', 4);\n"
         "INSERT INTO LMMDetail VALUES(10, 4, 1, 1, 2, 1);\n";
  m[6] =
      "CREATE TABLE Resource(ResID INTEGER PRIMARY KEY, Code VARCHAR(20), ResType SMALLINT, Price REAL);\n";
  // The header line ties the SQL to one norm item: key 3 becomes "-- host: model
  // Item.ItemModel.3". It is put in front once all models are assembled, so the number comes from
  // the map key.
  for (auto& [id, sql] : m) sql = "-- host: model Item.ItemModel." + std::to_string(id) + "\n" + sql;
  return m;
}

// A price model of price file Id: its own consumption details.
std::string PriceModel(int Id, const std::string& LMMRows, const std::string& MixRows) {
  // Both row arguments are comma-separated value lists without a closing semicolon. Neither may be
  // empty, since "VALUES;" is not valid SQL; a price file without fee codes therefore still passes
  // an ordinary row.
  return "-- host: pricemodel " + std::to_string(Id) +
         "\nCREATE TABLE LMMDetail(LMMDetailID INTEGER PRIMARY KEY, NormItemID INTEGER, ResID INTEGER, "
         "CostTypeID SMALLINT, Usage REAL, SumToNormItem BOOLEAN);\n"
         "INSERT INTO LMMDetail VALUES" +
         LMMRows +
         ";\nCREATE TABLE MixResLMMDetail(MixResLMMDetailID INTEGER PRIMARY KEY, MasterResID INTEGER, "
         "ResID INTEGER, Usage REAL);\nINSERT INTO MixResLMMDetail VALUES" +
         MixRows + ";\n";
}

// Replaces the first occurrence and returns the text unchanged when What is absent. Callers must
// give the exact text of the base SQL, because a mismatch raises no error here.
std::string Replace(std::string S, const std::string& What, const std::string& With) {
  const size_t p = S.find(What);
  if (p != std::string::npos) S.replace(p, What.size(), With);
  return S;
}

// A test calls Load to write and read the host files, passes the trade to Op together with DbPath,
// and then inspects the database through Rows and Tables. SetUp gives each test a new copy of the
// template database.
class NormBase : public ::testing::Test {
 protected:
  void SetUp() override {
    // The operator looks for its calculation models in Template under the program's folder, so
    // that folder is pointed at the scratch directory before anything is built.
    SetExePathForTesting(Tmp.Dir());
    fs::create_directories(Tmp / "Template");
    for (const char* t : {VantorConsts::NormBaseDBFileName, "NormItemCalc.ORMIX", "江苏(综合子目).ORMIX",
                          VantorConsts::StandardConvFileName})
      fs::copy_file(fs::path(NORMDB_TEMPLATE_DIR) / t, Tmp / "Template" / t);
    DbPath = (Tmp / "nb.mdb").string();
    // The builder writes into this copy. The file in Template stays as it was and serves as the
    // reference for the byte comparison in the nil-argument test.
    fs::copy_file(Tmp / "Template" / VantorConsts::NormBaseDBFileName, DbPath);
  }
  void TearDown() override { SetExePathForTesting(""); }

  // Writes the specialty's files (name -> SQL) and loads it through the stand-in host.
  Ref<INormDBTrade> Load(const std::string& TradeName, const std::map<std::string, std::string>& Files) {
    // The manifest names one library and one specialty, which is why index 0 is right for both
    // below. A second Load in the same test rewrites the manifest, so the earlier specialty is no
    // longer listed even if its files are still on disk.
    Tmp.Write("data/manifest.txt", "norm 库\ntrade " + TradeName + "\n");
    for (auto& [name, sql] : Files) Tmp.Write("data/tables/norm/库/" + TradeName + "/" + name, sql);
    Service = LoadHostData((Tmp / "data").string());
    return Service->NormDBs->Items[0]->GetTrade(0);
  }
  // The usual specialty: base tables with the price-file rows given, item models, the
  // mixture model and extra resource exports.
  std::map<std::string, std::string> Files(const std::string& PriceFiles = ";") {
    // Without an argument the placeholder becomes a bare semicolon, an empty statement, and
    // PriceFile has no rows.
    std::map<std::string, std::string> f{{"a.sql", Replace(kBase, "%PRICEFILES%", PriceFiles)},
                                         {"b.sql", kMoreResources},
                                         {"c.sql", kOtherCase},
                                         {"mix.sql", kMixModel},
                                         {"conv.sql", kStandardConvModel}};
    for (auto& [id, sql] : ItemModels()) f["item" + std::to_string(id) + ".sql"] = sql;
    return f;
  }

  // A fatal assertion in a helper leaves only the helper: after a failed statement the calling
  // test goes on, with the failure recorded.
  void Sql(const std::string& Text) { ASSERT_EQ(SqlExec(DbPath, Text), ""); }
  // The rows of a query as "a|b;c|d" (NULL for null).
  std::string Rows(const std::string& Query) { return SqlRows(DbPath, Query); }
  // Takes a LIKE pattern and returns the matching table names sorted and joined by commas. With no
  // match group_concat gives null, which Rows prints as NULL, so "NULL" means that no such table
  // exists.
  std::string Tables(const std::string& Like) {
    return Rows(
        "select group_concat(name, ',') from (select name from sqlite_master where type='table' and name "
        "like '" +
        Like + "' order by name)");
  }

  // Declared first and so destroyed last: the service and the operator are gone before the folder
  // that their files lie in.
  TTempDir Tmp;
  std::string DbPath;
  Ref<THostContextService> Service;
  TVantorUpdateOperator Op;
};

TEST_F(NormBase, BuildsEveryTableOfASpecialty) {
  Ref<INormDBTrade> trade = Load("建筑", Files());
  Op.BuildNormBaseDB(DbPath, trade.get());

  EXPECT_EQ(Rows("select DBInfoID, DBName, Version from NormDBInfo"), "1|示范定额|2024");
  EXPECT_EQ(Rows("select TradeID, Code, Name from Trade"), "1|A|建筑");
  EXPECT_EQ(Rows("select SectionID, ParentID, Code from Section"), "1|0|A1;2|1|A1-1");
  EXPECT_EQ(Rows("select ResCatalogID, Name from ResCatalog"), "1|人工");
  EXPECT_EQ(Rows("select WorkScopeID, SectionID, Content from WorkScope"), "1|2|挖土、装土");
  EXPECT_EQ(Rows("select AnnotationID, Content from Annotation"), "1|不含运输");
  // Resource: the resource export, then only the new resource of the second hand-over;
  // the table named "resource" is ignored. ResRate: the resources of the resource export.
  EXPECT_EQ(Rows("select group_concat(ResID) from (select ResID from Resource order by ResID)"),
            "1,2,3,4,5,6,7,8,9,10,11");
  EXPECT_EQ(Rows("select count(*), sum(ResID) from ResRate"), "10|55");
  EXPECT_EQ(Rows("select ResID, BudgetRate, SupplyRate from ResRate where ResID in (1, 2) order by ResID"),
            "1|0.1|0.2;2|0.3|0.4");
  EXPECT_EQ(Rows("select count(*) from LMMDetail"), "7");
  EXPECT_EQ(Rows("select NormItemID, ResID, CostTypeID, Usage from LMMDetail where ResID = 9"), "3|9|3|1.0");
  EXPECT_EQ(Rows("select NormItemID, MasterNormItemID, Usage from CompositeNormItemDetail"), "4|3|0.5");

  // Rates: one row per norm item that an item model gives; a shared item's row from the
  // first model that holds it; the NormItem export ignored.
  EXPECT_EQ(
      Rows("select NormItemID, SectionID, Code, Description, Unit, BasicUnit, NormRate, NormLaborRate, "
           "NormMaterialRate, NormMachineRate, NormPrimaryMaterialRate, NormEquipmentRate, NormOverheadRate "
           "from NormItem order by NormItemID"),
      "1|2|A1-1|人工挖土|m3|100m3|1.5|200.0|16.5|100.0|30.0|10.0|0.0;"
      "2|2|A1-2|机械挖土|m3|1000m3|2.0|150.0|0.0|0.0|0.0|0.0|0.0;"
      "3|2|A1-3|综合挖土|m3|100m3|3.0|0.0|2.0|0.0|0.0|0.0|0.0;"
      "4|2|A1-4|回填|m3|100m3|4.0|100.0|0.0|0.0|0.0|0.0|0.0");
  // Printing alone would not tell the number 200.0 from the text "200.0"; typeof shows that the
  // value is stored as a number.
  EXPECT_EQ(Rows("select typeof(NormLaborRate) from NormItem where NormItemID = 1"), "real");
  EXPECT_EQ(Rows("select NormItemID, NormLaborRate, NormMaterialRate, NormMachineRate, NormOverheadRate "
                 "from NormItemRate order by NormItemID"),
            "1|200.0|16.5|100.0|0.0;2|150.0|0.0|0.0|0.0;3|0.0|2.0|0.0|0.0;4|100.0|0.0|0.0|0.0");

  // No price file: NormPrice stays empty, the extracts come from the specialty's details.
  EXPECT_EQ(Rows("select count(*) from NormPrice"), "0");
  // Extracts go code by code, not in the order of the details: RGFBC takes details 3 and 7, then
  // CLFBC takes detail 4. Detail 7 is taken although its SumToNormItem is 0. Detail 5 stays out
  // because JXFBC names two resources, and detail 6 because GLFY does not count for this
  // specialty.
  EXPECT_EQ(Rows("select NormItemID, ResID, Usage from LMMDetailDelta order by LMMDetailID"),
            "2|6|1.0;4|6|3.0;3|7|2.0");
  EXPECT_EQ(Rows("select MasterResID, ResID, Usage from MixResLMMDetailDelta order by MixResLMMDetailID"),
            "4|6|0.3;4|7|0.2");
  EXPECT_EQ(Tables("%Detail%"), "CompositeNormItemDetail,LMMDetail,LMMDetailDelta,MixResLMMDetailDelta");
  EXPECT_EQ(Tables("TempTBL"), "NULL");
}

TEST_F(NormBase, TemplateRowsStayWhereTheHostGivesNothingOrTheTableIsFilled) {
  std::map<std::string, std::string> f = Files();
  // With the INSERT removed, the host still has the table but no rows in it, which is a different
  // case from a missing table.
  f["a.sql"] = Replace(f["a.sql"], "INSERT INTO NormDBInfo VALUES(1, '示范定额', '2024');", "");
  f["a.sql"] = Replace(f["a.sql"], "INSERT INTO Annotation VALUES(1, 2, '不含运输');", "");
  Ref<INormDBTrade> trade = Load("建筑", f);
  // Three template rows for three cases: NormDBInfo meets an empty host table, WorkScope meets a
  // host row (identifier 1) that must not be added to a filled table, and NormPrice is filled
  // while there is no price file.
  Sql("INSERT INTO NormDBInfo VALUES(7, '模板', '1', NULL, NULL, NULL);"
      "INSERT INTO WorkScope VALUES(9, 1, '模板的工作内容');"
      "INSERT INTO NormPrice(PriceFileID, Name, Kind) VALUES(3, '模板价', 1);");
  Op.BuildNormBaseDB(DbPath, trade.get());
  EXPECT_EQ(Rows("select DBInfoID, DBName from NormDBInfo"), "7|模板");
  EXPECT_EQ(Rows("select WorkScopeID from WorkScope"), "9");
  EXPECT_EQ(Rows("select count(*) from Annotation"), "0");
  EXPECT_EQ(Rows("select count(*) from Trade"), "1");
  EXPECT_EQ(Rows("select count(*) from Section"), "2");
}

TEST_F(NormBase, OnePriceFileFillsNormPriceAndOnlyTheUnsuffixedExtracts) {
  Ref<INormDBTrade> trade = Load("建筑", Files("INSERT INTO PriceFile VALUES(12, '2024年1月信息价', 2);"));
  Op.BuildNormBaseDB(DbPath, trade.get());
  EXPECT_EQ(Rows("select PriceFileID, Name, Kind from NormPrice"), "12|2024年1月信息价|2");
  // A single price file gets no tables of its own: the suffix would be its identifier, here 12,
  // and no table name ends in it. The extracts hold 3 and 2 rows, as many as without a price file.
  EXPECT_EQ(Tables("%12"), "NULL");
  EXPECT_EQ(Rows("select count(*) from LMMDetailDelta"), "3");
  EXPECT_EQ(Rows("select count(*) from MixResLMMDetailDelta"), "2");
}

TEST_F(NormBase, SeveralPriceFilesGetTablesOfTheirOwn) {
  std::map<std::string, std::string> f =
      Files("INSERT INTO PriceFile VALUES(9, '市场价', 1), (5, '信息价', 2);");
  // Price file 5: rows of RGFBC (6), CLFBC (7), GLFY (8) and of the two JXFBC resources.
  f["p5.sql"] =
      PriceModel(5, "(1, 1, 6, 1, 1.5, 1), (2, 1, 1, 1, 2, 1), (3, 2, 7, 2, 3, 1), (4, 2, 9, 3, 1, 1)",
                 "(1, 4, 7, 0.25), (2, 4, 8, 1), (3, 5, 6, 2)");
  // Price file 9: no LMMDetail row of a fee code.
  f["p9.sql"] = PriceModel(9, "(1, 1, 1, 1, 4, 1)", "(1, 4, 7, 0.5)");
  Ref<INormDBTrade> trade = Load("建筑", f);
  Op.BuildNormBaseDB(DbPath, trade.get());

  EXPECT_EQ(Rows("select PriceFileID, Name from NormPrice order by PriceFileID"), "5|信息价;9|市场价");
  EXPECT_EQ(Tables("%Detail%5"), "LMMDetail5,LMMDetailDelta5,MixResLMMDetail5,MixResLMMDetailDelta5");
  EXPECT_EQ(Tables("%Detail%9"), "LMMDetail9,LMMDetailDelta9,MixResLMMDetail9,MixResLMMDetailDelta9");
  // Every row, numbered anew by the created table's identity column.
  EXPECT_EQ(Rows("select LMMDetailID, NormItemID, ResID, CostTypeID, Usage from LMMDetail5"),
            "1|1|6|1|1.5;2|1|1|1|2.0;3|2|7|2|3.0;4|2|9|3|1.0");
  EXPECT_EQ(Rows("select MasterResID, ResID, Usage from MixResLMMDetail5"), "4|7|0.25;4|8|1.0;5|6|2.0");
  EXPECT_EQ(Rows("select MasterResID, ResID, Usage from MixResLMMDetail9"), "4|7|0.5");
  // Extracts in the order of the codes; JXFBC names two resources and adds nothing.
  EXPECT_EQ(Rows("select ResID from LMMDetailDelta5 order by LMMDetailID"), "6;7");
  // The mixture rows of file 5 arrive as 7, 8, 6 but are extracted as 6, 7, because RGFBC is
  // handled before CLFBC; 8 is GLFY and stays out.
  EXPECT_EQ(Rows("select ResID from MixResLMMDetailDelta5 order by MixResLMMDetailID"), "6;7");
  // File 9 has one detail, for resource 1. Its extract is still created, with no rows.
  EXPECT_EQ(Rows("select count(*) from LMMDetailDelta9"), "0");
  EXPECT_EQ(Rows("select ResID from MixResLMMDetailDelta9"), "7");
  // The unsuffixed extracts stay as in the template.
  EXPECT_EQ(Rows("select count(*) from LMMDetailDelta"), "0");
  EXPECT_EQ(Rows("select count(*) from MixResLMMDetailDelta"), "0");
}

TEST_F(NormBase, GuangdongAddsTheManagementFeeAfterTheOtherCodes) {
  std::map<std::string, std::string> f =
      Files("INSERT INTO PriceFile VALUES(9, '市场价', 1), (5, '信息价', 2);");
  // The GLFY row, resource 8, comes first in both lists. It still has to end up last in the
  // extracts, 6;7;8 and 6;8, so the expected order follows the codes and not the rows.
  f["p5.sql"] = PriceModel(5, "(1, 1, 8, 1, 1.5, 1), (2, 1, 6, 1, 2, 1), (3, 2, 7, 2, 3, 1)",
                           "(1, 4, 8, 1), (2, 5, 6, 2)");
  f["p9.sql"] = PriceModel(9, "(1, 1, 1, 1, 4, 1)", "(1, 4, 7, 0.5)");
  Ref<INormDBTrade> trade = Load("广东建筑", f);
  Op.BuildNormBaseDB(DbPath, trade.get());
  EXPECT_EQ(Rows("select ResID from LMMDetailDelta5 order by LMMDetailID"), "6;7;8");
  EXPECT_EQ(Rows("select ResID from MixResLMMDetailDelta5 order by MixResLMMDetailID"), "6;8");

  // With one price file or none, too.
  std::map<std::string, std::string> g = Files();
  // A second Guangdong name shows that the rule does not hang on the whole name 广东建筑. The build
  // below needs a new copy of the database, because tables that already have rows are not filled
  // again.
  Ref<INormDBTrade> single = Load("广东安装", g);
  DbPath = (Tmp / "nb2.mdb").string();
  fs::copy_file(Tmp / "Template" / VantorConsts::NormBaseDBFileName, DbPath);
  Op.BuildNormBaseDB(DbPath, single.get());
  // Resource 6 appears twice because details 3 and 7 both use it; detail 4 gives 7, and detail 6,
  // the GLFY row, gives 8.
  EXPECT_EQ(Rows("select ResID from LMMDetailDelta order by LMMDetailID"), "6;6;7;8");
  EXPECT_EQ(Rows("select ResID from MixResLMMDetailDelta order by MixResLMMDetailID"), "6;7;8");
}

TEST_F(NormBase, JiangsuUsesTheCompositeCalculationModel) {
  // The model is picked by the specialty's name: 江苏建筑 gets the composite model, 建筑 the general
  // one. Tmp.Dir() is expected to end with a separator, since "Template/" is appended directly.
  EXPECT_EQ(Op.GetNormItemCalcModelFile("江苏建筑"), Tmp.Dir() + "Template/江苏(综合子目).ORMIX");
  EXPECT_EQ(Op.GetNormItemCalcModelFile("建筑"), Tmp.Dir() + "Template/NormItemCalc.ORMIX");
  // Item 3 adds 0.5 x its sub-item 4 (labour 1 x 100 in item 3's model).
  Ref<INormDBTrade> trade = Load("江苏建筑", Files());
  Op.BuildNormBaseDB(DbPath, trade.get());
  // Item 3 has no labour of its own, so 0.5 x 100 = 50 comes wholly from the sub-item; with the
  // general model the same data gave 0. Its material stays 2 x 1 = 2, and item 4 keeps its own
  // 100.
  EXPECT_EQ(Rows("select NormItemID, NormLaborRate, NormMaterialRate from NormItem order by NormItemID"),
            "1|200.0|16.5;2|150.0|0.0;3|50.0|2.0;4|100.0|0.0");
}

TEST_F(NormBase, RefillKeepsOneRecordPerKeyAndTheRateTableHasItsFields) {
  Ref<IOrmixTable> rates = Op.CreateRateTable();
  EXPECT_EQ(rates->GetState(), osReady);
  Ref<IOrmixFieldSchemas> fields = rates->GetSchema()->GetFieldSchemas();
  std::string names;
  // Lists the fields in schema order as name:type, with "key" instead of a number for the key
  // field. NormOverheadRate is not among them, though the database has that column; the build test
  // reads it as 0.0.
  for (int32_t i = 0; i < fields->GetCount(); ++i) {
    Ref<IOrmixFieldSchema> f = fields->GetItem(i);
    names += f->GetName() + (f->IsDataField() ? ":" + std::to_string(f->GetDataType()) : ":key") + " ";
  }
  EXPECT_EQ(names,
            "NormItemID:key SectionID:2 Code:0 Description:0 Unit:0 BasicUnit:0 NormRate:7 NormLaborRate:7 "
            "NormMaterialRate:7 NormMachineRate:7 NormPrimaryMaterialRate:7 NormEquipmentRate:7 ");

  Ref<IOrmixEngine> engine = GetOrmixEngine("");
  auto table = [&](std::initializer_list<int> Ids) {
    Ref<IOrmixTable> t = engine->CreateTable(nullptr, 0, 0);
    AddTableField(t.get(), ofkKeyField, "ResID", 0);
    AddTableField(t.get(), ofkDataField, "Price", oftFloat);
    for (int id : Ids) {
      Ref<IOrmixRecord> r = t->NewRecord();
      r->SetAsInteger("ResID", id);
      r->SetAsFloat("Price", id * 1.5);
      t->AddRecord(r.get());
    }
    return t;
  };
  Ref<IOrmixTable> target = table({1, 2, 3});
  // The target loses its records 1, 2 and 3 and takes the source's in the source's order, 7 before
  // 5, so the record at index 1 has the price 5 x 1.5 = 7.5. The temporary source table lives
  // until the end of this statement, long enough for the call.
  Op.RefillTableByKey("ResID", table({7, 5}).get(), target.get());
  ASSERT_EQ(target->GetRecordCount(), 2);
  EXPECT_EQ(target->GetRecord(0)->GetID(), 7);
  EXPECT_DOUBLE_EQ(target->GetRecord(1)->GetAsFloat("Price"), 7.5);
}

TEST_F(NormBase, NilArgumentsAndAbsentFiles) {
  Op.BuildNormBaseDB(DbPath, nullptr);  // the database stays as copied
  EXPECT_EQ(ReadFileText(DbPath), ReadFileText(Tmp / "Template" / VantorConsts::NormBaseDBFileName));
  Ref<IOrmixTable> t = GetOrmixEngine("")->CreateTable(nullptr, 0, 0);
  t->SetName("LMMDetail");
  // A named table with a nil second argument is accepted without an exception. A nil table, tried
  // next, is an assertion, and its message must name the source file that raised it.
  Op.DoImportTable(t.get(), nullptr);
  try {
    Op.DoImportTable(nullptr, nullptr);
    FAIL() << "no assertion";
  } catch (const EAssertionFailed& e) {
    EXPECT_NE(std::string(e.what()).find("VantorNormDBUpdateOperatorNormBase.cpp"), std::string::npos);
  }
  // Here "this" is just some non-nil pointer: the call must return on the nil model without
  // needing it. The next call turns it round, with a real model and a nil second argument.
  Op.DoImportPriceTables(nullptr, this, 5, nullptr);
  Op.DoImportPriceTables(GetOrmixEngine("")->CreateModel(0, nullptr).get(), nullptr, 5, nullptr);
  EXPECT_EQ(Op.FindResIDByCode("RGFBC", nullptr), -1);

  Ref<INormDBTrade> trade = Load("建筑", Files());
  const std::string conv = (Tmp / "conv.ormix").string();
  Op.SaveStandardConv(conv, trade.get());  // no file: nothing fetched, nothing written
  EXPECT_FALSE(fs::exists(conv));
  // With a file in place the same call writes, and the model read back holds two StandardConv
  // records, as many as the specialty has.
  fs::copy_file(Tmp / "Template" / VantorConsts::StandardConvFileName, conv);
  Op.SaveStandardConv(conv, trade.get());
  Ref<IOrmixModel> saved;
  OpenModelFile(conv, 0, saved);
  Ref<IOrmixTable> sc;
  GetModelTable(saved.get(), "StandardConv", sc);
  ASSERT_TRUE(sc);
  EXPECT_EQ(sc->GetRecordCount(), 2);
}

// The lookup gives an identifier when a code names one resource and -1 for none or several. This
// is why JXFBC, held by resources 9 and 10, adds nothing to the extracts in the tests above.
TEST_F(NormBase, FeeCodeLookupNeedsExactlyOneResource) {
  Ref<INormDBTrade> trade = Load("建筑", Files());
  Ref<INormDBData> data = trade->GetData(-1, -1);
  EXPECT_EQ(Op.FindResIDByCode("RGFBC", data.get()), 6);
  EXPECT_EQ(Op.FindResIDByCode("JXFBC", data.get()), -1);  // two resources
  EXPECT_EQ(Op.FindResIDByCode("XXXX", data.get()), -1);   // the host gives nothing
}

}  // namespace
