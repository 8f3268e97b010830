/*
 * Turns SQL written for Access into text SQLite accepts, and loads a spreadsheet's sheet into an
 * SQLite table. TranslateAccessSql cuts a statement into tokens, rewrites column definitions and
 * IsNull calls among them, and joins them again, so blanks and string literals come through as
 * written. A statement that copies a sheet into a table gets no SQL: its table, workbook and sheet
 * names are returned as fields, matching what ImportSheetIntoTable takes. AccessIdentifier and
 * AccessDriverDatabase work the other way, escaping names and paths so that the tokenizer and the
 * driver-text parser here read them back unchanged.
 */
#include "AccessSql.h"

#include <sqlite3.h>
#include <strings.h>

#include <cctype>
#include <cmath>
#include <vector>

#include "BiffReader.h"
#include "SqliteDb.h"
#include "SysUtils.h"

namespace {

enum class TTok { Space, Word, Bracket, Quoted, Punct };

// Quoted text keeps its quote marks and doubled quotes, so it can be written out again untouched.
// Only a Bracket loses its marks, and has to be quoted anew on output.
struct TToken {
  TTok Kind;
  std::string Text;  // as written; for Bracket the unescaped name
};

// Bytes from 0x80 up count as word characters, so a name in UTF-8 stays in one token.
bool IsWordChar(unsigned char c) { return std::isalnum(c) || c == '_' || c == '$' || c >= 0x80; }

std::vector<TToken> Tokenize(const std::string& s) {
  std::vector<TToken> out;
  size_t i = 0, n = s.size();
  while (i < n) {
    unsigned char c = s[i];
    if (std::isspace(c)) {
      size_t j = i;
      while (j < n && std::isspace(static_cast<unsigned char>(s[j]))) ++j;
      out.push_back({TTok::Space, s.substr(i, j - i)});
      i = j;
    } else if (c == '[') {
      // A doubled "]" stands for one "]" in the name and does not end it: [a]]b] gives a]b.
      std::string name;
      size_t j = i + 1;
      bool closed = false;
      while (j < n) {
        if (s[j] == ']') {
          if (j + 1 < n && s[j + 1] == ']') {
            name.push_back(']');
            j += 2;
            continue;
          }
          closed = true;
          ++j;
          break;
        }
        name.push_back(s[j++]);
      }
      if (!closed) throw EDatabaseError(Format("Unclosed bracket in SQL statement: %s", s));
      out.push_back({TTok::Bracket, name});
      i = j;
    } else if (c == '\'' || c == '"' || c == '`') {
      // A doubled quote mark is stepped over as a pair, so 'it''s' is one token.
      size_t j = i + 1;
      while (j < n) {
        if (s[j] == char(c)) {
          if (j + 1 < n && s[j + 1] == char(c)) {
            j += 2;
            continue;
          }
          break;
        }
        ++j;
      }
      if (j >= n) throw EDatabaseError(Format("Unclosed quote in SQL statement: %s", s));
      out.push_back({TTok::Quoted, s.substr(i, j + 1 - i)});
      i = j + 1;
    } else if (IsWordChar(c)) {
      // The first character has already passed IsWordChar, so at a dot s[j - 1] is still inside
      // this word. "8.0" makes one token, "Orders.ID" three.
      size_t j = i;
      while (j < n && (IsWordChar(static_cast<unsigned char>(s[j])) || s[j] == '.')) {
        // a dot stays inside a number (8.0) but separates qualified names
        if (s[j] == '.' && !(j + 1 < n && std::isdigit(static_cast<unsigned char>(s[j + 1])) &&
                             std::isdigit(static_cast<unsigned char>(s[j - 1]))))
          break;
        ++j;
      }
      out.push_back({TTok::Word, s.substr(i, j - i)});
      i = j;
    } else {
      out.push_back({TTok::Punct, std::string(1, char(c))});
      ++i;
    }
  }
  return out;
}

// Only a bare word can match, so a column written [select] or a literal 'from' is not taken for a
// keyword.
bool Is(const TToken& t, const char* Word) {
  return t.Kind == TTok::Word && strcasecmp(t.Text.c_str(), Word) == 0;
}
bool IsPunct(const TToken& t, char c) { return t.Kind == TTok::Punct && t.Text[0] == c; }

// The tokens without blanks, for matching statement shapes.
std::vector<const TToken*> WithoutBlanks(const std::vector<TToken>& t) {
  // The pointers reach into t, so they hold only while t lives and its elements are neither moved
  // nor erased.
  std::vector<const TToken*> r;
  for (const auto& x : t)
    if (x.Kind != TTok::Space) r.push_back(&x);
  return r;
}

// The database value of the driver text "excel 8.0;key=value;...": a value may stand in
// double quotes, a quote doubled inside.
std::string DriverDatabase(const std::string& driver) {
  std::string database;
  // Starts after the ten characters of "excel 8.0;", which MatchSheetImport has already checked.
  size_t pos = 10, n = driver.size();
  while (pos < n) {
    // A piece that reaches ";" or the end before any "=" has no value and is skipped.
    size_t eq = driver.find_first_of("=;", pos);
    if (eq == std::string::npos || driver[eq] == ';') {
      pos = eq == std::string::npos ? n : eq + 1;
      continue;
    }
    const std::string key = Trim(driver.substr(pos, eq - pos));
    size_t j = eq + 1;
    while (j < n && driver[j] == ' ') ++j;
    std::string value;
    // Inside quotes a ";" belongs to the value and blanks are kept: database="a;b.xls" gives
    // a;b.xls. An unquoted value ends at the next ";" and is trimmed.
    if (j < n && driver[j] == '"') {
      bool closed = false;
      for (++j; j < n; ++j) {
        if (driver[j] != '"') {
          value += driver[j];
        } else if (j + 1 < n && driver[j + 1] == '"') {
          value += '"';
          ++j;
        } else {
          closed = true;
          ++j;
          break;
        }
      }
      while (j < n && driver[j] == ' ') ++j;
      // After the closing quote only blanks may come before the ";" or the end; other text raises
      // an error instead of being dropped.
      if (!closed || (j < n && driver[j] != ';'))
        throw EDatabaseError("The spreadsheet source's quoted value is malformed: [" + driver + "]");
      pos = j + 1;
    } else {
      size_t end = driver.find(';', j);
      if (end == std::string::npos) end = n;
      value = Trim(driver.substr(j, end - j));
      pos = end + 1;
    }
    // The scan runs on after a match, so the last database key wins and a malformed quoted value
    // after it still raises. Without the key the result is empty, which the caller reports.
    if (strcasecmp(key.c_str(), "database") == 0) database = value;
  }
  return database;
}

// "SELECT * INTO T FROM [excel 8.0;database=F;].[S$]", and the append form
// "INSERT INTO T SELECT * FROM [excel 8.0;database=F;].[S$]".
bool MatchSheetImport(const std::vector<TToken>& toks, TAccessStatement& st) {
  auto t = WithoutBlanks(toks);
  size_t k = 0;
  const TToken* table = nullptr;
  bool append = false;
  if (t.size() >= 9 && Is(*t[0], "select") && IsPunct(*t[1], '*') && Is(*t[2], "into")) {
    table = t[3];
    k = 4;
  } else if (t.size() >= 10 && Is(*t[0], "insert") && Is(*t[1], "into") && Is(*t[3], "select") &&
             IsPunct(*t[4], '*')) {
    table = t[2];
    k = 5;
    append = true;
  } else {
    return false;
  }
  if (table->Kind != TTok::Word && table->Kind != TTok::Bracket) return false;
  if (t.size() < k + 5 || !Is(*t[k], "from") || t[k + 1]->Kind != TTok::Bracket || !IsPunct(*t[k + 2], '.') ||
      t[k + 3]->Kind != TTok::Bracket)
    return false;
  // Only semicolons may follow the sheet. A WHERE clause or anything else there means no match,
  // and the statement goes on as ordinary SQL.
  for (size_t m = k + 4; m < t.size(); ++m)
    if (!IsPunct(*t[m], ';')) return false;
  const std::string& driver = t[k + 1]->Text;
  if (strncasecmp(driver.c_str(), "excel 8.0;", 10) != 0) return false;
  std::string database = DriverDatabase(driver);
  // From here the text is known to name the spreadsheet driver, so a missing file raises an error
  // instead of returning false and letting SQLite see the statement.
  if (database.empty())
    throw EDatabaseError("The spreadsheet source names no database file: [" + driver + "]");
  for (char& c : database)
    if (c == '\\') c = '/';
  std::string sheet = t[k + 3]->Text;
  // The closing "$" marks a sheet in the driver's notation and is not part of its name: [Orders$]
  // gives Orders.
  if (!sheet.empty() && sheet.back() == '$') sheet.pop_back();
  // st is filled only after every check has passed, so after a false return the caller can go on
  // using it for ordinary SQL.
  st.SheetImport = true;
  st.SheetAppend = append;
  st.Table = table->Text;
  st.Workbook = database;
  st.Sheet = sheet;
  return true;
}

// The SQLite type for an Access column type, or "" to keep it as written.
const char* MapType(const std::string& t) {
  // Names are compared whole and without regard to case. A type in none of the lists, such as
  // VARCHAR, gives "" and ColumnDefinition leaves it alone.
  static const char* const kText[] = {"memo", "longtext", "longchar", "note", "string", "ntext", "hyperlink"};
  static const char* const kInt[] = {"bit",      "yesno",    "logical",  "logical1", "boolean",      "byte",
                                     "tinyint",  "short",    "smallint", "integer",  "int",          "long",
                                     "integer1", "integer2", "integer4", "counter",  "autoincrement"};
  static const char* const kReal[] = {"double",   "float",      "float8", "ieeedouble", "single",
                                      "float4",   "ieeesingle", "real",   "currency",   "money",
                                      "datetime", "date",       "time",   "timestamp"};
  for (const char* k : kText)
    if (strcasecmp(t.c_str(), k) == 0) return "TEXT";
  for (const char* k : kInt)
    if (strcasecmp(t.c_str(), k) == 0) return "INTEGER";
  for (const char* k : kReal)
    if (strcasecmp(t.c_str(), k) == 0) return "REAL";
  return "";
}

// Rewrites one column definition (the tokens between two top-level commas).
void ColumnDefinition(std::vector<TToken>& def) {
  // name, then type
  size_t k = 0;
  while (k < def.size() && def[k].Kind == TTok::Space) ++k;
  if (k >= def.size()) return;
  // Needs a bare word: a column named [Primary] is a Bracket token and is still treated as a
  // column.
  if (def[k].Kind == TTok::Word &&
      (Is(def[k], "primary") || Is(def[k], "constraint") || Is(def[k], "unique") || Is(def[k], "foreign")))
    return;  // a table constraint
  ++k;
  while (k < def.size() && def[k].Kind == TTok::Space) ++k;
  // A column may have no type; typeAt is then npos and nothing is mapped. Only the type word is
  // replaced, so "Price CURRENCY NOT NULL" becomes "Price REAL NOT NULL".
  size_t typeAt = k < def.size() && def[k].Kind == TTok::Word ? k : std::string::npos;
  if (typeAt != std::string::npos) {
    const char* m = MapType(def[typeAt].Text);
    if (*m) def[typeAt].Text = m;
  }
  // IDENTITY(seed, step): an auto-numbered integer key.
  for (size_t i = 0; i < def.size(); ++i) {
    if (!Is(def[i], "identity")) continue;
    size_t j = i + 1;
    while (j < def.size() && def[j].Kind == TTok::Space) ++j;
    // SQLite's AUTOINCREMENT takes no seed or step, so the parenthesised pair is removed together
    // with the word.
    if (j < def.size() && IsPunct(def[j], '(')) {
      while (j < def.size() && !IsPunct(def[j], ')')) ++j;
      if (j < def.size()) ++j;
    }
    if (i > 0 && def[i - 1].Kind == TTok::Space) --i;
    def.erase(def.begin() + long(i), def.begin() + long(j));
    if (typeAt != std::string::npos && typeAt < i)
      def[typeAt].Text = "INTEGER";
    else
      def.insert(def.begin() + long(i), {TTok::Word, "INTEGER"});
    bool key = false;
    for (size_t p = i; p + 2 < def.size(); ++p)
      if (Is(def[p], "primary")) {
        size_t q = p + 1;
        while (q < def.size() && def[q].Kind == TTok::Space) ++q;
        if (q < def.size() && Is(def[q], "key")) {
          // SQLite accepts AUTOINCREMENT only after PRIMARY KEY on an INTEGER column, hence the
          // forced type above and this position: "ID INT IDENTITY(1,1) PRIMARY KEY" becomes "ID
          // INTEGER PRIMARY KEY AUTOINCREMENT".
          def.insert(def.begin() + long(q) + 1, {{TTok::Space, " "}, {TTok::Word, "AUTOINCREMENT"}});
          key = true;
        }
        break;
      }
    if (!key)
      def.insert(def.begin() + long(i) + 1, {{TTok::Space, " "}, {TTok::Word, "PRIMARY KEY AUTOINCREMENT"}});
    break;
  }
}

// CREATE TABLE name (defs) and ALTER TABLE name ADD [COLUMN] def.
void RewriteDefinitions(std::vector<TToken>& toks) {
  auto t = WithoutBlanks(toks);
  if (t.size() < 4) return;
  if (Is(*t[0], "create") && Is(*t[1], "table")) {
    size_t open = 0;
    while (open < toks.size() && !IsPunct(toks[open], '(')) ++open;
    if (open >= toks.size()) return;
    std::vector<TToken> out(toks.begin(), toks.begin() + long(open) + 1);
    std::vector<TToken> def;
    int depth = 1;
    size_t i = open + 1;
    for (; i < toks.size(); ++i) {
      const TToken& x = toks[i];
      if (IsPunct(x, '(')) ++depth;
      if (IsPunct(x, ')')) --depth;
      // Only a comma at depth 1 parts two columns. In DECIMAL(10,2) the comma is at depth 2 and
      // stays in the definition. The closing parenthesis brings depth to 0 and ends the last
      // column.
      if (depth == 0 || (depth == 1 && IsPunct(x, ','))) {
        ColumnDefinition(def);
        out.insert(out.end(), def.begin(), def.end());
        def.clear();
        out.push_back(x);
        if (depth == 0) break;
        continue;
      }
      def.push_back(x);
    }
    if (depth != 0) return;  // malformed: SQLite reports it
    out.insert(out.end(), toks.begin() + long(i) + 1, toks.end());
    toks = std::move(out);
  } else if (Is(*t[0], "alter") && Is(*t[1], "table")) {
    size_t i = 0, solid = 0;
    for (; i < toks.size(); ++i) {
      if (toks[i].Kind == TTok::Space) continue;
      ++solid;
      // ADD counts only from the fourth non-blank token on, after ALTER, TABLE and a name, so a
      // table called Add is not mistaken for the keyword.
      if (solid > 3 && Is(toks[i], "add")) break;
    }
    if (i >= toks.size()) return;
    size_t j = i + 1;
    while (j < toks.size() && toks[j].Kind == TTok::Space) ++j;
    // Steps past the optional COLUMN, which ColumnDefinition would otherwise take for the column's
    // name.
    if (j < toks.size() && Is(toks[j], "column")) i = j;
    std::vector<TToken> def(toks.begin() + long(i) + 1, toks.end());
    ColumnDefinition(def);
    toks.erase(toks.begin() + long(i) + 1, toks.end());
    toks.insert(toks.end(), def.begin(), def.end());
  }
}

// Access's function IsNull(x) is SQLite's operator: ((x) IS NULL).
void RewriteIsNull(std::vector<TToken>& toks) {
  for (size_t i = 0; i < toks.size(); ++i) {
    if (!Is(toks[i], "isnull")) continue;
    size_t open = i + 1;
    while (open < toks.size() && toks[open].Kind == TTok::Space) ++open;
    if (open >= toks.size() || !IsPunct(toks[open], '(')) continue;
    int depth = 0;
    size_t close = open;
    for (; close < toks.size(); ++close) {
      if (IsPunct(toks[close], '(')) ++depth;
      if (IsPunct(toks[close], ')') && --depth == 0) break;
    }
    if (close >= toks.size()) continue;  // unbalanced: SQLite reports it
    // The tail goes in before the word at i is replaced, and behind it, so i stays valid. The
    // argument keeps its own parentheses, and a nested call is met later in the same loop:
    // IsNull(IsNull(a)) ends as ((((a) IS NULL)) IS NULL).
    toks.insert(toks.begin() + long(close) + 1, {TTok::Word, " IS NULL)"});
    toks[i] = {TTok::Punct, "("};
  }
}

}  // namespace

