/*
 * Defines the shared live-object counter and prints GUIDs; doubled braces in the format are
 * literal ones.
 */
#include "Interface.h"

#include <fmt/format.h>

std::atomic<long> TInterfacedBase::FLiveCount{0};

std::string TGUID::ToString() const {
  return fmt::format("{{{:08X}-{:04X}-{:04X}-{:02X}{:02X}-{:02X}{:02X}{:02X}{:02X}{:02X}{:02X}}}", D1, D2, D3,
                     D4[0], D4[1], D4[2], D4[3], D4[4], D4[5], D4[6], D4[7]);
}
