/*
 * Turns a file name into a loaded engine library and keeps one wrapper per library in a registry
 * shared by the static methods. A request is resolved to a full path, looked up by that path and
 * loaded only when no entry matches; the wrapper then finds the library's entry through its window
 * class and forwards each engine operation to the object the entry returned. The default engine is
 * cached as one more reference beside its registry entry. Unload has to drop that cached reference
 * before emptying the registry, so that releasing an entry can really unload its library.
 */
#include "OrmixEngineUtils.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <utility>

#include "UnitInit.h"

namespace fs = std::filesystem;

namespace {

const char* const SEngineFileNotFound = "平台引擎文件 %s 不存在";
const char* const SEngineInitFailed = "初始化的平台引擎文件 %s 失败";
const char* const SEngineNotRegistered = "平台引擎文件 %s 未注册";
const char* const SEngineNoEntry = "平台引擎文件 %s 没有注册引擎入口";

using TRegistry = std::vector<std::pair<std::string, Ref<IOrmixEngine>>>;

// Plain pointers, so no exit handler destroys them: the library's finalisation, which
// releases the engines, may run after the process's exit handlers. It frees both.
Ref<IOrmixEngine>*& DefaultEnginePtr() {
  static Ref<IOrmixEngine>* e = nullptr;
  return e;
}
Ref<IOrmixEngine>& DefaultEngine() {
  if (!DefaultEnginePtr()) DefaultEnginePtr() = new Ref<IOrmixEngine>;
  return *DefaultEnginePtr();
}
TRegistry*& Registry() {
  static TRegistry* r = nullptr;
  return r;
}

// Folds ASCII letters only, so "/lib/A.so" equals "/LIB/a.so", while the bytes of multi-byte
// characters must match exactly.
bool SameText(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x = char(x - 32);
    if (y >= 'a' && y <= 'z') y = char(y - 32);
    if (x != y) return false;
  }
  return true;
}

// The error_code overloads report an unreadable path as not existing instead of throwing; a
// directory does not count as a file.
bool FileExists(const std::string& p) {
  std::error_code ec;
  return !p.empty() && fs::exists(p, ec) && !fs::is_directory(p, ec);
}

// Works on the text alone after making it absolute: "/a/b/../c.so" becomes "/a/c.so", links are
// not followed and the file need not exist. An empty name stays empty rather than becoming the
// current folder.
std::string ExpandFileName(const std::string& p) {
  if (p.empty()) return p;
  std::error_code ec;
  fs::path a = fs::absolute(p, ec);
  return ec ? p : a.lexically_normal().string();
}

// Folder of the module that holds this code (the tool library, or a test program).
std::string ClientModuleFolder() {
  // Only the address matters: it lies inside this module, which is how the module's handle is
  // found.
  static const int anchor = 0;
  std::string f = GetModuleFileName(GetModuleHandleOfAddress(&anchor));
  return fs::path(f).parent_path().string();
}

}  // namespace

TOrmixEngine::TOrmixEngine(const std::string& FileName) : FFileName(FileName) {
  FHandle = LoadLibraryA(FileName.c_str());
  if (!FHandle) {
    // The loader's own reason (a missing dependency, a wrong architecture) goes along.
    const char* why = dlerror();
    throw EOrmixEngine(Format(SEngineInitFailed, FileName) + (why ? std::string("：") + why : std::string()));
  }
  TOrmixEngineEntry entry = GetEngineEntry(FHandle, OrmixEngineWord);
  IOrmixEngine* raw = nullptr;
  if (entry) entry(&raw);
  // Two failures meet here: no entry was registered, or the entry left the variable nil. The
  // destructor does not run when a constructor throws, so the handle is freed by hand before
  // raising.
  if (!raw) {
    FreeLibrary(std::exchange(FHandle, nullptr));
    throw EOrmixEngine(Format(entry ? SEngineInitFailed : SEngineNoEntry, FileName));
  }
  // Attach takes over the one reference the entry already counted for raw; counting another would
  // keep the engine object alive for good.
  FEngine = Ref<IOrmixEngine>::Attach(raw);
}

TOrmixEngine::~TOrmixEngine() {
  FEngine = nullptr;  // the library's object goes before its code is unmapped
  if (FHandle) FreeLibrary(FHandle);
}

// The handle and process id tie the lookup to this very load: handle 0x1234 in process 255 gives a
// name ending in ".00001234000000FF". The window procedure field merely carries the entry's
// address and is cast back to the entry's real signature before it is called.
TOrmixEngineEntry TOrmixEngine::GetEngineEntry(HMODULE Module, const std::string& EngineWord) {
  std::string name = OrmixEngineClassName(EngineWord, Module, GetCurrentProcessId());
  WNDCLASSA wc;
  if (!GetClassInfoA(Module, name.c_str(), &wc) || !wc.lpfnWndProc) return nullptr;
  return reinterpret_cast<TOrmixEngineEntry>(reinterpret_cast<void (*)()>(wc.lpfnWndProc));
}

