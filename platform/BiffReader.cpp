/*
 * Decodes one worksheet of a BIFF8 stream into cells ordered by position. ReadBiffSheet takes the
 * stream out of the compound file and hands it to ParseBiffStream, which runs Parse and turns its
 * TBadWorkbook into an EBiffError naming the source. Parse walks the stream twice with
 * TRecordReader: over the workbook globals for the shared strings and the sheet's offset, then
 * from that offset over the sheet. Text that may spill into CONTINUE records goes through
 * WithContinues and TContinuedReader. Records are views into the stream, which must outlive the
 * parse.
 */
#include "BiffReader.h"

#include <strings.h>

#include <algorithm>
#include <cstring>
#include <string_view>

#include "BiffRecords.h"
#include "CompoundFile.h"
#include "Utf16.h"

namespace {

struct TRecord {
  uint16_t Type;
  std::string_view Data;
  size_t Pos;  // stream offset of the record header
};

class TBadWorkbook {
 public:
  std::string What;
};

// Builds the value byte by byte, low byte first, so the host's byte order and alignment do not
// matter. Reading past the view throws.
uint16_t Get16(std::string_view d, size_t at) {
  if (at + 2 > d.size()) throw TBadWorkbook{"record too short"};
  return uint16_t(uint8_t(d[at]) | (uint8_t(d[at + 1]) << 8));
}
uint32_t Get32(std::string_view d, size_t at) { return Get16(d, at) | (uint32_t(Get16(d, at + 2)) << 16); }
double GetF64(std::string_view d, size_t at) {
  uint64_t b = Get32(d, at) | (uint64_t(Get32(d, at + 4)) << 32);
  double v;
  std::memcpy(&v, &b, 8);
  return v;
}

// Walks the records of the stream from an offset.
class TRecordReader {
 public:
  TRecordReader(std::string_view Stream, size_t Pos) : FStream(Stream), FPos(Pos) {}
  bool Next(TRecord& r) {
    // Fewer than four bytes left count as the end, but a complete header whose data is cut off is
    // an error.
    if (FPos + 4 > FStream.size()) return false;
    uint16_t type = Get16(FStream, FPos);
    uint16_t len = Get16(FStream, FPos + 2);
    if (FPos + 4 + len > FStream.size()) throw TBadWorkbook{"record runs past the end of the stream"};
    r = {type, FStream.substr(FPos + 4, len), FPos};
    FPos += 4 + size_t(len);
    return true;
  }
  // The type of the next record, or 0 at the end.
  uint16_t PeekType() const { return FPos + 4 <= FStream.size() ? Get16(FStream, FPos) : 0; }

 private:
  std::string_view FStream;
  size_t FPos;
};

// Reads across a record and its CONTINUE records. Characters that cross into a new
// fragment are preceded there by a byte restating their width; other data is not.
class TContinuedReader {
 public:
  explicit TContinuedReader(std::vector<std::string_view> Fragments) : FFrags(std::move(Fragments)) {}

