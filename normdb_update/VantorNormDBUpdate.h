// The tool library's one exported entry, as a host calls it: linked directly, or found by
// name in the loaded library (dlsym "NormDBUpdate") and called through TNormDBUpdateProc.
#pragma once

#include <cstdint>

#include "PlatformExport.h"
#include "VantorHostIntf.h"

// Shows the tool's main window modally over the host's context service and returns its
// modal result (2 when the window was closed through its frame). Service is the host's
// and must not be nil; the window holds a counted reference to it while it lives. Call it
// from the thread that runs the host's QApplication, which must exist.
extern "C" MIREL_EXPORT int32_t NormDBUpdate(IVantorContextService* Service);

using TNormDBUpdateProc = int32_t (*)(IVantorContextService* Service);