// Tries the sheet import first, since that form has no SQLite equivalent; on a match Sql is not
// filled and the caller must act on SheetImport. Bracketed names become SQLite identifiers only in
// the final join, so during the rewrites their kind still tells them from keywords. Raises
// EDatabaseError on an unclosed bracket or quote.
TAccessStatement TranslateAccessSql(const std::string& AccessSql) {
  TAccessStatement st;
  std::vector<TToken> toks = Tokenize(AccessSql);
  if (MatchSheetImport(toks, st)) return st;
  RewriteDefinitions(toks);
  RewriteIsNull(toks);
  std::string out;
  out.reserve(AccessSql.size() + 16);
  for (const TToken& t : toks) out += t.Kind == TTok::Bracket ? QuoteIdent(t.Text) : t.Text;
  st.Sql = std::move(out);
  return st;
}

// Gives the table name only when nothing but semicolons follows the name after the last FROM; a
// join, filter, ordering or qualified name gives "". A quoted name loses its marks and its doubled
// quotes become single: "a""b" gives a"b.
std::string TableOfQuery(const std::string& AccessSql) {
  std::vector<TToken> toks = Tokenize(AccessSql);
  auto t = WithoutBlanks(toks);
  if (t.empty() || !Is(*t[0], "select")) return "";
  size_t from = 0;
  for (size_t k = 1; k < t.size(); ++k)
    if (Is(*t[k], "from")) from = k;
  if (from == 0 || from + 1 >= t.size()) return "";
  const TToken& name = *t[from + 1];
  if (name.Kind != TTok::Word && name.Kind != TTok::Bracket && name.Kind != TTok::Quoted) return "";
  for (size_t k = from + 2; k < t.size(); ++k)
    if (!IsPunct(*t[k], ';')) return "";
  if (name.Kind != TTok::Quoted) return name.Text;
  std::string q = name.Text.substr(1, name.Text.size() - 2), r;
  for (size_t i = 0; i < q.size(); ++i) {
    r += q[i];
    if (q[i] == name.Text[0] && i + 1 < q.size() && q[i + 1] == q[i]) ++i;
  }
  return r;
}

