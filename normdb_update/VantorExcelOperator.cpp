#include "VantorExcelOperator.h"

#include <algorithm>
#include <vector>

#include "SysUtils.h"
#include "Utf16.h"

EExcelLimit::~EExcelLimit() = default;

namespace {

// A data-type code the engine names no kind for: read as a variant, so it may hold text.
constexpr uint8_t kUnnamedTypeCode = 6;

// Every integer up to 2^53 in magnitude is a double exactly.
constexpr int64_t kExactDoubleLimit = int64_t(1) << 53;

[[noreturn]] void TextTooLong(const std::string& Table, const std::string& Field, int32_t Record,
                              size_t Length) {
  throw EExcelLimit(
      Format("表[%s]第%d条记录的字段[%s]有%d个字符，超过了工作表单元格能容纳的%d个字符；"
             "工作簿没有写出，没有导入任何记录",
             Table, int(Record) + 1, Field, int(Length), int(BiffMaxTextLength)));
}

// A cell holds UTF-16: bytes that are not UTF-8 would come back as U+FFFD.
[[noreturn]] void TextNotUtf8(const std::string& Table, const std::string& Field, int32_t Record) {
  throw EExcelLimit(
      Format("表[%s]第%d条记录的字段[%s]含有不是UTF-8编码的字节，工作表单元格不能原样存放；"
             "工作簿没有写出，没有导入任何记录",
             Table, int(Record) + 1, Field));
}

// Raises the error for a text a cell cannot carry whole: too long, or not UTF-8.
void CheckCellText(const std::string& Text, const std::string& Table, const std::string& Field,
                   int32_t Record) {
  if (Text.size() > BiffMaxTextLength) {  // only then can it exceed the cell
    const size_t len = Utf16Length(Text);
    if (len > BiffMaxTextLength) TextTooLong(Table, Field, Record, len);
  }
  if (!Utf8Valid(Text)) TextNotUtf8(Table, Field, Record);
}

// Reads the fields of the writer's list from one record after another. The names are
// looked up once, in the field list of the first record that answers by position
// (IOrmixIndexedRecord); a record of another field list, or of an engine without that
// interface, is read by name. A field the records lack, or spell otherwise (the engine's
// messages name a field as the caller does), is read by name too: the by-name call gives
// the engine's own error or message.
class TFieldReader {
 public:
  explicit TFieldReader(const std::vector<std::string>& Names) : FNames(Names) {}

  void SetRecord(IOrmixRecord* Record) {
    FRecord = Record;
    FIndexed = Supports<IOrmixIndexedRecord>(Record);
    if (!FIndexed) return;
    Ref<IOrmixFieldSchemas> list = FIndexed->GetFieldSchemas();
    if (!FList && list) Resolve(list);
    if (!list || list != FList) FIndexed = nullptr;
  }
  Variant GetAsVariant(size_t r) {
    const int32_t i = Position(r);
    return i >= 0 ? FIndexed->GetAsVariantAt(i) : FRecord->GetAsVariant(FNames[r]);
  }
  bool GetAsBoolean(size_t r) {
    const int32_t i = Position(r);
    return i >= 0 ? FIndexed->GetAsBooleanAt(i) : FRecord->GetAsBoolean(FNames[r]);
  }
  double GetAsFloat(size_t r) {
    const int32_t i = Position(r);
    return i >= 0 ? FIndexed->GetAsFloatAt(i) : FRecord->GetAsFloat(FNames[r]);
  }

 private:
  int32_t Position(size_t r) const { return FIndexed ? FPositions[r] : -1; }
  void Resolve(const Ref<IOrmixFieldSchemas>& List) {
    FList = List;
    for (const std::string& name : FNames) {
      int32_t i = FIndexed->IndexOfField(name);
      if (i >= 0 && List->GetItem(i)->GetName() != name) i = -1;
      FPositions.push_back(i);
    }
  }

  const std::vector<std::string>& FNames;
  Ref<IOrmixFieldSchemas> FList;    // the field list the positions count in
  std::vector<int32_t> FPositions;  // per name, -1: by name
  IOrmixRecord* FRecord = nullptr;
  Ref<IOrmixIndexedRecord> FIndexed;  // the current record's, nil: by name
};

std::string NameOfViewTable(IOrmixView* View) {
  Ref<IOrmixTable> t = View->GetTable();
  return t ? t->GetName() : std::string();
}

}  // namespace

