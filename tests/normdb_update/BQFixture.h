// Fixtures of the bill-of-quantities and guide builder tests: engine tables and models
// of the real engine made from a field list and rows, a bill-of-quantities library and a
// guide whose tables the test sets by getter name, and a table that cannot be read as a
// view.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "OrmixEngineUtils.h"
#include "VantorHostIntf.h"
#include "VantorModelUtils.h"

namespace bqfix {

// A field of a fixture table: kind, name, data type.
struct TFieldDef {
  uint8_t Kind;
  std::string Name;
  uint8_t Type = oftInteger;
};
using TRows = std::vector<std::vector<Variant>>;

// Fills a table in state 0 with fields and rows (values in field order; a null variant
// leaves the field null; the key field's value is the record identifier).
inline void Fill(IOrmixTable* T, const std::vector<TFieldDef>& Fields, const TRows& Rows) {
  T->SetState(osEditing);
  for (const auto& f : Fields) AddTableField(T, f.Kind, f.Name, f.Type);
  T->SetState(osReady);
  for (const auto& row : Rows) {
    Ref<IOrmixRecord> r = T->NewRecord();
    for (size_t i = 0; i < row.size() && i < Fields.size(); ++i)
      if (!row[i].IsEmptyOrNull()) r->SetAsVariant(Fields[i].Name, row[i]);
    T->AddRecord(r.get());
  }
}

// A free-standing engine table named Name.
inline Ref<IOrmixTable> Table(const std::string& Name, const std::vector<TFieldDef>& Fields,
                              const TRows& Rows = {}) {
  Ref<IOrmixTable> t = GetOrmixEngine("")->CreateTable(nullptr, 0, 0);
  t->SetName(Name);
  Fill(t.get(), Fields, Rows);
  return t;
}

// Adds a table to a model.
inline Ref<IOrmixTable> AddTable(IOrmixModel* M, const std::string& Name,
                                 const std::vector<TFieldDef>& Fields, const TRows& Rows = {}) {
  Ref<IOrmixTable> t = M->GetDatabase(0)->GetTables()->AddTable(Name);
  Fill(t.get(), Fields, Rows);
  return t;
}

inline Ref<IOrmixModel> NewModel() { return GetOrmixEngine("")->CreateModel(0, nullptr); }

// A table of the engine that answers only as a table, never as a view.
class TTableOnly : public TInterfacedObject<IOrmixTable> {
 public:
  explicit TTableOnly(Ref<IOrmixTable> T) : F(std::move(T)) {}
  Ref<IOrmixRecord> NewRecord() override { return F->NewRecord(); }
  void AddRecord(IOrmixRecord* R) override { F->AddRecord(R); }
  void Clear() override { F->Clear(); }
  Ref<IOrmixRecord> Locate(const std::string& N, const Variant& V) override { return F->Locate(N, V); }
  Ref<IOrmixRecord> FindFirst(const std::string& X, int32_t O) override { return F->FindFirst(X, O); }
  Ref<IOrmixRecord> FindByID(int32_t ID) override { return F->FindByID(ID); }
  void CreateView(const std::string& X, Ref<IOrmixView>& V, int32_t O, int32_t R) override {
    F->CreateView(X, V, O, R);
  }
  void CopyFrom(IOrmixTable* S) override { F->CopyFrom(S); }
  Ref<IOrmixTableSchema> GetSchema() override { return F->GetSchema(); }
  int32_t GetRecordCount() override { return F->GetRecordCount(); }
  Ref<IOrmixRecord> GetRecord(int32_t I) override { return F->GetRecord(I); }
  uint8_t GetState() override { return F->GetState(); }
  void SetState(uint8_t S) override { F->SetState(S); }
  std::string GetName() override { return F->GetName(); }
  void SetName(const std::string& N) override { F->SetName(N); }
  Ref<IOrmixModel> GetModel() override { return F->GetModel(); }

