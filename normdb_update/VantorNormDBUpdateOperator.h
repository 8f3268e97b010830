// The upgrade operator: builds each library's directory and databases. This header
// holds the table transfers; the frame's declarations join them in one class.
#pragma once

#include <string>

#include "OrmixEngineIntf.h"
#include "Variant.h"

class TDataOperater;

class TVantorUpdateOperator {
 public:
  // Table transfer (VantorNormDBUpdateOperatorTransfer.cpp). The bulk forms move the
  // records through the hand-off workbook "Template/Template.xls" beside the host
  // executable into TempTBL of the target database, insert them into the target and
  // drop TempTBL, in batches of at most 65,535 records.
  void ImportTableViaExcel(IOrmixTable* Table, TDataOperater* DataOperater, const std::string& TableName);
  void ImportViewViaExcel(IOrmixView* View, TDataOperater* DataOperater, const std::string& TableName,
                          IOrmixTableSchema* Schema);
  // Appends the view's records to the table when the table has no rows.
  void ImportViewIfEmpty(IOrmixView* View, TDataOperater* DataOperater, const std::string& TableName);
  // The same, also setting FieldName to Value on every appended row.
  void ImportViewWithValueIfEmpty(IOrmixView* View, TDataOperater* DataOperater, const std::string& TableName,
                                  const std::string& FieldName, const Variant& Value);
};
