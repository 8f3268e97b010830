#include "BiffWriter.h"

#include <strings.h>

#include <algorithm>
#include <cstring>

#include "BiffRecords.h"
#include "CompoundFile.h"
#include "Utf16.h"

EBiffError::~EBiffError() = default;

namespace {

constexpr size_t kMaxRecordData = 8224;  // BIFF8 record payload limit

// Appends little-endian values and whole records to a byte stream.
class TStream {
 public:
  std::string Bytes;

  void U8(uint8_t v) { Bytes.push_back(char(v)); }
  void U16(uint16_t v) {
    const char b[2] = {char(v & 0xFF), char(v >> 8)};
    Bytes.append(b, 2);
  }
  void U32(uint32_t v) {
    const char b[4] = {char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char(v >> 24)};
    Bytes.append(b, 4);
  }
  void F64(double v) {
    uint64_t b;
    std::memcpy(&b, &v, 8);
    U32(uint32_t(b));
    U32(uint32_t(b >> 32));
  }
  // UTF-16 characters, one byte each when Compressed (all below 0x100), else two.
  void Chars(const char16_t* Text, size_t Count, bool Compressed) {
    const size_t at = Bytes.size();
    Bytes.resize(at + Count * (Compressed ? 1 : 2));
    char* out = Bytes.data() + at;
    for (size_t k = 0; k < Count; ++k) {
      if (Compressed) {
        out[k] = char(Text[k]);
      } else {
        out[2 * k] = char(Text[k] & 0xFF);
        out[2 * k + 1] = char(Text[k] >> 8);
      }
    }
  }
  // A cell record (LABELSST, NUMBER, BOOLERR) in one append.
  void Cell(uint16_t Type, uint16_t Row, uint16_t Col, const void* Data, uint16_t Size) {
    char b[4 + 6 + 8];
    const uint16_t head[5] = {Type, uint16_t(6 + Size), Row, Col, 15};
    for (int i = 0; i < 5; ++i) {
      b[2 * i] = char(head[i] & 0xFF);
      b[2 * i + 1] = char(head[i] >> 8);
    }
    std::memcpy(b + 10, Data, Size);
    Bytes.append(b, 10 + size_t(Size));
  }
  // Starts a record; EndRecord fills in its length.
  size_t BeginRecord(uint16_t Type) {
    U16(Type);
    U16(0);
    return Bytes.size();
  }
  void EndRecord(size_t Start) {
    size_t len = Bytes.size() - Start;
    Bytes[Start - 2] = char(len & 0xFF);
    Bytes[Start - 1] = char(len >> 8);
  }
  void Patch32(size_t At, uint32_t v) {
    for (int i = 0; i < 4; ++i) Bytes[At + i] = char((v >> (8 * i)) & 0xFF);
  }
};

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }

bool FitsLatin1(const std::u16string& s) {
  return std::all_of(s.begin(), s.end(), [](char16_t c) { return c < 0x100; });
}

// Short (8-bit length) Unicode string: sheet and font names.
void ShortString(TStream& s, const std::string& Utf8) {
  std::u16string u = Utf8ToUtf16(Utf8);
  if (u.size() > 255) u.resize(255);
  bool compressed = FitsLatin1(u);
  s.U8(uint8_t(u.size()));
  s.U8(compressed ? 0 : 1);
  for (char16_t c : u) compressed ? s.U8(uint8_t(c)) : s.U16(uint16_t(c));
}

void Bof(TStream& s, uint16_t Kind) {
  size_t r = s.BeginRecord(Biff::kBof);
  s.U16(Biff::kBiff8Version);
  s.U16(Kind);    // the substream: globals or a worksheet
  s.U16(0x0DBB);  // build
  s.U16(0x07CC);  // year
  s.U32(0);
  s.U32(0x06);
  s.EndRecord(r);
}

void Eof(TStream& s) { s.EndRecord(s.BeginRecord(Biff::kEof)); }

