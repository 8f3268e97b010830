/*
 * Reads, edits and writes the attributes of an XML node. Attribute text is cut into names and
 * quoted values by TXMLAttrTable::Read, and Commit places the resulting entries in the build's
 * store. An entry is either as read, with Name set, or holds a counted attribute object, with Name
 * null, so code must test Name before using the rest. ObjectAt turns the first form into the
 * second in place when a caller asks for an attribute. Values stay in their stored, encoded form
 * throughout; GetText and SetText are where decoding and encoding happen.
 */
#include "MirelXMLDocAttr.h"

#include <algorithm>
#include <cstring>

#include "MirelXMLUtils.h"

namespace {
inline unsigned char ByteAt(const std::string& S, int32_t Pos) {
  return static_cast<unsigned char>(S[size_t(Pos - 1)]);
}
const char kAttrMismatch[] = "XML 属性标识符号不匹配";
}  // namespace

TXMLNodeAttribute::TXMLNodeAttribute(const std::string& Name, uint16_t Options)
    : FName(Name), FNameHash(XMLNameHash(Name)), FOptions(Options) {}

TXMLNodeAttribute::~TXMLNodeAttribute() = default;

bool TXMLNodeAttribute::GetAsBoolean() { return XMLStrToBool(FText); }
long double TXMLNodeAttribute::GetAsFloat() { return XMLStrToFloat(FText); }
int32_t TXMLNodeAttribute::GetAsInteger() { return XMLStrToInt(FText); }
// The other typed getters parse the stored text directly; this one decodes it first, and the
// option bit decides how line breaks are treated.
std::string TXMLNodeAttribute::GetText() { return XMLDecode(FText, (FOptions & xoDecodeLineBreaks) != 0); }
bool TXMLNodeAttribute::GetAsBinary(TXMLByteArray& Value) { return Base64StrToVar(FText, Value); }

std::string TXMLNodeAttribute::GetXML() {
  std::string r;
  AppendXML(r);
  return r;
}

// Nothing is encoded here, so the raw text must already be in encoded form. The 3 extra bytes are
// the equals sign and two quotes.
void TXMLNodeAttribute::AppendXML(std::string& Out) const {
  Out.reserve(Out.size() + FName.size() + FText.size() + 3);
  Out += FName;
  Out += "=\"";
  Out += FText;
  Out += '"';
}

void TXMLNodeAttribute::SetAsBoolean(bool Value) { FText = BoolToXMLStr(Value); }
void TXMLNodeAttribute::SetAsFloat(long double Value) { FText = FloatToXMLStr(Value); }
void TXMLNodeAttribute::SetAsInteger(int32_t Value) { FText = IntToXMLStr(Value); }
void TXMLNodeAttribute::SetText(const std::string& Value) {
  FText = XMLEncode(Value, (FOptions & xoEncodeLineBreaks) != 0);
}
void TXMLNodeAttribute::SetAsBinary(const TXMLByteArray& Value) { FText = VarToBase64Str(Value); }

void TXMLNodeAttribute::SetName(const std::string& Value) {
  FName = TrimCopy(Value, 1, int32_t(Value.size()));
  // IndexOf compares hashes before texts, so a rename without a new hash would make the attribute
  // impossible to find.
  FNameHash = XMLNameHash(FName);
}

// For id="7" the equals sign is at 3, so the name is the first 2 bytes and the value is read from
// 4. Without an equals sign outside double quotes, the whole text becomes the name and the value
// is empty. Unlike SetName, the name is not trimmed.
void TXMLNodeAttribute::SetXML(const std::string& Value) {
  int32_t p = PosOutsideQuotes('=', Value, 1);
  if (p == 0) {
    FName = Value;
    FText.clear();
  } else {
    FName = Value.substr(0, size_t(p - 1));
    FText = UnquoteValue(Value, p + 1);
  }
  FNameHash = XMLNameHash(FName);
}

// Missing quotes are accepted, and blanks inside the quotes survive because trimming stops at the
// quote. For "" the start moves to 2 and the end to 1, which gives an empty value.
std::string TXMLNodeAttribute::UnquoteValue(const std::string& S, int32_t Start) {
  int32_t i = Start < 1 ? 1 : Start;
  int32_t l = int32_t(S.size());
  while (i <= l && ByteAt(S, i) <= 32) ++i;
  if (i <= l && S[size_t(i - 1)] == '"') ++i;
  if (i > l) return {};
  while (l >= i && ByteAt(S, l) <= 32) --l;
  if (l > 0 && l >= i && S[size_t(l - 1)] == '"') --l;
  if (l < i) return {};
  return S.substr(size_t(i - 1), size_t(l - i + 1));
}

void TXMLAttrTable::Swap(TXMLAttrTable& Other) noexcept {
  std::swap(FData, Other.FData);
  std::swap(FCount, Other.FCount);
  std::swap(FCapacity, Other.FCapacity);
  // The store must travel with the array: entries as read point into it, and the array itself may
  // lie there.
  FStore.swap(Other.FStore);
}

