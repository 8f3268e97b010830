// A grid row for the row rules: field texts by name, and the names that were asked for.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "MirelExcelGridIntfs.h"

class TFakeRecord : public TInterfacedObject<IRiloRecord> {
 public:
  explicit TFakeRecord(std::map<std::string, std::string> Fields) : FFields(std::move(Fields)) {}
  std::string GetFieldText(const std::string& FieldName) override {
    Asked.push_back(FieldName);
    auto it = FFields.find(FieldName);
    return it == FFields.end() ? std::string() : it->second;
  }
  std::vector<std::string> Asked;

 private:
  std::map<std::string, std::string> FFields;
};
