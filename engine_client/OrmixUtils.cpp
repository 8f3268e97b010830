/*
 * Packs version texts into integers and owns the two lookup tables between data-type names and
 * codes. Versions are read from the right, one dot part at a time, so the last part always lands
 * in the lowest byte. Both tables are filled from one array, which keeps the two directions in
 * agreement; they exist only between the start-up and unload functions.
 */
#include "OrmixUtils.h"

#include "MirelStrUtils.h"
#include "SysUtils.h"
#include "UnitInit.h"

TStrKeyHash* EngineDataTypeCodes = nullptr;
TIntKeyStrHash* EngineDataTypeNames = nullptr;

namespace {

const char* const SInvalidVersion = "非法版本号[%s]，版本号范围必须为[0,255]，且不允许带Build号";

struct TDataTypeName {
  uint8_t Code;
  const char* Name;
};

// A new data-type code needs a row here, or neither table will know it.
const TDataTypeName DataTypeNames[] = {
    {edtUnknown, "edtUnknown"},
    {edtNull, "edtNull"},
    {edtNullList, "edtNullList"},
    {edtInteger, "edtInteger"},
    {edtFloat, "edtFloat"},
    {edtString, "edtString"},
    {edtBoolean, "edtBoolean"},
    {edtDatetime, "edtDatetime"},
    {edtIntegerList, "edtIntegerList"},
    {edtFloatList, "edtFloatList"},
    {edtStringList, "edtStringList"},
    {edtBooleanList, "edtBooleanList"},
    {edtDatetimeList, "edtDatetimeList"},
    {edtModel, "edtModel"},
    {edtDatabase, "edtDatabase"},
    {edtTable, "edtTable"},
    {edtRecord, "edtRecord"},
    {edtField, "edtField"},
    {edtData, "edtData"},
    {edtView, "edtView"},
    {edtDatabaseDynArray, "edtDatabaseDynArray"},
    {edtTableDynArray, "edtTableDynArray"},
    {edtRecordDynArray, "edtRecordDynArray"},
};

}  // namespace

std::string SplitLastDotPart(std::string& Text) {
  // The position counts from 1, with 0 for no dot. In "1.2.3" it is 4, so substr(4) gives "3" and
  // substr(0, 3) leaves "1.2".
  int p = LastCharPos('.', Text);
  if (p == 0) {
    std::string r = Text;
    Text.clear();
    return r;
  }
  std::string r = Trim(Text.substr(size_t(p)));
  Text = Trim(Text.substr(0, size_t(p - 1)));
  return r;
}

int32_t VersionStrToInt(const std::string& S) {
  std::string rest = S;
  int32_t result = 0;
  for (int n = 0; n < 3; ++n) {
    std::string part = SplitLastDotPart(rest);
    // An empty part ends the reading: "1.2" gives 2 + 1*256 = 258, and an empty text gives 0.
    if (part.empty()) return result;
    if (!IsInteger(part)) RaiseOrmixException(SInvalidVersion, -1, S);
    int v = std::stoi(Trim(part));
    if (v < 0 || v > 255) RaiseOrmixException(SInvalidVersion, -1, S);
    // Part n fills byte n: "1.2.3" gives 3 + 2*256 + 1*65536 = 66051.
    result += v << (8 * n);
    if (n == 2 && !rest.empty()) RaiseOrmixException(SInvalidVersion, -1, S);
  }
  return result;
}

void OrmixUtilsInit() {
  // Freeing first lets start-up run again without leaking the earlier tables; on the first run
  // both pointers are nil and the deletes do nothing.
  OrmixUtilsFini();
  EngineDataTypeCodes = new TStrKeyHash(32, false);
  EngineDataTypeNames = new TIntKeyStrHash(32, false);
  for (const auto& d : DataTypeNames) EngineDataTypeCodes->Add(d.Name, d.Code);
  for (const auto& d : DataTypeNames) EngineDataTypeNames->Add(d.Code, d.Name);
}

void OrmixUtilsFini() {
  delete EngineDataTypeCodes;
  EngineDataTypeCodes = nullptr;
  delete EngineDataTypeNames;
  EngineDataTypeNames = nullptr;
}

MIREL_UNIT(200, OrmixUtilsInit, OrmixUtilsFini);
