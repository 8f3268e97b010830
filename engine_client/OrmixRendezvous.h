// The rendezvous between the engine library and its client. At load the engine library
// registers a window class named prefix + engine word + "." + module handle + process id
// (each in upper-case hexadecimal, at least eight digits, nothing between them) for its
// own module instance; the class's window procedure is the engine entry, which the client
// calls with the address of an empty engine variable that the entry fills.
#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <string>

#include "Windows.h"

class IOrmixEngine;

constexpr const char* OrmixEngineClassPrefix = "net.vantor.ormix.";
constexpr const char* OrmixEngineWord = "zavizuzedodozuvorer";

// The entry: puts the engine object into *Engine with one reference owned by the variable.
using TOrmixEngineEntry = void (*)(IOrmixEngine** Engine);

inline std::string OrmixEngineClassName(const std::string& EngineWord, HMODULE Module, DWORD ProcessId) {
  return fmt::format("{}{}.{:08X}{:08X}", OrmixEngineClassPrefix, EngineWord, uintptr_t(Module), ProcessId);
}
