// The least of the spreadsheet grid that the mapping works on: the cell grid with its
// column bindings and cell texts, and the grid that owns a mapping.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "MirelExcelGrid.h"
#include "SysUtils.h"

// A column index outside the grid: "非法列下标".
class EGridException : public Exception {
 public:
  EGridException();
  ~EGridException() override;
};

// The cell grid: per column the list of fields bound to it (nil where none), per row one
// text entry per column (nil for an empty cell).
class TDisplayGrid {
 public:
  TDisplayGrid() = default;
  TDisplayGrid(const TDisplayGrid&) = delete;
  TDisplayGrid& operator=(const TDisplayGrid&) = delete;

  int32_t ColCount() const { return static_cast<int32_t>(FColumns.size()); }
  // Columns beyond the new count lose their bindings and cells.
  void SetColCount(int32_t Value);
  int32_t RowCount() const { return static_cast<int32_t>(FRows.size()); }
  void SetRowCount(int32_t Value);

  // EGridException "非法列下标" when ACol is below 0 or not below ColCount.
  void CheckColIndex(int32_t ACol) const;
  // The fields bound to column ACol (nil when none); checks the index first.
  TMappedFieldList* GetColumn(int32_t ACol) const;
  // Binds a field list to column ACol, replacing the one there; checks the index first.
  void SetColumn(int32_t ACol, std::unique_ptr<TMappedFieldList> Fields);

  // Stores a copy of Text in the cell; an empty text frees the cell's copy (nil). A row
  // or column index out of range is the row lists' index error and changes nothing.
  void SetCellText(int32_t ACol, int32_t ARow, const std::string& Text);
  // The cell's stored copy, nullopt for nil; indexes as for SetCellText.
  const std::optional<std::string>& Cell(int32_t ACol, int32_t ARow) const;

 private:
  std::vector<std::unique_ptr<TMappedFieldList>> FColumns;
  std::vector<std::vector<std::optional<std::string>>> FRows;
};

// The grid that owns a mapping: its fields and record kinds and the cell grid whose data
// columns (LastLeadingCol + 1 to ColCount - 1) are bound to fields.
class TExcelGrid {
 public:
  TExcelGrid() = default;
  TExcelGrid(const TExcelGrid&) = delete;
  TExcelGrid& operator=(const TExcelGrid&) = delete;

  // The fields bound to display-grid column ACol (nil when none); checks the index.
  TMappedFieldList* GetColumnFields(int32_t ACol) const { return DisplayGrid.GetColumn(ACol); }
  // Unbinds every data column that carries fields and blanks its header cell (row 0).
  void ResetColumns();

  bool AllowMultiFields = false;   // one column may carry several fields
  bool AllowMultiRecords = false;  // one row may belong to several record kinds
  TDisplayGrid DisplayGrid;
  TMappedFieldList MappedFields;    // every field, in definition order
  TMappedRecordList MappedRecords;  // every record kind, in definition order
  int32_t LastLeadingCol = 0;       // the last column before the data columns
};
