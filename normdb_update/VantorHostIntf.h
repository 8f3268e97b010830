// The host's library data as the tool reaches it: the context service that the host
// passes to NormDBUpdate, its lists of bill-of-quantities and norm libraries, and each
// library's data objects, which give engine tables, views and models. Every object is a
// counted interface owned by the host. A getter whose result a caller tests for nil may
// answer nil (the step is skipped); all others must answer. Repeated requests give the
// same answers. Operations stand in their declared order.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Interface.h"
#include "OrmixEngineIntf.h"

class IBQDBs;
class IBQDB;
class IBQDBData;
class IBQGuideDBs;
class IBQGuideDB;
class INormDBs;
class INormDB;
class INormDBTrade;
class INormDBData;

// Handlers of the host's export calls. The host calls them at once, once per table or
// price model it hands over; Context is the caller's own object (its database service),
// passed back unchanged. The table or model is the host's and lives at least for the call.
using TOrmixTableEvent = std::function<void(IOrmixTable* Table, void* Context)>;
using TNormPriceModelEvent =
    std::function<void(IOrmixModel* Model, void* Context, int32_t PriceFileID, INormDBTrade* Trade)>;

// ---- Bill-of-quantities libraries

class IBQTradeData : public IInterface {
 public:
  static constexpr TGUID IID = MakeGUID("{F96C6FA3-575E-4C38-B8EA-8200B932B278}");
  virtual Ref<IOrmixTable> GetTradeTable() = 0;
};

class IBQItemData : public IInterface {
 public:
  static constexpr TGUID IID = MakeGUID("{74F23588-B1EF-4C73-86D6-712B04901FF2}");
  virtual Ref<IOrmixTable> GetBQItemTable() = 0;
  virtual Ref<IOrmixTable> GetBQSpecValTable() = 0;
  virtual Ref<IOrmixTable> GetBQSpecTable() = 0;
  virtual Ref<IOrmixTable> GetBQWorkScopeTable() = 0;
  virtual Ref<IOrmixTable> GetTradeRelationTable() = 0;
  virtual Ref<IOrmixTable> GetRelationTable() = 0;
};

class IBQSectionData : public IInterface {
 public:
  static constexpr TGUID IID = MakeGUID("{916C531F-316F-496D-A356-17ACEE0DCFF7}");
  virtual Ref<IOrmixTable> GetSectionTable() = 0;
};

class IBQDBInfoData : public IInterface {
 public:
  static constexpr TGUID IID = MakeGUID("{B4EDBA2C-1F45-449F-9D2F-DBAC7F6731B9}");
  virtual Ref<IOrmixTable> GetDBInfoTable() = 0;
};

class IBQGuideData : public IInterface {
 public:
  static constexpr TGUID IID = MakeGUID("{6ABE3AF4-8D11-450B-99B4-EEBC6461C23D}");
  // The parameter and the index model of one bill item (its record identifier); nil
  // when the guide has none for that item.
  virtual Ref<IOrmixModel> GetItemParamModel(int32_t BQItemID) = 0;
  virtual Ref<IOrmixModel> GetItemIndexModel(int32_t BQItemID) = 0;
};

class IBQGuideDB : public IInterface {
 public:
  static constexpr TGUID IID = MakeGUID("{0CE86F6F-B15D-4C1E-92E3-1313D6F06142}");
  virtual Ref<IBQGuideData> GetData() = 0;
  virtual std::string GetName() = 0;
  virtual Ref<IOrmixTable> GetIndexDBInfoTable() = 0;
};

class IBQGuideDBs : public IInterface {
 public:
  static constexpr TGUID IID = MakeGUID("{5C6E74D8-188C-4227-8E31-1BC98E8198F8}");
  virtual int32_t GetCount() = 0;
  virtual Ref<IBQGuideDB> GetItem(int32_t Index) = 0;  // 0 <= Index < GetCount
};

class IBQDBData : public IInterface {
 public:
  static constexpr TGUID IID = MakeGUID("{8F088071-5373-4451-8F7A-7386A12E1628}");
  virtual Ref<IBQTradeData> GetTradeData() = 0;
  virtual Ref<IBQItemData> GetItemData() = 0;
  virtual Ref<IBQSectionData> GetSectionData() = 0;
  virtual Ref<IBQDBInfoData> GetDBInfoData() = 0;
  virtual Ref<IBQGuideDBs> GetGuideDBs() = 0;
  virtual Ref<IOrmixTable> GetTradeSummaryDict() = 0;
};

class IBQDB : public IInterface {
 public:
  static constexpr TGUID IID = MakeGUID("{A5F5ED68-449F-4732-AE0B-471C10FC4143}");
  virtual std::string GetName() = 0;
  virtual Ref<IBQDBData> GetData() = 0;
};

