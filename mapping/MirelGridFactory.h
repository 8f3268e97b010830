// The rule factory: the process-wide registries of column-rule and row-rule classes,
// rule creation by class name, and the XML form of a grid's whole mapping.
#pragma once

#include <string>
#include <vector>

#include "MirelDisplayGrid.h"
#include "MirelExcelGrid.h"
#include "MirelXMLIntf.h"

// A rule class as the registries hold it: its name (the "ClassName" its rules write) and
// its argument-free constructor.
struct TMapRuleClass {
  std::string ClassName;
  Ref<TMapRule> (*Create)() = nullptr;
  bool operator==(const TMapRuleClass& o) const { return ClassName == o.ClassName && Create == o.Create; }
};

using TMapRuleClasses = std::vector<TMapRuleClass>;

// The class entry of rule class T.
template <class T>
TMapRuleClass MapRuleClassOf() {
  return {T::StaticClassName, []() -> Ref<TMapRule> { return Ref<TMapRule>(new T); }};
}

// The registries, in registration order; filled when the library starts, emptied when
// it unloads.
TMapRuleClasses& FieldRuleClasses();
TMapRuleClasses& RecordRuleClasses();

// Creates rules by class name and reads and writes a grid's mapping. Holds no data; a
// derived factory may replace rule creation and the document-level load and save, and
// LoadGrid creates its rules through the factory it is called on.
class TExcelGridFactory {
 public:
  virtual ~TExcelGridFactory();

  // Appends a class to its registry; no duplicate or kind check.
  static void RegisterFieldRule(const TMapRuleClass& RuleClass);
  static void RegisterRecordRule(const TMapRuleClass& RuleClass);
  static const TMapRuleClasses& GetFieldRuleClasses() { return FieldRuleClasses(); }
  static const TMapRuleClasses& GetRecordRuleClasses() { return RecordRuleClasses(); }

  // A new rule of the first registered class whose name equals ClassName ignoring case,
  // or nil when none does; a class whose rules lack the interface raises EIntfCastError.
  virtual Ref<IMapFieldRule> CreateFieldRule(const std::string& ClassName);
  virtual Ref<IMapRecordRule> CreateRecordRule(const std::string& ClassName);

  // Replaces Grid's mapping with the document's. The document must have a root named
  // "ExcelGrid" (any letter case): an assertion failure before the grid is touched
  // otherwise. A load that fails part-way keeps what was read before the failure.
  virtual void LoadFromXML(TExcelGrid& Grid, IXMLDocument* Doc);
  // A new document (declaration on, formatted) holding Grid's mapping; Grid is unchanged.
  // A rule without IRuleMarshal is an assertion failure naming the kind of rule.
  virtual Ref<IXMLDocument> SaveToXML(TExcelGrid& Grid);

  // The element-level steps behind LoadFromXML and SaveToXML; E is the "ExcelGrid"
  // element. LoadGrid creates rules through this factory's CreateFieldRule and
  // CreateRecordRule. Missing "MappingFields", "MappingRecords" or rule elements end
  // the load with an error naming the element.
  void LoadGrid(TExcelGrid& Grid, IXMLNode* E);
  void SaveGrid(TExcelGrid& Grid, IXMLNode* E);
};
