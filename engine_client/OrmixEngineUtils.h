// Finding, loading, registering and releasing the model-engine library. Every part of
// the tool reaches the engine through GetOrmixEngine(""), which loads the default
// library once per process; loaded libraries stay registered by full file name until the
// client unloads, when they are released most recently loaded first.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "OrmixEngineIntf.h"
#include "OrmixException.h"
#include "OrmixRendezvous.h"
#include "OrmixUtils.h"
#include "SysUtils.h"
#include "Windows.h"

// The engine library cannot be found, loaded or unregistered.
class MIREL_EXPORT EOrmixEngine : public Exception {
 public:
  using Exception::Exception;
  ~EOrmixEngine() override {}
};

// Default library file, looked for beside the module that holds this client.
constexpr const char* OrmixEngineDefaultFileName = "libOrmixEngine.so";
// Environment variable naming the library when it is not found by name.
constexpr const char* OrmixEngineEnvVar = "OrmixEngine";

// Wraps one loaded engine library and forwards the engine operations to the library's
// own engine object; the library stays loaded while any reference to the wrapper lives.
class TOrmixEngine : public TInterfacedObject<IOrmixEngine> {
 public:
  // FileName must be resolved already. Raises EOrmixEngine when the library does not
  // load or registers no engine entry (it is unloaded again then).
  explicit TOrmixEngine(const std::string& FileName);
  ~TOrmixEngine() override;

  // Full file name of an existing library: FileName expanded (empty: the default file
  // beside this module), else the environment variable's path; EOrmixEngine otherwise.
  static std::string ResolveEngineFileName(const std::string& FileName);
  static Ref<IOrmixEngine> FindEngine(const std::string& FileName);     // nil when not registered
  static Ref<IOrmixEngine> AcquireEngine(const std::string& FileName);  // registered or newly loaded
  static void UnregisterEngine(const std::string& FileName);
  static void UnregisterAllEngines();

  // The library's engine entry found through its window class, or nil.
  TOrmixEngineEntry GetEngineEntry(HMODULE Module, const std::string& EngineWord);

  Ref<IOrmixModel> CreateModel(int32_t Options, IInterface* Owner) override;
  Ref<IOrmixTable> CreateTable(IInterface* Owner, int32_t Options, int32_t Reserved) override;
  Ref<IOrmixModelLoader> GetModelLoader() override;
  Ref<IOrmixModelSaver> GetModelSaver() override;
  Ref<IOrmixParserProvider> GetParserProvider() override;
  std::string GetVersion() override;
  std::string GetName() override;
  int32_t GetBuild() override;
  int32_t GetLastError() override;

  const std::string& FileName() const { return FFileName; }
  HMODULE Handle() const { return FHandle; }

 private:
  std::string FFileName;
  HMODULE FHandle = nullptr;
  Ref<IOrmixEngine> FEngine;
};

// The engine of the library FileName (empty: the default library, cached).
Ref<IOrmixEngine> GetOrmixEngine(const std::string& FileName = "");

// Unit start-up and unload (run by the unit registry; exposed for tests): unload releases
// the default engine and every registered library.
void OrmixEngineUtilsInit();
void OrmixEngineUtilsFini();
