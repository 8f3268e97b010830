// A BIFF8 (Excel 97-2003) workbook built in memory and written as an OLE2 compound
// file: sheets of text (shared strings), number and Boolean cells. Any spreadsheet
// program opens the file; the tool's table transfer reads it back with BiffReader.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "PlatformExport.h"
#include "SysUtils.h"

// A cell address or text a BIFF8 sheet cannot hold, or a workbook that cannot be written.
class MIREL_EXPORT EBiffError : public Exception {
 public:
  using Exception::Exception;
  ~EBiffError() override;
};

constexpr int BiffMaxColumns = 256;          // columns 0..255
constexpr int BiffMaxRows = 65536;           // rows 0..65535
constexpr size_t BiffMaxTextLength = 32767;  // UTF-16 code units in one cell

class TBiffWorkbook;

// One worksheet. Cells are addressed by zero-based column and row; setting a cell twice
// keeps the last value.
class MIREL_EXPORT TBiffSheet {
 public:
  const std::string& Name() const { return FName; }
  // Removes every cell.
  void Clear();
  // Raise EBiffError for an address outside the sheet or a text over BiffMaxTextLength.
  void SetText(int Col, int Row, const std::string& Utf8);
  void SetNumber(int Col, int Row, double Value);
  void SetBoolean(int Col, int Row, bool Value);

 private:
  friend class TBiffWorkbook;
  enum class TKind : uint8_t { Text, Number, Boolean };
  struct TCell {
    uint16_t Row;
    uint16_t Col;
    TKind Kind;
    uint32_t Text;  // index into the workbook's shared strings
    double Number;  // number, or 0/1 for a Boolean
  };
  TBiffSheet(TBiffWorkbook* Owner, std::string Name) : FOwner(Owner), FName(std::move(Name)) {}
  void Put(int Col, int Row, TKind Kind, uint32_t Text, double Number);

  TBiffWorkbook* FOwner;
  std::string FName;
  std::vector<TCell> FCells;  // by row, then column
};

// The workbook: created with one empty sheet "Sheet1", like a new spreadsheet.
class MIREL_EXPORT TBiffWorkbook {
 public:
  TBiffWorkbook();
  ~TBiffWorkbook();
  TBiffWorkbook(const TBiffWorkbook&) = delete;
  TBiffWorkbook& operator=(const TBiffWorkbook&) = delete;

  std::string Filename;  // where Write puts the file

  int SheetCount() const { return int(FSheets.size()); }
  TBiffSheet* Sheet(int Index) const { return FSheets.at(size_t(Index)).get(); }
  // The sheet of that name (ignoring case), or nullptr.
  TBiffSheet* FindSheet(const std::string& Name) const;
  // Removes the sheet from the workbook and frees it.
  void DeleteSheet(TBiffSheet* Sheet);

  // The BIFF8 stream of the workbook (the "Workbook" stream of the file).
  std::string BuildStream() const;
  // Writes the workbook to Filename, replacing the file. A workbook without sheets is
  // written with one empty "Sheet1", since a workbook holds at least one sheet. The
  // stream stays in memory for the next read of that file (see ReadCompoundStream).
  void Write() const;

 private:
  friend class TBiffSheet;
  uint32_t AddString(const std::string& Utf8);

  std::vector<std::unique_ptr<TBiffSheet>> FSheets;
  std::unordered_map<std::string, uint32_t> FStringIndex;
  std::vector<const std::string*> FStrings;  // keys of FStringIndex in index order
};
