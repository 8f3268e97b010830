// Variant: the run-time library's dynamically typed value as the system uses it: empty,
// null, integers, double, currency, date-time (a day count), Boolean and string (UTF-8).
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "PlatformExport.h"

enum class TVarType : uint8_t { Empty, Null, Integer, Int64, Double, Currency, DateTime, Boolean, String };

class MIREL_EXPORT Variant {
 public:
  Variant() = default;  // empty
  Variant(int32_t v) : FType(TVarType::Integer), FValue(int64_t(v)) {}
  Variant(int64_t v) : FType(TVarType::Int64), FValue(v) {}
  Variant(double v) : FType(TVarType::Double), FValue(v) {}
  Variant(bool v) : FType(TVarType::Boolean), FValue(v) {}
  Variant(std::string v) : FType(TVarType::String), FValue(std::move(v)) {}
  Variant(const char* v) : Variant(std::string(v)) {}

  static Variant Null();
  static Variant FromCurrency(double v);  // stored with four decimals, as a currency
  // A currency whose value already has its four decimals (one FromCurrency gave), kept bit
  // for bit: rounding it again is not always idempotent.
  static Variant FromStoredCurrency(double v);
  static Variant FromDateTime(double days);  // days since 1899-12-30, fraction = time of day

  TVarType Type() const { return FType; }
  bool IsEmpty() const { return FType == TVarType::Empty; }
  bool IsNull() const { return FType == TVarType::Null; }
  bool IsEmptyOrNull() const { return IsEmpty() || IsNull(); }
  bool IsNumeric() const;  // integers, double, currency

  // Conversions as the run-time library does them; an empty or null value converts to
  // 0, False or "" (callers that care test IsNull first). A string that is not a number
  // raises Exception.
  int64_t AsInt64() const;
  int32_t AsInteger() const { return int32_t(AsInt64()); }
  double AsDouble() const;
  bool AsBoolean() const;
  std::string AsString() const;
  // The text of a string value without a copy; nullptr for any other type.
  const std::string* StringValue() const { return std::get_if<std::string>(&FValue); }

  bool operator==(const Variant& o) const;

 private:
  TVarType FType = TVarType::Empty;
  std::variant<std::monostate, int64_t, double, bool, std::string> FValue;
};