void Font(TStream& s) {
  size_t r = s.BeginRecord(Biff::kFont);
  s.U16(200);     // height in twips
  s.U16(0);       // attributes
  s.U16(0x7FFF);  // automatic colour
  s.U16(400);     // normal weight
  s.U16(0);       // no super/subscript
  s.U8(0);        // no underline
  s.U8(0);        // family
  s.U8(0);        // character set
  s.U8(0);
  ShortString(s, "Arial");
  s.EndRecord(r);
}

void Xf(TStream& s, bool Style) {
  size_t r = s.BeginRecord(Biff::kXf);
  s.U16(0);                        // font 0
  s.U16(0);                        // format "General"
  s.U16(Style ? 0xFFF5 : 0x0001);  // locked; a style XF has no parent
  s.U8(0x20);                      // bottom aligned
  s.U8(0);                         // no rotation
  s.U8(0);
  s.U8(Style ? 0xF4 : 0x00);  // attribute groups
  s.U32(0);                   // no borders
  s.U32(0);
  s.U16(0x20C0);  // pattern colours: automatic
  s.EndRecord(r);
}

// The shared-string table with its CONTINUE records and the EXTSST index.
void SharedStrings(TStream& s, const std::vector<const std::string*>& Strings, uint32_t Refs) {
  const uint32_t n = uint32_t(Strings.size());
  uint16_t perBucket = uint16_t(std::max<uint32_t>(8, (n + 127) / 128));
  struct TBucket {
    uint32_t Pos;
    uint16_t Offset;
  };
  std::vector<TBucket> buckets;

  size_t rec = s.BeginRecord(Biff::kSst);
  s.U32(Refs);
  s.U32(n);
  auto used = [&] { return s.Bytes.size() - rec; };
  auto next = [&] {
    s.EndRecord(rec);
    rec = s.BeginRecord(Biff::kContinue);  // CONTINUE
  };
  std::u16string u;  // reused: one buffer for every string
  for (uint32_t i = 0; i < n; ++i) {
    Utf8ToUtf16(*Strings[i], u);
    bool compressed = FitsLatin1(u);
    size_t unit = compressed ? 1 : 2;
    // The string header and its first character (both halves of a surrogate pair) stay
    // in one record.
    const size_t firstUnits = u.empty() ? 0 : IsHighSurrogate(u[0]) && u.size() > 1 ? 2 : 1;
    if (used() + 3 + firstUnits * unit > kMaxRecordData) next();
    if (i % perBucket == 0) buckets.push_back({uint32_t(s.Bytes.size()), uint16_t(used() + 4)});
    s.U16(uint16_t(u.size()));
    s.U8(compressed ? 0 : 1);
    size_t pos = 0;
    while (pos < u.size()) {
      size_t room = (kMaxRecordData - used()) / unit;
      size_t take = std::min(room, u.size() - pos);
      // A surrogate pair stays together in one record: readers decode each record's
      // characters on their own and refuse a lone half.
      if (take > 0 && take < u.size() - pos && IsHighSurrogate(u[pos + take - 1])) --take;
      if (take == 0) {
        next();
        s.U8(compressed ? 0 : 1);  // a continued string restates its encoding
        continue;
      }
      s.Chars(u.data() + pos, take, compressed);
      pos += take;
    }
  }
  s.EndRecord(rec);

  size_t ext = s.BeginRecord(Biff::kExtSst);
  s.U16(perBucket);
  for (const TBucket& b : buckets) {
    s.U32(b.Pos);
    s.U16(b.Offset);
    s.U16(0);
  }
  s.EndRecord(ext);
}

bool SameName(const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) == 0; }

}  // namespace

void TBiffSheet::Clear() { FCells.clear(); }