// Leaves a name bare only if it is not empty, does not start with a digit, has only word
// characters other than "$", and is no SQLite keyword. Otherwise it is bracketed with each "]"
// doubled: Order gives [Order], a]b gives [a]]b].
std::string AccessIdentifier(const std::string& Name) {
  bool plain = !Name.empty() && !std::isdigit(static_cast<unsigned char>(Name[0])) &&
               sqlite3_keyword_check(Name.data(), int(Name.size())) == 0;
  for (char c : Name)
    if (!(IsWordChar(static_cast<unsigned char>(c)) && c != '$')) plain = false;
  if (plain) return Name;
  std::string r = "[";
  for (char c : Name) {
    r += c;
    if (c == ']') r += ']';
  }
  return r + ']';
}

// Escapes a path twice, for the two readers it passes through. Quotes protect ";", quote marks and
// outer blanks from DriverDatabase; then each "]" is doubled because the whole driver text stands
// in brackets, which Tokenize undoes first. The path a;b] gives "a;b]]" with its quotes.
std::string AccessDriverDatabase(const std::string& Path) {
  std::string value = Path;
  const bool quote = value.find_first_of(";\"") != std::string::npos ||
                     (!value.empty() && (value.front() == ' ' || value.back() == ' '));
  if (quote) {
    value = "\"";
    for (char c : Path) {
      if (c == '"') value += '"';
      value += c;
    }
    value += '"';
  }
  std::string r;
  for (char c : value) {
    r += c;
    if (c == ']') r += ']';
  }
  return r;
}

