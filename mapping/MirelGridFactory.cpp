#include "MirelGridFactory.h"

#include <strings.h>

#include "MirelFieldRules.h"
#include "MirelRecordRules.h"
#include "UnitInit.h"

TMapRuleClasses& FieldRuleClasses() {
  static TMapRuleClasses classes;
  return classes;
}

TMapRuleClasses& RecordRuleClasses() {
  static TMapRuleClasses classes;
  return classes;
}

namespace {

template <class I>
Ref<I> CreateRule(const TMapRuleClasses& Classes, const std::string& ClassName) {
  for (const TMapRuleClass& c : Classes) {
    if (strcasecmp(c.ClassName.c_str(), ClassName.c_str()) != 0) continue;
    Ref<TMapRule> rule = c.Create();
    Ref<I> intf = Supports<I>(rule);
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

void InitGridFactory() {
  TExcelGridFactory::RegisterFieldRule(MapRuleClassOf<TNameFieldMapRule>());
  TExcelGridFactory::RegisterFieldRule(MapRuleClassOf<TPairNameFieldMapRule>());
  TExcelGridFactory::RegisterFieldRule(MapRuleClassOf<TAliasNameFieldMapRule>());
  TExcelGridFactory::RegisterRecordRule(MapRuleClassOf<TRegExprRecordMapRule>());
  TExcelGridFactory::RegisterRecordRule(MapRuleClassOf<TRegExprsRecordMapRule>());
}

void FiniGridFactory() {
  FieldRuleClasses().clear();
  RecordRuleClasses().clear();
}

}  // namespace

MIREL_UNIT(300, InitGridFactory, FiniGridFactory);