void TBiffSheet::Put(int Col, int Row, TKind Kind, uint32_t Text, double Number) {
  if (Col < 0 || Col >= BiffMaxColumns || Row < 0 || Row >= BiffMaxRows)
    throw EBiffError(Format("Cell (column %d, row %d) lies outside a worksheet (%d columns, %d rows)", Col,
                            Row, BiffMaxColumns, BiffMaxRows));
  const TCell cell{uint16_t(Row), uint16_t(Col), Kind, Text, Number};
  auto before = [](const TCell& a, const TCell& b) { return a.Row != b.Row ? a.Row < b.Row : a.Col < b.Col; };
  // Cells mostly come in order: those go on the end.
  if (FCells.empty() || before(FCells.back(), cell)) {
    FCells.push_back(cell);
    return;
  }
  auto it = std::lower_bound(FCells.begin(), FCells.end(), cell, before);
  if (it != FCells.end() && it->Row == cell.Row && it->Col == cell.Col)
    *it = cell;
  else
    FCells.insert(it, cell);
}

void TBiffSheet::SetText(int Col, int Row, const std::string& Utf8) {
  // A text takes no more UTF-16 code units than it has UTF-8 bytes.
  size_t len = Utf8.size() > BiffMaxTextLength ? Utf16Length(Utf8) : 0;
  if (len > BiffMaxTextLength)
    throw EBiffError(
        Format("Text of %d characters at column %d, row %d exceeds the %d characters a cell holds", int(len),
               Col, Row, int(BiffMaxTextLength)));
  Put(Col, Row, TKind::Text, FOwner->AddString(Utf8), 0);
}

void TBiffSheet::SetNumber(int Col, int Row, double Value) { Put(Col, Row, TKind::Number, 0, Value); }

void TBiffSheet::SetBoolean(int Col, int Row, bool Value) { Put(Col, Row, TKind::Boolean, 0, Value ? 1 : 0); }

TBiffWorkbook::TBiffWorkbook() {
  FSheets.push_back(std::unique_ptr<TBiffSheet>(new TBiffSheet(this, "Sheet1")));
}

TBiffWorkbook::~TBiffWorkbook() = default;

TBiffSheet* TBiffWorkbook::FindSheet(const std::string& Name) const {
  for (const auto& s : FSheets)
    if (SameName(s->Name(), Name)) return s.get();
  return nullptr;
}

void TBiffWorkbook::DeleteSheet(TBiffSheet* Sheet) {
  auto it = std::find_if(FSheets.begin(), FSheets.end(), [&](const auto& p) { return p.get() == Sheet; });
  if (it != FSheets.end()) FSheets.erase(it);
}

uint32_t TBiffWorkbook::AddString(const std::string& Utf8) {
  auto [it, added] = FStringIndex.try_emplace(Utf8, uint32_t(FStrings.size()));
  if (added) FStrings.push_back(&it->first);
  return it->second;
}

