#include "MirelXMLDocAttr.h"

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
std::string TXMLNodeAttribute::GetText() { return XMLDecode(FText, (FOptions & xoDecodeLineBreaks) != 0); }
bool TXMLNodeAttribute::GetAsBinary(TXMLByteArray& Value) { return Base64StrToVar(FText, Value); }

std::string TXMLNodeAttribute::GetXML() {
  std::string r;
  AppendXML(r);
  return r;
}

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
  FNameHash = XMLNameHash(FName);
}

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

TXMLNodeAttributes::TXMLNodeAttributes(uint16_t Options) : FOptions(Options) {}

TXMLNodeAttributes::~TXMLNodeAttributes() = default;

Ref<IXMLNodeAttribute> TXMLNodeAttributes::Add(const std::string& Name) {
  int32_t i = IndexOf(Name);
  if (i != -1) return FList.GetItem(i);
  Ref<IXMLNodeAttribute> a(new TXMLNodeAttribute(Name, FOptions));
  FList.Add(a.get());
  return a;
}

int32_t TXMLNodeAttributes::IndexOf(const std::string& Name) {
  uint32_t h = XMLNameHash(Name);
  for (int32_t i = 0; i < FList.GetCount(); ++i) {
    IXMLNodeAttribute* a = FList.At(i);
    if (a->GetNameHash() == h && XMLSameText(Name, a->GetName())) return i;
  }
  return -1;
}

std::string TXMLNodeAttributes::GetXML() {
  std::string r;
  for (int32_t i = 0; i < FList.GetCount(); ++i) {
    if (i) r += ' ';
    // Every entry is one of ours (only this collection creates them).
    static_cast<TXMLNodeAttribute*>(FList.At(i))->AppendXML(r);
  }
  return r;
}

void TXMLNodeAttributes::SetRawValue(const std::string& Name, const std::string& Value) {
  if (Name.empty()) return;
  Add(Name)->SetRawText(Value);
}

bool TXMLNodeAttributes::ReadQuotedValue(const std::string& S, int32_t Start, int32_t& EndPos,
                                         std::string& Value) {
  int32_t l = int32_t(S.size());
  if (l == 0) return false;
  if (Start < 1) Start = 1;
  if (Start > l) Start = l;
  int n = 0;
  int32_t open = 0;
  char q = 0;
  for (int32_t i = Start; i <= l; ++i) {
    char c = S[size_t(i - 1)];
    if (c != '"' && c != '\'') continue;
    if (n == 1 && c != q) continue;
    ++n;
    if (n == 1) {
      open = i;
      q = c;
    } else {
      Value = S.substr(size_t(open), size_t(i - open - 1));
      EndPos = i;
      return true;
    }
  }
  return false;
}

void TXMLNodeAttributes::SetXML(const std::string& Value) {
  Clear();
  int32_t pos = 1;
  int32_t l = int32_t(Value.size());
  while (pos < l) {
    int32_t e = PosOutsideQuotes('=', Value, pos);
    if (e == 0) RaiseXMLError(kAttrMismatch);
    std::string name = TrimCopy(Value, pos, e - 1);
    int32_t endPos = 0;
    std::string v;
    if (!ReadQuotedValue(Value, e + 1, endPos, v)) RaiseXMLError(kAttrMismatch);
    SetRawValue(name, v);
    pos = endPos + 1;
  }
}
