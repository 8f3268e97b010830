// A minimal host: it implements only what every host must, the context service, and links
// the tool's entry. It serves no libraries (either list may be nil) and does not call the
// entry, which needs the host's QApplication.
#include <cstdio>

#include "VantorNormDBUpdate.h"

namespace {

class TEmptyContextService : public TInterfacedObject<IVantorContextService> {
 public:
  Ref<IBQDBs> GetBQDBs() override { return nullptr; }
  Ref<INormDBs> GetNormDBs() override { return nullptr; }
};

}  // namespace

int main() {
  const TNormDBUpdateProc entry = &NormDBUpdate;
  Ref<IVantorContextService> service(new TEmptyContextService);
  const bool served = Supports<IVantorContextService>(service.get()) == service && !service->GetNormDBs();
  std::printf("entry %s; context service %s\n", entry ? "linked" : "missing", served ? "served" : "broken");
  return entry && served ? 0 : 1;
}
