/*
 * Guards what enters the mapping model: a field must have a rule, whereas a record kind is
 * accepted without one.
 */
#include "MirelExcelGrid.h"

#include "MirelMapText.h"

EIntfCastError::~EIntfCastError() = default;

TMappedField::TMappedField(Ref<IMapFieldRule> ARule) : Rule(std::move(ARule)) { MIREL_ASSERT(Rule); }

TMappedRecord::TMappedRecord(Ref<IMapRecordRule> ARule) : Rule(std::move(ARule)) {}

void TMappedRecord::SetName(const std::string& Value) {
  MIREL_ASSERT(Value.find(',') == std::string::npos);
  FName = mapping_text::TrimBlanks(Value);
}
