// Entry of libOrmixEngine.so. At load the library registers its window class under the
// agreed name for its own module instance, with the engine entry as window procedure;
// the client finds the class, calls the entry and receives a new engine object. The class
// is unregistered when the library is unloaded.
#include "EngineObjects.h"
#include "OrmixRendezvous.h"
#include "Windows.h"

namespace {

void OrmixEngineEntry(IOrmixEngine** Engine) {
  if (!Engine) return;
  IOrmixEngine* e = new TEngine;
  e->AddRef();
  *Engine = e;
}

class TEngineRegistration {
 public:
  TEngineRegistration() {
    FModule = GetModuleHandleOfAddress(reinterpret_cast<const void*>(&OrmixEngineEntry));
    FClassName = OrmixEngineClassName(OrmixEngineWord, FModule, GetCurrentProcessId());
    WNDCLASSA wc;
    // Through the generic function type: the client casts it back before calling.
    wc.lpfnWndProc = reinterpret_cast<WNDPROC>(reinterpret_cast<void (*)()>(&OrmixEngineEntry));
    wc.hInstance = FModule;
    wc.lpszClassName = FClassName.c_str();
    RegisterClassA(&wc);
  }
  ~TEngineRegistration() { UnregisterClassA(FClassName.c_str(), FModule); }

 private:
  HMODULE FModule = nullptr;
  std::string FClassName;
};

TEngineRegistration Registration;

}  // namespace
