// The row interface through which the row rules read a grid row's cells.
#pragma once

#include <string>

#include "Interface.h"

// One grid row as the row rules see it. Only the field-text access is part of this
// library; how a field name resolves to a column is the grid's.
class IRiloRecord : public IInterface {
 public:
  static constexpr TGUID IID = MakeGUID("{448CC58F-E92E-4834-B736-FACDEC65F26D}");
  // The text of the row's cell in the column that carries the field FieldName.
  virtual std::string GetFieldText(const std::string& FieldName) = 0;
};
