// Reads one worksheet of any BIFF8 (Excel 97-2003) workbook: shared strings with their
// continuation records, LABELSST, LABEL, NUMBER, RK, MULRK, BOOLERR, BLANK, MULBLANK and
// the cached results of FORMULA cells. This stands in for the spreadsheet driver that
// pulls a sheet into a database table.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "BiffWriter.h"
#include "PlatformExport.h"

// The cells of one sheet, sorted by row and column (a cell given twice keeps the last).
struct MIREL_EXPORT TBiffSheetData {
  enum class TKind : uint8_t { Text, Number, Boolean, Error };
  struct TCell {
    uint32_t Row;
    uint16_t Col;
    TKind Kind;
    uint32_t Text;  // index into Strings for a text cell
    double Number;  // number; 0/1 for a Boolean; the error code for an error
  };
  std::vector<std::string> Strings;  // UTF-8
  std::vector<TCell> Cells;
  // The sheet's used range as its DIMENSIONS record gives it, widened to every cell
  // read; LastRow and LastCol are one past the end. An empty sheet has First = Last.
  uint32_t FirstRow = 0, LastRow = 0;
  uint16_t FirstCol = 0, LastCol = 0;
};

// Reads the sheet named SheetName (ignoring case) of the workbook at Path. Raises
// EBiffError naming the file for a file that is no BIFF8 workbook, an encrypted one, a
// missing sheet or a malformed record.
MIREL_EXPORT TBiffSheetData ReadBiffSheet(const std::string& Path, const std::string& SheetName);