class IBQDBs : public IInterface {
 public:
  static constexpr TGUID IID = MakeGUID("{A83A23ED-D5BB-4FEC-B11F-AFABDD760550}");
  virtual int32_t GetCount() = 0;
  virtual Ref<IBQDB> GetItem(int32_t Index) = 0;  // 0 <= Index < GetCount
};

// ---- Norm libraries: the sub-objects of a specialty's data object

class INormDBInfoData : public IInterface {
 public:
  static constexpr TGUID IID = MakeGUID("{00CC1442-3218-4CB8-BD7A-D8CE03102090}");
  virtual Ref<IOrmixTable> GetDBInfoTable() = 0;
};

class INormTradeData : public IInterface {
 public:
  static constexpr TGUID IID = MakeGUID("{DF7CF6B8-56E1-415B-AF83-CCDE9DB03356}");
  virtual Ref<IOrmixTable> GetTradeTable() = 0;
};

class INormSectionData : public IInterface {
 public:
  static constexpr TGUID IID = MakeGUID("{DB20ABB3-BAFF-4E23-AA25-FA2AB70960D0}");
  virtual Ref<IOrmixTable> GetSectionTable() = 0;
};

class INormItemData : public IInterface {
 public:
  static constexpr TGUID IID = MakeGUID("{A2880763-B5F0-4EDE-AD46-44763FB8933E}");
  // The norm item's own model (its record identifier); Mode is the host's (the tool
  // passes 1). Nil when the host has none.
  virtual Ref<IOrmixModel> GetItemModel(int32_t NormItemID, int32_t Mode) = 0;
  virtual Ref<IOrmixTable> GetNormItemTable() = 0;
  virtual Ref<IOrmixTable> GetLMMDetailTable() = 0;
  // Hand the item tables to Handler, one call per table, with Context passed back.
  virtual void ExportTables(void* Context, const TOrmixTableEvent& Handler) = 0;
  virtual void ExportTablesEx(void* Context, const TOrmixTableEvent& Handler) = 0;
  // Hands the price models of one price file to Handler with Context, PriceFileID and Trade.
  virtual void ExportPriceModels(void* Context, int32_t PriceFileID, const TNormPriceModelEvent& Handler,
                                 INormDBTrade* Trade) = 0;
  virtual Ref<IOrmixTable> GetNormItemInfoTable() = 0;
};

class INormResCatalogData : public IInterface {
 public:
  static constexpr TGUID IID = MakeGUID("{67D8B833-9E01-47E4-A41E-9DD5661B97E7}");
  virtual Ref<IOrmixTable> GetResCatalogTable() = 0;
};

class INormResourceData : public IInterface {
 public:
  static constexpr TGUID IID = MakeGUID("{5E77CD66-A60C-49FB-8054-2FDACF6CB16E}");
  // The resources carrying that code (nil or a view of zero or more records).
  virtual Ref<IOrmixView> GetResourcesByCode(const std::string& Code) = 0;
  virtual Ref<IOrmixTable> GetPrimaryMaterialTable() = 0;
  virtual Ref<IOrmixTable> GetPrimaryMaterialDetailTable() = 0;
  virtual Ref<IOrmixTable> GetSWCTable() = 0;
  virtual Ref<IOrmixTable> GetSWCDetailTable() = 0;
  virtual Ref<IOrmixModel> GetMixResModel() = 0;
  // Hands the resource tables to Handler, one call per table, with Context passed back.
  virtual void ExportTables(void* Context, const TOrmixTableEvent& Handler) = 0;
};

class INormStandardConvData : public IInterface {
 public:
  static constexpr TGUID IID = MakeGUID("{30A9A38F-C19D-4085-94A4-E6B67CDD4154}");
  virtual Ref<IOrmixModel> GetStandardConvModel() = 0;
};

class INormItemRelationData : public IInterface {
 public:
  static constexpr TGUID IID = MakeGUID("{D4D0D711-7A2C-40A0-BFF1-AF9CF626D068}");
  virtual Ref<IOrmixTable> GetNormItemRelationTable() = 0;
};

class INormItemLinkData : public IInterface {
 public:
  static constexpr TGUID IID = MakeGUID("{5733AA74-BD6C-41D6-B6B1-E10DDEA49F63}");
  virtual Ref<IOrmixModel> GetLinkGroupModel() = 0;
  virtual Ref<IOrmixModel> GetLinkIndexModel() = 0;
};

class INormWorkScopeData : public IInterface {
 public:
  static constexpr TGUID IID = MakeGUID("{080232D2-A52B-4C7F-B838-72008C738659}");
  virtual Ref<IOrmixTable> GetWorkScopeTable() = 0;
  virtual Ref<IOrmixTable> GetAnnotationTable() = 0;
};