TVantorExcelOperator::TVantorExcelOperator(const std::string& FileName)
    : FFileName(FileName), FWorkbook(std::make_unique<TBiffWorkbook>()) {}

TVantorExcelOperator::~TVantorExcelOperator() = default;

void TVantorExcelOperator::WriteTable(IOrmixTable* Table, const std::string& SheetName) {
  MIREL_ASSERT(Table != nullptr);
  WriteTable(Table, SheetName, 0, Table->GetRecordCount());
}

void TVantorExcelOperator::WriteView(IOrmixView* View, const std::string& SheetName,
                                     IOrmixTableSchema* Schema) {
  MIREL_ASSERT(View != nullptr);
  WriteView(View, SheetName, Schema, 0, View->GetRecordCount());
}

void TVantorExcelOperator::WriteTable(IOrmixTable* Table, const std::string& SheetName, int32_t First,
                                      int32_t Count) {
  MIREL_ASSERT(Table != nullptr);
  Ref<IOrmixView> records(new TTableRecords(Table));
  Write(records.get(), Table->GetSchema()->GetFieldSchemas().get(), SheetName, Table->GetName(), First,
        Count);
}

void TVantorExcelOperator::WriteView(IOrmixView* View, const std::string& SheetName,
                                     IOrmixTableSchema* Schema, int32_t First, int32_t Count) {
  MIREL_ASSERT(View != nullptr);
  Write(View, Schema->GetFieldSchemas().get(), SheetName, NameOfViewTable(View), First, Count);
}

void TVantorExcelOperator::CheckTextLengths(IOrmixView* Records, IOrmixFieldSchemas* Fields,
                                            const std::string& TableName, int32_t First, int32_t Count) {
  // Only fields that can hold text: strings, memos and the codes without a fixed kind.
  std::vector<std::string> names;
  std::vector<bool> asString;  // read as string (else variant)
  for (int32_t r = 0; r < Fields->GetCount(); ++r) {
    Ref<IOrmixFieldSchema> f = Fields->GetItem(r);
    uint8_t code = f->GetDataType();
    if (code == oftString || code == kUnnamedTypeCode || code >= oftMemo) {
      names.push_back(f->GetName());
      asString.push_back(code == oftString);
    }
  }
  if (names.empty()) return;
  TFieldReader reader(names);
  for (int32_t q = First; q < First + Count; ++q) {
    Ref<IOrmixRecord> record = Records->GetRecord(q);
    reader.SetRecord(record.get());
    for (size_t k = 0; k < names.size(); ++k) {
      const std::string& name = names[k];
      // A string field's value of another type counts as its text; a null has none.
      const Variant v = reader.GetAsVariant(k);
      std::string converted;
      const std::string* text = v.StringValue();
      if (!text) {
        if (!asString[k] || v.IsEmptyOrNull()) continue;
        text = &(converted = v.AsString());
      }
      CheckCellText(*text, TableName, name, q);
    }
  }
}

