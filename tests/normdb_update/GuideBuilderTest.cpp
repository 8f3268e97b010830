// The guide builder against the real guide template: what each bill item brings into
// the guide model, the identifier map, the parameter filter, the skipped steps, the save
// rule and the refusals.
#include <gtest/gtest.h>

#include <filesystem>

#include "Application.h"
#include "BQFixture.h"
#include "MirelFileUtils.h"
#include "MirelHashUtils.h"
#include "SysUtils.h"
#include "TestTempDir.h"
#include "VantorNormDBUpdateOperator.h"

using bqfix::AddTable;
using bqfix::TGuide;
using bqfix::TRows;

namespace {

// Stands for a null cell in the row literals below, as for a norm index without a scope or a
// parameter without a data type.
const Variant N = Variant::Null();

// The rows of a model table as "a|b;c|d" over the named fields, in table order (NULL for null).
std::string Dump(IOrmixModel* M, const std::string& Table, const std::vector<std::string>& Fields) {
  Ref<IOrmixTable> t;
  GetModelTable(M, Table, t);
  // A missing table comes back as text, so a comparison with it can't be mistaken for an empty
  // table, which dumps as an empty string.
  if (!t) return "no table " + Table;
  std::string out;
  for (int32_t i = 0; i < t->GetRecordCount(); ++i) {
    Ref<IOrmixRecord> r = t->GetRecord(i);
    if (i) out += ';';
    for (size_t f = 0; f < Fields.size(); ++f) {
      if (f) out += '|';
      // A float goes through its text form, so the factors 2.0 and 1.0 put in below are expected
      // back as 2 and 1.
      out += r->IsNull(Fields[f]) ? "NULL" : r->GetAsString(Fields[f]);
    }
  }
  return out;
}

// An item index model: work scopes (id, description), norm indexes (id, scope or null,
// description), norm item links (id, norm index, norm item, factor).
Ref<IOrmixModel> IndexModel(const TRows& Scopes, const TRows& Indexes, const TRows& Links) {
  Ref<IOrmixModel> m = bqfix::NewModel();
  AddTable(
      m.get(), "BQWorkScope",
      {{ofkKeyField, "BQWorkScopeID"}, {ofkDataField, "BQItemID"}, {ofkDataField, "Description", oftString}},
      Scopes);
  AddTable(m.get(), "NormIndexDict",
           {{ofkKeyField, "NormIndexID"},
            {ofkDataField, "BQWorkScopeID"},
            {ofkDataField, "Description", oftString}},
           Indexes);
  // Nothing here ties NormIndexID to the rows of NormIndexDict, which lets a test pass a link to
  // an index that isn't there, such as 999.
  AddTable(m.get(), "NormItemIndex",
           {{ofkKeyField, "NormItemIndexID"},
            {ofkDataField, "NormIndexID"},
            {ofkDataField, "NormDBID"},
            {ofkDataField, "NormItemID"},
            {ofkDataField, "Factor", oftFloat}},
           Links);
  return m;
}

// A parameter model with the tables named in Tables.
Ref<IOrmixModel> ParamModel(const std::string& Tables, const TRows& Params, const TRows& Options = {},
                            const TRows& Links = {}, const TRows& Details = {}) {
  Ref<IOrmixModel> m = bqfix::NewModel();
  // Each letter of Tables stands for one table: P for BQItemParam, O for ParamOption, L for
  // ParamIndexNormItem and D for BQItemParamDetail. Without its letter the table is left out of
  // the model altogether and the rows passed for it are dropped, which differs from an empty
  // table: "PLD" gives a model that has no ParamOption at all.
  if (Tables.find('P') != std::string::npos)
    AddTable(m.get(), "BQItemParam",
             {{ofkKeyField, "BQItemParamID"},
              {ofkDataField, "Code", oftString},
              {ofkDataField, "Description", oftString},
              {ofkDataField, "DataType"},
              {ofkDataField, "GroupID"}},
             Params);
  if (Tables.find('O') != std::string::npos)
    AddTable(
        m.get(), "ParamOption",
        {{ofkKeyField, "ParamOptionID"}, {ofkDataField, "BQItemParamID"}, {ofkDataField, "Value", oftString}},
        Options);
  if (Tables.find('L') != std::string::npos)
    AddTable(m.get(), "ParamIndexNormItem",
             {{ofkKeyField, "ParamIndexNormItemID"},
              {ofkDataField, "BQItemID"},
              {ofkDataField, "NormDBID"},
              {ofkDataField, "NormItemID"},
              {ofkDataField, "ConvStr", oftString},
              {ofkDataField, "QtyExpr", oftString}},
             Links);
  if (Tables.find('D') != std::string::npos)
    AddTable(m.get(), "BQItemParamDetail",
             {{ofkKeyField, "BQItemParamDetailID"},
              {ofkDataField, "BQItemParamID"},
              {ofkDataField, "Code", oftString},
              {ofkDataField, "Value", oftString}},
             Details);
  return m;
}

// The records keep the order of IDs, and the builder's output order depends on it: the norm index
// numbers below are handed out in this order.
Ref<IOrmixTable> Items(std::vector<int32_t> IDs) {
  TRows rows;
  for (int32_t id : IDs) rows.push_back({id, "0101010" + std::to_string(id)});
  return bqfix::Table("BQItem", {{ofkKeyField, "BQItemID"}, {ofkDataField, "Code", oftString}}, rows);
}

// Each test works on its own copy of the real template. It puts the host's models into Guide under
// the bill item identifiers, runs Op on the copy and opens the file again to compare its tables.
class GuideBuilder : public ::testing::Test {
 protected:
  void SetUp() override {
    Model = (Dir / "指引库.ormix").string();
    std::filesystem::copy_file(std::string(NORMDB_TEMPLATE_DIR) + "/指引库.ormix", Model);
    // The host's own list of index libraries, which the build merges into the IndexDBInfo table of
    // the copy.
    Guide->IndexDBInfo =
        bqfix::Table("IndexDBInfo", {{ofkKeyField, "IndexDBInfoID"}, {ofkDataField, "Name", oftString}},
                     {{1, "主库"}, {2, "补充库"}});
  }
  // Opens the file afresh on each call, so the checks see what reached the disk and not a model
  // still held in memory.
  Ref<IOrmixModel> Saved() {
    Ref<IOrmixModel> m;
    return OpenModelFile(Model, 0, m);
  }
  // Puts rows into the template copy before the build.
  void Prefill(const std::string& Table, const std::vector<std::string>& Fields, const TRows& Rows) {
    Ref<IOrmixModel> m = Saved();
    Ref<IOrmixTable> t;
    GetModelTable(m.get(), Table, t);
    for (const auto& row : Rows) {
      Ref<IOrmixRecord> r = t->NewRecord();
      // A null or empty cell isn't set at all, so the field keeps whatever NewRecord gave it.
      for (size_t i = 0; i < row.size(); ++i)
        if (!row[i].IsEmptyOrNull()) r->SetAsVariant(Fields[i], row[i]);
      t->AddRecord(r.get());
    }
    SaveModelToFile(m.get(), Model);
  }

