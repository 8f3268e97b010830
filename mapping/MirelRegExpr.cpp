/*
 * Runs regular expressions over UTF-8 text through PCRE2, for searching and for literal
 * replacement. Both entry points compile the expression first, and owning pointers free the PCRE2
 * objects even when an exception leaves the call. PCRE2 failures end in Raise, while a plain
 * non-match is an ordinary result.
 */
#include "MirelRegExpr.h"

// Must come before the include, since pcre2.h uses it to map its generic names to the 8-bit
// functions.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <memory>

ERegExpr::~ERegExpr() = default;

namespace {

struct TCodeFree {
  void operator()(pcre2_code* c) const { pcre2_code_free(c); }
};
struct TMatchDataFree {
  void operator()(pcre2_match_data* m) const { pcre2_match_data_free(m); }
};
using TCode = std::unique_ptr<pcre2_code, TCodeFree>;
using TMatchData = std::unique_ptr<pcre2_match_data, TMatchDataFree>;

std::string ErrorText(int Code) {
  PCRE2_UCHAR buf[256];
  if (pcre2_get_error_message(Code, buf, sizeof buf) < 0) return Format("error %d", Code);
  return reinterpret_cast<const char*>(buf);
}

[[noreturn]] void Raise(const std::string& Expr, const std::string& What) {
  throw ERegExpr(Format("正则表达式\"%s\"错误: %s", Expr, What));
}

TCode Compile(const std::string& Expr) {
  // PCRE2 itself would accept an empty pattern and find it in any text.
  if (Expr.empty()) Raise(Expr, "表达式为空");
  int err = 0;
  PCRE2_SIZE offset = 0;
  pcre2_code* code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(Expr.data()), Expr.size(),
                                   PCRE2_UTF | PCRE2_DOTALL | PCRE2_DOLLAR_ENDONLY, &err, &offset, nullptr);
  // The offset counts bytes, so a Chinese character before the error adds three.
  if (!code) Raise(Expr, Format("%s (offset %d)", ErrorText(err), static_cast<int>(offset)));
  return TCode(code);
}

}  // namespace

bool RegExprSearch(const std::string& Expr, const std::string& Text) {
  TCode code = Compile(Expr);
  TMatchData md(pcre2_match_data_create_from_pattern(code.get(), nullptr));
  if (!md) Raise(Expr, "out of memory");
  int rc = pcre2_match(code.get(), reinterpret_cast<PCRE2_SPTR>(Text.data()), Text.size(), 0, 0, md.get(),
                       nullptr);
  // Other negative codes, such as invalid UTF-8 in Text, are errors and not a "no".
  if (rc == PCRE2_ERROR_NOMATCH) return false;
  if (rc < 0) Raise(Expr, ErrorText(rc));
  return true;
}

std::string RegExprReplaceAll(const std::string& Expr, const std::string& Text,
                              const std::string& Replacement) {
  TCode code = Compile(Expr);
  std::string out(Text.size() + Replacement.size() + 16, '\0');
  // The first size is a guess; on overflow PCRE2 reports the size needed for a second pass.
  // Replacing "a" by "xyz" in thirty "a" starts with 49 bytes and needs 91.
  for (int attempt = 0; attempt < 2; ++attempt) {
    PCRE2_SIZE len = out.size();
    int rc = pcre2_substitute(
        code.get(), reinterpret_cast<PCRE2_SPTR>(Text.data()), Text.size(), 0,
        PCRE2_SUBSTITUTE_GLOBAL | PCRE2_SUBSTITUTE_LITERAL | PCRE2_SUBSTITUTE_OVERFLOW_LENGTH, nullptr,
        nullptr, reinterpret_cast<PCRE2_SPTR>(Replacement.data()), Replacement.size(),
        reinterpret_cast<PCRE2_UCHAR*>(out.data()), &len);
    if (rc >= 0) {
      out.resize(len);
      return out;
    }
    if (rc != PCRE2_ERROR_NOMEMORY) Raise(Expr, ErrorText(rc));
    out.assign(len, '\0');  // len now holds the size needed, terminating zero included
  }
  Raise(Expr, "out of memory");
}
