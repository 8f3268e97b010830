/*
 * Keeps the lists of rule classes, creates rules from them by name and converts a grid's mapping
 * to and from an XML tree. Loading reads the class name in a rule element, has the factory create
 * an empty rule and lets that rule read its own attributes through IRuleMarshal; saving walks the
 * same structure the other way. The document-level methods only find or create the root element
 * and hand it to LoadGrid or SaveGrid. InitGridFactory has to run before the built-in rules can be
 * created by name.
 */
#include "MirelGridFactory.h"

#include <strings.h>

#include <filesystem>
#include <utility>

#include "MirelFieldRules.h"
#include "MirelRecordRules.h"
#include "MirelRuleAttrs.h"
#include "MirelXMLUtils.h"
#include "UnitInit.h"

// The registries are plain pointers to heap objects, so no exit handler destroys them: the
// unit's finalisation may run after the library's static objects are gone. It frees them.
TMapRuleClasses*& FieldRuleClassesPtr() {
  // Returned by reference so that callers can both create the list and reset the pointer. A null
  // initialiser needs no start-up code, so registration works whatever order static objects are
  // built in.
  static TMapRuleClasses* classes = nullptr;
  return classes;
}
TMapRuleClasses*& RecordRuleClassesPtr() {
  static TMapRuleClasses* classes = nullptr;
  return classes;
}

TMapRuleClasses& FieldRuleClasses() {
  // Created on first use, so registering needs no earlier set-up call.
  if (!FieldRuleClassesPtr()) FieldRuleClassesPtr() = new TMapRuleClasses;
  return *FieldRuleClassesPtr();
}

TMapRuleClasses& RecordRuleClasses() {
  if (!RecordRuleClassesPtr()) RecordRuleClassesPtr() = new TMapRuleClasses;
  return *RecordRuleClassesPtr();
}

namespace {

template <class I>
Ref<I> CreateRule(const TMapRuleClasses& Classes, const std::string& ClassName) {
  for (const TMapRuleClass& c : Classes) {
    // The scan stops at the first name that fits, so a second class registered under the same
    // name, even in other letter case, is not reached.
    if (strcasecmp(c.ClassName.c_str(), ClassName.c_str()) != 0) continue;
    Ref<TMapRule> rule = c.Create();
    Ref<I> intf = Supports<I>(rule);
    // Registration does not check the kind of rule, so a class put into the wrong list is noticed
    // here, when a rule is first created from it.
    if (!intf) throw EIntfCastError();
    return intf;
  }
  return nullptr;
}

}  // namespace

TExcelGridFactory::~TExcelGridFactory() = default;

void TExcelGridFactory::RegisterFieldRule(const TMapRuleClass& RuleClass) {
  FieldRuleClasses().push_back(RuleClass);
}

void TExcelGridFactory::RegisterRecordRule(const TMapRuleClass& RuleClass) {
  RecordRuleClasses().push_back(RuleClass);
}

Ref<IMapFieldRule> TExcelGridFactory::CreateFieldRule(const std::string& ClassName) {
  return CreateRule<IMapFieldRule>(FieldRuleClasses(), ClassName);
}

Ref<IMapRecordRule> TExcelGridFactory::CreateRecordRule(const std::string& ClassName) {
  return CreateRule<IMapRecordRule>(RecordRuleClasses(), ClassName);
}

namespace {

const char* const SFieldRuleNotMarshal =
    "存在不可以序列化的字段规则定义，如果要使用此方法，必须将此类实现接口IRuleMarshal";
const char* const SRecordRuleNotMarshal =
    "存在不可以序列化的记录规则定义，如果要使用此方法，必须将此类实现接口IRuleMarshal";
const char* const SMissingElement = "映射定义缺少元素\"%s\"（位于\"%s\"）";

// The background of a record kind whose file gives none: the tooltip background colour,
// system colour 24.
constexpr int32_t kDefaultRecordColor = static_cast<int32_t>(0xFF000018u);

// An assertion failure with its own message: "Msg (FILE, line N)".
[[noreturn]] void AssertionFailedMsg(const char* Msg, const char* File, int Line) {
  // Only the file name goes into the message: "/src/a.cpp" is reported as "a.cpp".
  throw EAssertionFailed(
      Format("%s (%s, line %d)", Msg, std::filesystem::path(File).filename().string(), Line));
}
// A macro so that __FILE__ and __LINE__ name the place of the check instead of this helper. The
// do/while form makes it a single statement, usable in an unbraced if/else.
#define MAPPING_ASSERT_MSG(Cond, Msg)                         \
  do {                                                        \
    if (!(Cond)) AssertionFailedMsg(Msg, __FILE__, __LINE__); \
  } while (0)

// The first child of Parent named Name (ASCII letter case ignored); a missing one is an
// error that names it.
Ref<IXMLNode> RequiredChild(IXMLNode* Parent, const char* Name) {
  Ref<IXMLNode> child = Parent->GetChildNodes()->FindNode(Name);
  if (!child) throw Exception(Format(SMissingElement, Name, Parent->GetNodeName()));
  return child;
}

// The rule class name stored in a rule element.
std::string RuleClassName(IXMLNode* RuleNode) { return GetRuleAttr(RuleNode, "ClassName"); }

}  // namespace

