#include "HostSQLReader.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <limits>
#include <memory>
#include <numeric>
#include <optional>
#include <string_view>

#include "SqliteDb.h"
#include "SysUtils.h"

namespace {

// ---- column affinity, as SQLite derives it from the declared type

enum class TAffinity { Blob, Text, Numeric, Integer, Real };

char Fold(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

// Names as SQLite compares them: ASCII letters in either case.
inline bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i] && Fold(a[i]) != Fold(b[i])) return false;
  return true;
}

TAffinity AffinityOf(const std::string& Declared) {
  const std::string t = UpperCase(Declared);
  auto has = [&](const char* w) { return t.find(w) != std::string::npos; };
  if (has("INT")) return TAffinity::Integer;
  if (has("CHAR") || has("CLOB") || has("TEXT")) return TAffinity::Text;
  if (t.empty() || has("BLOB")) return TAffinity::Blob;
  if (has("REAL") || has("FLOA") || has("DOUB")) return TAffinity::Real;
  return TAffinity::Numeric;
}

// ---- real numbers as SQLite's own conversion gives them
//
// SQLite turns a decimal literal into a double by scaling its digits with a long double,
// which is not always the correctly rounded value strtod gives. For the literals the plain
// reader takes (at most 18 digits, no exponent) this is the same computation; a check
// against the SQLite in use decides once whether the reader may take real numbers at all.

double SQLiteReal(int64_t Digits, int FractionDigits) {
  if (Digits == 0) return 0.0;
  int e = FractionDigits;
  while (e > 0 && Digits % 10 == 0) {
    Digits /= 10;
    --e;
  }
  if (e == 0) return double(Digits);
  long double scale = 1.0;
  while (e % 22) {
    scale *= 1.0e+1L;
    --e;
  }
  while (e > 0) {
    scale *= 1.0e+22L;
    e -= 22;
  }
  return double(static_cast<long double>(Digits) / scale);
}

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Whether SQLiteReal gives what the linked SQLite gives, on a spread of literals.
bool CheckRealsAgainstSQLite() {
  sqlite3* raw = nullptr;
  if (sqlite3_open(":memory:", &raw) != SQLITE_OK) {
    sqlite3_close(raw);
    return false;
  }
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(raw, sqlite3_close);
  struct TLiteral {
    int64_t Digits;
    int Fraction;
  };
  std::vector<TLiteral> literals;
  uint64_t x = 88172645463325252ull;  // xorshift: a fixed spread of digit strings
  for (int i = 0; i < 6000; ++i) {
    x ^= x << 13;
    x ^= x >> 7;
    x ^= x << 17;
    const int digits = 1 + int(x % 18);
    int64_t limit = 1;
    for (int k = 0; k < digits; ++k) limit *= 10;
    literals.push_back({int64_t((x >> 8) % uint64_t(limit)), int((x >> 3) % uint64_t(digits + 1))});
  }
  std::string sql = "VALUES ";
  for (size_t i = 0; i < literals.size(); ++i) {
    std::string d = std::to_string(literals[i].Digits);
    if (int(d.size()) <= literals[i].Fraction)
      d.insert(0, size_t(literals[i].Fraction - int(d.size()) + 1), '0');
    d.insert(d.size() - size_t(literals[i].Fraction), ".");
    sql += (i ? ",(" : "(") + d + ")";
  }
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db.get(), sql.c_str(), int(sql.size()), &stmt, nullptr) != SQLITE_OK) return false;
  bool same = true;
  for (size_t i = 0; same && i < literals.size(); ++i)
    same = sqlite3_step(stmt) == SQLITE_ROW &&
           SameBits(sqlite3_column_double(stmt, 0), SQLiteReal(literals[i].Digits, literals[i].Fraction));
  sqlite3_finalize(stmt);
  return same;
}

bool RealsReadAsSQLiteDoes() {
  static const bool same = CheckRealsAgainstSQLite();
  return same;
}

// ---- the plain reader

// SQLite's default limits: columns of a table, bytes of one statement.
constexpr size_t kMaxColumns = 2000;
constexpr size_t kMaxStatementBytes = 1000000000;

class TPlainReader {
 public:
  // With a Sink, each table and each row goes there as soon as it is read, and none is kept.
  explicit TPlainReader(const std::string& Text, THostSQLSink* Sink = nullptr)
      : p(Text.data()), end(Text.data() + Text.size()), FSink(Sink) {}