std::string_view TXMLAttrTable::NameAt(int32_t Index) const {
  const TXMLAttrEntry& e = FData[Index];
  // For a held object the view points into the object's own string, so renaming the attribute ends
  // its validity.
  return e.Name ? e.Name->View() : std::string_view(e.Object->Name());
}

std::string_view TXMLAttrTable::ValueAt(int32_t Index) const {
  const TXMLAttrEntry& e = FData[Index];
  return e.Name ? e.StoredValue() : std::string_view(e.Object->RawText());
}

int32_t TXMLAttrTable::IndexOf(std::string_view Name) const {
  uint32_t h = XMLNameHash(Name);
  for (uint32_t i = 0; i < FCount; ++i) {
    const TXMLAttrEntry& e = FData[i];
    uint32_t eh = e.Name ? e.Name->Hash : e.Object->NameHash();
    if (eh == h && XMLSameText(Name, NameAt(int32_t(i)))) return int32_t(i);
  }
  return -1;
}

// The single AddRef is the table's own reference; the caller gets a plain pointer and must take
// its own to keep it. Options matter only when the object is made here, since an existing one
// keeps the word it was created with.
TXMLNodeAttribute* TXMLAttrTable::ObjectAt(int32_t Index, uint16_t Options) {
  TXMLAttrEntry& e = FData[Index];
  if (e.Name) {
    auto* a = new TXMLNodeAttribute(std::string(e.Name->View()), Options);
    a->AssignRawText(e.StoredValue());
    a->AddRef();
    e = TXMLAttrEntry::Held(a);
  }
  return e.Object;
}

// An array in the store is copied to the heap before it grows, whatever its capacity, and is not
// freed here because the store owns it. Heap arrays grow by half: 4 becomes 6, then 9. The byte
// copy moves object references without counting, and FStore stays because entries may still point
// to names in it.
void TXMLAttrTable::Grow(uint32_t MinCapacity) {
  uint32_t cap = Capacity();
  if ((FCapacity & kInStore) == 0 && cap >= MinCapacity) return;
  uint32_t n = cap < 4 ? 4 : cap + cap / 2;
  if (n < MinCapacity) n = MinCapacity;
  auto* data = static_cast<TXMLAttrEntry*>(::operator new(sizeof(TXMLAttrEntry) * n));
  if (FCount) std::memcpy(static_cast<void*>(data), FData, sizeof(TXMLAttrEntry) * FCount);
  if (!(FCapacity & kInStore)) ::operator delete(FData);
  FData = data;
  FCapacity = n;
}

void TXMLAttrTable::Append(TXMLNodeAttribute* Attribute) {
  // Room is made first, so a failed allocation leaves the reference count untouched.
  Grow(FCount + 1);
  Attribute->AddRef();
  FData[FCount++] = TXMLAttrEntry::Held(Attribute);
}

void TXMLAttrTable::Delete(int32_t Index) {
  if (Index < 0 || Index >= Count()) return;
  TXMLAttrEntry e = FData[Index];
  std::memmove(static_cast<void*>(FData + Index), FData + Index + 1,
               sizeof(TXMLAttrEntry) * (FCount - uint32_t(Index) - 1));
  --FCount;
  // Released last, from the saved copy, when the table has already closed the gap and is
  // consistent again.
  if (!e.Name) e.Object->Release();
}

void TXMLAttrTable::Clear() {
  TXMLAttrEntry* data = std::exchange(FData, nullptr);
  uint32_t count = std::exchange(FCount, 0);
  uint32_t cap = std::exchange(FCapacity, 0);
  Ref<TXMLStore> store = std::move(FStore);  // freed after the entries are let go
  for (uint32_t i = 0; i < count; ++i)
    if (!data[i].Name) data[i].Object->Release();
  if (!(cap & kInStore)) ::operator delete(data);
}

size_t TXMLAttrTable::XMLSize() const {
  // Each attribute adds 3 bytes of punctuation, and blanks stand only between them: a="1" b="22"
  // is 1 + 5 + 6 = 12.
  size_t n = FCount ? FCount - 1 : 0;
  for (uint32_t i = 0; i < FCount; ++i) n += NameAt(int32_t(i)).size() + ValueAt(int32_t(i)).size() + 3;
  return n;
}

void TXMLAttrTable::AppendXML(std::string& Out) const {
  for (uint32_t i = 0; i < FCount; ++i) {
    if (i) Out += ' ';
    Out += NameAt(int32_t(i));
    Out += "=\"";
    Out += ValueAt(int32_t(i));
    Out += '"';
  }
}

// Expects a table that was just cleared, as it overwrites the fields without releasing anything.
// The flag in FCapacity makes the next Append move the array to the heap.
void TXMLAttrTable::Commit(const std::vector<TXMLAttrEntry>& Entries, TXMLBuildContext& Context) {
  if (Entries.empty()) return;
  void* p = Context.Store->Allocate(sizeof(TXMLAttrEntry) * Entries.size(), alignof(TXMLAttrEntry));
  std::memcpy(p, Entries.data(), sizeof(TXMLAttrEntry) * Entries.size());
  FData = static_cast<TXMLAttrEntry*>(p);
  FCount = uint32_t(Entries.size());
  FCapacity = FCount | kInStore;
  FStore = Context.Store;
}

