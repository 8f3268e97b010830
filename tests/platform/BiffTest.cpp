// The workbook writer against two independent readers (xlrd and FreeXL) and our reader
// against workbooks of another writer (xlwt) and hand-built record streams.
#include <freexl.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "BiffReader.h"
#include "BiffWriter.h"
#include "CompoundFile.h"
#include "TempDir.h"
#include "Utf16.h"

namespace {

// Text as Python's json.dumps(ensure_ascii=True) writes it.
std::string Json(const std::string& Utf8) {
  std::string r = "\"";
  for (char16_t c : Utf8ToUtf16(Utf8)) {
    switch (c) {
      case '"':
        r += "\\\"";
        break;
      case '\\':
        r += "\\\\";
        break;
      case '\n':
        r += "\\n";
        break;
      case '\r':
        r += "\\r";
        break;
      case '\t':
        r += "\\t";
        break;
      case '\b':
        r += "\\b";
        break;
      case '\f':
        r += "\\f";
        break;
      default:
        // DEL (0x7F) is escaped too, since only the space to the tilde pass unchanged. An escape
        // is six characters plus the terminator, which fits in the eight bytes.
        if (c < 0x20 || c > 0x7E) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", unsigned(c));
          r += buf;
        } else {
          r += char(c);
        }
    }
  }
  return r + "\"";
}

// Seventeen significant digits tell any two different doubles apart, so comparing the text
// compares the exact values. The price is forms such as -0.050000000000000003 for -0.05.
std::string NumberText(double v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}

// Our reader's cells in the xlrd dump's form.
std::string Dump(const TBiffSheetData& d) {
  std::ostringstream o;
  for (const auto& c : d.Cells) {
    o << c.Row << '\t' << c.Col << '\t';
    switch (c.Kind) {
      case TBiffSheetData::TKind::Text:
        // A text cell holds an index into the sheet's string table, while Booleans and error codes
        // travel in Number and are printed as integers.
        o << "text\t" << Json(d.Strings[c.Text]);
        break;
      case TBiffSheetData::TKind::Number:
        o << "number\t" << NumberText(c.Number);
        break;
      case TBiffSheetData::TKind::Boolean:
        o << "boolean\t" << int(c.Number);
        break;
      case TBiffSheetData::TKind::Error:
        o << "other\t" << int(c.Number);
        break;
    }
    o << '\n';
  }
  return o.str();
}

