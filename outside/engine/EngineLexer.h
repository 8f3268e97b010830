// Tokens of the expression and query language.
#pragma once

#include <string>
#include <vector>

#include "Variant.h"

class TExpression;

enum class TTokKind { End, Number, String, Name, BracketName, Symbol };

struct TToken {
  TTokKind Kind = TTokKind::End;
  std::string Text;  // name, bracketed name without brackets, symbol, string contents
  int Pos = 0;       // byte position of the token's start, from 1
  Variant Value;     // number or string constant
};

class TExprLexer {
 public:
  // Splits Text into tokens; a malformed token raises Owner's error.
  TExprLexer(const std::string& Text, const TExpression& Owner);

  const TToken& Peek(size_t Ahead = 0) const;
  const TToken& Next();  // answers the token it passes
  bool AtEnd() const { return Peek().Kind == TTokKind::End; }
  // The current token is the name Word (ASCII case ignored) / the symbol Sym.
  bool IsKeyword(const char* Word, size_t Ahead = 0) const;
  bool IsSymbol(const char* Sym, size_t Ahead = 0) const;
  const TExpression& Owner() const { return FOwner; }

 private:
  std::vector<TToken> FTokens;
  size_t FIndex = 0;
  const TExpression& FOwner;
};

bool SameTextAscii(const std::string& A, const std::string& B);
