// Version texts and the names of the engine's data-type codes (the codes the expression
// parser's variable-type callback answers), with lookup tables in both directions.
#pragma once

#include <cstdint>
#include <string>

#include "MirelHashUtils.h"
#include "OrmixException.h"

// Engine data-type codes.
constexpr uint8_t edtUnknown = 0;
constexpr uint8_t edtNull = 1;
constexpr uint8_t edtNullList = 2;
constexpr uint8_t edtInteger = 10;
constexpr uint8_t edtFloat = 11;
constexpr uint8_t edtString = 12;
constexpr uint8_t edtBoolean = 13;
constexpr uint8_t edtDatetime = 14;
constexpr uint8_t edtIntegerList = 20;
constexpr uint8_t edtFloatList = 21;
constexpr uint8_t edtStringList = 22;
constexpr uint8_t edtBooleanList = 23;
constexpr uint8_t edtDatetimeList = 24;
constexpr uint8_t edtModel = 50;
constexpr uint8_t edtDatabase = 51;
constexpr uint8_t edtTable = 52;
constexpr uint8_t edtRecord = 53;
constexpr uint8_t edtField = 54;
constexpr uint8_t edtData = 55;
constexpr uint8_t edtView = 56;
constexpr uint8_t edtDatabaseDynArray = 60;
constexpr uint8_t edtTableDynArray = 61;
constexpr uint8_t edtRecordDynArray = 62;

// Name -> code (names compare ignoring case) and code -> name; filled at unit start-up,
// freed at unload; nil outside that span.
extern TStrKeyHash* EngineDataTypeCodes;
extern TIntKeyStrHash* EngineDataTypeNames;

// The text after the last "." of Text, trimmed; Text becomes the trimmed text before it.
// Without a ".", the whole Text, and Text becomes empty.
std::string SplitLastDotPart(std::string& Text);
// "a.b.c" -> a*65536 + b*256 + c, fewer parts aligned to the right; every part 0..255.
// Raises EOrmixException (code -1) for a bad text.
int32_t VersionStrToInt(const std::string& S);

// Unit start-up and unload (run by the unit registry; exposed for tests).
void OrmixUtilsInit();
void OrmixUtilsFini();
