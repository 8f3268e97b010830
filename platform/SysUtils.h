// Exceptions, the assertion of broken preconditions and message formatting shared by
// every subsystem.
#pragma once

#include <fmt/printf.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "PlatformExport.h"

// Root of every error the system raises: a message text (UTF-8).
class MIREL_EXPORT Exception : public std::exception {
 public:
  explicit Exception(std::string Message) : FMessage(std::move(Message)) {}
  ~Exception() override;
  const char* what() const noexcept override { return FMessage.c_str(); }
  const std::string& Message() const { return FMessage; }
  void SetMessage(std::string m) { FMessage = std::move(m); }

 private:
  std::string FMessage;
};

// A broken precondition: "Assertion failure (FILE, line N)".
class MIREL_EXPORT EAssertionFailed : public Exception {
 public:
  using Exception::Exception;
  ~EAssertionFailed() override;
};

// A list index out of range or another misuse of a list.
class MIREL_EXPORT EListError : public Exception {
 public:
  using Exception::Exception;
  ~EListError() override;
};

// Raises EAssertionFailed naming the source file (its base name) and line.
[[noreturn]] MIREL_EXPORT void AssertionFailed(const char* File, int Line);

// Assert(Cond): the system's precondition check, active in every build.
#define MIREL_ASSERT(Cond)                              \
  do {                                                  \
    if (!(Cond)) ::AssertionFailed(__FILE__, __LINE__); \
  } while (0)

// Trim(S): S without the characters at or below the space at either end (blanks, line
// breaks and the other control characters), as the run-time library's Trim.
inline std::string Trim(std::string_view S) {
  size_t b = 0, e = S.size();
  while (b < e && static_cast<unsigned char>(S[b]) <= ' ') ++b;
  while (e > b && static_cast<unsigned char>(S[e - 1]) <= ' ') --e;
  return std::string(S.substr(b, e - b));
}

// UpperCase(S): S with its ASCII letters in upper case; every other byte (UTF-8 text
// included) stays as it is.
inline std::string UpperCase(std::string S) {
  for (char& c : S)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return S;
}

// Format("键[%s]对应的节点已存在", Key): the one formatting helper for the system's
// message patterns (%s, %d, %x, %f as in printf).
template <class... Args>
std::string Format(const std::string& Pattern, const Args&... args) {
  return fmt::sprintf(Pattern, args...);
}
