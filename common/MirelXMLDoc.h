// The XML document model: its exception, the base of its counted objects, the list of
// counted references behind the children of a node, and the text routines shared by
// the attribute, node, parser and writer units. Positions count bytes from 1.
//
// Threads: the model is confined to one thread at a time. A document, every object
// reached from it (nodes, lists, attribute collections, attributes) and every node that
// came from the same load or clone (they share that load's store) are used by one
// thread only; their reference counts and the store's are plain integers, not atomic.
// Such a family of objects may move to another thread only when no reference to any of
// them stays behind. The count of live objects (TInterfacedBase) stays process-wide and
// atomic.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Interface.h"
#include "MirelXMLIntf.h"
#include "SysUtils.h"

// Every error the XML model reports itself.
class EXMLException : public Exception {
 public:
  using Exception::Exception;
  ~EXMLException() override;
};

[[noreturn]] void RaiseXMLError(const std::string& Msg);
template <class... Args>
[[noreturn]] void RaiseXMLErrorFmt(const std::string& Fmt, const Args&... args) {
  RaiseXMLError(Format(Fmt, args...));
}

// Base of the model's counted objects: the counting object with a plain counter (see
// Threads above), nothing more.
template <class... Intfs>
class TXMLIntfObject : public TSingleThreadObject<Intfs...> {};

// Ordered list of counted interface references; each entry holds one reference. Owned
// by the object that created it (not counted itself).
template <class T>
class TXMLList {
 public:
  TXMLList() = default;
  ~TXMLList() { Clear(); }
  TXMLList(const TXMLList&) = delete;
  TXMLList& operator=(const TXMLList&) = delete;

  int32_t Add(T* Item) {
    if (FList.capacity() == 0) FList.reserve(4);  // fewer steps while a list is small
    FList.push_back(Item);
    if (Item) Item->AddRef();
    return int32_t(FList.size()) - 1;
  }
  // Index 0..Count; Count appends.
  void Insert(int32_t Index, T* Item) {
    if (Index < 0 || Index > GetCount()) ListError(Index);
    FList.insert(FList.begin() + Index, Item);
    if (Item) Item->AddRef();
  }
  // Out of range does nothing.
  void Delete(int32_t Index) {
    if (Index < 0 || Index >= GetCount()) return;
    T* p = FList[size_t(Index)];
    FList.erase(FList.begin() + Index);
    if (p) p->Release();
  }
  // Releases first to last, then empties.
  void Clear() {
    std::vector<T*> items;
    items.swap(FList);
    for (T* p : items)
      if (p) p->Release();
  }
  int32_t GetCount() const { return int32_t(FList.size()); }
  // A new counted reference; out of range raises EXMLException "访问索引越界".
  Ref<T> GetItem(int32_t Index) const {
    if (Index < 0 || Index >= GetCount()) RaiseXMLError("访问索引越界");
    return Ref<T>(FList[size_t(Index)]);
  }
  // Identity of the reference.
  int32_t IndexOf(const T* Item) const {
    for (size_t i = 0; i < FList.size(); ++i)
      if (FList[i] == Item) return int32_t(i);
    return -1;
  }
  void Exchange(int32_t Index1, int32_t Index2) {
    if (Index1 < 0 || Index1 >= GetCount()) ListError(Index1);
    if (Index2 < 0 || Index2 >= GetCount()) ListError(Index2);
    std::swap(FList[size_t(Index1)], FList[size_t(Index2)]);
  }
  void Move(int32_t CurIndex, int32_t NewIndex) {
    if (CurIndex == NewIndex) return;
    if (CurIndex < 0 || CurIndex >= GetCount()) ListError(CurIndex);
    if (NewIndex < 0 || NewIndex >= GetCount()) ListError(NewIndex);
    T* p = FList[size_t(CurIndex)];
    FList.erase(FList.begin() + CurIndex);
    FList.insert(FList.begin() + NewIndex, p);
  }
  // The entry without taking a reference (valid while the list holds it).
  T* At(int32_t Index) const { return FList[size_t(Index)]; }
  // Hands every entry's reference to the caller and empties the list.
  std::vector<T*> DetachAll() { return std::exchange(FList, {}); }
  // Exchanges the entries (and the references they hold) of two lists.
  void Swap(TXMLList& Other) noexcept { FList.swap(Other.FList); }

 private:
  [[noreturn]] static void ListError(int32_t Index) {
    throw EListError(Format("List index out of bounds (%d)", Index));
  }
  std::vector<T*> FList;
};

// Case-folded rotate-xor hash of an attribute name: only 'A'..'Z' fold.
uint32_t XMLNameHash(std::string_view Name);
// Bytes Start..Stop of S without leading and trailing bytes of code 32 or less.
std::string TrimCopy(std::string_view S, int32_t Start, int32_t Stop);
// The same bytes as a view of S.
std::string_view TrimView(std::string_view S, int32_t Start, int32_t Stop);
// First Ch at or after Start outside double quotes, 0 when none.
int32_t PosOutsideQuotes(char Ch, std::string_view S, int32_t Start);
// First byte other than Ch (SkipChar) or equal to Ch (FindChar) from Start, forward or
// backward; Start itself when there is none. Requires 1 <= Start <= length of S.
int32_t SkipChar(std::string_view S, char Ch, int32_t Start, bool Backward);
int32_t FindChar(std::string_view S, char Ch, int32_t Start, bool Backward);

// The character set an encoding name stands for (ASCII letter case ignored): kXMLNative
// for "utf-8", "utf8" and no name, whose text is this platform's as it stands; the iconv
// name of a set that is converted ("CP936" for GB2312 and GBK, "GB18030", "BIG5",
// "ASCII", "ISO-8859-1"); nullptr for any other name, which the document cannot convert.
extern const char kXMLNative[];
const char* XMLCharsetOf(const std::string& Encoding);
// True when the two names are read and written alike.
bool XMLSameCharset(const std::string& A, const std::string& B);
// Text of this platform (UTF-8) to the bytes an encoding writes, and back. A name the
// document cannot convert raises EXMLException naming it; bytes and characters the set
// lacks come out of the conversion as '?'.
std::string XMLTextToEncoding(const std::string& Text, const std::string& Encoding);
std::string XMLTextFromEncoding(const std::string& Bytes, const std::string& Encoding);
// Raises the EXMLException of a name the document cannot convert.
[[noreturn]] void RaiseXMLUnknownEncoding(const std::string& Encoding);