  bool Read(std::vector<THostSQLTable>& Tables) {
    while (true) {
      Skip();
      if (p == end) break;
      if (*p == ';') {
        ++p;
      } else if (Keyword("CREATE")) {
        if (!CreateTable(Tables)) return false;
      } else if (Keyword("INSERT")) {
        if (!Insert(Tables)) return false;
      } else {
        return false;
      }
    }
    if (!FSink)
      for (size_t i = 0; i < Tables.size(); ++i)
        if (!OrderByKey(Tables[i], FKeys[i])) return false;
    return true;
  }

 private:
  const char* p;
  const char* end;  // SQLite reads a text up to its first NUL byte: Skip moves the end there
  std::vector<std::vector<int64_t>> FKeys;        // per table: the key of every row, in insertion order
  std::vector<std::vector<TAffinity>> FAffinity;  // per table and column
  THostSQLSink* FSink;
  std::vector<Variant> FRow;  // the tuple being read

  // Blanks between tokens; a vertical tab is none (an unrecognized token to SQLite).
  static bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
  // Blanks around a number in a text, as SQLite's conversion skips them.
  static bool IsSpace(char c) { return IsBlank(c) || c == '\v'; }
  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
  static bool IsIdentStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' ||
           static_cast<unsigned char>(c) >= 0x80;
  }
  static bool IsIdentChar(char c) { return IsIdentStart(c) || IsDigit(c) || c == '$'; }

  // Blanks and comments. A NUL byte between tokens or in a comment ends the text (one in
  // a literal is an unfinished token, an error left to SQLite). A "/*" that ends the text
  // is no comment to SQLite but a slash.
  void Skip() {
    while (p < end) {
      if (IsBlank(*p)) {
        ++p;
      } else if (*p == '-' && p + 1 < end && p[1] == '-') {
        while (p < end && *p != '\n' && *p) ++p;
      } else if (*p == '/' && p + 2 < end && p[1] == '*' && p[2]) {
        const char* q = p + 2;
        while (q < end && *q && !(*q == '*' && q + 1 < end && q[1] == '/')) ++q;
        p = q < end && *q == '*' ? q + 2 : q;  // past the close, else at the NUL or the end
      } else if (*p == 0) {
        end = p;
      } else {
        return;
      }
    }
  }

  bool Punct(char c) {
    Skip();
    if (p < end && *p == c) {
      ++p;
      return true;
    }
    return false;
  }

  // A bare word, or empty.
  std::string Word() {
    Skip();
    if (p == end || !IsIdentStart(*p)) return {};
    const char* b = p;
    while (p < end && IsIdentChar(*p)) ++p;
    return std::string(b, p);
  }
  // A bare word that is no SQL keyword (a name SQLite surely takes as a name), or empty.
  std::string Ident() {
    std::string w = Word();
    return sqlite3_keyword_check(w.data(), int(w.size())) ? std::string() : w;
  }

  // SQLite keeps these type names, written alone, in capitals.
  static bool IsStandardType(const std::string& Type) {
    for (const char* name : {"INT", "INTEGER", "REAL", "TEXT", "BLOB", "ANY"})
      if (EqualNoCase(Type, name)) return true;
    return false;
  }

  bool Keyword(const char* Expected) {
    Skip();
    const char* q = p;
    for (const char* e = Expected; *e; ++e, ++q)
      if (q == end || Fold(*q) != *e) return false;
    if (q < end && IsIdentChar(*q)) return false;
    p = q;
    return true;
  }

  // A run of digits, at least one.
  bool Digits() {
    const char* b = p;
    while (p < end && IsDigit(*p)) ++p;
    return p != b;
  }

  bool StatementEnd() { return Punct(';') || (Skip(), p == end); }

  int FindTable(const std::vector<THostSQLTable>& Tables, const std::string& Name) const {
    for (size_t i = 0; i < Tables.size(); ++i)
      if (EqualNoCase(Tables[i].Name, Name)) return int(i);
    return -1;
  }

  bool CreateTable(std::vector<THostSQLTable>& Tables) {
    if (!Keyword("TABLE")) return false;
    THostSQLTable t;
    t.Name = Ident();
    if (t.Name.empty() || FindTable(Tables, t.Name) >= 0 || UpperCase(t.Name).rfind("SQLITE_", 0) == 0)
      return false;
    if (!Punct('(')) return false;
    std::vector<TAffinity> affinity;
    do {
      THostSQLColumn c;
      c.Name = Ident();  // a table constraint starts with a keyword
      if (c.Name.empty()) return false;
      for (const auto& o : t.Columns)
        if (EqualNoCase(o.Name, c.Name)) return false;
      Skip();
      const char* typeStart = p;
      const std::string type = Word();
      if (!type.empty() && p < end && *p == '(') {  // a size right after the type name: (n) or (n,m)
        ++p;
        if (!Digits()) return false;
        if (p < end && *p == ',') {
          ++p;
          if (!Digits()) return false;
        }
        if (p == end || *p != ')') return false;
        ++p;
      }
      c.Type.assign(typeStart, type.empty() ? typeStart : p);
      if (c.Type.size() == type.size() && IsStandardType(type))
        for (auto& ch : c.Type) ch = Fold(ch);
      if (!type.empty() && sqlite3_keyword_check(type.data(), int(type.size()))) return false;
      if (Keyword("PRIMARY")) {
        bool hasKey = false;
        for (const auto& o : t.Columns) hasKey = hasKey || o.Key;
        if (!Keyword("KEY") || !EqualNoCase(c.Type, "INTEGER") || hasKey) return false;
        c.Key = true;
      }
      affinity.push_back(AffinityOf(c.Type));
      t.Columns.push_back(std::move(c));
    } while (Punct(','));
    if (t.Columns.size() > kMaxColumns || !Punct(')') || !StatementEnd()) return false;
    Tables.push_back(std::move(t));
    FKeys.emplace_back();
    FAffinity.push_back(std::move(affinity));
    if (FSink) FSink->Table(Tables.back());
    return true;
  }

  bool Insert(std::vector<THostSQLTable>& Tables) {
    if (!Keyword("INTO")) return false;
    const int ti = FindTable(Tables, Ident());
    if (ti < 0) return false;
    THostSQLTable& t = Tables[size_t(ti)];
    const size_t width = t.Columns.size();
    std::vector<size_t> order(width);  // value k of a tuple goes to column order[k]
    std::iota(order.begin(), order.end(), 0);
    if (Punct('(')) {
      order.clear();
      do {
        const std::string name = Ident();
        size_t c = 0;
        while (c < width && !EqualNoCase(t.Columns[c].Name, name)) ++c;
        if (c == width || std::find(order.begin(), order.end(), c) != order.end()) return false;
        order.push_back(c);
      } while (Punct(','));
      if (!Punct(')')) return false;
    }
    size_t key = width;
    for (size_t c = 0; c < width; ++c)
      if (t.Columns[c].Key) key = c;
    if (key < width && std::find(order.begin(), order.end(), key) == order.end()) return false;
    if (!Keyword("VALUES")) return false;
    // Each tuple is read into one row; without a sink it joins the table's values, with one
    // it goes there at once. The sink takes the rows in the order SQLite would give them,
    // so a table's keys must rise from row to row: a key out of order (or given twice)
    // fails the streamed read.
    std::vector<int64_t>& keys = FKeys[size_t(ti)];
    do {
      if (!Punct('(')) return false;
      FRow.assign(width, Variant::Null());
      for (size_t k = 0; k < order.size(); ++k) {
        if (k && !Punct(',')) return false;
        const size_t c = order[k];
        std::optional<Variant> v = Literal(FAffinity[size_t(ti)][c], c == key);
        if (!v) return false;
        FRow[c] = std::move(*v);
      }
      if (!Punct(')')) return false;
      const int64_t id = key < width ? FRow[key].AsInt64() : 0;
      if (FSink) {
        if (key < width) {
          if (!keys.empty() && id <= keys[0]) return false;
          keys.assign(1, id);  // the last key is all the check needs
        }
        FSink->Row(size_t(ti), FRow);
      } else {
        if (key < width) keys.push_back(id);
        std::move(FRow.begin(), FRow.end(), std::back_inserter(t.Values));
      }
    } while (Punct(','));
    return StatementEnd();
  }

  // An integer as SQLite's reader gives it: 32 bits when it fits.
  static Variant Integer(int64_t v) {
    if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max())
      return Variant(int32_t(v));
    return Variant(v);
  }

  // One literal, stored as SQLite stores it in a column of Affinity; nothing for a literal
  // the plain reader leaves to SQLite.
  std::optional<Variant> Literal(TAffinity Affinity, bool IsKey) {
    Skip();
    if (p == end) return std::nullopt;
    if (*p == '\'') {
      std::string s;
      ++p;
      while (true) {
        const char* q = static_cast<const char*>(std::memchr(p, '\'', size_t(end - p)));
        if (!q || std::memchr(p, 0, size_t(q - p))) return std::nullopt;
        s.append(p, q);
        p = q + 1;
        if (p < end && *p == '\'') {
          s += '\'';
          ++p;
        } else {
          break;
        }
      }
      if (IsKey) return std::nullopt;
      if (Affinity != TAffinity::Text && Affinity != TAffinity::Blob) {
        // A numeric column turns a text that reads as a number into that number.
        size_t i = 0;
        while (i < s.size() && IsSpace(s[i])) ++i;
        if (i < s.size() && (IsDigit(s[i]) || s[i] == '+' || s[i] == '-' || s[i] == '.')) return std::nullopt;
      }
      return Variant(std::move(s));
    }
    if (IsIdentStart(*p)) {
      if (!Keyword("NULL") || IsKey) return std::nullopt;
      return Variant::Null();
    }
    bool negative = false;
    if (*p == '-' || *p == '+') {
      negative = *p == '-';
      ++p;
      if (p == end || !(IsDigit(*p) || *p == '.')) return std::nullopt;
    }
    int64_t digits = 0;
    int count = 0, fraction = 0;
    bool real = false;
    for (; p < end; ++p) {
      if (IsDigit(*p)) {
        if (++count > 18) return std::nullopt;
        digits = digits * 10 + (*p - '0');
        if (real) ++fraction;
      } else if (*p == '.' && !real) {
        real = true;
      } else {
        break;
      }
    }
    if (count == 0 || (p < end && (IsIdentChar(*p) || *p == '.')))
      return std::nullopt;  // an exponent, a hex number
    if (!real) {
      const int64_t v = negative ? -digits : digits;
      if (Affinity == TAffinity::Real) return Variant(double(v));
      if (Affinity == TAffinity::Text) return Variant(std::to_string(v));
      return Integer(v);
    }
    if (IsKey || Affinity == TAffinity::Text || !RealsReadAsSQLiteDoes()) return std::nullopt;
    if (negative && digits == 0) return std::nullopt;  // a negative zero
    double v = SQLiteReal(digits, fraction);
    if (negative) v = -v;
    if (Affinity == TAffinity::Integer || Affinity == TAffinity::Numeric) {
      // An integral real becomes an integer (all of these fit: at most 18 digits).
      const auto i = static_cast<int64_t>(v);
      if (double(i) == v) return Integer(i);
    }
    return Variant(v);
  }

  // Rows of a table with a key go in key order; a key given twice is an SQLite error.
  static bool OrderByKey(THostSQLTable& T, const std::vector<int64_t>& Keys) {
    if (Keys.empty() || std::is_sorted(Keys.begin(), Keys.end(), std::less_equal<int64_t>()))
      return std::adjacent_find(Keys.begin(), Keys.end()) == Keys.end();
    std::vector<size_t> rows(Keys.size());
    std::iota(rows.begin(), rows.end(), 0);
    std::stable_sort(rows.begin(), rows.end(), [&](size_t a, size_t b) { return Keys[a] < Keys[b]; });
    for (size_t i = 1; i < rows.size(); ++i)
      if (Keys[rows[i]] == Keys[rows[i - 1]]) return false;
    const size_t width = T.Columns.size();
    std::vector<Variant> sorted;
    sorted.reserve(T.Values.size());
    for (size_t r : rows)
      for (size_t c = 0; c < width; ++c) sorted.push_back(std::move(T.Values[r * width + c]));
    T.Values = std::move(sorted);
    return true;
  }
};

