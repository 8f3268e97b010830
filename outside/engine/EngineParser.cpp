// The expression parser handed out by the parser provider: an expression of the engine's
// language whose names are variables, typed at compile time and valued at execution
// through the caller's callbacks.
#include "EngineLexer.h"
#include "EngineObjects.h"

namespace {

// Engine data-type codes that the type callback may answer.
constexpr uint8_t edtUnknownCode = 0;
constexpr uint8_t edtIntegerCode = 10;
constexpr uint8_t edtFloatCode = 11;
constexpr uint8_t edtStringCode = 12;
constexpr uint8_t edtBooleanCode = 13;
constexpr uint8_t edtDatetimeCode = 14;

// Holds one variant, null until something is set. Reading it as a Boolean tests the variant's
// truthiness and leaves the stored value as it was.
class TNadirValue : public TInterfacedObject<INadirValue> {
 public:
  bool GetAsBoolean() override { return IsTruthy(FValue); }
  void SetAsBoolean(bool Value) override { FValue = Variant(Value); }
  Variant GetAsVariant() override { return FValue; }
  void SetAsVariant(const Variant& Value) override { FValue = Value; }
  Variant FValue = Variant::Null();
};

// GetValue hands out the variable's own value object, so what a handler sets through it is what
// Execute reads back.
class TNadirVariable : public TInterfacedObject<INadirVariable> {
 public:
  explicit TNadirVariable(std::string Name) : FName(std::move(Name)), FValue(new TNadirValue) {}
  Ref<INadirValue> GetValue() override { return FValue.get(); }
  std::string GetName() override { return FName; }
  std::string FName;
  Ref<TNadirValue> FValue;
};

struct TVarInfo {
  std::string Name;
  uint8_t DataType;
};

class TNadirParser : public TInterfacedObject<INadirParser> {
 public:
  void Compile(const std::string& Expression, int32_t, TNadirGetVarTypeEvent OnGetVarType, int32_t) override {
    // The old expression goes first and the new one is stored last, so if compiling or the type
    // callback raises, Execute refuses to run instead of using stale variables.
    FExpr.reset();
    FVars.clear();
    FResult = new TNadirValue;
    auto e = TExpression::Compile(Expression);
    for (const std::string& n : e->FreeNames()) {
      // Without a callback the type stays unknown, and Typed then passes the variable's value
      // through unconverted.
      uint8_t t = edtUnknownCode;
      if (OnGetVarType) OnGetVarType(n, t);
      FVars.push_back({n, t});
    }
    FExpr = e;
  }

  void Execute(int32_t, int32_t) override {
    if (!FExpr) throw EOrmixException("The parser has no compiled expression", oecEvaluate);
    TEvalContext c;
    // Runs when the evaluation asks for a name. Names match ignoring ASCII case, and false reports
    // a name that Compile did not collect.
    c.Variables = [this](const std::string& Name, Variant& Value) {
      const TVarInfo* info = nullptr;
      for (const auto& v : FVars)
        if (SameTextAscii(v.Name, Name)) info = &v;
      if (!info) return false;
      if (!FOnGetVarValue)
        throw EOrmixException(Format("No value for the variable \"%s\" of \"%s\"", Name, FExpr->Text()),
                              oecEvaluate);
      // A new variable for each request starts as null, so a handler that sets nothing yields
      // null, not an earlier value.
      Ref<TNadirVariable> var(new TNadirVariable(info->Name));
      FOnGetVarValue(var.get());
      Value = Typed(var->FValue->FValue, info->DataType, info->Name);
      return true;
    };
    Variant r = EvaluateExpression(*FExpr, c);
    // A new object is made only after evaluation succeeds: results handed out earlier keep their
    // values, and a failed run leaves the previous result in place.
    FResult = new TNadirValue;
    FResult->FValue = r;
  }

  Ref<INadirValue> GetResult() override { return FResult.get(); }
  void SetOnGetVarValue(TNadirGetVarValueEvent OnGetVarValue) override {
    FOnGetVarValue = std::move(OnGetVarValue);
  }

 private:
  // Converts a handler's value to the type answered at compile time: with code 10, the value is
  // coerced to oftLargeInt before the expression sees it.
  static Variant Typed(const Variant& v, uint8_t type, const std::string& name) {
    switch (type) {
      case edtBooleanCode:
        return v.IsEmptyOrNull() ? v : CoerceToDataType(v, oftBoolean, name);
      case edtIntegerCode:
        return CoerceToDataType(v, oftLargeInt, name);
      case edtFloatCode:
        return CoerceToDataType(v, oftFloat, name);
      case edtStringCode:
        return CoerceToDataType(v, oftString, name);
      case edtDatetimeCode:
        return CoerceToDataType(v, oftDateTime, name);
      default:
        return v;
    }
  }

  std::shared_ptr<TExpression> FExpr;
  std::vector<TVarInfo> FVars;
  // Never nil, so GetResult before the first Execute gives a null value.
  Ref<TNadirValue> FResult{new TNadirValue};
  TNadirGetVarValueEvent FOnGetVarValue;
};

class TParserProvider : public TInterfacedObject<IOrmixParserProvider> {
 public:
  Ref<INadirParser> CreateParser() override { return new TNadirParser; }
};

}  // namespace

Ref<IOrmixParserProvider> NewParserProvider() { return new TParserProvider; }