std::string TBiffWorkbook::BuildStream() const {
  std::vector<const TBiffSheet*> sheets;
  TBiffWorkbook blank;  // stands in when every sheet was removed
  for (const auto& s : FSheets) sheets.push_back(s.get());
  if (sheets.empty()) sheets.push_back(blank.Sheet(0));

  uint32_t refs = 0;
  for (const TBiffSheet* sh : sheets)
    for (const auto& c : sh->FCells) refs += c.Kind == TBiffSheet::TKind::Text;

  TStream s;
  Bof(s, Biff::kGlobalsSubstream);
  {
    size_t r = s.BeginRecord(Biff::kCodePage);  // CODEPAGE: UTF-16
    s.U16(1200);
    s.EndRecord(r);
  }
  {
    size_t r = s.BeginRecord(Biff::kWindow1);  // WINDOW1
    s.U16(0);
    s.U16(0);
    s.U16(0x3A98);
    s.U16(0x2328);
    s.U16(0x0038);
    s.U16(0);
    s.U16(0);
    s.U16(1);
    s.U16(0x0258);
    s.EndRecord(r);
  }
  for (int i = 0; i < 4; ++i) Font(s);
  for (int i = 0; i < 15; ++i) Xf(s, true);
  Xf(s, false);  // XF 15: the cells' format
  {
    size_t r = s.BeginRecord(Biff::kStyle);  // STYLE: built-in "Normal"
    s.U16(0x8000);
    s.U8(0);
    s.U8(0xFF);
    s.EndRecord(r);
  }
  std::vector<size_t> sheetOffsets;
  for (const TBiffSheet* sh : sheets) {
    size_t r = s.BeginRecord(Biff::kBoundSheet);  // BOUNDSHEET
    sheetOffsets.push_back(s.Bytes.size());
    s.U32(0);  // patched below
    s.U8(0);   // visible
    s.U8(0);   // worksheet
    ShortString(s, sh->Name());
    s.EndRecord(r);
  }
  SharedStrings(s, FStrings, refs);
  Eof(s);

  for (size_t k = 0; k < sheets.size(); ++k) {
    const TBiffSheet* sh = sheets[k];
    s.Patch32(sheetOffsets[k], uint32_t(s.Bytes.size()));
    Bof(s, Biff::kWorksheetSubstream);
    uint32_t firstRow = 0, lastRow = 0;
    uint16_t firstCol = 0, lastCol = 0;
    if (!sh->FCells.empty()) {
      firstRow = sh->FCells.front().Row;
      lastRow = uint32_t(sh->FCells.back().Row) + 1;
      firstCol = BiffMaxColumns;
      for (const auto& c : sh->FCells) {
        firstCol = std::min(firstCol, c.Col);
        lastCol = std::max<uint16_t>(lastCol, uint16_t(c.Col + 1));
      }
    }
    {
      size_t r = s.BeginRecord(Biff::kDimensions);  // DIMENSIONS
      s.U32(firstRow);
      s.U32(lastRow);
      s.U16(firstCol);
      s.U16(lastCol);
      s.U16(0);
      s.EndRecord(r);
    }
    s.Bytes.reserve(s.Bytes.size() + sh->FCells.size() * 18);  // a NUMBER record is the longest
    for (const auto& c : sh->FCells) {
      const uint16_t r = c.Row;
      switch (c.Kind) {
        case TBiffSheet::TKind::Text: {  // LABELSST
          const uint8_t v[4] = {uint8_t(c.Text & 0xFF), uint8_t((c.Text >> 8) & 0xFF),
                                uint8_t((c.Text >> 16) & 0xFF), uint8_t(c.Text >> 24)};
          s.Cell(Biff::kLabelSst, r, c.Col, v, 4);
          break;
        }
        case TBiffSheet::TKind::Number: {  // NUMBER (IEEE double, little-endian)
          uint64_t b;
          std::memcpy(&b, &c.Number, 8);
          uint8_t v[8];
          for (int i = 0; i < 8; ++i) v[i] = uint8_t((b >> (8 * i)) & 0xFF);
          s.Cell(Biff::kNumber, r, c.Col, v, 8);
          break;
        }
        case TBiffSheet::TKind::Boolean: {  // BOOLERR
          const uint8_t v[2] = {uint8_t(c.Number != 0 ? 1 : 0), 0};
          s.Cell(Biff::kBoolErr, r, c.Col, v, 2);
          break;
        }
      }
    }
    {
      size_t r = s.BeginRecord(Biff::kWindow2);  // WINDOW2
      s.U16(k == 0 ? 0x06B6 : 0x04B6);
      s.U16(0);
      s.U16(0);
      s.U16(0x40);
      s.U16(0);
      s.U16(0);
      s.U16(0);
      s.U32(0);
      s.EndRecord(r);
    }
    Eof(s);
  }
  return std::move(s.Bytes);
}

void TBiffWorkbook::Write() const {
  try {
    WriteCompoundFile(Filename, "Workbook", BuildStream(), true);  // the bulk read takes it from memory
  } catch (const ECompoundFileError& e) {
    throw EBiffError(e.Message());
  }
}