void TXMLAttrTable::Read(std::string_view S, TXMLBuildContext& Context) {
  Clear();
  std::vector<TXMLAttrEntry>& read = Context.Scratch;
  read.clear();
  try {
    int32_t pos = 1;
    int32_t l = int32_t(S.size());
    while (pos < l) {
      // In id="7" x='8' the first round finds 3, takes the name from 1..2 and the value up to its
      // closing quote at 6; the next round starts at 7 and trims the blank off x.
      int32_t e = PosOutsideQuotes('=', S, pos);
      if (e == 0) RaiseXMLError(kAttrMismatch);
      std::string_view name = TrimView(S, pos, e - 1);
      int32_t endPos = 0;
      std::string_view v;
      if (!TXMLNodeAttributes::ReadQuotedView(S, e + 1, endPos, v)) RaiseXMLError(kAttrMismatch);
      pos = endPos + 1;
      if (name.empty()) continue;
      // A name read before takes the later value (its own spelling stays).
      const TXMLName* n = Context.Intern(name);
      TXMLAttrEntry* same = nullptr;
      for (TXMLAttrEntry& r : read)
        if (r.Name == n || (r.Name->Hash == n->Hash && XMLSameText(r.Name->View(), name))) {
          same = &r;
          break;
        }
      // The value still views the caller's text, so it is copied into the store that the table
      // will keep.
      std::string_view stored = Context.Copy(v);
      if (same)
        *same = TXMLAttrEntry::Read(same->Name, stored);
      else
        read.push_back(TXMLAttrEntry::Read(n, stored));
    }
  } catch (...) {
    Commit(read, Context);
    throw;
  }
  Commit(read, Context);
}

TXMLNodeAttributes::TXMLNodeAttributes(uint16_t Options) : FOptions(Options) {}

TXMLNodeAttributes::~TXMLNodeAttributes() = default;

// An existing attribute is returned with its value unchanged. GetNamedItem also comes here, so
// merely asking for an absent name appends it with an empty value.
Ref<IXMLNodeAttribute> TXMLNodeAttributes::Add(const std::string& Name) {
  int32_t i = FTable.IndexOf(Name);
  if (i != -1) return FTable.ObjectAt(i, FOptions);
  Ref<IXMLNodeAttribute> a(new TXMLNodeAttribute(Name, FOptions));
  FTable.Append(static_cast<TXMLNodeAttribute*>(a.get()));
  return a;
}

Ref<IXMLNodeAttribute> TXMLNodeAttributes::GetItem(int32_t Index) {
  if (Index < 0 || Index >= FTable.Count()) RaiseXMLError("访问索引越界");
  return FTable.ObjectAt(Index, FOptions);
}

std::string TXMLNodeAttributes::GetXML() {
  std::string r;
  r.reserve(FTable.XMLSize());
  FTable.AppendXML(r);
  return r;
}

void TXMLNodeAttributes::SetXML(const std::string& Value) {
  TXMLBuildContext context(Value.size());
  FTable.Read(Value, context);
}

void TXMLNodeAttributes::SetRawValue(const std::string& Name, const std::string& Value) {
  if (Name.empty()) return;
  Add(Name)->SetRawText(Value);
}

// Whatever precedes the opening quote is skipped. From Start 3 in x='a"b' the value is a"b and
// EndPos is 7. On failure EndPos and Value are left untouched.
bool TXMLNodeAttributes::ReadQuotedView(std::string_view S, int32_t Start, int32_t& EndPos,
                                        std::string_view& Value) {
  int32_t l = int32_t(S.size());
  if (l == 0) return false;
  if (Start < 1) Start = 1;
  if (Start > l) Start = l;
  // The first quote of either kind opens; only the same kind closes.
  const char* t = S.data();
  const char* end = t + l;
  const char* open = t + (Start - 1);
  while (open < end && *open != '"' && *open != '\'') ++open;
  if (open == end) return false;
  // Values are short: a few bytes one by one before memchr takes over.
  const char* close = open + 1;
  for (const char* stop = std::min(end, close + 16); close < stop && *close != *open;) ++close;
  // This test must come before the next one, which reads the byte at close.
  if (close == end) return false;
  if (*close != *open) {
    close = static_cast<const char*>(std::memchr(close, *open, size_t(end - close)));
    if (!close) return false;
  }
  Value = std::string_view(open + 1, size_t(close - open - 1));
  EndPos = int32_t(close - t) + 1;
  return true;
}

bool TXMLNodeAttributes::ReadQuotedValue(const std::string& S, int32_t Start, int32_t& EndPos,
                                         std::string& Value) {
  std::string_view v;
  if (!ReadQuotedView(S, Start, EndPos, v)) return false;
  Value.assign(v);
  return true;
}
