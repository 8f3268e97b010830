/*
 * Anchors the exception classes here with out-of-line destructors and cuts a failed check's path
 * to its base name.
 */
#include "SysUtils.h"

#include <filesystem>

Exception::~Exception() = default;
EAssertionFailed::~EAssertionFailed() = default;
EListError::~EListError() = default;

void AssertionFailed(const char* File, int Line) {
  std::string name = std::filesystem::path(File).filename().string();
  throw EAssertionFailed(Format("Assertion failure (%s, line %d)", name, Line));
}
