// Differential fuzz target of the stand-in host's SQL reader: every text the plain reader
// takes, SQLite must take too and hold the same tables (names, columns and keys, every
// value with its type, rows in the same order). A text the plain reader leaves goes to
// SQLite anyway, so only what it takes is compared. The streamed reading, where it takes a
// text, must hand over those same tables and rows.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "HostSQLReader.h"

namespace {
// The tables as the streamed reading hands them over.
class TCollect : public THostSQLSink {
 public:
  void Table(const THostSQLTable& T) override { Tables.push_back({T.Name, T.Columns, {}}); }
  void Row(size_t TableIndex, std::vector<Variant>& Values) override {
    std::vector<Variant>& to = Tables.at(TableIndex).Values;
    to.insert(to.end(), Values.begin(), Values.end());
  }
  std::vector<THostSQLTable> Tables;
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  const std::string text(reinterpret_cast<const char*>(Data), Size);
  std::vector<THostSQLTable> plain;
  if (!ReadPlainSQL(text, plain)) return 0;
  std::string sqlite;
  try {
    sqlite = SQLTablesText(ReadSQLThroughSQLite(text));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "the plain reader took a text that SQLite refuses: %s\n", e.what());
    std::abort();
  }
  const std::string read = SQLTablesText(plain);
  if (read != sqlite) {
    std::fprintf(stderr, "the plain reader read:\n%s\nSQLite holds:\n%s\n", read.c_str(), sqlite.c_str());
    std::abort();
  }
  TCollect streamed;
  if (StreamPlainSQL(text, streamed) && SQLTablesText(streamed.Tables) != read) {
    std::fprintf(stderr, "the streamed reading gave:\n%s\nthe plain reader read:\n%s\n",
                 SQLTablesText(streamed.Tables).c_str(), read.c_str());
    std::abort();
  }
  return 0;
}