// Returns an empty string when the file cannot be opened, so callers check the script's exit
// status before they compare its output.
std::string ReadText(const std::string& Path) {
  std::ifstream f(Path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// Runs a script from the test script directory and returns what std::system reports, which is 0
// when the script succeeds. Args is pasted into a shell command, so spaces separate the arguments.
int Python(const std::string& Script, const std::string& Args) {
  std::string cmd = "/usr/bin/python3 " + std::string(NORMDB_TEST_SCRIPTS) + "/" + Script + " " + Args;
  return std::system(cmd.c_str());
}

// The count is of copies, not bytes: one Chinese character repeated n times gives n UTF-16 units
// but 3n bytes of UTF-8. Zero copies give an empty string.
std::string Repeat(const std::string& s, int n) {
  std::string r;
  for (int i = 0; i < n; ++i) r += s;
  return r;
}

// A workbook that exercises the shared strings: long Chinese and ASCII texts that span
// CONTINUE records, mixed scripts, a supplementary character, empty text, numbers and
// Booleans, several thousand distinct strings and repeated ones.
void FillSample(TBiffSheet& s) {
  // The setters take the column first and the row second, the reverse of the order in which Dump
  // prints them.
  s.SetText(0, 0, "ID");
  s.SetText(1, 0, "名称");
  s.SetText(2, 0, "Rate");
  s.SetText(3, 0, "Flag");
  for (int r = 1; r <= 3000; ++r) {
    s.SetNumber(0, r, r);
    // The tail grows from 0 to 39 characters and starts again, so the strings differ in length and
    // record boundaries fall at varying places within them.
    s.SetText(1, r, "材料" + std::to_string(r) + Repeat("长", r % 40));
    s.SetNumber(2, r, r * 0.1 - 7.5);
    s.SetBoolean(3, r, r % 3 == 0);
  }
  s.SetText(1, 3001, Repeat("定", 32767));  // the longest text a cell holds
  // 3,276 times 10 plus 7 is again 32,767 characters, this time pure ASCII, so the limit is met by
  // both narrow and wide text.
  s.SetText(2, 3001, Repeat("abcdefghij", 3276) + "1234567");
  s.SetText(3, 3001, "");
  // Covers the characters that Json must escape by name, as well as a surrogate pair.
  s.SetText(0, 3002, "A\"\\\n\t😀 end");
  s.SetText(1, 3002, "材料1");  // a repeated string
  s.SetNumber(2, 3002, 1e300);
  s.SetNumber(3, 3002, -0.0000123);
}

}  // namespace

TEST(BiffWriter, XlrdAndOurReaderSeeTheSameCells) {
  TTempDir dir;
  TBiffWorkbook wb;
  // A new workbook already has one sheet, Sheet1. It is looked up here in lower case and below in
  // upper case, so the test also relies on sheet names matching regardless of case.
  FillSample(*wb.FindSheet("sheet1"));
  wb.Filename = dir.File("book.xls");
  wb.Write();

  ASSERT_EQ(Python("xlrd_dump.py", wb.Filename + " Sheet1 " + dir.File("xlrd.txt")), 0);
  std::string xlrd = ReadText(dir.File("xlrd.txt"));
  std::string ours = Dump(ReadBiffSheet(wb.Filename, "SHEET1"));
  // Guards against an empty success: two empty dumps would compare equal. The sample's 3,000 full
  // rows alone yield more text than this.
  EXPECT_GT(xlrd.size(), 100000u);
  EXPECT_EQ(ours, xlrd);
}

TEST(BiffWriter, FreeXLReadsAnOrdinaryWorkbook) {
  TTempDir dir;
  TBiffWorkbook wb;
  TBiffSheet& s = *wb.Sheet(0);
  s.SetText(0, 0, "编号");
  s.SetText(1, 0, "Name");
  s.SetNumber(0, 1, 42);
  s.SetText(1, 1, "钢筋 HRB400");
  s.SetNumber(0, 2, 2.5);
  s.SetBoolean(1, 2, true);
  wb.Filename = dir.File("small.xls");
  wb.Write();

  const void* h = nullptr;
  ASSERT_EQ(freexl_open(wb.Filename.c_str(), &h), FREEXL_OK);
  ASSERT_NE(h, nullptr);
  const char* name = nullptr;
  ASSERT_EQ(freexl_get_worksheet_name(h, 0, &name), FREEXL_OK);
  EXPECT_STREQ(name, "Sheet1");
  // The dimension and cell calls below work on the active worksheet, so it has to be selected
  // first.
  ASSERT_EQ(freexl_select_active_worksheet(h, 0), FREEXL_OK);
  unsigned int rows = 0;
  unsigned short cols = 0;
  ASSERT_EQ(freexl_worksheet_dimensions(h, &rows, &cols), FREEXL_OK);
  // These are counts, not last indexes: the cells fill rows 0 to 2 and columns 0 to 1.
  EXPECT_EQ(rows, 3u);
  EXPECT_EQ(cols, 2);
  // Takes the row first, unlike SetText. The check inside is an EXPECT because a fatal ASSERT
  // returns void and cannot be used in a lambda that returns a value. A cell of another type gives
  // "?", which matches none of the expected texts.
  auto text = [&](unsigned r, unsigned short c) {
    FreeXL_CellValue v;
    EXPECT_EQ(freexl_get_cell_value(h, r, c, &v), FREEXL_OK);
    return v.type == FREEXL_CELL_SST_TEXT || v.type == FREEXL_CELL_TEXT ? std::string(v.value.text_value)
                                                                        : std::string("?");
  };
  // Accepts either numeric form, so the test does not depend on whether a whole number such as 42
  // was stored as an integer or a double. The fallback of -1e9 equals none of the expected values.
  auto number = [&](unsigned r, unsigned short c) {
    FreeXL_CellValue v;
    EXPECT_EQ(freexl_get_cell_value(h, r, c, &v), FREEXL_OK);
    return v.type == FREEXL_CELL_INT      ? double(v.value.int_value)
           : v.type == FREEXL_CELL_DOUBLE ? v.value.double_value
                                          : -1e9;
  };
  EXPECT_EQ(text(0, 0), "编号");
  EXPECT_EQ(text(0, 1), "Name");
  EXPECT_EQ(number(1, 0), 42);
  EXPECT_EQ(text(1, 1), "钢筋 HRB400");
  EXPECT_EQ(number(2, 0), 2.5);
  EXPECT_EQ(number(2, 1), 1);  // a Boolean reads as the integer 1
  freexl_close(h);
}

TEST(BiffWriter, RefusesWhatACellCannotHold) {
  TBiffWorkbook wb;
  TBiffSheet& s = *wb.Sheet(0);
  EXPECT_NO_THROW(s.SetText(0, 0, Repeat("x", 32767)));
  // One over the limit that the line above just meets. The next two cases show that the limit
  // counts UTF-16 units: a Chinese character is one unit despite its three UTF-8 bytes, and an
  // emoji is two.
  EXPECT_THROW(s.SetText(0, 1, Repeat("x", 32768)), EBiffError);
  EXPECT_THROW(s.SetText(0, 1, Repeat("汉", 32768)), EBiffError);
  EXPECT_THROW(s.SetText(0, 1, Repeat("😀", 16384)), EBiffError);  // 32,768 UTF-16 units
  // Columns run from 0 to 255 and rows from 0 to 65,535. Each is exceeded alone here, and the last
  // call takes the corner cell where both are at their maximum.
  EXPECT_THROW(s.SetNumber(256, 0, 1), EBiffError);
  EXPECT_THROW(s.SetNumber(0, 65536, 1), EBiffError);
  EXPECT_NO_THROW(s.SetNumber(255, 65535, 1));
}

TEST(BiffWriter, SheetsByNameAndDeletion) {
  TTempDir dir;
  TBiffWorkbook wb;
  EXPECT_EQ(wb.SheetCount(), 1);
  EXPECT_EQ(wb.FindSheet("SHEET1"), wb.Sheet(0));
  EXPECT_EQ(wb.FindSheet("Sheet2"), nullptr);
  wb.Sheet(0)->SetNumber(0, 0, 1);
  wb.Sheet(0)->Clear();
  wb.DeleteSheet(wb.Sheet(0));
  EXPECT_EQ(wb.SheetCount(), 0);
  wb.Filename = dir.File("empty.xls");
  wb.Write();  // still a valid workbook, with one empty sheet
  TBiffSheetData d = ReadBiffSheet(wb.Filename, "Sheet1");
  EXPECT_TRUE(d.Cells.empty());
  // An equal first and last row means an empty range, because the last row is one past the end.
  EXPECT_EQ(d.FirstRow, d.LastRow);
}

TEST(BiffReader, ReadsAWorkbookOfAnotherWriter) {
  TTempDir dir;
  std::string path = dir.File("xlwt.xls");
  ASSERT_EQ(Python("xlwt_make.py", path), 0);
  ASSERT_EQ(Python("xlrd_dump.py", path + " Data " + dir.File("xlrd.txt")), 0);
  // The sheet is dumped as "Data" but requested as "data", so the reader's lookup must ignore case
  // as well.
  TBiffSheetData d = ReadBiffSheet(path, "data");
  EXPECT_EQ(Dump(d), ReadText(dir.File("xlrd.txt")));
  EXPECT_EQ(d.LastRow, 3002u);
  EXPECT_EQ(d.LastCol, 4);
}

namespace {

// Builds BIFF8 record streams by hand, for record kinds our writer never emits.
struct TRecords {
  // The stream so far. It holds raw bytes, zeros included, so its length must come from size().
  std::string S;
  void U8(unsigned v) { S.push_back(char(v)); }
  void U16(unsigned v) { U8(v & 0xFF), U8((v >> 8) & 0xFF); }
  void U32(uint32_t v) { U16(v & 0xFFFF), U16(v >> 16); }
  // Copies the bits into an integer and writes them by shifting, low half first, so the bytes come
  // out little-endian whatever the host's byte order.
  void F64(double v) {
    uint64_t b;
    std::memcpy(&b, &v, 8);
    U32(uint32_t(b)), U32(uint32_t(b >> 32));
  }
  // Writes the four-byte header, type then length, and the data. Nothing is split here: the length
  // has 16 bits, and a test that wants a CONTINUE record adds it itself.
  void Rec(unsigned Type, const std::string& Data) {
    U16(Type), U16(unsigned(Data.size()));
    S += Data;
  }
};
// Builds a string from listed byte values. Zeros are kept, whereas a string literal converted to
// std::string would stop at the first one.
std::string Bytes(std::initializer_list<unsigned> b) {
  std::string r;
  for (unsigned x : b) r.push_back(char(x));
  return r;
}
std::string Le16(unsigned v) { return Bytes({v & 0xFF, (v >> 8) & 0xFF}); }
std::string Le32(uint32_t v) { return Le16(v & 0xFFFF) + Le16(v >> 16); }
// The six bytes that open a single-cell record: row, column and format index. The row comes first
// here.
std::string Cell(unsigned r, unsigned c) { return Le16(r) + Le16(c) + Le16(15); }
std::string F64(double v) {
  TRecords t;
  t.F64(v);
  return t.S;
}
// The 16-byte body of a BOF record. Kind 5 opens the workbook globals and 0x10 a worksheet; the
// version can be changed to imitate an older format.
std::string Bof(unsigned Kind, unsigned Version = 0x0600) {
  return Le16(Version) + Le16(Kind) + Le32(0) + Le32(0) + Le32(0);
}

// A workbook stream with one sheet "Data" holding Cells (records after DIMENSIONS).
std::string Stream(const std::string& Sst, const std::string& Cells) {
  TRecords g;
  g.Rec(0x0809, Bof(5));
  // The first four bytes are a placeholder for the sheet's stream position, which is not known
  // yet. Then come visibility, sheet type, name length 4 and a zero flag for 8-bit characters.
  std::string bound = Le32(0) + Bytes({0, 0, 4, 0}) + "Data";
  g.Rec(0x0085, bound);
  // Steps back over the body just appended to find the placeholder, which sits right after the
  // record's four-byte header.
  size_t patch = g.S.size() - bound.size();
  g.S += Sst;
  g.Rec(0x000A, "");
  // The sheet's BOF goes here, directly after the globals' EOF. With no SST records the globals
  // take 20 + 16 + 4 bytes, so the position is 40 and it is patched in at offset 24.
  uint32_t at = uint32_t(g.S.size());
  for (int i = 0; i < 4; ++i) g.S[patch + i] = char((at >> (8 * i)) & 0xFF);
  g.Rec(0x0809, Bof(0x10));
  g.S += Cells;
  g.Rec(0x000A, "");
  return g.S;
}

}  // namespace

TEST(BiffReader, ReadsEveryCellRecordKind) {
  TTempDir dir;
  // SST: "ab" (8-bit); "中文x" whose characters cross into a CONTINUE that switches to
  // 16-bit; a rich string with two runs and extended data that also crosses.
  TRecords sst;
  std::string first = Le32(3) + Le32(3) + Le16(2) + Bytes({0}) + "ab" + Le16(3) + Bytes({1}) + Le16(0x4E2D);
  sst.Rec(0x00FC, first);
  // The leading 1 is the width byte that a CONTINUE carries when it resumes characters. Two
  // characters finish the second string. The third then declares two characters, flags 0x0C for
  // runs and extended data, 2 runs and 3 extension bytes, and has room for its "r" alone.
  sst.Rec(0x003C, Bytes({1}) + Le16(0x6587) + Le16('x') + Le16(2) + Bytes({0x0C}) + Le16(2) + Le32(3) + "r");
  // The width byte 0 precedes "t". After it come two four-byte runs and three extension bytes,
  // which the reader must step over without adding them to the text "rt".
  sst.Rec(0x003C, Bytes({0}) + "t" + Le32(0) + Le32(0) + Bytes({9, 9}) + Bytes({7}));
  TRecords c;
  c.Rec(0x0200, Le32(0) + Le32(9) + Le16(0) + Le16(6) + Le16(0));
  c.Rec(0x00FD, Cell(0, 0) + Le32(0));                                             // LABELSST "ab"
  c.Rec(0x00FD, Cell(0, 1) + Le32(1));                                             // "中文x"
  c.Rec(0x00FD, Cell(0, 2) + Le32(2));                                             // "rt"
  c.Rec(0x0204, Cell(1, 0) + Le16(2) + Bytes({1}) + Le16(0x5B9A) + Le16(0x989D));  // LABEL "定额"
  // The two low bits of an RK value are flags: 2 marks an integer in the upper 30 bits and 1 a
  // division by 100. The next record sets both with a negative integer, so the sign must survive
  // the shift: -5 / 100 = -0.05.
  c.Rec(0x027E, Cell(1, 1) + Le32((123u << 2) | 2));                               // RK integer 123
  c.Rec(0x027E, Cell(1, 2) + Le32((uint32_t(-5) << 2) | 3));                       // RK -5/100
  uint64_t bits;
  double d = 2.5;
  std::memcpy(&bits, &d, 8);
  // Without the integer flag an RK value is the top of a double with the rest taken as zero. 2.5
  // has its high half equal to 0x40040000 and its low half zero, so nothing is lost. The record
  // gives the row and first column, then pairs of format and value, then the last column.
  c.Rec(0x00BD, Le16(2) + Le16(1) + Le16(15) + Le32(uint32_t(bits >> 32)) + Le16(15) + Le32((7u << 2) | 2) +
                    Le16(2));                                                   // MULRK 2.5, 7 at (2,1),(2,2)
  c.Rec(0x0203, Cell(3, 0) + F64(-1.25));                                       // NUMBER
  c.Rec(0x0205, Cell(3, 1) + Bytes({1, 0}));                                    // BOOLERR true
  c.Rec(0x0205, Cell(3, 2) + Bytes({0x07, 1}));                                 // BOOLERR #DIV/0!
  // Blank cells carry only a format, so neither this record nor the next adds a cell, and row 4 is
  // absent from the expected dump.
  c.Rec(0x0201, Cell(4, 0));                                                    // BLANK
  c.Rec(0x00BE, Le16(4) + Le16(1) + Le16(15) + Le16(15) + Le16(2));             // MULBLANK
  std::string tail = Le16(0) + Le32(0) + Le16(0);                               // flags, chn, empty formula
  c.Rec(0x0006, Cell(5, 0) + F64(9.75) + tail);                                 // FORMULA number
  // A result ending in FF FF is not a number. Its first byte then gives the kind: 0 text, 1
  // Boolean, 2 error, 3 empty text. The third byte holds a Boolean or error value, and the text of
  // kind 0 follows in a STRING record.
  c.Rec(0x0006, Cell(5, 1) + Bytes({0, 0, 0, 0, 0, 0, 0xFF, 0xFF}) + tail);     // FORMULA text ->
  // Declares four characters but holds two in 8-bit form. The CONTINUE supplies the others in
  // 16-bit form, so the width has to be read afresh at the boundary.
  c.Rec(0x0207, Le16(4) + Bytes({0}) + "ca");                                   // STRING "ca" +
  c.Rec(0x003C, Bytes({1}) + Le16(0x7ED3) + Le16(0x679C));                      // CONTINUE "结果"
  c.Rec(0x0006, Cell(5, 2) + Bytes({1, 0, 1, 0, 0, 0, 0xFF, 0xFF}) + tail);     // FORMULA Boolean
  c.Rec(0x0006, Cell(5, 3) + Bytes({3, 0, 0, 0, 0, 0, 0xFF, 0xFF}) + tail);     // FORMULA empty text
  c.Rec(0x0006, Cell(5, 4) + Bytes({2, 0, 0x2A, 0, 0, 0, 0xFF, 0xFF}) + tail);  // FORMULA error
  // The later record for the same cell must replace this one, leaving a single line with the value
  // 2 in the dump.
  c.Rec(0x0203, Cell(6, 5) + F64(1));                                           // overwritten below
  c.Rec(0x0203, Cell(6, 5) + F64(2));
  std::string path = dir.File("hand.xls");
  WriteCompoundFile(path, "Workbook", Stream(sst.S, c.S));

  TBiffSheetData data = ReadBiffSheet(path, "Data");
  EXPECT_EQ(Dump(data),
            "0\t0\ttext\t\"ab\"\n"
            "0\t1\ttext\t\"\\u4e2d\\u6587x\"\n"
            "0\t2\ttext\t\"rt\"\n"
            "1\t0\ttext\t\"\\u5b9a\\u989d\"\n"
            "1\t1\tnumber\t123\n"
            "1\t2\tnumber\t-0.050000000000000003\n"
            "2\t1\tnumber\t2.5\n"
            "2\t2\tnumber\t7\n"
            "3\t0\tnumber\t-1.25\n"
            "3\t1\tboolean\t1\n"
            "3\t2\tother\t7\n"
            "5\t0\tnumber\t9.75\n"
            "5\t1\ttext\t\"ca\\u7ed3\\u679c\"\n"
            "5\t2\tboolean\t1\n"
            "5\t3\ttext\t\"\"\n"
            "5\t4\tother\t42\n"
            "6\t5\tnumber\t2\n");
  // The bounds come from the DIMENSIONS record, not from the cells: the last cell is in row 6, yet
  // the record says 9.
  EXPECT_EQ(data.LastRow, 9u);
  EXPECT_EQ(data.LastCol, 6);
}

TEST(BiffReader, BrokenInputsRaiseClearErrors) {
  TTempDir dir;
  // The temporary stream is closed at the end of the statement, so the text is on disk before the
  // reader opens the file.
  std::ofstream(dir.File("plain.xls")) << "just some text, not a workbook";
  WriteCompoundFile(dir.File("nobook.xls"), "Other", "x");
  TRecords biff5;
  biff5.Rec(0x0809, Bof(5, 0x0500));
  WriteCompoundFile(dir.File("biff5.xls"), "Workbook", biff5.S);
  TRecords enc;
  enc.Rec(0x0809, Bof(5));
  // A FILEPASS record marks the workbook as encrypted, and the reader is expected to stop at it.
  enc.Rec(0x002F, Le16(1) + std::string(52, '\0'));
  WriteCompoundFile(dir.File("enc.xls"), "Workbook", enc.S);
  TRecords badSst;
  // Promises five strings but holds one, so reading the second runs out of data.
  badSst.Rec(0x00FC, Le32(5) + Le32(5) + Le16(2) + Bytes({0}) + "ab");
  WriteCompoundFile(dir.File("sst.xls"), "Workbook", Stream(badSst.S, ""));
  TBiffWorkbook ok;
  ok.Filename = dir.File("ok.xls");
  ok.Write();

  struct TCase {
    std::string File, Sheet, Message;
  } cases[] = {
      {"missing.xls", "Sheet1", "cannot be read"},
      {"plain.xls", "Sheet1", "not an OLE2 compound file"},
      {"nobook.xls", "Sheet1", "holds no stream Workbook"},
      {"biff5.xls", "Sheet1", "not a BIFF8"},
      {"enc.xls", "Sheet1", "encrypted"},
      {"sst.xls", "Data", "runs past"},
      {"ok.xls", "Sheet2", "no worksheet named \"Sheet2\" (sheets: Sheet1)"},
  };
  for (const auto& c : cases) {
    try {
      ReadBiffSheet(dir.File(c.File), c.Sheet);
      // Reached only if the read did not throw. The handler then wants both the reason and the
      // file's name in the message.
      ADD_FAILURE() << c.File;
    } catch (const EBiffError& e) {
      std::string m = e.what();
      EXPECT_NE(m.find(c.Message), std::string::npos) << m;
      EXPECT_NE(m.find(c.File), std::string::npos) << m;
    }
  }
}

TEST(BiffWriter, ASurrogatePairNeverEndsARecord) {
  // A string of 16,383 emoji and a letter after an ASCII text whose length puts the
  // record's end at every place around the emoji string's header and first pair.
  TTempDir dir;
  const std::string emoji = Repeat("😀", 16383) + "x";
  // Assuming one byte per ASCII character and 8,224 data bytes per record, the counts (8), the
  // string header (3) and m characters leave 10 down to 1 bytes. At m = 8206 the emoji header and
  // one pair fit exactly, at 8208 only half a pair would fit after the header, and at 8211 the
  // header itself does not fit.
  for (int m = 8203; m <= 8212; ++m) {
    SCOPED_TRACE(m);
    TBiffWorkbook wb;
    TBiffSheet& s = *wb.Sheet(0);
    s.SetText(0, 0, std::string(size_t(m), 'a'));
    s.SetText(0, 1, emoji);
    // The single leading unit shifts every pair to an odd position, so later record ends meet the
    // pairs at the other alignment.
    s.SetText(0, 2, "中" + Repeat("😀", 5000));
    s.SetText(0, 3, "after");
    wb.Filename = dir.File("pairs" + std::to_string(m) + ".xls");
    wb.Write();
    ASSERT_EQ(Python("xlrd_dump.py", wb.Filename + " Sheet1 " + dir.File("xlrd.txt")), 0);
    TBiffSheetData d = ReadBiffSheet(wb.Filename, "Sheet1");
    EXPECT_EQ(Dump(d), ReadText(dir.File("xlrd.txt")));
    ASSERT_EQ(d.Cells.size(), 4u);
    // Compares with the input itself, so an error shared by both readers would still show.
    EXPECT_EQ(d.Strings[d.Cells[1].Text], emoji);
  }
}

namespace {

// A sheet "Data" whose one cell (0,0) is the first shared string of the SST records Sst.
std::string OneStringStream(const std::string& Sst) {
  TRecords c;
  c.Rec(0x0200, Le32(0) + Le32(1) + Le16(0) + Le16(1) + Le16(0));
  c.Rec(0x00FD, Cell(0, 0) + Le32(0));
  return Stream(Sst, c.S);
}

// Parses Stream from a buffer of exactly its size, so that a read past it is caught.
TBiffSheetData ParseExact(const std::string& Stream) {
  // A plain array has no terminator, unlike std::string, so a memory checker can notice even a
  // one-byte overrun. It is freed on return, so the parsed result must not point into it.
  std::unique_ptr<char[]> buf(new char[Stream.size()]);
  std::memcpy(buf.get(), Stream.data(), Stream.size());
  return ParseBiffStream(std::string_view(buf.get(), Stream.size()), "Data", "hand-built");
}

}  // namespace

TEST(BiffReader, EmptyContinueRecordsAreReadSafelyAnywhereInAString) {
  const std::string head = Le32(1) + Le32(1);
  const std::string cont = Bytes({1}) + Le16(0x6587) + Le16('x');  // "文x" after a width byte
  struct TCase {
    const char* What;
    std::vector<std::string> Records;  // SST data, then CONTINUE data
  } cases[] = {
      {"between two fragments of the characters", {head + Le16(3) + Bytes({1}) + Le16(0x4E2D), "", cont}},
      {"right after the string's header",
       {head + Le16(3) + Bytes({1}), "", Bytes({1}) + Le16(0x4E2D) + Le16(0x6587) + Le16('x')}},
      {"two in a row", {head + Le16(3) + Bytes({1}) + Le16(0x4E2D), "", "", cont}},
      {"after the last string", {head + Le16(3) + Bytes({1}) + Le16(0x4E2D), cont, ""}},
  };
  TTempDir dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    TRecords sst;
    // The first entry becomes the SST record and each later one a CONTINUE. An empty entry gives a
    // bare header, without even a width byte to read.
    for (size_t i = 0; i < c.Records.size(); ++i) sst.Rec(i == 0 ? 0x00FC : 0x003C, c.Records[i]);
    const std::string stream = OneStringStream(sst.S);
    TBiffSheetData d = ParseExact(stream);
    ASSERT_EQ(d.Strings.size(), 1u);
    EXPECT_EQ(d.Strings[0], "中文x");
    if (std::string(c.What) == "after the last string") {  // the one place xlrd reads one too
      const std::string path = dir.File("trailing.xls");
      WriteCompoundFile(path, "Workbook", stream);
      ASSERT_EQ(Python("xlrd_dump.py", path + " Data " + dir.File("xlrd.txt")), 0);
      EXPECT_EQ(Dump(d), ReadText(dir.File("xlrd.txt")));
    }
  }
  // The characters run out in an empty CONTINUE at the very end of the stream: an error,
  // no read past the input (the fuzz target's reproducer, cut to the SST).
  TRecords cut;
  // There is no sheet and no EOF here, so the error has to arise while the string is read: two of
  // its three characters are still due when the stream ends.
  cut.Rec(0x0809, Bof(5));
  cut.Rec(0x00FC, head + Le16(3) + Bytes({1}) + Le16(0x4E2D));
  cut.Rec(0x003C, "");
  try {
    ParseExact(cut.S);
    ADD_FAILURE() << "no error";
  } catch (const EBiffError& e) {
    EXPECT_NE(std::string(e.what()).find("runs past"), std::string::npos) << e.what();
  }
}
