// Helpers of the engine's tests: building tables field by field and dumping a model to
// text for whole comparisons.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "EngineObjects.h"

struct TFieldDef {
  std::string Name;
  uint8_t Kind;  // ofkKeyField or ofkDataField
  uint8_t DataType;
  std::string Formula = "";
  uint8_t Size = 0;
};

inline void DefineFields(IOrmixTable* T, const std::vector<TFieldDef>& Fields) {
  T->SetState(osEditing);
  Ref<IOrmixFieldSchemas> fs = T->GetSchema()->GetFieldSchemas();
  for (const auto& d : Fields) {
    Ref<IOrmixFieldSchema> f = fs->Add(d.Kind);
    f->SetName(d.Name);
    if (d.Kind != ofkKeyField) f->SetDataType(d.DataType);
    f->SetSize(d.Size);
    if (!d.Formula.empty()) f->SetFormula(d.Formula);
  }
  T->SetState(osReady);
}

// Appends a record with the values (field name, value) in order; answers its identifier.
inline int32_t AddRow(IOrmixTable* T, const std::vector<std::pair<std::string, Variant>>& Values) {
  Ref<IOrmixRecord> r = T->NewRecord();
  for (const auto& [n, v] : Values) r->SetAsVariant(n, v);
  T->AddRecord(r.get());
  return r->GetID();
}

inline std::string VariantText(const Variant& v) {
  switch (v.Type()) {
    case TVarType::Empty:
      return "<empty>";
    case TVarType::Null:
      return "<null>";
    case TVarType::String:
      return "'" + v.AsString() + "'";
    case TVarType::Boolean:
      return v.AsBoolean() ? "true" : "false";
    default:
      return v.AsString();
  }
}

// Same type and, for numbers, the same bits (a text compares byte for byte).
inline bool SameBits(const Variant& A, const Variant& B) {
  if (A.Type() != B.Type()) return false;
  switch (A.Type()) {
    case TVarType::Double:
    case TVarType::Currency:
    case TVarType::DateTime: {
      const double a = A.AsDouble(), b = B.AsDouble();
      return std::memcmp(&a, &b, sizeof a) == 0;
    }
    default:
      return A.AsString() == B.AsString();
  }
}

// A currency amount (what FromCurrency gives) that FromCurrency would move if it rounded
// it again; such amounts exist from about 2.7e11 on. 0 when none turns up.
inline double UnstableCurrencyAmount() {
  for (int i = 0; i < 100000; ++i) {
    const double s = Variant::FromCurrency(3e11 + i * 0.12347 + i * i * 1e-5).AsDouble();
    if (Variant::FromCurrency(s).AsDouble() != s) return s;
  }
  return 0;
}

// One line per table, field and record, values typed as the getters give them.
inline std::string DumpTable(IOrmixTable* T) {
  std::string s = "table " + T->GetName() + " state " + std::to_string(T->GetState()) + "\n";
  Ref<IOrmixFieldSchemas> fs = T->GetSchema()->GetFieldSchemas();
  for (int i = 0; i < fs->GetCount(); ++i) {
    Ref<IOrmixFieldSchema> f = fs->GetItem(i);
    s += "  field " + f->GetName() + (f->IsDataField() ? " data " : " key ") +
         std::to_string(f->GetDataType()) + " size " + std::to_string(f->GetSize()) +
         (f->GetFormula().empty() ? "" : " = " + f->GetFormula()) + "\n";
  }
  for (int r = 0; r < T->GetRecordCount(); ++r) {
    Ref<IOrmixRecord> rec = T->GetRecord(r);
    s += "  #" + std::to_string(rec->GetID());
    for (int i = 0; i < fs->GetCount(); ++i)
      s += " " + VariantText(rec->GetAsVariant(fs->GetItem(i)->GetName()));
    s += "\n";
  }
  return s;
}

inline std::string DumpModel(IOrmixModel* M) {
  Ref<IOrmixTables> ts = M->GetDatabase(0)->GetTables();
  std::string s = "model state " + std::to_string(M->GetState()) + "\n";
  for (int i = 0; i < ts->GetCount(); ++i) s += DumpTable(ts->GetItem(i).get());
  return s;
}

// Checks that counted engine objects made during a test are all released at its end.
class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FLive = TInterfacedBase::LiveCount();
    E = new TEngine;
  }
  void TearDown() override {
    E = nullptr;
    EXPECT_EQ(TInterfacedBase::LiveCount(), FLive) << "counted objects leaked";
  }
  Ref<IOrmixEngine> E;

 private:
  long FLive = 0;
};

// Runs Fn and answers the message of the EOrmixException it raises ("" when none).
template <class F>
std::string EngineError(F&& Fn) {
  try {
    Fn();
  } catch (const EOrmixException& e) {
    return e.Message();
  }
  return "";
}
