// The compact form in which records keep their stored values: one 16-byte cell per
// field, no object per value. Numbers and Booleans sit in the cell; a text of up to 14
// bytes too; a longer one lives in a counted text buffer that every copy of the value
// shares (a record copied into another table shares its texts).
#pragma once

#include <atomic>
#include <climits>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "Variant.h"

// An immutable, counted text.
struct TSharedText {
  std::atomic<uint32_t> Refs;
  uint32_t Size;
  char* Data() { return reinterpret_cast<char*>(this + 1); }
  std::string_view View() { return {Data(), Size}; }

  // A new text holding S, with one reference.
  static TSharedText* Make(std::string_view S);
  void AddRef() { Refs.fetch_add(1, std::memory_order_relaxed); }
  void Release();  // the last reference frees the text
};

// How a field of a data type keeps its values (the low 7 bits of the type count).
enum class TStorage : uint8_t { Boolean, Integer, Int64, Double, Currency, DateTime, Text };
TStorage StorageOf(uint8_t DataType);

// True when D is a currency amount already: a value that Variant::FromCurrency gives for
// some input (rounding such a value once more may move it by one unit in the last place).
bool IsCurrencyAmount(double D);

class TEngineValue {
 public:
  TEngineValue() { FTag = Null; }
  TEngineValue(const TEngineValue& O) {
    std::memcpy(FBytes, O.FBytes, sizeof FBytes);
    FTag = O.FTag;
    if (FTag == Shared) Text()->AddRef();
  }
  TEngineValue& operator=(const TEngineValue& O) {
    if (this != &O) {
      if (O.FTag == Shared) O.Text()->AddRef();
      Drop();
      std::memcpy(FBytes, O.FBytes, sizeof FBytes);
      FTag = O.FTag;
    }
    return *this;
  }
  ~TEngineValue() { Drop(); }

  // The value of a Variant already converted to a field's type (an empty one is null).
  static TEngineValue FromVariant(const Variant& V);
  Variant ToVariant() const;

  // Values made while a compiled formula runs: an integer (32-bit when it fits), a double
  // and a Boolean.
  static TEngineValue OfInteger(int64_t V) {
    TEngineValue c;
    c.Put(V >= INT32_MIN && V <= INT32_MAX ? Integer : Int64, V);
    return c;
  }
  static TEngineValue OfDouble(double V) {
    TEngineValue c;
    c.Put(Double, V);
    return c;
  }
  static TEngineValue OfBoolean(bool V) {
    TEngineValue c;
    c.Put(Boolean, V);
    return c;
  }
  // An integer or a Boolean: a number the expression language adds as an integer.
  bool IsIntegral() const { return FTag == Integer || FTag == Int64 || FTag == Boolean; }
  // The value of an integral one as Variant::AsInt64 gives it (a Boolean is -1 or 0).
  int64_t Int() const { return FTag == Boolean ? (Get<bool>() ? -1 : 0) : Get<int64_t>(); }
  // A 32-bit integer (the identifier of a key field, for one).
  bool IsInteger() const { return FTag == Integer; }
  bool IsBoolean() const { return FTag == Boolean; }
  bool IsNull() const { return FTag == Null; }
  bool IsText() const { return FTag == Inline || FTag == Shared; }
  // Integers, floats, currency, date-time and Booleans, as the expression language counts
  // numbers; Number is then the value as a double.
  bool IsNumber() const { return FTag != Null && !IsText(); }
  double Number() const {
    switch (FTag) {
      case Integer:
      case Int64:
        return double(Get<int64_t>());
      case Boolean:
        return Get<bool>() ? -1 : 0;
      case Double:
      case Currency:
      case DateTime:
        return Get<double>();
      default:
        return 0;
    }
  }
  // A number other than a Boolean (whose text, "True" or "False", reads as no number).
  bool IsPlainNumber() const { return IsNumber() && FTag != Boolean; }
  std::string_view TextView() const;
  void SetNull() {
    Drop();
    FTag = Null;
  }
  // Null, or kept as a field of that storage keeps its values (a field retyped after it was
  // written still holds values of its old type).
  bool Fits(TStorage S) const {
    switch (FTag) {
      case Null:
        return true;
      case Integer:
        return S == TStorage::Integer;
      case Int64:
        return S == TStorage::Int64;
      case Double:
        return S == TStorage::Double;
      case Currency:
        return S == TStorage::Currency;
      case DateTime:
        return S == TStorage::DateTime;
      case Boolean:
        return S == TStorage::Boolean;
      default:
        return S == TStorage::Text;
    }
  }
  // Equal as Variant's operator == tells (Value's text, when needed, given as ValueText).
  bool Equals(const Variant& Value, const std::string& ValueText) const;

 private:
  // The tag is the Variant type of the value, with texts split into inline and shared.
  enum TTag : uint8_t { Null, Integer, Int64, Double, Currency, DateTime, Boolean, Inline, Shared };
  static constexpr size_t InlineMax = 14;
  TSharedText* Text() const {
    TSharedText* t;
    std::memcpy(&t, FBytes, sizeof t);
    return t;
  }
  void Drop() {
    if (FTag == Shared) Text()->Release();
  }
  template <class T>
  T Get() const {
    T v;
    std::memcpy(&v, FBytes, sizeof v);
    return v;
  }
  template <class T>
  void Put(TTag Tag, T V) {
    std::memcpy(FBytes, &V, sizeof V);
    FTag = Tag;
  }
  // Inline text: bytes 0..13, its length in byte 14.
  char FBytes[15];
  uint8_t FTag;
};
static_assert(sizeof(TEngineValue) == 16);

// Shared texts alive (for tests of the sharing).
size_t SharedTextCount();
