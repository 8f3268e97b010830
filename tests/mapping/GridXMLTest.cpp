/*
 * Tests saving a grid's mapping to XML and loading it back through TExcelGridFactory. FillMapping
 * builds a mapping with every registered rule kind, and Dump turns a mapping into text so that two
 * grids can be compared in one step. Loading checks the document's root, clears the grid, then
 * reads the fields and after them the records, creating each rule by its class name. The tests
 * follow that order to pin down what remains in the grid when a document is refused at the start
 * or fails part way.
 */
#include <gtest/gtest.h>

#include "MirelFieldRules.h"
#include "MirelGridFactory.h"
#include "MirelRecordRules.h"
#include "MirelXMLDoc.h"
#include "MirelXMLUtils.h"
#include "TestTempDir.h"

namespace {

// Makes a rule held by a Ref of its concrete type, so its keys can be set before it is handed on
// as an interface.
template <class T>
Ref<T> New() {
  return Ref<T>(new T);
}

// A grid of one leading and three data columns with a header row and one data row.
void MakeGrid(TExcelGrid& Grid) {
  Grid.LastLeadingCol = 0;
  Grid.DisplayGrid.SetColCount(4);
  Grid.DisplayGrid.SetRowCount(2);
}

// The texts include ampersands, angle brackets, quotes and blanks, so a save that fails to escape
// them would break the round trip.
void FillMapping(TExcelGrid& Grid) {
  Grid.AllowMultiFields = true;
  auto name = New<TNameFieldMapRule>();
  name->KeyName = "单价";
  auto pair = New<TPairNameFieldMapRule>();
  pair->KeyName1 = "工程量";
  pair->KeyName2 = "数量";
  auto alias = New<TAliasNameFieldMapRule>();
  // The entries include one with a blank and one with a quote, so neither can serve as an
  // unescaped separator in the saved form.
  alias->KeyNames = {"名称", "项目 名称", "x\"y"};
  struct {
    Ref<IMapFieldRule> Rule;
    const char* Name;
    const char* Code;
    bool Visible;
    // One byte wide. The entries below use both ends of its range, 0 and 255.
    uint8_t Kind;
    const char* Info;
  } fields[] = {
      {Ref<IMapFieldRule>(name.get()), "单价", "Price", true, 3, "元 & 角"},
      {Ref<IMapFieldRule>(pair.get()), "数量", "Qty", false, 255, ""},
      {Ref<IMapFieldRule>(alias.get()), "名称<全称>", "Name", true, 0, "\"引号\""},
  };
  for (const auto& f : fields) {
    // Ownership passes to the grid's list at Add. The rule is shared by reference count with the
    // local Refs, which end with this function.
    auto* m = new TMappedField(f.Rule);
    m->Name = f.Name;
    m->Code = f.Code;
    m->Visible = f.Visible;
    m->DataKind = f.Kind;
    m->ExtendInfo = f.Info;
    Grid.MappedFields.Add(m);
  }
  auto single = New<TRegExprRecordMapRule>();
  single->RegExpr = "^\\d+$";
  single->FieldName = "编号";
  auto multi = New<TRegExprsRecordMapRule>();
  multi->FieldNames = {"编号", "名称"};
  multi->RegExprs = {"\\d+", "[^逗号]+"};
  // True is the non-default case worth saving; Dump prints it as "any".
  multi->LogicElement = true;
  auto* r1 = new TMappedRecord(Ref<IMapRecordRule>(single.get()));
  r1->SetName("分部");
  r1->Code = "FB";
  // Set to a colour that differs from the default, so the round-trip test can tell that colours
  // are not saved.
  r1->BKColor = 0x00FF00;
  auto* r2 = new TMappedRecord(Ref<IMapRecordRule>(multi.get()));
  r2->SetName("清单");
  r2->Code = "QD";
  Grid.MappedRecords.Add(r1);
  Grid.MappedRecords.Add(r2);
  auto logic = New<TLogicRegExprsRecordMapRule>();
  // This rule's expressions are themselves XML text, so on saving the markup has to be carried
  // inside the outer document. The second pattern already holds escaped brackets, which must not
  // be unescaped once too often.
  logic->SetRegExprs(
      "<Vars><V FieldName=\"编号\"><P RegExpr=\"^\\d+\" Dispensable=\"True\"/></V>"
      "<V FieldName=\"单位\"><P RegExpr=\"m&lt;3&gt;\"/></V></Vars>");
  logic->SetLogicExpr("A or not B");
  // Code and colour are left unset here, so a record with default values is also saved.
  auto* r3 = new TMappedRecord(Ref<IMapRecordRule>(logic.get()));
  r3->SetName("定额");
  Grid.MappedRecords.Add(r3);
}

// The mapping as text: every field and record kind with its rule's keys.
std::string Dump(TExcelGrid& Grid) {
  // The two flags print as 0 or 1, so an empty grid with only AllowMultiRecords set gives "multi 0
  // 1".
  std::string s = Format("multi %d %d\n", Grid.AllowMultiFields, Grid.AllowMultiRecords);
  for (int i = 0; i < Grid.MappedFields.Count(); ++i) {
    TMappedField* f = Grid.MappedFields.Items(i);
    s += Format("F %s|%s|%d|%d|%s|", f->Name, f->Code, f->Visible, f->DataKind, f->ExtendInfo);
    // The rule is held as an interface, so a dynamic cast is needed to reach the class that knows
    // its name and keys. A rule not derived from TMapRule would give null and crash on the next
    // line.
    auto* rule = dynamic_cast<TMapRule*>(f->Rule.get());
    s += rule->ClassName();
    if (auto* r = dynamic_cast<TNameFieldMapRule*>(rule)) s += "|" + r->KeyName;
    if (auto* r = dynamic_cast<TPairNameFieldMapRule*>(rule)) s += "|" + r->KeyName1 + "|" + r->KeyName2;
    if (auto* r = dynamic_cast<TAliasNameFieldMapRule*>(rule))
      for (auto& k : r->KeyNames) s += "|" + k;
    s += "\n";
  }
  for (int i = 0; i < Grid.MappedRecords.Count(); ++i) {
    TMappedRecord* m = Grid.MappedRecords.Items(i);
    // The colour is printed as unsigned hexadecimal, because the default 0xFF000018 is negative as
    // a signed number.
    s += Format("R %s|%s|%x|", m->Name(), m->Code, static_cast<uint32_t>(m->BKColor));
    auto* rule = dynamic_cast<TMapRule*>(m->Rule.get());
    s += rule->ClassName();
    if (auto* r = dynamic_cast<TRegExprRecordMapRule*>(rule)) s += "|" + r->RegExpr + "|" + r->FieldName;
    if (auto* r = dynamic_cast<TRegExprsRecordMapRule*>(rule)) {
      for (auto& k : r->RegExprs) s += "|" + k;
      for (auto& k : r->FieldNames) s += "|" + k;
      // The flag is part of the text, so losing it on load changes the dump.
      s += r->LogicElement ? "|any" : "|all";
    }
    if (auto* r = dynamic_cast<TLogicRegExprsRecordMapRule*>(rule))
      s += "|" + r->GetRegExprs() + "|" + r->GetLogicExpr();
    s += "\n";
  }
  return s;
}

// The text must also name MirelGridFactory.cpp, so assertions raised by the model classes do not
// pass here.
void ExpectAssertion(const std::function<void()>& f, const std::string& Message = "Assertion failure") {
  try {
    f();
    ADD_FAILURE() << "no assertion failure";
  } catch (const EAssertionFailed& e) {
    EXPECT_NE(std::string(e.what()).find(Message), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("MirelGridFactory.cpp"), std::string::npos) << e.what();
  }
}

// The returned Ref owns the document. A caller that passes only get() relies on the temporary
// living to the end of the full expression.
Ref<IXMLDocument> Parse(const std::string& Text) {
  Ref<IXMLDocument> doc = NewXMLDocument();
  doc->LoadXML(Text);
  return doc;
}

TEST(GridXML, SavedMappingLoadsBackAndRoundTripsByteForByte) {
  // The second encoding cannot share UTF-8's bytes for Chinese text, so the pass depends on real
  // conversion both when writing and when reading.
  for (std::string encoding : {"utf-8", "GB2312"}) {
    SCOPED_TRACE(encoding);
    TTempDir dir;
    TExcelGrid grid;
    MakeGrid(grid);
    FillMapping(grid);
    TExcelGridFactory factory;
    Ref<IXMLDocument> doc = factory.SaveToXML(grid);
    // Has to come before the save, since the file's bytes are written in the document's encoding.
    doc->SetEncoding(encoding);
    doc->SaveToFile((dir / "a.xml").string());

    TExcelGrid back;
    // The cells are not part of the saved mapping, so the receiving grid needs its size set by
    // hand.
    MakeGrid(back);
    Ref<IXMLDocument> loaded = NewXMLDocument();
    loaded->LoadFromFile((dir / "a.xml").string());
    factory.LoadFromXML(back, loaded.get());
    // The colours are not stored: every record kind comes back with the default colour.
    for (int i = 0; i < grid.MappedRecords.Count(); ++i)
      grid.MappedRecords.Items(i)->BKColor = static_cast<int32_t>(0xFF000018u);
    // Without the recolouring above, the first record would print ff00 on one side and ff000018 on
    // the other.
    EXPECT_EQ(Dump(back), Dump(grid));
    // Guards against both dumps being equal merely because the logic rule's expressions were lost
    // on both sides.
    EXPECT_NE(Dump(back).find("TLogicRegExprsRecordMapRule|<Vars>"), std::string::npos);

    Ref<IXMLDocument> again = factory.SaveToXML(back);
    // The new document knows nothing of the file that was loaded, so the encoding is carried over
    // to make the bytes comparable.
    again->SetEncoding(loaded->GetEncoding());
    again->SaveToFile((dir / "b.xml").string());
    std::string a = ReadFileText(dir / "a.xml");
    EXPECT_EQ(ReadFileText(dir / "b.xml"), a);
    EXPECT_EQ(a.rfind("<?xml", 0), 0u);
    bool utf8 = encoding == "utf-8";
    // The literal searched for is UTF-8, so it is found in the first file and must be absent from
    // the second.
    EXPECT_EQ(a.find("KeyName=\"单价\"") != std::string::npos, utf8);  // GB2312 bytes otherwise
  }
}

TEST(GridXML, EmptyGridSavesItsFlagsAndTwoEmptyChildren) {
  TExcelGrid grid;
  MakeGrid(grid);
  grid.AllowMultiRecords = true;
  Ref<IXMLDocument> doc = TExcelGridFactory().SaveToXML(grid);
  Ref<IXMLNode> root = doc->GetDocumentElement();
  EXPECT_EQ(root->GetNodeName(), "ExcelGrid");
  // Attribute order and the capitalised True and False are part of the saved form.
  EXPECT_EQ(root->GetAttributes()->GetXML(), "AllowMultiFields=\"False\" AllowMultiRecords=\"True\"");
  ASSERT_EQ(root->GetChildNodes()->GetCount(), 2);
  EXPECT_EQ(root->GetChildNodes()->GetItem(0)->GetNodeName(), "MappingFields");
  EXPECT_EQ(root->GetChildNodes()->GetItem(1)->GetNodeName(), "MappingRecords");
  // The element is written even when it has no children, because loading fails if MappingFields is
  // absent.
  EXPECT_FALSE(root->GetChildNodes()->GetItem(0)->HasChildNodes());

  TExcelGrid back;
  MakeGrid(back);
  // The receiving grid starts full, with AllowMultiFields on, so the expected text proves that
  // loading both clears the lists and overwrites the flags.
  FillMapping(back);
  TExcelGridFactory().LoadFromXML(back, doc.get());
  EXPECT_EQ(Dump(back), "multi 0 1\n");
}

TEST(GridXML, LoadClearsTheGridFirstAndAcceptsAnyCaseRoot) {
  TExcelGrid grid;
  MakeGrid(grid);
  FillMapping(grid);
  // The column points at a field that loading is about to free, so loading must also empty the
  // column.
  auto col = std::make_unique<TMappedFieldList>(false);
  col->Add(grid.MappedFields.Items(0));
  grid.DisplayGrid.SetColumn(1, std::move(col));
  grid.DisplayGrid.SetCellText(1, 0, "单价");
  Ref<IXMLDocument> doc = Parse(
      "<excelgrid AllowMultiFields=\"true\"><mappingfields>"
      "<MappingField Name=\"甲\"><fieldmaprule ClassName=\"tnamefieldmaprule\" KeyName=\"甲\"/>"
      "</MappingField></mappingfields><MappingRecords/></excelgrid>");
  TExcelGridFactory().LoadFromXML(grid, doc.get());
  // The missing AllowMultiRecords reads as false, and a missing DataKind as 0. The class name is
  // printed in its registered form, not in the lower case used by the document.
  EXPECT_EQ(Dump(grid), "multi 1 0\nF 甲||0|0||TNameFieldMapRule|甲\n");
  // Columns are reset along with the mapping: the list is emptied and the header text removed,
  // leaving no pointer to a freed field.
  EXPECT_EQ(grid.GetColumnFields(1)->Count(), 0);
  EXPECT_FALSE(grid.DisplayGrid.Cell(1, 0).has_value());
  // Absent attributes read as empty and are added to the element, empty.
  Ref<IXMLNode> field = doc->GetDocumentElement()->GetChildNodes()->GetItem(0)->GetChildNodes()->GetItem(0);
  EXPECT_EQ(field->GetAttributes()->GetXML(),
            "Name=\"甲\" Code=\"\" Visible=\"\" DataKind=\"\" ExtendInfo=\"\"");
}

TEST(GridXML, RecordColourIsReadWhenPresentWithoutAddingIt) {
  Ref<IXMLDocument> doc = Parse(
      "<ExcelGrid><MappingFields/><MappingRecords>"
      "<MappingRecord Name=\" 甲 \" BKColor=\"255\"><RecordMapRule "
      "ClassName=\"TRegExprRecordMapRule\"/></MappingRecord>"
      "<MappingRecord Name=\"乙\"><RecordMapRule ClassName=\"TRegExprRecordMapRule\"/></MappingRecord>"
      "</MappingRecords></ExcelGrid>");
  TExcelGrid grid;
  MakeGrid(grid);
  TExcelGridFactory().LoadFromXML(grid, doc.get());
  ASSERT_EQ(grid.MappedRecords.Count(), 2);
  // The blanks around the name are gone because the record trims it when the name is set.
  EXPECT_EQ(grid.MappedRecords.Items(0)->Name(), "甲");
  EXPECT_EQ(grid.MappedRecords.Items(0)->BKColor, 255);
  // The default colour is used when the attribute is absent, which differs from the 0 that a newly
  // built record has.
  EXPECT_EQ(grid.MappedRecords.Items(1)->BKColor, static_cast<int32_t>(0xFF000018u));
  // Child 1 of the root is MappingRecords, and child 1 of that is the second record.
  Ref<IXMLNode> second = doc->GetDocumentElement()->GetChildNodes()->GetItem(1)->GetChildNodes()->GetItem(1);
  // Code was absent and has been added empty, while BKColor was only tested for and stays absent.
  EXPECT_EQ(second->GetAttributes()->GetXML(), "Name=\"乙\" Code=\"\"");
}

TEST(GridXML, BadDocumentsAreRefusedBeforeTheGridIsTouched) {
  TExcelGrid grid;
  MakeGrid(grid);
  FillMapping(grid);
  ExpectAssertion([&] { TExcelGridFactory().LoadFromXML(grid, nullptr); });
  // A new document has no root element, which is refused in the same way as a null document or a
  // wrong root name.
  ExpectAssertion([&] { TExcelGridFactory().LoadFromXML(grid, NewXMLDocument().get()); });
  ExpectAssertion([&] { TExcelGridFactory().LoadFromXML(grid, Parse("<Grid/>").get()); });
  // All the filled entries are still there, so the checks ran before the clearing.
  EXPECT_EQ(grid.MappedFields.Count(), 3);
  EXPECT_EQ(grid.MappedRecords.Count(), 3);
}

TEST(GridXML, LoadFailingPartWayKeepsWhatWasRead) {
  // A valid field placed ahead of the fault in several cases. It shows that fields read before an
  // error stay in the grid.
  const std::string first =
      "<MappingField Name=\"甲\"><FieldMapRule ClassName=\"TNameFieldMapRule\" "
      "KeyName=\"甲键\"/></MappingField>";
  struct {
    const char* What;
    std::string Xml;
    // Number of fields left after the failure: 1 if the valid field was read first, otherwise 0.
    int Fields;
    const char* Error;  // "Assertion failure" or a text of the error's message
  } cases[] = {
      {"unknown class",
       "<ExcelGrid><MappingFields>" + first +
           "<MappingField><FieldMapRule ClassName=\"TNoSuchRule\"/></MappingField>"
           "</MappingFields><MappingRecords/></ExcelGrid>",
       1, "Assertion failure"},
      {"record rule as field rule",
       "<ExcelGrid><MappingFields>" + first +
           "<MappingField><FieldMapRule ClassName=\"TRegExprRecordMapRule\"/></MappingField>"
           "</MappingFields><MappingRecords/></ExcelGrid>",
       1, "Assertion failure"},
      {"no rule element",
       "<ExcelGrid><MappingFields>" + first + "<MappingField/></MappingFields><MappingRecords/></ExcelGrid>",
       1, "FieldMapRule"},
      {"no MappingFields", "<ExcelGrid><MappingRecords/></ExcelGrid>", 0, "MappingFields"},
      {"no MappingRecords", "<ExcelGrid><MappingFields>" + first + "</MappingFields></ExcelGrid>", 1,
       "MappingRecords"},
      {"no record rule element",
       "<ExcelGrid><MappingFields/><MappingRecords><MappingRecord/></MappingRecords></ExcelGrid>", 0,
       "RecordMapRule"},
      {"comma in a record name",
       "<ExcelGrid><MappingFields/><MappingRecords><MappingRecord Name=\"a,b\">"
       "<RecordMapRule ClassName=\"TRegExprRecordMapRule\"/></MappingRecord></MappingRecords></ExcelGrid>",
       0, "Assertion failure"},
  };
  // Created and dropped at once, so that the cached engine is already included in the count below.
  // Otherwise its first load inside a case would look like a leak.
  New<TLogicRegExprsRecordMapRule>();  // the engine stays cached once loaded
  long live = TInterfacedBase::LiveCount();
  for (const auto& c : cases) {
    TExcelGrid grid;
    MakeGrid(grid);
    // Filled beforehand, so a count of 0 or 1 afterwards shows that the old three fields were
    // cleared before the fault was met.
    FillMapping(grid);
    Ref<IXMLDocument> doc = Parse(c.Xml);
    try {
      // ExpectAssertion does not fit here: missing elements raise other errors, and the comma
      // assertion comes from the record class in another source file.
      TExcelGridFactory().LoadFromXML(grid, doc.get());
      ADD_FAILURE() << c.What;
    } catch (const Exception& e) {
      EXPECT_NE(std::string(e.what()).find(c.Error), std::string::npos) << c.What << ": " << e.what();
    }
    EXPECT_EQ(grid.MappedFields.Count(), c.Fields) << c.What;
    // None of the cases completes a record: the fault comes before the records, or in the first
    // one before it is added.
    EXPECT_EQ(grid.MappedRecords.Count(), 0) << c.What;
    if (c.Fields == 1) {
      // Confirms that the surviving field is the one from the document with its key loaded, not a
      // leftover from FillMapping.
      auto* rule = dynamic_cast<TNameFieldMapRule*>(grid.MappedFields.Items(0)->Rule.get());
      ASSERT_NE(rule, nullptr);
      EXPECT_EQ(rule->KeyName, "甲键");
    }
  }
  // Taken after every grid and document has gone, so a half-built field, record or rule from a
  // failed load would show up here.
  EXPECT_EQ(TInterfacedBase::LiveCount(), live);
}

// A rule that cannot write itself.
class TSilentFieldRule : public TMapRuleWith<TFieldMapRule, IMapFieldRule> {
 public:
  std::string GetDescription() override { return "silent"; }
  std::string ClassName() const override { return "TSilentFieldRule"; }
  // Reports no match in the form used by the other field rules: score 0 and row -1.
  uint8_t Match(const std::vector<std::string>&, int32_t& Row) override {
    Row = -1;
    return 0;
  }
};
class TSilentRecordRule : public TMapRuleWith<TMapRule, IMapRecordRule> {
 public:
  std::string GetDescription() override { return "silent"; }
  std::string ClassName() const override { return "TSilentRecordRule"; }
  bool Match(IRiloRecord*, int32_t) override { return false; }
};

TEST(GridXML, RulesWithoutMarshalCannotBeSaved) {
  TExcelGrid grid;
  MakeGrid(grid);
  grid.MappedFields.Add(new TMappedField(Ref<IMapFieldRule>(new TSilentFieldRule)));
  // The message differs for field and record rules, so the full text shows which of the two checks
  // fired.
  ExpectAssertion([&] { TExcelGridFactory().SaveToXML(grid); },
                  "存在不可以序列化的字段规则定义，如果要使用此方法，必须将此类实现接口IRuleMarshal");
  // The field has to go first, or saving would stop at it again and never reach the record.
  grid.MappedFields.Clear();
  grid.MappedRecords.Add(new TMappedRecord(Ref<IMapRecordRule>(new TSilentRecordRule)));
  ExpectAssertion([&] { TExcelGridFactory().SaveToXML(grid); },
                  "存在不可以序列化的记录规则定义，如果要使用此方法，必须将此类实现接口IRuleMarshal");
}

// A derived factory's rule creation is used by LoadGrid.
class TCountingFactory : public TExcelGridFactory {
 public:
  // Overrides a virtual method of the base factory, so the loading code inherited from it calls
  // this one.
  Ref<IMapFieldRule> CreateFieldRule(const std::string& ClassName) override {
    ++Created;
    // TMyRule is not registered, so loading succeeds only if the name passes through this
    // translation. Other names go on unchanged.
    return TExcelGridFactory::CreateFieldRule(ClassName == "TMyRule" ? "TNameFieldMapRule" : ClassName);
  }
  int Created = 0;
};

TEST(GridXML, DerivedFactoryCreatesTheRules) {
  TExcelGrid grid;
  MakeGrid(grid);
  TCountingFactory factory;
  // The field element is called F, which shows that children of MappingFields are read whatever
  // their name, while FieldMapRule is looked up by name.
  factory.LoadFromXML(grid, Parse("<ExcelGrid><MappingFields><F><FieldMapRule ClassName=\"TMyRule\" "
                                  "KeyName=\"k\"/></F></MappingFields><MappingRecords/></ExcelGrid>")
                                .get());
  // Exactly one call for the one field, so the rule was not created by another route or twice.
  EXPECT_EQ(factory.Created, 1);
  EXPECT_EQ(grid.MappedFields.Count(), 1);
}

}  // namespace