class INormBatchConvData : public IInterface {
 public:
  static constexpr TGUID IID = MakeGUID("{19DE3447-1608-4CF2-9EAF-1C22CA759BAB}");
  virtual Ref<IOrmixModel> GetBatchConvModel() = 0;
};

class INormRatioData : public IInterface {
 public:
  static constexpr TGUID IID = MakeGUID("{32D27827-6F72-48B3-834B-3F229F47811F}");
  virtual Ref<IOrmixTable> GetRatioCatalogTable() = 0;
  // The ratios of one catalog record (its record identifier).
  virtual Ref<IOrmixView> GetRatioTable(int32_t CatalogID) = 0;
};

class INormCustomTypeData : public IInterface {
 public:
  static constexpr TGUID IID = MakeGUID("{323E15B7-847E-4497-A0D9-FD964BCF27EF}");
  // Kind 1 or 2.
  virtual Ref<IOrmixView> GetTypeDefineView(int32_t Kind) = 0;
  virtual Ref<IOrmixView> GetTypeValueView(int32_t Kind) = 0;
};

class INormPriceData : public IInterface {
 public:
  static constexpr TGUID IID = MakeGUID("{65D81B47-E2FD-4266-9A59-6574A307D9BC}");
  virtual Ref<IOrmixTable> GetPriceFileTable() = 0;
};

class INormDictData : public IInterface {
 public:
  static constexpr TGUID IID = MakeGUID("{EC322BEE-8669-4791-B0C2-46AF5FBDC80D}");
  virtual Ref<IOrmixTable> GetTradeSummaryDict() = 0;
  virtual Ref<IOrmixTable> GetBQTradeSummaryDict() = 0;
  virtual Ref<IOrmixTable> GetCostFileDict() = 0;
};

// The data object of a norm specialty, or of one of its price files.
class INormDBData : public IInterface {
 public:
  static constexpr TGUID IID = MakeGUID("{C6240B22-B7C1-4AE0-9159-5A9E3E4FAC5A}");
  virtual Ref<INormDBInfoData> GetDBInfoData() = 0;
  virtual Ref<INormTradeData> GetTradeData() = 0;
  virtual Ref<INormSectionData> GetSectionData() = 0;
  virtual Ref<INormItemData> GetNormItemData() = 0;
  virtual Ref<INormResCatalogData> GetResCatalogData() = 0;
  virtual Ref<INormResourceData> GetResourceData() = 0;
  virtual Ref<INormStandardConvData> GetStandardConvData() = 0;
  virtual Ref<INormItemRelationData> GetNormItemRelationData() = 0;
  virtual Ref<INormItemLinkData> GetNormItemLinkData() = 0;
  virtual Ref<INormWorkScopeData> GetWorkScopeData() = 0;
  virtual Ref<INormBatchConvData> GetBatchConvData() = 0;
  virtual Ref<INormRatioData> GetRatioData() = 0;
  virtual Ref<INormCustomTypeData> GetCustomTypeData() = 0;
  virtual Ref<INormPriceData> GetPriceData() = 0;
  virtual Ref<INormDictData> GetDictData() = 0;
  virtual std::string GetName() = 0;
};

// One specialty of a norm library.
class INormDBTrade : public IInterface {
 public:
  static constexpr TGUID IID = MakeGUID("{B8E539BC-8B95-4851-9896-097199E47BD2}");
  // PriceFileID -1: the specialty's own data; otherwise that price file's. The second
  // argument is always -1.
  virtual Ref<INormDBData> GetData(int32_t PriceFileID, int32_t Reserved) = 0;
  virtual std::string GetName() = 0;
};

class INormDB : public IInterface {
 public:
  static constexpr TGUID IID = MakeGUID("{A47EE3B3-5032-4A75-8126-E6CCCB6ADE52}");
  virtual std::string GetName() = 0;
  // The library's source folder: its price folders "市场价" and "信息价" and loose files.
  virtual std::string GetSourceDir() = 0;
  virtual int32_t GetTradeCount() = 0;
  virtual Ref<INormDBTrade> GetTrade(int32_t Index) = 0;  // 0 <= Index < GetTradeCount
};

class INormDBs : public IInterface {
 public:
  static constexpr TGUID IID = MakeGUID("{E0BB1E5B-F321-417D-87B5-F8AEB922BCCE}");
  virtual int32_t GetCount() = 0;
  virtual Ref<INormDB> GetItem(int32_t Index) = 0;  // 0 <= Index < GetCount
};

// The service the host passes to NormDBUpdate. Either list may be nil (nothing to build).
class IVantorContextService : public IInterface {
 public:
  static constexpr TGUID IID = MakeGUID("{B6A60C4D-AC07-4CC4-A55D-223FA38CA485}");
  virtual Ref<IBQDBs> GetBQDBs() = 0;
  virtual Ref<INormDBs> GetNormDBs() = 0;
};
