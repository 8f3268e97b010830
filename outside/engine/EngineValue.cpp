/*
 * Converts between Variant and the 16-byte cell, and manages the counted buffers behind long
 * texts. FromVariant picks a tag and writes the bytes; ToVariant, TextView and Equals read them
 * back by that tag, so tag and bytes must change together. A text too long for the cell goes to
 * TSharedText::Make, and the last Release frees it.
 */
#include "EngineValue.h"

#include <atomic>
#include <cmath>
#include <new>

#include "OrmixEngineIntf.h"

namespace {
std::atomic<size_t> LiveTexts{0};
}

size_t SharedTextCount() { return LiveTexts.load(); }

// Bit 7 of the type is masked off first. Types not listed are kept as text.
TStorage StorageOf(uint8_t DataType) {
  switch (DataType & 127) {
    case oftBoolean:
      return TStorage::Boolean;
    case oftSmallInt:
    case oftInteger:
    case oftWord:
      return TStorage::Integer;
    case oftLargeInt:
      return TStorage::Int64;
    case oftFloat:
      return TStorage::Double;
    case oftCurrency:
      return TStorage::Currency;
    case oftDateTime:
      return TStorage::DateTime;
    default:
      return TStorage::Text;
  }
}

bool IsCurrencyAmount(double D) {
  auto rounded = [](double x) { return Variant::FromCurrency(x).AsDouble(); };
  // NaN and the infinities are no amounts and must not reach the rounding.
  if (!std::isfinite(D)) return false;
  if (rounded(D) == D) return true;
  // Where rounding moves an amount, an input one step away still rounds to it.
  return rounded(std::nextafter(D, INFINITY)) == D || rounded(std::nextafter(D, -INFINITY)) == D;
}

TSharedText* TSharedText::Make(std::string_view S) {
  // Header and characters share one block, with the characters right behind the header where
  // Data() looks for them. No closing zero is stored.
  void* p = ::operator new(sizeof(TSharedText) + S.size());
  LiveTexts.fetch_add(1, std::memory_order_relaxed);
  // The count starts at 1 for the caller, who must not add a reference of its own.
  auto* t = new (p) TSharedText{{1}, uint32_t(S.size())};
  std::memcpy(t->Data(), S.data(), S.size());
  return t;
}

void TSharedText::Release() {
  // The acquire and release order makes what other threads did with the text visible before the
  // last owner destroys it.
  if (Refs.fetch_sub(1, std::memory_order_acq_rel) == 1) {
    LiveTexts.fetch_sub(1, std::memory_order_relaxed);
    this->~TSharedText();
    ::operator delete(this);
  }
}

TEngineValue TEngineValue::FromVariant(const Variant& V) {
  TEngineValue c;
  switch (V.Type()) {
    case TVarType::Empty:
    case TVarType::Null:
      break;
    case TVarType::Integer:
      c.Put(Integer, V.AsInt64());
      break;
    case TVarType::Int64:
      c.Put(Int64, V.AsInt64());
      break;
    case TVarType::Double:
      c.Put(Double, V.AsDouble());
      break;
    case TVarType::Currency:
      c.Put(Currency, V.AsDouble());
      break;
    case TVarType::DateTime:
      c.Put(DateTime, V.AsDouble());
      break;
    case TVarType::Boolean:
      c.Put(Boolean, V.AsBoolean());
      break;
    case TVarType::String: {
      const std::string s = V.AsString();
      // "abc" fills bytes 0 to 2 and puts 3 into byte 14; a text of 15 bytes goes to a shared
      // buffer.
      if (s.size() <= InlineMax) {
        std::memcpy(c.FBytes, s.data(), s.size());
        c.FBytes[InlineMax] = char(s.size());
        c.FTag = Inline;
      } else {
        // The reference that Make returns becomes the cell's own, given back by Drop.
        c.Put(Shared, TSharedText::Make(s));
      }
      break;
    }
  }
  return c;
}

Variant TEngineValue::ToVariant() const {
  switch (FTag) {
    case Null:
      return Variant::Null();
    case Integer:
      return Variant(int32_t(Get<int64_t>()));
    case Int64:
      return Variant(Get<int64_t>());
    case Double:
      return Variant(Get<double>());
    case Currency:
      return Variant::FromStoredCurrency(Get<double>());
    case DateTime:
      return Variant::FromDateTime(Get<double>());
    case Boolean:
      return Variant(Get<bool>());
    default:
      return Variant(std::string(TextView()));
  }
}

std::string_view TEngineValue::TextView() const {
  // An inline view points into the cell itself, so it ends when the cell is changed or destroyed.
  if (FTag == Inline) return {FBytes, size_t(uint8_t(FBytes[InlineMax]))};
  if (FTag == Shared) return Text()->View();
  return {};
}

bool TEngineValue::Equals(const Variant& Value, const std::string& ValueText) const {
  // A null cell equals a Null Variant but not an Empty one.
  if (FTag == Null || Value.IsEmptyOrNull()) return FTag == Null && Value.IsNull();
  if (IsText()) return TextView() == ValueText;
  if (Value.Type() == TVarType::String) return ToVariant().AsString() == ValueText;
  return Number() == Value.AsDouble();
}
