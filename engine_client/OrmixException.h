// The model engine's exception: a message and an integer error code. Header only, so
// that the engine library raises the same class the client catches.
#pragma once

#include <cstdint>
#include <string>

#include "SysUtils.h"

class MIREL_EXPORT EOrmixException : public Exception {
 public:
  EOrmixException(std::string Message, int32_t AErrorCode)
      : Exception(std::move(Message)), ErrorCode(AErrorCode) {}
  // The message is Fmt formatted with Args (printf patterns).
  template <class... Args>
  static EOrmixException CreateFmt(const std::string& Fmt, int32_t AErrorCode, const Args&... args) {
    return EOrmixException(Format(Fmt, args...), AErrorCode);
  }
  ~EOrmixException() override {}

  int32_t ErrorCode = 0;
};

// Raises EOrmixException with Fmt formatted with Args and the error code. The code comes
// before the format arguments here because they are a variable list.
template <class... Args>
[[noreturn]] void RaiseOrmixException(const std::string& Fmt, int32_t ErrorCode, const Args&... args) {
  throw EOrmixException::CreateFmt(Fmt, ErrorCode, args...);
}