  TTempDir Dir;
  std::string Model;
  Ref<TGuide> Guide{new TGuide};
  TVantorUpdateOperator Op;
};

// Follows three positive items and a negative one through one build. The rows put in first hold
// identifiers that the host uses too (library 1, detail 50), to show that a row already in the
// guide wins over the incoming one.
TEST_F(GuideBuilder, EachBillItemBringsItsIndexesAndParameters) {
  Prefill("IndexDBInfo", {"IndexDBInfoID", "Name"}, {{1, "模板主库"}});
  Prefill("BQItemParamDetail", {"BQItemParamDetailID", "Code", "Value"}, {{50, "模板", "保留"}});
  // Item 1: two work scopes, two norm indexes (one without a scope), links to them and to
  // an index the map does not know; a parameter with a null data type.
  Guide->IndexModels[1] =
      IndexModel({{10, 1, "挖土"}, {11, 1, "运土"}}, {{100, 10, "人工挖土"}, {101, N, "机械挖土"}},
                 {{1, 100, 7, 1001, 1.5}, {2, 101, 7, 1002, 2.0}, {3, 999, 7, 1003, 0.5}});
  Guide->ParamModels[1] =
      ParamModel("POLD", {{200, "P1", "土壤类别", N, 12}, {201, "P2", "深度", 3, 13}},
                 {{1, 200, "一类土"}, {2, 200, "二类土"}}, {{300, 77, 7, 1001, "R*1.1", "Q"}},
                 {{50, 200, "D1", "不应覆盖"}, {51, 200, "D2", "明细"}});
  // Item 2 shares work scope 10 with another description; its norm index has host
  // identifier 100 too (mapped afresh per item); its parameter model lacks ParamOption.
  Guide->IndexModels[2] =
      IndexModel({{10, 2, "挖土方（另述）"}}, {{100, 10, "另一索引"}}, {{1, 100, 8, 2001, 1.0}});
  Guide->ParamModels[2] = ParamModel("PLD", {{210, "P3", "运距", 2, 10}}, {}, {{310, 2, 8, 2001, "", ""}},
                                     {{60, 210, "D3", "不复制"}});
  // Item -5 is skipped altogether; item 4 has no parameter model.
  Guide->IndexModels[-5] = IndexModel({{90, -5, "不应出现"}}, {}, {});
  // Item 4 has an index model with empty tables. It adds no rows, but the build needs the model to
  // be there, as the failure test below shows.
  Guide->IndexModels[4] = IndexModel({}, {}, {});
  Op.BuildGuideModel(Model, Items({1, 2, -5, 4}).get(), Guide.get());

  EXPECT_EQ(Guide->Requests.count(-5), 0u);
  // Scopes 12 and 13 come from the parameters of item 1: the group identifier becomes the scope
  // and the parameter's description its text. Scope 10 stays with item 1, so neither the other
  // description in item 2 nor parameter P3 of group 10 adds a row.
  Ref<IOrmixModel> m = Saved();
  EXPECT_EQ(Dump(m.get(), "WorkScope", {"BQItemID", "WorkScopeID", "Description"}),
            "1|10|挖土;1|11|运土;1|12|土壤类别;1|13|深度");
  // Library 1 keeps the name from the template; just library 2 is added from the host.
  EXPECT_EQ(Dump(m.get(), "IndexDBInfo", {"IndexDBInfoID", "Name"}), "1|模板主库;2|补充库");
  // Norm indexes get new running numbers: 100 becomes 1 and 101 becomes 2 for item 1, then 100 of
  // item 2 becomes 3. The scope identifiers are kept as they are.
  EXPECT_EQ(Dump(m.get(), "NormIndexDict", {"NormIndexID", "BQItemID", "WorkScopeID", "Description"}),
            "1|1|10|人工挖土;2|1|NULL|机械挖土;3|2|10|另一索引");
  // Links follow the new numbers, with the map of their own item: 100 turns into 1 in the first
  // row and into 3 in the last. An index the map doesn't know, 999, passes through unchanged.
  EXPECT_EQ(Dump(m.get(), "NormItemIndex", {"NormIndexID", "NormDBID", "NormItemID", "Factor"}),
            "1|7|1001|1.5;2|7|1002|2;999|7|1003|0.5;3|8|2001|1");
  // The null data type of P1 is written as 1. P3 arrives although the model of item 2 has no
  // ParamOption, since the parameters are copied before that table is needed.
  EXPECT_EQ(Dump(m.get(), "BQItemParam", {"Code", "Description", "DataType", "BQItemParamID", "WorkScopeID"}),
            "P1|土壤类别|1|200|12;P2|深度|3|201|13;P3|运距|2|210|10");
  EXPECT_EQ(Dump(m.get(), "ParamOption", {"BQItemParamID", "Value"}), "200|一类土;200|二类土");
  // The link's own bill item, 77, is replaced by the item being built, 1. Link 310 of item 2 is
  // absent: the missing ParamOption table ends the parameter steps of that item.
  EXPECT_EQ(Dump(m.get(), "ParamIndexNormItem",
                 {"ParamIndexNormItemID", "BQItemID", "NormDBID", "NormItemID", "ConvStr", "QtyExpr"}),
            "300|1|7|1001|R*1.1|Q");
  // Detail 50 was in the template copy and isn't overwritten, 51 is new, and 60 of item 2 falls to
  // the same missing table as link 310.
  EXPECT_EQ(Dump(m.get(), "BQItemParamDetail", {"BQItemParamDetailID", "Code", "Value"}),
            "50|模板|保留;51|D2|明细");
}

// A data type of 0 is copied as it is, unlike null, which turns into 1. Once such a row stands in
// the guide, no further row enters BQItemParam, while the scopes, options, links and details of
// the later item still arrive.
TEST_F(GuideBuilder, AnOpenDataTypeInTheGuideStopsLaterParametersOnly) {
  Guide->IndexModels[1] = IndexModel({}, {}, {});
  Guide->ParamModels[1] = ParamModel("POLD", {{200, "P1", "类型未定", 0, 12}}, {{1, 200, "甲"}});
  Guide->IndexModels[2] = IndexModel({}, {}, {});
  Guide->ParamModels[2] = ParamModel("POLD", {{210, "P2", "后来的", N, 14}}, {{2, 210, "乙"}},
                                     {{310, 9, 8, 2001, "C", "Q"}}, {{60, 210, "D", "V"}});
  Op.BuildGuideModel(Model, Items({1, 2}).get(), Guide.get());
  Ref<IOrmixModel> m = Saved();
  EXPECT_EQ(Dump(m.get(), "BQItemParam", {"Code", "DataType"}), "P1|0");
  // Scope 14 comes from P2, a parameter that is itself held back, so scopes are derived from the
  // source rows and not from the copied ones.
  EXPECT_EQ(Dump(m.get(), "WorkScope", {"BQItemID", "WorkScopeID"}), "1|12;2|14");
  EXPECT_EQ(Dump(m.get(), "ParamOption", {"BQItemParamID", "Value"}), "200|甲;210|乙");
  EXPECT_EQ(Dump(m.get(), "ParamIndexNormItem", {"ParamIndexNormItemID", "BQItemID"}), "310|2");
  EXPECT_EQ(Dump(m.get(), "BQItemParamDetail", {"BQItemParamDetailID"}), "60");

  // The filter looks at the target only: a null data type there blocks as 0 does.
  Ref<IOrmixTable> target = bqfix::Table(
      "BQItemParam", {{ofkKeyField, "ID"}, {ofkDataField, "DataType"}, {ofkDataField, "Code", oftString}},
      {{1, N, "X"}});
  Ref<IOrmixTable> source;
  // The model is a temporary released at the end of this statement; source holds on to the table
  // for the call below.
  GetModelTable(ParamModel("P", {{1, "Y", "y", 2, 1}}).get(), "BQItemParam", source);
  Op.CopyBQItemParams(source.get(), target.get());
  EXPECT_EQ(target->GetRecordCount(), 1);
}

TEST_F(GuideBuilder, NoBillItemsLeavesTheFileAsTheTemplate) {
  // The raw bytes are compared, so even a save of unchanged content that came out differently
  // would show.
  const std::string before = ReadFileText(Model);
  Op.BuildGuideModel(Model, Items({}).get(), Guide.get());
  EXPECT_EQ(ReadFileText(Model), before);
  EXPECT_TRUE(Guide->Requests.empty());
  // Only negative items: every one is skipped, and the model is still saved.
  Op.BuildGuideModel(Model, Items({-1, -2}).get(), Guide.get());
  EXPECT_TRUE(Guide->Requests.empty());
  // The two host libraries are in the file now, which shows that this build saved while the one
  // with no items didn't.
  EXPECT_EQ(Dump(Saved().get(), "IndexDBInfo", {"IndexDBInfoID"}), "1;2");
}

TEST_F(GuideBuilder, FailuresLeaveTheFileUnsaved) {
  const std::string before = ReadFileText(Model);
  // An item without its index model stops at the table lookup.
  Guide->IndexModels[1] = IndexModel({{10, 1, "挖土"}}, {}, {});
  // Item 1 is complete when item 2 fails, and still nothing of it reaches the file: the save comes
  // after the last item.
  EXPECT_THROW(Op.BuildGuideModel(Model, Items({1, 2}).get(), Guide.get()), EAssertionFailed);
  EXPECT_EQ(ReadFileText(Model), before);

  // A template without one of the eight tables is refused by name before anything is read.
  for (const char* missing : {"WorkScope", "IndexDBInfo", "NormIndexDict", "NormItemIndex", "BQItemParam",
                              "ParamOption", "ParamIndexNormItem", "BQItemParamDetail"}) {
    SCOPED_TRACE(missing);
    Ref<IOrmixModel> m = bqfix::NewModel();
    // The other seven tables have just a key field, which is enough because the refusal rests on
    // table names alone.
    for (const char* t : {"WorkScope", "IndexDBInfo", "NormIndexDict", "NormItemIndex", "BQItemParam",
                          "ParamOption", "ParamIndexNormItem", "BQItemParamDetail"})
      if (std::string(t) != missing) AddTable(m.get(), t, {{ofkKeyField, "ID"}});
    const std::string file = (Dir / "缺表.ormix").string();
    SaveModelToFile(m.get(), file);
    const std::string saved = ReadFileText(file);
    try {
      Op.BuildGuideModel(file, Items({1}).get(), Guide.get());
      // Reached when the build accepts the incomplete template. It records the failure without
      // leaving the loop, so the remaining tables are still tried.
      ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
      EXPECT_EQ(std::string(e.what()), Format("指引库模板[%s]缺少表[%s]！~", file, missing));
    }
    EXPECT_EQ(ReadFileText(file), saved);
  }
  EXPECT_THROW(Op.BuildGuideModel(Model, nullptr, Guide.get()), Exception);
}

// A null source is a table the host didn't supply. The last three calls pass a null target as
// well, so the routines have to return before they touch it.
TEST_F(GuideBuilder, CopyRoutinesWithoutSourceDoNothing) {
  Ref<IOrmixModel> m = Saved();
  Ref<IOrmixTable> t;
  TIntKeyHash map(257, false);
  GetModelTable(m.get(), "WorkScope", t);
  Op.AddGuideWorkScopes(nullptr, t.get(), 1);
  GetModelTable(m.get(), "NormIndexDict", t);
  Op.CopyNormIndexDict(nullptr, t.get(), &map);
  GetModelTable(m.get(), "NormItemIndex", t);
  Op.CopyNormItemIndex(nullptr, t.get(), &map);
  Op.CopyBQItemParams(nullptr, nullptr);
  Op.CopyParamOptions(nullptr, nullptr);
  Op.CopyParamIndexNormItems(nullptr, nullptr, 1);
  // The field name ID is never looked up, because Dump reads fields per record and these tables
  // have none; a missing table would give its text instead.
  for (const char* name : {"WorkScope", "NormIndexDict", "NormItemIndex"})
    EXPECT_EQ(Dump(m.get(), name, {"ID"}), "");

  // Without a source the routine still returns a table with the full schema, so a caller can go on
  // with it as with any empty one.
  Ref<IOrmixTable> copy = Op.CreateGuideNormIndexDict(nullptr, 3);
  EXPECT_EQ(copy->GetName(), "NormIndexDict");
  EXPECT_EQ(copy->GetRecordCount(), 0);
  Ref<IOrmixFieldSchemas> f = copy->GetSchema()->GetFieldSchemas();
  // Has to stop the test on a wrong count, since the loop below reads four fields by index.
  ASSERT_EQ(f->GetCount(), 4);
  EXPECT_FALSE(f->GetItem(0)->IsDataField());
  std::string names;
  for (int32_t i = 0; i < 4; ++i)
    names += f->GetItem(i)->GetName() + ":" + std::to_string(f->GetItem(i)->GetDataType() & 127) + " ";
  // The first entry is cut off, which leaves the key field's name and type open. The scope field
  // bears the host's name BQWorkScopeID here, while the guide's own table calls it WorkScopeID.
  EXPECT_EQ(names.substr(names.find(' ') + 1), "BQItemID:2 BQWorkScopeID:2 Description:0 ");
}

}  // namespace