void TVantorExcelOperator::Write(IOrmixView* Records, IOrmixFieldSchemas* Fields,
                                 const std::string& SheetName, const std::string& TableName, int32_t First,
                                 int32_t Count) {
  if (Count <= 0 || !FWorkbook) return;
  FWorkbook->Filename = FFileName;
  TBiffSheet* sheet = FWorkbook->FindSheet(SheetName);
  if (!sheet) return;
  // A sheet holds 256 columns and 65,535 records under the header.
  if (Fields->GetCount() > BiffMaxColumns)
    throw EExcelLimit(Format("表[%s]有%d个字段，超过了工作表能容纳的%d列；工作簿没有写出", TableName,
                             int(Fields->GetCount()), BiffMaxColumns));
  if (Count > BiffMaxRows - 1)
    throw EExcelLimit(Format("表[%s]一次写出%d条记录，超过了工作表能容纳的%d条；工作簿没有写出", TableName,
                             int(Count), BiffMaxRows - 1));

  // The field list does not change while the sheet is filled: names and codes once.
  std::vector<std::string> names;
  std::vector<uint8_t> codes;
  for (int32_t r = 0; r < Fields->GetCount(); ++r) {
    Ref<IOrmixFieldSchema> f = Fields->GetItem(r);
    names.push_back(f->GetName());
    codes.push_back(f->GetDataType());
  }
  TFieldReader reader(names);

  bool writeFile = true;
  try {
    sheet->Clear();
    try {
      for (int32_t q = First; q < First + Count; ++q) {
        const int row = int(q - First) + 1;
        Ref<IOrmixRecord> record = Records->GetRecord(q);
        reader.SetRecord(record.get());
        for (int32_t r = 0; r < int32_t(names.size()); ++r) {
          const std::string& name = names[size_t(r)];
          if (q == First) sheet->SetText(int(r), 0, name);
          const uint8_t code = codes[size_t(r)];
          // The typed fields: one look-up of the value, which a null leaves without a cell;
          // a value of another type goes through the record's own conversion.
          Variant v;
          if (code == oftString || code == oftBoolean || code == oftFloat) {
            v = reader.GetAsVariant(size_t(r));
            if (v.IsEmptyOrNull()) continue;
          }
          switch (code) {
            case oftString: {
              std::string converted;
              const std::string* text = v.StringValue();
              if (!text) text = &(converted = v.AsString());
              try {
                CheckCellText(*text, TableName, name, q);
              } catch (const EExcelLimit&) {
                writeFile = false;
                throw;
              }
              sheet->SetText(int(r), row, *text);
              break;
            }
            case oftBoolean:
              sheet->SetBoolean(
                  int(r), row,
                  v.Type() == TVarType::Boolean ? v.AsBoolean() : reader.GetAsBoolean(size_t(r)));
              break;
            case oftFloat:
              sheet->SetNumber(int(r), row,
                               v.Type() == TVarType::Double ? v.AsDouble() : reader.GetAsFloat(size_t(r)));
              break;
            default: {
              size_t tooLong = 0;
              bool notUtf8 = false;
              try {
                v = reader.GetAsVariant(size_t(r));
                switch (v.Type()) {
                  case TVarType::Int64:
                    // A number cell is a double: an integer it cannot hold exactly goes as
                    // its decimal text, which an integer column takes back exactly.
                    if (const int64_t i = v.AsInt64(); i > kExactDoubleLimit || i < -kExactDoubleLimit) {
                      sheet->SetText(int(r), row, std::to_string(i));
                      break;
                    }
                    [[fallthrough]];
                  case TVarType::Integer:
                  case TVarType::Double:
                  case TVarType::Currency:
                  case TVarType::DateTime:
                    sheet->SetNumber(int(r), row, v.AsDouble());
                    break;
                  case TVarType::Boolean:
                    sheet->SetBoolean(int(r), row, v.AsBoolean());
                    break;
                  case TVarType::String: {
                    const std::string& text = *v.StringValue();
                    if (text.size() > BiffMaxTextLength && Utf16Length(text) > BiffMaxTextLength)
                      tooLong = Utf16Length(text);
                    else if (!Utf8Valid(text))
                      notUtf8 = true;
                    else
                      sheet->SetText(int(r), row, text);
                    break;
                  }
                  default:
                    break;  // empty, null: no cell
                }
              } catch (...) {
                throw Exception("错误信息:列号：" + std::to_string(r) + "行号：" + std::to_string(q) +
                                "字段名称" + name + "出现问题的数据：" +
                                reader.GetAsVariant(size_t(r)).AsString());
              }
              if (tooLong || notUtf8) {
                writeFile = false;
                if (tooLong) TextTooLong(TableName, name, q, tooLong);
                TextNotUtf8(TableName, name, q);
              }
              break;
            }
          }
        }
      }
    } catch (...) {
      // Whatever failed, the workbook is written with what was filled, except when a
      // text did not fit: then nothing is written at all.
      if (writeFile) FWorkbook->Write();
      throw;
    }
    FWorkbook->Write();
  } catch (...) {
    FWorkbook->DeleteSheet(sheet);
    throw;
  }
  FWorkbook->DeleteSheet(sheet);
}
