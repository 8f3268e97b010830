/*
 * Splits a formula's text into tokens in the constructor, up to a closing End token, and then lets
 * a parser walk them with Peek and Next. Malformed text is reported through the owning expression
 * with a one-based position. IsKeyword and IsSymbol test a token without consuming it.
 */
#include "EngineLexer.h"

#include <cstdlib>
#include <cstring>

#include "EngineExpr.h"

namespace {

bool IsNameStart(unsigned char c) {
  // Bytes from 0x80 up count as letters, so UTF-8 names pass through whole.
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c >= 0x80;
}
bool IsNameChar(unsigned char c) { return IsNameStart(c) || (c >= '0' && c <= '9'); }
bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }

}  // namespace

// Folds only a to z; other bytes must match exactly, whatever the locale.
bool SameTextAscii(const std::string& A, const std::string& B) {
  if (A.size() != B.size()) return false;
  for (size_t i = 0; i < A.size(); ++i) {
    char x = A[i], y = B[i];
    if (x >= 'a' && x <= 'z') x = char(x - 32);
    if (y >= 'a' && y <= 'z') y = char(y - 32);
    if (x != y) return false;
  }
  return true;
}

TExprLexer::TExprLexer(const std::string& Text, const TExpression& Owner) : FOwner(Owner) {
  size_t i = 0, n = Text.size();
  // Answers 0 past the end, so the lookahead below needs no bounds checks.
  auto at = [&](size_t k) -> unsigned char { return k < n ? static_cast<unsigned char>(Text[k]) : 0; };
  while (true) {
    while (i < n && at(i) <= 32) ++i;
    TToken t;
    t.Pos = int(i + 1);
    if (i >= n) {
      t.Kind = TTokKind::End;
      FTokens.push_back(std::move(t));
      break;
    }
    unsigned char c = at(i);
    if (IsDigit(c) || (c == '.' && IsDigit(at(i + 1)))) {
      size_t b = i;
      bool real = false;
      while (IsDigit(at(i))) ++i;
      // A dot belongs to the number only when a digit follows; otherwise it is left for the next
      // token.
      if (at(i) == '.' && IsDigit(at(i + 1))) {
        real = true;
        ++i;
        while (IsDigit(at(i))) ++i;
      }
      if ((at(i) == 'e' || at(i) == 'E') &&
          (IsDigit(at(i + 1)) || ((at(i + 1) == '+' || at(i + 1) == '-') && IsDigit(at(i + 2))))) {
        real = true;
        i += 2;
        while (IsDigit(at(i))) ++i;
      }
      // Catches input such as 12abc, and also 2e, whose e has no digits after it and so was not
      // taken as an exponent.
      if (IsNameStart(at(i))) Owner.Fail(int(i + 1), "malformed number");
      t.Kind = TTokKind::Number;
      t.Text = Text.substr(b, i - b);
      if (real) {
        t.Value = Variant(std::strtod(t.Text.c_str(), nullptr));
      } else {
        long long v = std::strtoll(t.Text.c_str(), nullptr, 10);
        // Up to 18 digits fit in 64 bits; longer numbers become doubles. 2147483648 is one past
        // the 32-bit range and becomes an int64_t.
        if (t.Text.size() > 18)
          t.Value = Variant(std::strtod(t.Text.c_str(), nullptr));
        else if (v >= INT32_MIN && v <= INT32_MAX)
          t.Value = Variant(int32_t(v));
        else
          t.Value = Variant(int64_t(v));
      }
    } else if (IsNameStart(c)) {
      size_t b = i;
      while (IsNameChar(at(i))) ++i;
      t.Kind = TTokKind::Name;
      t.Text = Text.substr(b, i - b);
    } else if (c == '[') {
      size_t b = ++i;
      while (i < n && at(i) != ']') ++i;
      if (i >= n) Owner.Fail(t.Pos, "unterminated bracketed name");
      t.Kind = TTokKind::BracketName;
      t.Text = Text.substr(b, i - b);
      ++i;
      if (t.Text.empty()) Owner.Fail(t.Pos, "empty bracketed name");
    } else if (c == '\'' || c == '"') {
      char q = char(c);
      ++i;
      std::string s;
      while (true) {
        if (i >= n) Owner.Fail(t.Pos, "unterminated string");
        if (Text[i] == q) {
          // A doubled quote stands for one quote character: 'it''s' gives it's.
          if (at(i + 1) == static_cast<unsigned char>(q)) {
            s.push_back(q);
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        s.push_back(Text[i++]);
      }
      t.Kind = TTokKind::String;
      t.Text = s;
      t.Value = Variant(s);
    } else {
      static const char* const two[] = {"<>", "<=", ">=", "!=", "=="};
      t.Kind = TTokKind::Symbol;
      // Two-character symbols are tried first, so <= is not split into < and =.
      for (const char* s : two)
        if (i + 1 < n && Text[i] == s[0] && Text[i + 1] == s[1]) t.Text = s;
      if (t.Text.empty()) {
        // c cannot be 0 here, as bytes up to 32 were skipped; strchr would otherwise match the
        // terminator.
        if (!std::strchr("()=<>+-*/,.%", c)) Owner.Fail(t.Pos, "unexpected character");
        t.Text = std::string(1, char(c));
      }
      i += t.Text.size();
    }
    FTokens.push_back(std::move(t));
  }
}

const TToken& TExprLexer::Peek(size_t Ahead) const {
  size_t k = FIndex + Ahead;
  // Looking beyond the last token yields End.
  return k < FTokens.size() ? FTokens[k] : FTokens.back();
}

const TToken& TExprLexer::Next() {
  const TToken& t = Peek();
  // The index stops at End, so further calls keep returning it.
  if (FIndex + 1 < FTokens.size()) ++FIndex;
  return t;
}

bool TExprLexer::IsKeyword(const char* Word, size_t Ahead) const {
  const TToken& t = Peek(Ahead);
  // A bracketed name has another kind, so [and] is not taken for a keyword.
  return t.Kind == TTokKind::Name && SameTextAscii(t.Text, Word);
}

bool TExprLexer::IsSymbol(const char* Sym, size_t Ahead) const {
  const TToken& t = Peek(Ahead);
  return t.Kind == TTokKind::Symbol && t.Text == Sym;
}