  // Steps over used-up and empty fragments before reading, so a value or string header may
  // straddle two records. No width byte is expected here, unlike in Chars.
  uint8_t U8() {
    while (FFrag < FFrags.size() && FPos >= FFrags[FFrag].size()) Advance();
    if (FFrag >= FFrags.size()) throw TBadWorkbook{"string data runs past its records"};
    return uint8_t(FFrags[FFrag][FPos++]);
  }
  uint16_t U16() { return uint16_t(U8() | (U8() << 8)); }
  uint32_t U32() { return U16() | (uint32_t(U16()) << 16); }
  void Skip(size_t n) {
    while (n > 0) {
      while (FFrag < FFrags.size() && FPos >= FFrags[FFrag].size()) Advance();
      if (FFrag >= FFrags.size()) throw TBadWorkbook{"string data runs past its records"};
      size_t take = std::min(n, FFrags[FFrag].size() - FPos);
      FPos += take;
      n -= take;
    }
  }
  // Reads Count characters, 16-bit when HighByte, else 8-bit (Latin-1).
  void Chars(size_t Count, bool HighByte, std::u16string& Out) {
    // A new fragment is sought only while characters are outstanding. A string that ends exactly
    // with its record therefore leaves the next fragment's first byte alone, as that byte starts
    // the next string.
    while (Count > 0) {
      if (FFrag < FFrags.size() && FPos >= FFrags[FFrag].size()) {
        // The next fragment that holds anything goes on with the characters; an empty
        // one carries not even the width byte.
        do {
          Advance();
        } while (FFrag < FFrags.size() && FFrags[FFrag].empty());
        if (FFrag >= FFrags.size()) break;
        // The width may change in mid-string: the low bit of this byte decides for the characters
        // that follow, whatever the string header said.
        HighByte = (uint8_t(FFrags[FFrag][FPos++]) & 1) != 0;
        continue;
      }
      if (FFrag >= FFrags.size()) break;
      std::string_view f = FFrags[FFrag];
      size_t unit = HighByte ? 2 : 1;
      // Only whole characters are taken. With 5 bytes left and 16-bit text, two characters go
      // first; if more are due, the next round finds one byte, takes 0 and throws.
      size_t take = std::min(Count, (f.size() - FPos) / unit);
      if (take == 0) throw TBadWorkbook{"a character is split between records"};
      for (size_t k = 0; k < take; ++k) {
        if (HighByte)
          Out.push_back(char16_t(uint8_t(f[FPos + 2 * k]) | (uint8_t(f[FPos + 2 * k + 1]) << 8)));
        else
          Out.push_back(char16_t(uint8_t(f[FPos + k])));
      }
      FPos += take * unit;
      Count -= take;
    }
    if (Count > 0) throw TBadWorkbook{"string data runs past its records"};
  }
  // An XLUnicodeString (16-bit length) or, with Short, a ShortXLUnicodeString.
  std::string String(bool Short = false) {
    size_t cch = Short ? U8() : U16();
    uint8_t flags = U8();
    // Both counts stand before the characters, but the data they measure comes after them. It must
    // be skipped to reach the next string: 3 runs and an ext of 10 make 3 * 4 + 10 = 22 bytes.
    uint16_t runs = (flags & 0x08) ? U16() : 0;
    uint32_t ext = (flags & 0x04) ? U32() : 0;
    FText.clear();
    Chars(cch, (flags & 0x01) != 0, FText);
    Skip(size_t(runs) * 4);
    Skip(ext);
    return Utf16ToUtf8(FText);
  }

 private:
  void Advance() {
    ++FFrag;
    FPos = 0;
  }
  std::vector<std::string_view> FFrags;
  size_t FFrag = 0, FPos = 0;
  std::u16string FText;  // reused by every string read
};

// A record with the CONTINUE records that follow it.
std::vector<std::string_view> WithContinues(TRecordReader& rr, std::string_view First) {
  // Stops before the first record that is no CONTINUE, so the caller's loop goes on with that one.
  std::vector<std::string_view> frags{First};
  TRecord c;
  while (rr.PeekType() == Biff::kContinue && rr.Next(c)) frags.push_back(c.Data);
  return frags;
}

// The two low bits of an RK are flags: 0x02 marks an integer, 0x01 a division by 100. So 0x134B
// (4939) has both set, 4939 >> 2 is 1234, and the result is 12.34.
double DecodeRK(uint32_t rk) {
  double v;
  if (rk & 0x02) {
    // The cast to signed before the shift keeps negative integers negative: 0xFFFFFFFE gives -1.
    v = double(int32_t(rk) >> 2);
  } else {
    // Without the integer flag, the upper 30 bits are the top of a double whose remaining bits are
    // zero: 0x3FF00000 gives 1.0.
    uint64_t b = uint64_t(rk & 0xFFFFFFFCu) << 32;
    std::memcpy(&v, &b, 8);
  }
  return (rk & 0x01) ? v / 100 : v;
}

// Gathers the result across both passes. Shared strings and the sheet's own texts go into the same
// Strings list, so a cell's Text index means the same for either.
class TSheetReader {
 public:
  TBiffSheetData Data;
  bool HaveDims = false;

