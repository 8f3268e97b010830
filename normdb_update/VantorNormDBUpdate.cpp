// The tool library's entry: the exported NormDBUpdate, and the units' initialisation and
// finalisation when the library is loaded and unloaded.
#include "VantorNormDBUpdate.h"

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "PlatformExport.h"
#include "UnitInit.h"
#include "VantorDeUpdateMainFrm.h"

// Shows the main window modally with the host's context service and returns its modal
// result. Takes no reference of its own on Service (the window does). Whatever the
// window's creation raises reaches the host.
extern "C" MIREL_EXPORT int32_t NormDBUpdate(IVantorContextService* Service) {
  RunUnitInitializations();  // already done at load; a second call does nothing
  auto form = std::make_unique<TVantorDeUpdateMainFrom>(nullptr, Service);
  return form->ShowModal();
}

namespace {
void FinalizeAtExit() { RunUnitFinalizations(); }

// Runs after every static object of the library is constructed: this unit is linked last.
// The exit handler covers a host that ends with the library still loaded: it runs before
// the static objects that existed when the library was loaded are destroyed.
__attribute__((constructor)) void LibraryLoaded() {
  RunUnitInitializations();
  atexit(FinalizeAtExit);
}
// Unloading: runs before the library's static objects are destroyed. Finalising twice
// does nothing the second time.
__attribute__((destructor)) void LibraryUnloaded() { RunUnitFinalizations(); }
}  // namespace
