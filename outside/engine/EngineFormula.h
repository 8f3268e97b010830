// Calculated fields' formulas compiled for the schemas they run over: every name is
// resolved once to a field position of the record or of an enclosing table function's
// row, each table function's table and row plan is found once, and values pass as
// compact cells (EngineValue.h), not Variants. A compiled formula serves as long as the
// schemas, the table names and the model's table list it was compiled against stay as
// they were; then it is compiled anew. Texts and the rarer operations go through the
// tree evaluator's own operations, so both give the same values and the same errors.
#pragma once

#include <memory>

#include "EngineValue.h"

class TEngineFieldSchema;
class TEngineRecord;
class TFormulaProgram;

// The value of the formula of Field (a calculated field of Record's schema) for Record,
// before it is converted to the field's type; Depth as TEngineRecord::GetValue counts.
TEngineValue EvaluateFormula(TEngineFieldSchema& Field, TEngineRecord& Record, int Depth);

// Whether calculated fields run compiled (the default) or through the tree evaluator;
// for tests that compare the two.
void UseCompiledFormulas(bool On);
bool CompiledFormulas();
