#include "VantorDBService.h"

#include <strings.h>

#include <exception>

#include "Application.h"
#include "Classes.h"
#include "MirelHashUtils.h"
#include "SysUtils.h"
#include "VantorNormDBUpdateConsts.h"

std::string BracketName(const std::string& Name) {
  std::string r;
  r.reserve(Name.size());
  for (char c : Name) {
    r += c;
    if (c == ']') r += ']';
  }
  return r;
}

std::string ReleaseConnectionString(const std::string& DBFile) {
  return Format(VantorConsts::SConnectionString, QuoteConnectionValue(DBFile));
}

// ---- TADOConnectionHelper

TADOConnectionHelper::TADOConnectionHelper(const std::string& ConnectionString)
    : FConnectionString(ConnectionString) {
  MIREL_ASSERT(!ConnectionString.empty());
  FConnection = std::make_unique<TSqliteConnection>();
  FConnection->SetScratchTable(STempTable);
}

TADOConnectionHelper::~TADOConnectionHelper() {
  try {
    CloseConnection();
  } catch (...) {
  }
}

void TADOConnectionHelper::OpenConnection() {
  if (FConnection && !FConnection->Connected()) FConnection->Open(FConnectionString);
}

void TADOConnectionHelper::CloseConnection() {
  if (FConnection && FConnection->Connected()) FConnection->Close();
}

void TADOConnectionHelper::DiscardConnection() {
  if (!FConnection || !FConnection->Connected()) return;
  // A statement the database refused leaves the connection sound (it may be kept, and
  // TempTBL with it); failed storage, or a failure of any other kind, does not.
  bool sound = false;
  try {
    if (std::current_exception()) std::rethrow_exception(std::current_exception());
  } catch (const EDatabaseError& e) {
    sound = !e.StorageFailure();
  } catch (...) {
  }
  if (sound) {
    try {
      FConnection->Close();  // the failure in hand is the one to report
    } catch (...) {
    }
  }
  FConnection->Discard();  // nothing when closed above
}

void TADOConnectionHelper::ExecSQL(const std::string& SQL) {
  if (!FConnection) return;
  OpenConnection();
  try {
    FConnection->Execute(SQL);
  } catch (...) {
    DiscardConnection();
    throw;
  }
  CloseConnection();
}

bool TADOConnectionHelper::TableExists(const std::string& TableName) {
  OpenConnection();
  bool found = false;
  try {
    for (const std::string& name : FConnection->GetTableNames())
      if (SameText(name, TableName)) {  // ASCII letters in either case, as UpperCase folds them
        found = true;
        break;
      }
  } catch (...) {
    DiscardConnection();
    throw;
  }
  CloseConnection();
  return found;
}

std::vector<std::string> TADOConnectionHelper::GetFieldNames(const std::string& TableName) {
  OpenConnection();
  return FConnection->GetFieldNames(TableName);
}

// ---- TDataOperater

TDataOperater::TDataOperater(const std::string& ConnectionString)
    : FHelper(std::make_unique<TADOConnectionHelper>(ConnectionString)) {}

TDataOperater::~TDataOperater() {
  try {
    FHelper->CloseConnection();
  } catch (...) {
  }
}

bool TDataOperater::TableExists(const std::string& TableName) { return FHelper->TableExists(TableName); }

void TDataOperater::ExecSQL(const std::string& SQL) { FHelper->ExecSQL(SQL); }

void TDataOperater::ExecuteSQL(const std::string& SQL) { FHelper->ExecSQL(SQL); }

std::unique_ptr<TADODataSet> TDataOperater::OpenQuery(const std::string& SQL) {
  FHelper->OpenConnection();
  std::unique_ptr<TADODataSet> ds;
  try {
    ds = std::make_unique<TADODataSet>(FHelper->Connection(), SQL);
    ds->Open();
  } catch (...) {
    FHelper->DiscardConnection();
    throw;
  }
  FHelper->CloseConnection();
  return ds;
}

namespace {

// Appends one dataset row per view record inside one opening of the connection: Opened
// runs once the dataset is open, Column(name) gives a schema field's dataset column (-1:
// none), and Finish(DataSet) completes each row before it is posted. A failure discards
// the connection and is raised again.
template <class FOpened, class FColumn, class FFinish>
void AppendViewRows(TADOConnectionHelper& Helper, IOrmixView* View, TADODataSet* DataSet, FOpened&& Opened,
                    FColumn&& Column, FFinish&& Finish) {
  MIREL_ASSERT(DataSet != nullptr);
  Helper.OpenConnection();
  auto finish = [&](bool Failed) {
    DataSet->Close();
    if (Failed)
      Helper.DiscardConnection();
    else
      Helper.CloseConnection();
  };
  try {
    DataSet->Open();
    Opened();
    for (int32_t q = 0; q < View->GetRecordCount(); ++q) {
      DataSet->Insert();
      Ref<IOrmixFieldSchemas> fields = View->GetTable()->GetSchema()->GetFieldSchemas();
      Ref<IOrmixRecord> record = View->GetRecord(q);
      for (int32_t r = 0; r < fields->GetCount(); ++r) {
        std::string name = fields->GetItem(r)->GetName();
        if (const int at = Column(name); at >= 0) DataSet->SetField(at, record->GetAsVariant(name));
      }
      Finish(*DataSet);
      DataSet->Post();
    }
  } catch (...) {
    try {
      finish(true);
    } catch (...) {
    }
    throw;
  }
  finish(false);
}

}  // namespace

void TDataOperater::ImportViewRecords(IOrmixView* View, TADODataSet* DataSet) {
  // Field name -> dataset field index, names compared ignoring case; built once the
  // dataset is open (two names equal but for case are the hash map's duplicate error).
  TStrKeyHash index(257, false);
  AppendViewRows(
      *FHelper, View, DataSet,
      [&] {
        Application::ProcessMessages();
        for (int i = 0; i < DataSet->FieldCount(); ++i) index.Add(DataSet->FieldName(i), i);
      },
      [&](const std::string& Name) {
        TStrKeyHashNode* node = index.Find(Name);
        return node ? int(node->Value) : -1;
      },
      [](TADODataSet&) {});
}

void TDataOperater::ImportViewRecordsWithValue(IOrmixView* View, TADODataSet* DataSet,
                                               const std::string& FieldName, const Variant& Value) {
  AppendViewRows(
      *FHelper, View, DataSet, [] {}, [&](const std::string& Name) { return DataSet->FindField(Name); },
      [&](TADODataSet& Rows) {
        if (const int at = Rows.FindField(FieldName); at >= 0) Rows.SetField(at, Value);
      });
}

void TDataOperater::GetExistingFieldList(const std::string& TableName, IOrmixTableSchema* Schema,
                                         std::string& FieldList) {
  FieldList.clear();
  std::vector<std::string> columns;
  if (TableExists(TableName)) {
    try {
      columns = FHelper->GetFieldNames(TableName);
    } catch (...) {
      FHelper->DiscardConnection();
      throw;
    }
    // The listing opened the connection; this operation closes it like every other.
    FHelper->CloseConnection();
  }
  Ref<IOrmixFieldSchemas> fields = Schema->GetFieldSchemas();
  for (int32_t i = 0; i < fields->GetCount(); ++i) {
    std::string name = fields->GetItem(i)->GetName();
    for (const std::string& c : columns)
      if (strcasecmp(c.c_str(), name.c_str()) == 0) {
        FieldList += "[" + BracketName(name) + "],";
        break;
      }
  }
}
