// The steps of BuildNormBaseDB in its order, for the benchmarks that time them one by one
// (the rates step includes its NormItem transfer and the norm-item export).
#pragma once

#include <chrono>
#include <iterator>

#include "HostStats.h"
#include "VantorDBService.h"
#include "VantorNormDBUpdateOperator.h"

struct TNormBaseStep {
  const char* Name;
  void (TVantorUpdateOperator::*Run)(TDataOperater*, INormDBTrade*);
};

inline constexpr TNormBaseStep NormBaseSteps[] = {
    {"info_s", &TVantorUpdateOperator::ImportNormInfoTables},
    {"resources_s", &TVantorUpdateOperator::ImportResourceTables},
    {"workscope_s", &TVantorUpdateOperator::ImportWorkScopeTables},
    {"rates_s", &TVantorUpdateOperator::BuildNormItemRates},
    {"item_export_s", &TVantorUpdateOperator::ImportNormItemTablesEx},
    {"price_files_s", &TVantorUpdateOperator::ImportPriceFiles},
};
inline constexpr size_t NormBaseStepCount = std::size(NormBaseSteps);

// Runs every step on Trade into the database of Operater. Adds each step's wall seconds
// to Seconds[step], less the host's loading during the step (the host makes item models
// and price models when the tool asks for them), which goes to HostSeconds[step].
inline void RunNormBaseSteps(TVantorUpdateOperator& Op, TDataOperater& Operater, INormDBTrade* Trade,
                             double (&Seconds)[NormBaseStepCount], double (&HostSeconds)[NormBaseStepCount]) {
  TReleaseConnectionScope connections;  // as a command keeps them
  for (size_t i = 0; i < NormBaseStepCount; ++i) {
    const double load0 = HostLoadStats().Time.Wall;
    const auto t0 = std::chrono::steady_clock::now();
    (Op.*NormBaseSteps[i].Run)(&Operater, Trade);
    const double load = HostLoadStats().Time.Wall - load0;
    Seconds[i] += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() - load;
    HostSeconds[i] += load;
  }
  connections.End();  // as a command closes them when it ends
}