// The environment variable is consulted whenever the first candidate does not exist, even if the
// caller named a file explicitly.
std::string TOrmixEngine::ResolveEngineFileName(const std::string& FileName) {
  std::string candidate = FileName.empty()
                              ? (fs::path(ClientModuleFolder()) / OrmixEngineDefaultFileName).string()
                              : ExpandFileName(FileName);
  if (!FileExists(candidate)) {
    const char* env = std::getenv(OrmixEngineEnvVar);
    candidate = env ? env : "";
  }
  candidate = ExpandFileName(candidate);
  if (!FileExists(candidate)) throw EOrmixEngine(Format(SEngineFileNotFound, candidate));
  return candidate;
}

Ref<IOrmixEngine> TOrmixEngine::FindEngine(const std::string& FileName) {
  std::string name = ResolveEngineFileName(FileName);
  if (!Registry()) return nullptr;
  for (auto& [n, e] : *Registry())
    if (SameText(n, name)) return e;
  return nullptr;
}

Ref<IOrmixEngine> TOrmixEngine::AcquireEngine(const std::string& FileName) {
  std::string name = ResolveEngineFileName(FileName);
  // FindEngine resolves the name again, which leaves the full path of an existing file unchanged.
  if (Ref<IOrmixEngine> e = FindEngine(name)) return e;
  if (!Registry()) Registry() = new TRegistry;
  // The wrapper is built before the entry is added, so a library that fails to load leaves nothing
  // registered.
  Ref<IOrmixEngine> e(new TOrmixEngine(name));
  Registry()->emplace_back(name, e);
  return e;
}

void TOrmixEngine::UnregisterEngine(const std::string& FileName) {
  std::string name = ResolveEngineFileName(FileName);
  if (Registry()) {
    auto& r = *Registry();
    for (auto it = r.begin(); it != r.end(); ++it)
      if (SameText(it->first, name)) {
        // The reference is moved out first, so the wrapper is destroyed after its entry has left
        // the list, not in the middle of the erase.
        Ref<IOrmixEngine> e = std::move(it->second);
        r.erase(it);
        return;  // e goes here; with it the library, when nobody else holds it
      }
  }
  throw EOrmixEngine(Format(SEngineNotRegistered, name));
}

void TOrmixEngine::UnregisterAllEngines() {
  if (!Registry()) return;
  // Entries are dropped directly rather than by name, so a library file deleted since it
  // was loaded cannot make the release fail.
  auto& r = *Registry();
  // Taking entries from the back releases the latest load first: A, B, C go as C, B, A.
  while (!r.empty()) {
    Ref<IOrmixEngine> e = std::move(r.back().second);
    r.pop_back();
  }
  delete std::exchange(Registry(), nullptr);
}

// The forwarders need no nil test, because the constructor raises unless it obtained an engine.
Ref<IOrmixModel> TOrmixEngine::CreateModel(int32_t Options, IInterface* Owner) {
  return FEngine->CreateModel(Options, Owner);
}
Ref<IOrmixTable> TOrmixEngine::CreateTable(IInterface* Owner, int32_t Options, int32_t Reserved) {
  return FEngine->CreateTable(Owner, Options, Reserved);
}
Ref<IOrmixModelLoader> TOrmixEngine::GetModelLoader() { return FEngine->GetModelLoader(); }
Ref<IOrmixModelSaver> TOrmixEngine::GetModelSaver() { return FEngine->GetModelSaver(); }
Ref<IOrmixParserProvider> TOrmixEngine::GetParserProvider() { return FEngine->GetParserProvider(); }
std::string TOrmixEngine::GetVersion() { return FEngine->GetVersion(); }
std::string TOrmixEngine::GetName() { return FEngine->GetName(); }
int32_t TOrmixEngine::GetBuild() { return FEngine->GetBuild(); }
int32_t TOrmixEngine::GetLastError() { return FEngine->GetLastError(); }

Ref<IOrmixEngine> GetOrmixEngine(const std::string& FileName) {
  if (!FileName.empty()) return TOrmixEngine::AcquireEngine(FileName);
  // Once cached, the default is not resolved again, so a later change of the environment variable
  // has no effect on it. The cached reference also keeps the library loaded if its entry is
  // unregistered by name.
  if (!DefaultEngine()) DefaultEngine() = TOrmixEngine::AcquireEngine("");
  return DefaultEngine();
}

// Forgets the cached default but leaves the registry alone, so the next default request resolves
// again and can reuse a registered wrapper.
void OrmixEngineUtilsInit() {
  if (DefaultEnginePtr()) *DefaultEnginePtr() = nullptr;
}

void OrmixEngineUtilsFini() {
  if (DefaultEnginePtr()) *DefaultEnginePtr() = nullptr;
  TOrmixEngine::UnregisterAllEngines();
  delete std::exchange(DefaultEnginePtr(), nullptr);
}

MIREL_UNIT(200, OrmixEngineUtilsInit, OrmixEngineUtilsFini);
