// Fuzz target of the workbook reader: any bytes as a "Workbook" stream. Errors must be
// EBiffError; nothing may crash, leak, read outside the input or claim more than a sheet
// can hold.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "BiffReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  std::string_view stream(reinterpret_cast<const char*>(Data), Size);
  try {
    TBiffSheetData d = ParseBiffStream(stream, "Sheet1", "fuzz");
    if (d.LastRow > BiffMaxRows || d.LastCol > BiffMaxColumns) abort();
    for (const auto& c : d.Cells) {
      if (c.Row < d.FirstRow || c.Row >= d.LastRow || c.Col < d.FirstCol || c.Col >= d.LastCol) abort();
      if (c.Kind == TBiffSheetData::TKind::Text && c.Text >= d.Strings.size()) abort();
    }
  } catch (const EBiffError&) {
  }
  return 0;
}