namespace {

// Whether the file (not the temporary schema) holds a table or view of that name.
bool FileHoldsTable(TSqliteConnection& Db, const std::string& Table) {
  // The statement is cached on the connection, so it is reset after use as well: left standing on
  // a row, it would keep a read open on the database.
  TSqliteStmt& s = Db.Cached("SELECT 1 FROM main.sqlite_master WHERE name = ?1 COLLATE NOCASE");
  s.Reset();
  s.BindText(1, Table);
  const bool found = s.Step();
  s.Reset();
  return found;
}

}  // namespace

// Creates the table from the sheet's first used row, or with Append adds to an existing one, where
// the headers must name its columns. Each later row becomes one record. A failure while creating
// or filling undoes the whole import and is passed on.
void ImportSheetIntoTable(TSqliteConnection& Db, const std::string& Table, const std::string& Workbook,
                          const std::string& Sheet, bool Append, bool Temporary) {
  TBiffSheetData data;
  try {
    data = ReadBiffSheet(Workbook, Sheet);
  } catch (const EBiffError& e) {
    throw EDatabaseError(e.Message());
  }
  using K = TBiffSheetData::TKind;
  const uint16_t c0 = data.FirstCol;
  // LastCol is one past the last used column. With FirstCol 2 and LastCol 5 there are three
  // columns, and a cell in column 4 goes to parameter 3.
  const size_t cols = data.LastCol - data.FirstCol;
  if (cols == 0)
    throw EDatabaseError(
        Format("Sheet \"%s\" of workbook \"%s\" is empty: no column names", Sheet, Workbook));

  // Header: the first row of the used range.
  std::vector<std::string> names(cols);
  // ci runs on through the header into the data rows and never goes back, so the cells must be
  // sorted by row.
  size_t ci = 0;
  for (; ci < data.Cells.size() && data.Cells[ci].Row == data.FirstRow; ++ci) {
    const auto& c = data.Cells[ci];
    std::string& n = names[c.Col - c0];
    if (c.Kind == K::Text)
      n = data.Strings[c.Text];
    else if (c.Kind == K::Number)
      n = Variant(c.Number).AsString();
    else if (c.Kind == K::Boolean)
      n = c.Number != 0 ? "TRUE" : "FALSE";
  }
  // A temporary table would hide one of the same name in the file. If the name is taken there, the
  // plain CREATE TABLE is used, and SQLite rejects it as a duplicate.
  const bool temporary = Temporary && !Append && !FileHoldsTable(Db, Table);
  std::string create = (temporary ? "CREATE TEMP TABLE " : "CREATE TABLE ") + QuoteIdent(Table) + " (";
  std::string columns, params;
  for (size_t k = 0; k < cols; ++k) {
    // A blank or error header gets its position as a name: Name, blank, Price gives Name, F2,
    // Price.
    if (names[k].empty()) names[k] = "F" + std::to_string(k + 1);
    create += (k ? ", " : "") + QuoteIdent(names[k]);
    columns += (k ? "," : "") + QuoteIdent(names[k]);
    params += k ? ",?" : "?";
  }
  create += ")";
  const std::string insert =
      "INSERT INTO " + QuoteIdent(Table) + " (" + columns + ") VALUES (" + params + ")";

  // With no transaction open, the savepoint starts one of its own and its RELEASE commits the
  // import. Work done before this call is therefore not undone when the import fails.
  Db.Commit();
  Db.ExecuteNative("SAVEPOINT sheet_import");
  try {
    if (!Append) Db.ExecuteNative(create);
    TSqliteStmt ins(Db.Handle(), insert);
    std::vector<bool> bound(cols, true), set(cols);  // parameters keep their values until rebound
    // LastRow is one past the end. A row without cells inside the range is still inserted, with
    // NULL in every column.
    for (uint32_t row = data.FirstRow + 1; row < data.LastRow; ++row) {
      set.assign(cols, false);
      for (; ci < data.Cells.size() && data.Cells[ci].Row == row; ++ci) {
        const auto& c = data.Cells[ci];
        int p = int(c.Col - c0) + 1;
        // An error cell counts as not set, so it is stored as NULL.
        set[c.Col - c0] = c.Kind != K::Error;
        switch (c.Kind) {
          case K::Text:
            ins.BindStaticText(p, data.Strings[c.Text]);  // the sheet outlives the statement
            break;
          // The limit is 2^53, below which a double holds every whole number exactly, so the cast
          // loses nothing. Larger values stay doubles.
          case K::Number:
            // Whole numbers go in as integers, as the driver types them.
            if (std::nearbyint(c.Number) == c.Number && std::fabs(c.Number) < 9007199254740992.0)
              ins.BindInt64(p, int64_t(c.Number));
            else
              ins.BindDouble(p, c.Number);
            break;
          case K::Boolean:
            ins.BindInt64(p, c.Number != 0 ? 1 : 0);
            break;
          case K::Error:
            break;
        }
      }
      for (size_t k = 0; k < cols; ++k) {
        // Clears a value left from the previous row. A column that was already NULL is not bound
        // again, which saves work on sparse sheets.
        if (!set[k] && bound[k]) ins.BindNull(int(k) + 1);
        bound[k] = set[k];
      }
      ins.Run();
    }
    Db.ExecuteNative("RELEASE sheet_import");
  } catch (...) {
    // ROLLBACK TO undoes the changes but leaves the savepoint open, so RELEASE must follow. The
    // result is ignored so that the first error is the one that reaches the caller.
    sqlite3_exec(Db.Handle(), "ROLLBACK TO sheet_import; RELEASE sheet_import", nullptr, nullptr, nullptr);
    throw;
  }
}