struct TSqliteCloser {
  void operator()(sqlite3* db) const { sqlite3_close(db); }
};

std::string QuotedName(const std::string& Name) {
  std::string quoted = "\"";
  for (char c : Name) quoted += c == '"' ? std::string(2, c) : std::string(1, c);
  return quoted + '"';
}

// The query of a table's rows in key order, or rowid order without a key. A column may
// take the name "rowid" (or "_rowid_", "oid") for itself, and the name then means the
// column; the first of the three no column has reaches the row id. With all three taken,
// a plain scan of the table (no index) gives its rows in rowid order.
std::string RowsInRowIdOrder(const THostSQLTable& T) {
  std::string from = "select ";
  for (size_t i = 0; i < T.Columns.size(); ++i) from += (i ? ", " : "") + QuotedName(T.Columns[i].Name);
  from += " from " + QuotedName(T.Name);
  for (const auto& c : T.Columns)
    if (c.Key) return from + " order by " + QuotedName(c.Name);
  for (const char* name : {"rowid", "_rowid_", "oid"})
    if (std::none_of(T.Columns.begin(), T.Columns.end(),
                     [&](const THostSQLColumn& c) { return EqualNoCase(c.Name, name); }))
      return from + " order by " + name;
  return from + " not indexed";
}

}  // namespace

