// The regular-expression matcher of the row rules, on PCRE2 (8-bit, UTF mode). Flags:
// case-sensitive, "." matches line breaks, "^" and "$" bound to the whole text, greedy.
// Each call compiles its expression anew; nothing is cached between calls.
#pragma once

#include <string>

#include "SysUtils.h"

// An empty or malformed expression, or a text the matcher cannot read; the message
// names the expression.
class ERegExpr : public Exception {
 public:
  using Exception::Exception;
  ~ERegExpr() override;
};

// True when Expr matches somewhere in Text.
bool RegExprSearch(const std::string& Expr, const std::string& Text);

// Text with every match of Expr replaced by Replacement, taken literally (no group
// references).
std::string RegExprReplaceAll(const std::string& Expr, const std::string& Text,
                              const std::string& Replacement);