void TExcelGridFactory::LoadFromXML(TExcelGrid& Grid, IXMLDocument* Doc) {
  MIREL_ASSERT(Doc);
  Ref<IXMLNode> root = Doc->GetDocumentElement();
  MIREL_ASSERT(root);
  MIREL_ASSERT(XMLSameText(root->GetNodeName(), "ExcelGrid"));
  LoadGrid(Grid, root.get());
}

void TExcelGridFactory::LoadGrid(TExcelGrid& Grid, IXMLNode* E) {
  // Clearing comes before anything is read, so an error further down leaves none of the old fields
  // or records behind.
  Grid.MappedFields.Clear();
  Grid.ResetColumns();
  Grid.MappedRecords.Clear();
  Ref<IXMLNodeAttributes> attrs = E->GetAttributes();
  Grid.AllowMultiFields = attrs->GetNamedItem("AllowMultiFields")->GetAsBoolean();
  Grid.AllowMultiRecords = attrs->GetNamedItem("AllowMultiRecords")->GetAsBoolean();

  Ref<IXMLNodeList> fields = RequiredChild(E, "MappingFields")->GetChildNodes();
  for (int32_t i = 0; i < fields->GetCount(); ++i) {
    Ref<IXMLNode> c = fields->GetItem(i);
    // Comments and text between the entries are skipped. The element's name is not checked: each
    // child element is read as a field.
    if (c->GetNodeType() != ntElement) continue;
    Ref<IXMLNode> r = RequiredChild(c.get(), "FieldMapRule");
    Ref<IMapFieldRule> rule = CreateFieldRule(RuleClassName(r.get()));
    // CreateFieldRule returns nil for an unknown class name, which ends the load here.
    MIREL_ASSERT(rule);
    // Creation guarantees only IMapFieldRule; reading attributes needs IRuleMarshal as well, so it
    // is asked for separately.
    Ref<IRuleMarshal> marshal = Supports<IRuleMarshal>(rule);
    if (!marshal) throw EIntfCastError();
    marshal->LoadFromXML(r.get());
    auto field = std::make_unique<TMappedField>(rule);
    field->Name = GetRuleAttr(c.get(), "Name");
    field->Code = GetRuleAttr(c.get(), "Code");
    field->Visible = RuleAttr(c.get(), "Visible")->GetAsBoolean();
    // Only the low byte is kept: 258 becomes 2 and -1 becomes 255.
    field->DataKind = static_cast<uint8_t>(RuleAttr(c.get(), "DataKind")->GetAsInteger() & 0xFF);
    field->ExtendInfo = GetRuleAttr(c.get(), "ExtendInfo");
    // The field joins the grid once it is completely read. Until then the unique_ptr owns it and
    // frees it if reading an attribute throws.
    Grid.MappedFields.Add(std::move(field));
  }

  // Records follow the fields, so a missing "MappingRecords" element is reported when the fields
  // are already in the grid.
  Ref<IXMLNodeList> records = RequiredChild(E, "MappingRecords")->GetChildNodes();
  for (int32_t i = 0; i < records->GetCount(); ++i) {
    Ref<IXMLNode> c = records->GetItem(i);
    if (c->GetNodeType() != ntElement) continue;
    Ref<IXMLNode> r = RequiredChild(c.get(), "RecordMapRule");
    Ref<IMapRecordRule> rule = CreateRecordRule(RuleClassName(r.get()));
    MIREL_ASSERT(rule);
    Ref<IRuleMarshal> marshal = Supports<IRuleMarshal>(rule);
    if (!marshal) throw EIntfCastError();
    marshal->LoadFromXML(r.get());
    auto record = std::make_unique<TMappedRecord>(rule);
    record->SetName(GetRuleAttr(c.get(), "Name"));
    record->Code = GetRuleAttr(c.get(), "Code");
    Ref<IXMLNodeAttributes> cattrs = c->GetAttributes();
    // The colour is optional: a negative index means the attribute is absent, and the default is
    // used.
    int32_t color = cattrs->IndexOf("BKColor");
    record->BKColor = color >= 0 ? cattrs->GetItem(color)->GetAsInteger() : kDefaultRecordColor;
    Grid.MappedRecords.Add(std::move(record));
  }
}

