/*
 * Builds and converts a dynamically typed value whose tag, FType, is kept apart from its storage,
 * FValue. Double, Currency and DateTime share the double storage and both integer types the
 * int64_t one, so the factories set the tag after construction and the conversions switch on it to
 * pick the alternative. AsInt64 and AsBoolean hand strings they cannot settle themselves to
 * AsDouble, which raises Exception for text that is not a number.
 */
#include "Variant.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>

#include "SysUtils.h"

Variant Variant::Null() {
  Variant v;
  v.FType = TVarType::Null;
  return v;
}

Variant Variant::FromCurrency(double d) {
  // 1.23456 becomes 12346 ten-thousandths, then 1.2346.
  Variant v(std::round(d * 10000.0) / 10000.0);
  v.FType = TVarType::Currency;
  return v;
}

Variant Variant::FromStoredCurrency(double d) {
  Variant v(d);
  v.FType = TVarType::Currency;
  return v;
}

Variant Variant::FromDateTime(double days) {
  Variant v(days);
  v.FType = TVarType::DateTime;
  return v;
}

bool Variant::IsNumeric() const {
  return FType == TVarType::Integer || FType == TVarType::Int64 || FType == TVarType::Double ||
         FType == TVarType::Currency;
}

int64_t Variant::AsInt64() const {
  switch (FType) {
    case TVarType::Empty:
    case TVarType::Null:
      return 0;
    case TVarType::Integer:
    case TVarType::Int64:
      return std::get<int64_t>(FValue);
    case TVarType::Double:
    case TVarType::Currency:
    case TVarType::DateTime:
      return int64_t(std::llrint(std::get<double>(FValue)));  // to nearest, ties to even
    case TVarType::Boolean:
      // True is -1 as a number, so it equals Integer -1 but not 1.
      return std::get<bool>(FValue) ? -1 : 0;
    case TVarType::String: {
      const std::string& s = std::get<std::string>(FValue);
      char* end = nullptr;
      // Whole digits are read as an integer first, which keeps values a double would round; "2.5"
      // stops at the point and goes through AsDouble to 2.
      long long v = std::strtoll(s.c_str(), &end, 10);
      if (!s.empty() && end && *end == '\0') return v;
      return int64_t(std::llrint(AsDouble()));
    }
  }
  return 0;
}

double Variant::AsDouble() const {
  switch (FType) {
    case TVarType::Empty:
    case TVarType::Null:
      return 0;
    case TVarType::Integer:
    case TVarType::Int64:
      return double(std::get<int64_t>(FValue));
    case TVarType::Double:
    case TVarType::Currency:
    case TVarType::DateTime:
      return std::get<double>(FValue);
    case TVarType::Boolean:
      return std::get<bool>(FValue) ? -1 : 0;
    case TVarType::String: {
      const std::string& s = std::get<std::string>(FValue);
      char* end = nullptr;
      double v = std::strtod(s.c_str(), &end);
      // The empty test is separate because strtod leaves end on the terminator there too. Leading
      // blanks pass, trailing ones raise.
      if (s.empty() || !end || *end != '\0')
        throw Exception(Format("Could not convert variant of type (String) into type (Double): \"%s\"", s));
      return v;
    }
  }
  return 0;
}

bool Variant::AsBoolean() const {
  switch (FType) {
    case TVarType::Boolean:
      return std::get<bool>(FValue);
    case TVarType::String: {
      const std::string& s = std::get<std::string>(FValue);
      if (s.size() == 4 && (s[0] | 0x20) == 't' && (s[1] | 0x20) == 'r' && (s[2] | 0x20) == 'u' &&
          (s[3] | 0x20) == 'e')
        return true;
      if (s.size() == 5 && (s[0] | 0x20) == 'f') return false;
      // Other text must be a number: "0" is false, "yes" raises.
      return AsDouble() != 0;
    }
    default:
      return AsDouble() != 0;
  }
}

std::string Variant::AsString() const {
  switch (FType) {
    case TVarType::Empty:
    case TVarType::Null:
      return "";
    case TVarType::Integer:
    case TVarType::Int64:
      return std::to_string(std::get<int64_t>(FValue));
    case TVarType::Double:
    case TVarType::Currency:
    case TVarType::DateTime:
      return fmt::format("{}", std::get<double>(FValue));
    case TVarType::Boolean:
      return std::get<bool>(FValue) ? "True" : "False";
    case TVarType::String:
      return std::get<std::string>(FValue);
  }
  return "";
}

bool Variant::operator==(const Variant& o) const {
  // Empty equals Empty and Null equals Null, but neither equals the other or any value, not even 0
  // or "".
  if (IsEmptyOrNull() || o.IsEmptyOrNull()) return FType == o.FType;
  // One string makes it a text comparison: "1" equals Integer 1, "1.0" does not.
  if (FType == TVarType::String || o.FType == TVarType::String) return AsString() == o.AsString();
  return AsDouble() == o.AsDouble();
}
