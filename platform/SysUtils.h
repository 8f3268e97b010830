// Exceptions, the assertion of broken preconditions and message formatting shared by
// every subsystem.
#pragma once

#include <fmt/printf.h>

#include <stdexcept>
#include <string>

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
#define MIREL_ASSERT(Cond)                                   \
  do {                                                       \
    if (!(Cond)) ::AssertionFailed(__FILE__, __LINE__);      \
  } while (0)

// Format("键[%s]对应的节点已存在", Key): the one formatting helper for the system's
// message patterns (%s, %d, %x, %f as in printf).
template <class... Args>
std::string Format(const std::string& Pattern, const Args&... args) {
  return fmt::sprintf(Pattern, args...);
}
