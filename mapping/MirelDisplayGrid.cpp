/*
 * Keeps the cell grid rectangular and its indexes checked: both resizing methods give each row one
 * cell per column. Column bindings raise EGridException for a bad index, cell access raises
 * EListError. The owning grid clears its data columns through these same checked methods.
 */
#include "MirelDisplayGrid.h"

#include <algorithm>

namespace {
const char* const SInvalidColIndex = "非法列下标";

[[noreturn]] void ListIndexError(int32_t Index) {
  throw EListError(Format("List index out of bounds (%d)", Index));
}
}  // namespace

EGridException::EGridException() : Exception(SInvalidColIndex) {}
EGridException::~EGridException() = default;

void TDisplayGrid::SetColCount(int32_t Value) {
  size_t n = static_cast<size_t>(std::max(Value, 0));
  FColumns.resize(n);
  for (auto& row : FRows) row.resize(n);
}

void TDisplayGrid::SetRowCount(int32_t Value) {
  FRows.resize(static_cast<size_t>(std::max(Value, 0)),
               std::vector<std::optional<std::string>>(FColumns.size()));
}

void TDisplayGrid::CheckColIndex(int32_t ACol) const {
  if (ACol < 0 || ACol >= ColCount()) throw EGridException();
}

TMappedFieldList* TDisplayGrid::GetColumn(int32_t ACol) const {
  CheckColIndex(ACol);
  return FColumns[static_cast<size_t>(ACol)].get();
}

// The list is passed by value, so a bad index frees it along with the exception.
void TDisplayGrid::SetColumn(int32_t ACol, std::unique_ptr<TMappedFieldList> Fields) {
  CheckColIndex(ACol);
  FColumns[static_cast<size_t>(ACol)] = std::move(Fields);
}

const std::optional<std::string>& TDisplayGrid::Cell(int32_t ACol, int32_t ARow) const {
  if (ARow < 0 || ARow >= RowCount()) ListIndexError(ARow);
  const auto& row = FRows[static_cast<size_t>(ARow)];
  if (ACol < 0 || static_cast<size_t>(ACol) >= row.size()) ListIndexError(ACol);
  return row[static_cast<size_t>(ACol)];
}

void TDisplayGrid::SetCellText(int32_t ACol, int32_t ARow, const std::string& Text) {
  // Cell does both range checks, row first, before anything is written. Casting its const away is
  // legitimate because this method is itself not const.
  auto& cell = const_cast<std::optional<std::string>&>(Cell(ACol, ARow));
  if (Text.empty())
    cell.reset();
  else
    cell = Text;
}

void TExcelGrid::ResetColumns() {
  // With LastLeadingCol 0 and 4 columns this visits 1 to 3. The field list is emptied but stays
  // attached to its column; columns without a list keep their header. Row 0 must exist once a
  // column has a list.
  for (int32_t c = LastLeadingCol + 1; c < DisplayGrid.ColCount(); ++c) {
    if (!DisplayGrid.GetColumn(c)) continue;
    GetColumnFields(c)->Clear();
    DisplayGrid.SetCellText(c, 0, "");
  }
}