 private:
  Ref<IOrmixTable> F;
};

// A bill-of-quantities library whose tables are set by getter name without "Get"
// ("TradeTable", "BQItemTable", "TradeSummaryDict", ...); an unset name answers nil.
// NoSub names sub-objects ("TradeData", "ItemData", ...) that the library does not give.
class TBQLibrary
    : public TInterfacedObject<IBQDB, IBQDBData, IBQTradeData, IBQItemData, IBQSectionData, IBQDBInfoData> {
 public:
  std::map<std::string, Ref<IOrmixTable>> Tables;
  std::vector<std::string> NoSub;
  Ref<IBQGuideDBs> Guides;

  std::string GetName() override { return "测试清单库"; }
  Ref<IBQDBData> GetData() override { return static_cast<IBQDBData*>(this); }
  Ref<IBQTradeData> GetTradeData() override { return Sub<IBQTradeData>("TradeData"); }
  Ref<IBQItemData> GetItemData() override { return Sub<IBQItemData>("ItemData"); }
  Ref<IBQSectionData> GetSectionData() override { return Sub<IBQSectionData>("SectionData"); }
  Ref<IBQDBInfoData> GetDBInfoData() override { return Sub<IBQDBInfoData>("DBInfoData"); }
  Ref<IBQGuideDBs> GetGuideDBs() override { return Guides; }
  Ref<IOrmixTable> GetTradeSummaryDict() override { return T("TradeSummaryDict"); }
  Ref<IOrmixTable> GetTradeTable() override { return T("TradeTable"); }
  Ref<IOrmixTable> GetBQItemTable() override { return T("BQItemTable"); }
  Ref<IOrmixTable> GetBQSpecValTable() override { return T("BQSpecValTable"); }
  Ref<IOrmixTable> GetBQSpecTable() override { return T("BQSpecTable"); }
  Ref<IOrmixTable> GetBQWorkScopeTable() override { return T("BQWorkScopeTable"); }
  Ref<IOrmixTable> GetTradeRelationTable() override { return T("TradeRelationTable"); }
  Ref<IOrmixTable> GetRelationTable() override { return T("RelationTable"); }
  Ref<IOrmixTable> GetSectionTable() override { return T("SectionTable"); }
  Ref<IOrmixTable> GetDBInfoTable() override { return T("DBInfoTable"); }

 private:
  Ref<IOrmixTable> T(const std::string& Key) {
    auto it = Tables.find(Key);
    return it == Tables.end() ? nullptr : it->second;
  }
  template <class I>
  Ref<I> Sub(const std::string& Name) {
    for (auto& n : NoSub)
      if (n == Name) return nullptr;
    return Ref<I>(static_cast<I*>(this));
  }
};

// A guide whose per-item models are set by bill item; it counts the requests per item.
class TGuide : public TInterfacedObject<IBQGuideDB, IBQGuideData> {
 public:
  std::map<int32_t, Ref<IOrmixModel>> IndexModels, ParamModels;
  std::map<int32_t, int> Requests;
  Ref<IOrmixTable> IndexDBInfo;

  Ref<IBQGuideData> GetData() override { return static_cast<IBQGuideData*>(this); }
  std::string GetName() override { return "测试指引"; }
  Ref<IOrmixTable> GetIndexDBInfoTable() override { return IndexDBInfo; }
  Ref<IOrmixModel> GetItemParamModel(int32_t BQItemID) override { return Of(ParamModels, BQItemID); }
  Ref<IOrmixModel> GetItemIndexModel(int32_t BQItemID) override { return Of(IndexModels, BQItemID); }

 private:
  Ref<IOrmixModel> Of(std::map<int32_t, Ref<IOrmixModel>>& Models, int32_t ID) {
    ++Requests[ID];
    auto it = Models.find(ID);
    return it == Models.end() ? nullptr : it->second;
  }
};

}  // namespace bqfix