bool ReadPlainSQL(const std::string& Text, std::vector<THostSQLTable>& Tables) {
  Tables.clear();
  return Text.size() < kMaxStatementBytes && TPlainReader(Text).Read(Tables);
}

bool StreamPlainSQL(const std::string& Text, THostSQLSink& Sink) {
  std::vector<THostSQLTable> tables;  // names and columns only
  return Text.size() < kMaxStatementBytes && TPlainReader(Text, &Sink).Read(tables);
}

std::vector<THostSQLTable> ReadSQLThroughSQLite(const std::string& Text) {
  sqlite3* raw = nullptr;
  if (sqlite3_open(":memory:", &raw) != SQLITE_OK) {
    sqlite3_close(raw);
    throw Exception("Cannot open an in-memory database");
  }
  std::unique_ptr<sqlite3, TSqliteCloser> db(raw);
  auto exec = [&](const char* Sql) {
    char* err = nullptr;
    if (sqlite3_exec(db.get(), Sql, nullptr, nullptr, &err) != SQLITE_OK) {
      std::string m = err ? err : "error";
      sqlite3_free(err);
      throw Exception(m);
    }
  };
  exec(Text.c_str());
  exec("pragma reverse_unordered_selects = 0");  // a scan of a table goes in rowid order
  std::vector<THostSQLTable> tables;
  TSqliteStmt list(db.get(), "select name from sqlite_master where type = 'table' order by rowid");
  while (list.Step()) tables.push_back({list.Column(0).AsString(), {}, {}});
  for (auto& t : tables) {
    // Every column a select of the table shows, generated ones too (hidden 2 and 3).
    TSqliteStmt info(db.get(),
                     "select name, type, pk from pragma_table_xinfo(?) where hidden <> 1 order by cid");
    info.BindText(1, t.Name);
    int keyParts = 0;
    while (info.Step()) {
      THostSQLColumn c{info.Column(0).AsString(), info.Column(1).AsString(), false};
      const bool part = info.Column(2).AsInteger() > 0;
      keyParts += part;
      c.Key = part && UpperCase(Trim(c.Type)) == "INTEGER";
      t.Columns.push_back(std::move(c));
    }
    if (keyParts > 1)  // a key of several columns is no row id
      for (auto& c : t.Columns) c.Key = false;
    TSqliteStmt rows(db.get(), RowsInRowIdOrder(t));
    const int width = int(t.Columns.size());
    while (rows.Step())
      for (int c = 0; c < width; ++c) t.Values.push_back(rows.Column(c));
  }
  return tables;
}

std::string SQLTablesText(const std::vector<THostSQLTable>& Tables) {
  std::string out;
  for (const auto& t : Tables) {
    out += "table " + t.Name + ":";
    for (const auto& c : t.Columns) out += " " + c.Name + "[" + c.Type + (c.Key ? ",key" : "") + "]";
    out += "\n";
    const size_t width = t.Columns.size();
    for (size_t i = 0; i < t.Values.size(); ++i) {
      const Variant& v = t.Values[i];
      switch (v.Type()) {
        case TVarType::Null:
          out += " -";
          break;
        case TVarType::Integer:
          out += " i" + v.AsString();
          break;
        case TVarType::Int64:
          out += " I" + v.AsString();
          break;
        case TVarType::Double: {
          char buf[64];
          std::snprintf(buf, sizeof buf, " d%a", v.AsDouble());
          out += buf;
          break;
        }
        case TVarType::String: {
          const std::string s = v.AsString();
          out += " s" + std::to_string(s.size()) + "'" + s + "'";
          break;
        }
        default:
          out += " ?";
          break;
      }
      if ((i + 1) % width == 0) out += "\n";
    }
  }
  return out;
}
