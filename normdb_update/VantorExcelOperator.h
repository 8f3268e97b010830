// The hand-off writer: puts the records of an engine table or view into one sheet of a
// BIFF8 workbook (row 0 the field names, record q in row q + 1, field r in column r),
// which the table transfer then pulls into a release database.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "BiffWriter.h"
#include "OrmixEngineIntf.h"

// A table is also a view of itself: its records through the view interface, so that one
// writer and one check serve both.
class TTableRecords : public TInterfacedObject<IOrmixView> {
 public:
  explicit TTableRecords(IOrmixTable* Table) : FTable(Table) {}
  Ref<IOrmixTable> GetTable() override { return FTable; }
  int32_t GetRecordCount() override { return FTable->GetRecordCount(); }
  Ref<IOrmixRecord> GetRecord(int32_t Index) override { return FTable->GetRecord(Index); }

 private:
  Ref<IOrmixTable> FTable;
};

class TVantorExcelOperator {
 public:
  // FileName: the workbook file each write replaces.
  explicit TVantorExcelOperator(const std::string& FileName);
  ~TVantorExcelOperator();
  TVantorExcelOperator(const TVantorExcelOperator&) = delete;
  TVantorExcelOperator& operator=(const TVantorExcelOperator&) = delete;

  // Fills the named sheet with every record of the table (its own schema as the field
  // list) and writes the workbook. No records, or no sheet of that name: no file.
  void WriteTable(IOrmixTable* Table, const std::string& SheetName);
  // The same for the records of a view, with Schema as the field list.
  void WriteView(IOrmixView* View, const std::string& SheetName, IOrmixTableSchema* Schema);
  // The records First .. First + Count - 1 only, record First in row 1: one batch of a
  // transfer larger than a sheet. The whole-source forms are these with the full range.
  void WriteTable(IOrmixTable* Table, const std::string& SheetName, int32_t First, int32_t Count);
  void WriteView(IOrmixView* View, const std::string& SheetName, IOrmixTableSchema* Schema, int32_t First,
                 int32_t Count);

  // Raises the error for the first text of the records First .. First + Count - 1 that
  // a cell cannot carry whole (over-long, or not UTF-8), before anything is written.
  static void CheckTextLengths(IOrmixView* Records, IOrmixFieldSchemas* Fields, const std::string& TableName,
                               int32_t First, int32_t Count);

  const std::string& FileName() const { return FFileName; }

 private:
  void Write(IOrmixView* Records, IOrmixFieldSchemas* Fields, const std::string& SheetName,
             const std::string& TableName, int32_t First, int32_t Count);

  std::string FFileName;
  std::unique_ptr<TBiffWorkbook> FWorkbook;
};

// A record range that does not fit one sheet, or a text a cell cannot hold.
class EExcelLimit : public Exception {
 public:
  using Exception::Exception;
  ~EExcelLimit() override;
};