Ref<IXMLDocument> TExcelGridFactory::SaveToXML(TExcelGrid& Grid) {
  Ref<IXMLDocument> doc = NewXMLDocument(true, true);
  Ref<IXMLNode> root = doc->AddChild("ExcelGrid");
  SaveGrid(Grid, root.get());
  return doc;
}

void TExcelGridFactory::SaveGrid(TExcelGrid& Grid, IXMLNode* E) {
  // Without this, saving into an element that already holds a mapping would append a second pair
  // of containers.
  E->GetChildNodes()->Clear();
  // Both containers are created even for an empty grid, because LoadGrid raises an error when
  // either is missing.
  Ref<IXMLNode> f = E->AddChild("MappingFields");
  Ref<IXMLNode> g = E->AddChild("MappingRecords");
  RuleAttr(E, "AllowMultiFields")->SetAsBoolean(Grid.AllowMultiFields);
  RuleAttr(E, "AllowMultiRecords")->SetAsBoolean(Grid.AllowMultiRecords);

  for (int32_t i = 0; i < Grid.MappedFields.Count(); ++i) {
    TMappedField* field = Grid.MappedFields.Items(i);
    Ref<IXMLNode> c = f->AddChild("MappingField");
    SetRuleAttr(c.get(), "Name", field->Name);
    SetRuleAttr(c.get(), "Code", field->Code);
    RuleAttr(c.get(), "Visible")->SetAsBoolean(field->Visible);
    RuleAttr(c.get(), "DataKind")->SetAsInteger(field->DataKind);
    SetRuleAttr(c.get(), "ExtendInfo", field->ExtendInfo);
    Ref<IRuleMarshal> marshal = Supports<IRuleMarshal>(field->Rule);
    // The entry is already in the tree at this point, so a failed check leaves E partly written.
    // SaveToXML then returns no document, but a direct caller of SaveGrid keeps the partial
    // element.
    MAPPING_ASSERT_MSG(marshal, SFieldRuleNotMarshal);
    // The rule writes its own "ClassName", which LoadGrid reads back to choose the class. The
    // element name must stay the one RequiredChild looks for.
    marshal->SaveToXML(c->AddChild("FieldMapRule").get());
  }

  for (int32_t i = 0; i < Grid.MappedRecords.Count(); ++i) {
    TMappedRecord* record = Grid.MappedRecords.Items(i);
    Ref<IXMLNode> c = g->AddChild("MappingRecord");
    SetRuleAttr(c.get(), "Name", record->Name());
    SetRuleAttr(c.get(), "Code", record->Code);
    Ref<IRuleMarshal> marshal = Supports<IRuleMarshal>(record->Rule);
    MAPPING_ASSERT_MSG(marshal, SRecordRuleNotMarshal);
    marshal->SaveToXML(c->AddChild("RecordMapRule").get());
  }
}

namespace {

// Each class belongs in the list whose interface it implements. The names registered are the ones
// stored in saved mappings, so changing a StaticClassName makes existing files fail to load.
void InitGridFactory() {
  TExcelGridFactory::RegisterFieldRule(MapRuleClassOf<TNameFieldMapRule>());
  TExcelGridFactory::RegisterFieldRule(MapRuleClassOf<TPairNameFieldMapRule>());
  TExcelGridFactory::RegisterFieldRule(MapRuleClassOf<TAliasNameFieldMapRule>());
  TExcelGridFactory::RegisterRecordRule(MapRuleClassOf<TRegExprRecordMapRule>());
  TExcelGridFactory::RegisterRecordRule(MapRuleClassOf<TRegExprsRecordMapRule>());
  TExcelGridFactory::RegisterRecordRule(MapRuleClassOf<TLogicRegExprsRecordMapRule>());
}

void FiniGridFactory() {
  // The pointer is reset before the list is deleted, so later access would build a new list and
  // not touch freed memory. A list that was never created is null, which delete accepts.
  delete std::exchange(FieldRuleClassesPtr(), nullptr);
  delete std::exchange(RecordRuleClassesPtr(), nullptr);
}

}  // namespace

MIREL_UNIT(300, InitGridFactory, FiniGridFactory);
