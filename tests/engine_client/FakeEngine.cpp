// A small engine library for the loader's tests: it registers its class like the real
// engine (unless built with FAKE_ENGINE_NO_CLASS) and reports its load, the release of
// its engine objects and its unload to the test program through EngineClientTestEvent.
#include <dlfcn.h>

#include "OrmixEngineIntf.h"
#include "OrmixRendezvous.h"
#include "Windows.h"

namespace {

void Report(const char* What) {
  using TEvent = void (*)(const char*, const char*);
  auto fn = reinterpret_cast<TEvent>(dlsym(RTLD_DEFAULT, "EngineClientTestEvent"));
  static const int anchor = 0;
  std::string self = GetModuleFileName(GetModuleHandleOfAddress(&anchor));
  if (fn) fn(What, self.c_str());
}

class TFakeEngine : public TInterfacedObject<IOrmixEngine> {
 public:
  ~TFakeEngine() override { Report("release"); }
  Ref<IOrmixModel> CreateModel(int32_t, IInterface*) override { return nullptr; }
  Ref<IOrmixTable> CreateTable(IInterface*, int32_t, int32_t) override { return nullptr; }
  Ref<IOrmixModelLoader> GetModelLoader() override { return nullptr; }
  Ref<IOrmixModelSaver> GetModelSaver() override { return nullptr; }
  Ref<IOrmixParserProvider> GetParserProvider() override { return nullptr; }
  std::string GetVersion() override { return "0.1"; }
  std::string GetName() override { return "fake"; }
  int32_t GetBuild() override { return 7; }
  int32_t GetLastError() override { return 0; }
};

void Entry(IOrmixEngine** Engine) {
  *Engine = new TFakeEngine;
  (*Engine)->AddRef();
}

struct TRegistration {
  HMODULE Module = GetModuleHandleOfAddress(reinterpret_cast<const void*>(&Entry));
  std::string Name = OrmixEngineClassName(OrmixEngineWord, Module, GetCurrentProcessId());
  TRegistration() {
    Report("load");
#ifndef FAKE_ENGINE_NO_CLASS
    WNDCLASSA wc;
    wc.lpfnWndProc = reinterpret_cast<WNDPROC>(reinterpret_cast<void (*)()>(&Entry));
    wc.hInstance = Module;
    wc.lpszClassName = Name.c_str();
    RegisterClassA(&wc);
#endif
  }
  ~TRegistration() {
    UnregisterClassA(Name.c_str(), Module);
    Report("unload");
  }
} Registration;

}  // namespace