  void Add(uint32_t Row, uint16_t Col, TBiffSheetData::TKind Kind, uint32_t Text, double Number) {
    Data.Cells.push_back({Row, Col, Kind, Text, Number});
  }
  uint32_t AddText(std::string s) {
    Data.Strings.push_back(std::move(s));
    return uint32_t(Data.Strings.size() - 1);
  }
};

TBiffSheetData Parse(std::string_view stream, const std::string& SheetName) {
  TRecordReader rr(stream, 0);
  TRecord r;
  if (!rr.Next(r) || r.Type != Biff::kBof || r.Data.size() < 4)
    throw TBadWorkbook{"the stream does not start with a BOF record"};
  if (Get16(r.Data, 0) != Biff::kBiff8Version) throw TBadWorkbook{"not a BIFF8 (Excel 97-2003) workbook"};

  std::vector<uint32_t> sstIndex;  // SST entries, as indexes into the result's strings
  TSheetReader sheet;
  bool found = false;
  uint32_t sheetPos = 0;
  std::vector<std::string> sheetNames;
  // Stops at the EOF of the globals; the sheets' substreams behind it are not walked here.
  while (rr.Next(r) && r.Type != Biff::kEof) {
    switch (r.Type) {
      case Biff::kFilePass:
        throw TBadWorkbook{"the workbook is encrypted"};
      case Biff::kBoundSheet: {  // BOUNDSHEET
        // The name starts at byte 6. Clamping the offset keeps substr from throwing
        // std::out_of_range on a short record, which ParseBiffStream would not translate; the
        // empty fragment then raises TBadWorkbook.
        TContinuedReader cr({r.Data.substr(std::min<size_t>(6, r.Data.size()))});
        std::string name = cr.String(true);
        uint8_t kind = r.Data.size() > 5 ? uint8_t(r.Data[5]) : 0;
        sheetNames.push_back(name);
        // Only kind 0, a worksheet, can match, and the first match wins. Sheets of other kinds
        // still appear in the list of the error message.
        if (!found && kind == 0 && strcasecmp(name.c_str(), SheetName.c_str()) == 0) {
          found = true;
          sheetPos = Get32(r.Data, 0);
        }
        break;
      }
      case Biff::kSst: {  // SST
        std::vector<std::string_view> frags = WithContinues(rr, r.Data);
        if (frags[0].size() < 8) throw TBadWorkbook{"SST record too short"};
        uint32_t unique = Get32(frags[0], 4);
        frags[0] = frags[0].substr(8);
        TContinuedReader cr(std::move(frags));
        // Each string takes at least 3 bytes for its length and flags, so a 3000-byte stream
        // reserves room for at most 1000 entries, whatever count it declares.
        sstIndex.reserve(std::min<size_t>(unique, stream.size() / 3));  // a count is no promise
        for (uint32_t i = 0; i < unique; ++i) sstIndex.push_back(sheet.AddText(cr.String()));
        break;
      }
      default:
        break;
    }
  }
  if (!found) {
    std::string list;
    for (const auto& n : sheetNames) list += (list.empty() ? "" : ", ") + n;
    throw TBadWorkbook{Format("has no worksheet named \"%s\" (sheets: %s)", SheetName, list)};
  }

  // An offset beyond the stream makes Next return false, so it ends in the same error as an offset
  // to some other record.
  TRecordReader sr(stream, sheetPos);
  if (!sr.Next(r) || r.Type != Biff::kBof)
    throw TBadWorkbook{"the worksheet does not start with a BOF record"};
  using K = TBiffSheetData::TKind;
  // Indexing a string_view with [] is unchecked, so the length is tested before any byte is taken
  // directly. Cell records share a layout: row at 0, column at 2, format index at 4, content from
  // 6.
  auto cellAt = [](std::string_view d, size_t need) {
    if (d.size() < need) throw TBadWorkbook{"cell record too short"};
  };
  // The sheet's own BOF is already consumed, so depth 0 means the sheet itself and an EOF there
  // ends it.
  int depth = 0;  // embedded substreams (charts) are skipped
  while (sr.Next(r)) {
    std::string_view d = r.Data;
    if (r.Type == Biff::kBof) {
      ++depth;
      continue;
    }
    if (r.Type == Biff::kEof) {
      if (depth == 0) break;
      --depth;
      continue;
    }
    if (depth > 0) continue;
    switch (r.Type) {
      case Biff::kDimensions:  // DIMENSIONS
        cellAt(d, 12);
        sheet.Data.FirstRow = Get32(d, 0);
        sheet.Data.LastRow = Get32(d, 4);
        sheet.Data.FirstCol = Get16(d, 8);
        sheet.Data.LastCol = Get16(d, 10);
        sheet.HaveDims = true;
        // Room for the cells of the used range at once, so that reading them copies none;
        // no more than the rest of the stream can carry (a cell takes 6 bytes at least).
        if (sheet.Data.LastRow > sheet.Data.FirstRow && sheet.Data.LastCol > sheet.Data.FirstCol &&
            sheet.Data.Cells.empty()) {
          // The product is formed in 64 bits because a malformed range can exceed 32. The BOF was
          // read at sheetPos, so the subtraction below cannot wrap.
          const uint64_t range = uint64_t(sheet.Data.LastRow - sheet.Data.FirstRow) *
                                 uint64_t(sheet.Data.LastCol - sheet.Data.FirstCol);
          sheet.Data.Cells.reserve(size_t(std::min<uint64_t>(range, (stream.size() - sheetPos) / 6)));
        }
        break;
      case Biff::kLabelSst: {  // LABELSST
        cellAt(d, 10);
        // The record counts in SST entries; sstIndex turns that into an index into Strings. Cells
        // with the same shared string share one entry.
        uint32_t i = Get32(d, 6);
        if (i >= sstIndex.size()) throw TBadWorkbook{Format("shared string %d does not exist", int(i))};
        sheet.Add(Get16(d, 0), Get16(d, 2), K::Text, sstIndex[i], 0);
        break;
      }
      case Biff::kLabel: {  // LABEL
        cellAt(d, 9);
        // Moves sr on past the CONTINUE records, but d still views the LABEL record's bytes, so
        // row and column can be read from it afterwards.
        std::vector<std::string_view> frags = WithContinues(sr, d.substr(6));
        TContinuedReader cr(std::move(frags));
        sheet.Add(Get16(d, 0), Get16(d, 2), K::Text, sheet.AddText(cr.String()), 0);
        break;
      }
      case Biff::kNumber:  // NUMBER
        cellAt(d, 14);
        sheet.Add(Get16(d, 0), Get16(d, 2), K::Number, 0, GetF64(d, 6));
        break;
      case Biff::kRk:  // RK
        cellAt(d, 10);
        sheet.Add(Get16(d, 0), Get16(d, 2), K::Number, 0, DecodeRK(Get32(d, 6)));
        break;
      case Biff::kMulRk: {  // MULRK
        cellAt(d, 6);
        uint16_t row = Get16(d, 0), col = Get16(d, 2);
        // Row and first column take 4 bytes, the last column 2, and each cell 6 (format index,
        // then RK). A 24-byte record holds (24 - 6) / 6 = 3 cells, with their RKs at 6, 12 and 18.
        size_t n = (d.size() - 6) / 6;
        for (size_t k = 0; k < n; ++k)
          sheet.Add(row, uint16_t(col + k), K::Number, 0, DecodeRK(Get32(d, 4 + 6 * k + 2)));
        break;
      }
      case Biff::kBoolErr: {  // BOOLERR
        cellAt(d, 8);
        uint8_t v = uint8_t(d[6]), isError = uint8_t(d[7]);
        sheet.Add(Get16(d, 0), Get16(d, 2), isError ? K::Error : K::Boolean, 0, v);
        break;
      }
      case Biff::kBlank:     // BLANK: formatting only, no value
      case Biff::kMulBlank:  // MULBLANK
        break;
      case Biff::kFormula: {  // FORMULA: its cached result
        cellAt(d, 14);
        uint16_t row = Get16(d, 0), col = Get16(d, 2);
        // 0xFFFF in the top two bytes of the 8-byte result marks something other than a number.
        // Byte 6 then tells the kind, and byte 8 holds a Boolean or error code.
        if (Get16(d, 12) != 0xFFFF) {
          sheet.Add(row, col, K::Number, 0, GetF64(d, 6));
          break;
        }
        switch (uint8_t(d[6])) {
          case 0: {  // text: in the STRING record that follows (after any shared/array formula)
            TRecord s;
            while (sr.PeekType() == Biff::kShrFmla || sr.PeekType() == Biff::kArray ||
                   sr.PeekType() == Biff::kTable)
              sr.Next(s);
            // If no STRING record follows, the formula adds no cell.
            if (sr.PeekType() == Biff::kString && sr.Next(s)) {
              TContinuedReader cr(WithContinues(sr, s.Data));
              sheet.Add(row, col, K::Text, sheet.AddText(cr.String()), 0);
            }
            break;
          }
          case 1:
            sheet.Add(row, col, K::Boolean, 0, uint8_t(d[8]));
            break;
          case 2:
            sheet.Add(row, col, K::Error, 0, uint8_t(d[8]));
            break;
          case 3:
            sheet.Add(row, col, K::Text, sheet.AddText(""), 0);
            break;
          default:
            break;
        }
        break;
      }
      default:
        break;
    }
  }

  TBiffSheetData& out = sheet.Data;
  auto before = [](const auto& a, const auto& b) { return a.Row != b.Row ? a.Row < b.Row : a.Col < b.Col; };
  bool strictlyOrdered = true;  // the usual case: cells come row by row, column by column
  // Equal positions fail this test too, so a cell given twice also takes the sorting branch.
  for (size_t i = 1; i < out.Cells.size() && strictlyOrdered; ++i)
    strictlyOrdered = before(out.Cells[i - 1], out.Cells[i]);
  if (!strictlyOrdered) {
    // The sort must be stable: equal positions keep their stream order, so the later value
    // overwrites the earlier one below. Values 5 and then 7 for one cell leave 7.
    std::stable_sort(out.Cells.begin(), out.Cells.end(), before);
    // A cell given twice keeps its last value.
    std::vector<TBiffSheetData::TCell> cells;
    cells.reserve(out.Cells.size());
    for (const auto& c : out.Cells) {
      if (!cells.empty() && cells.back().Row == c.Row && cells.back().Col == c.Col)
        cells.back() = c;
      else
        cells.push_back(c);
    }
    out.Cells = std::move(cells);
  }
  // Nothing lies outside what a BIFF8 sheet can address (256 columns, 65,536 rows).
  out.Cells.erase(
      std::remove_if(out.Cells.begin(), out.Cells.end(),
                     [](const auto& c) { return c.Col >= BiffMaxColumns || c.Row >= BiffMaxRows; }),
      out.Cells.end());
  out.LastRow = std::min<uint32_t>(out.LastRow, BiffMaxRows);
  out.LastCol = std::min<uint16_t>(out.LastCol, BiffMaxColumns);
  // A missing, empty or reversed range becomes all zeros, which the loop below reads as "no range
  // yet".
  if (!sheet.HaveDims || out.FirstRow >= out.LastRow || out.FirstCol >= out.LastCol) {
    out.FirstRow = out.LastRow = 0;
    out.FirstCol = out.LastCol = 0;
  }
  for (const auto& c : out.Cells) {
    // The first cell starts the range when there is none. Cells at (row 2, column 1) and (4, 3)
    // give rows 2 to 5 and columns 1 to 4, the ends being one past the last.
    if (out.FirstRow == out.LastRow) {
      out.FirstRow = c.Row;
      out.LastRow = c.Row + 1;
      out.FirstCol = c.Col;
      out.LastCol = uint16_t(c.Col + 1);
    }
    out.FirstRow = std::min(out.FirstRow, c.Row);
    out.LastRow = std::max(out.LastRow, c.Row + 1);
    out.FirstCol = std::min(out.FirstCol, c.Col);
    out.LastCol = std::max<uint16_t>(out.LastCol, uint16_t(c.Col + 1));
  }
  // Data is a member, not a local variable, so without the move it would be copied.
  return std::move(sheet.Data);
}

}  // namespace

TBiffSheetData ReadBiffSheet(const std::string& Path, const std::string& SheetName) {
  std::string stream;
  try {
    stream = ReadCompoundStream(Path, {"Workbook", "Book"});
  } catch (const ECompoundFileError& e) {
    throw EBiffError(Format("Workbook \"%s\" cannot be read: %s", Path, e.Message()));
  }
  return ParseBiffStream(stream, SheetName, Path);
}

// Source serves only the error text. Exceptions other than TBadWorkbook pass through unchanged.
TBiffSheetData ParseBiffStream(std::string_view Stream, const std::string& SheetName,
                               const std::string& Source) {
  try {
    return Parse(Stream, SheetName);
  } catch (const TBadWorkbook& e) {
    throw EBiffError(Format("Workbook \"%s\": %s", Source, e.What));
  }
}
