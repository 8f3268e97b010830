/*
 * Answers Windows-style loader and window-class calls with dlopen and its relatives and two
 * registries private to this code. A module is identified by its load address, which LoadLibraryA
 * derives from the dlopen handle; FreeLibrary and GetProcAddress then look that address up, so
 * they serve only modules LoadLibraryA loaded. Window classes sit in a separate list searched by
 * instance and name. Each registry has its own mutex, taken by the exported calls that touch it.
 */
#include "Windows.h"

#include <dlfcn.h>
#include <link.h>
#include <sys/auxv.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <vector>

namespace {

// Library loads made through LoadLibraryA: module handle -> dlopen handle and count.
struct TLoadedModule {
  // One dlopen reference stands for all Loads, so a single dlclose releases it.
  void* DlHandle = nullptr;
  int Loads = 0;
};

// Not recursive: code holding it must not run a library's start-up or finalisation, which could
// call back here.
std::mutex& LoaderLock() {
  static std::mutex m;
  return m;
}
std::map<HMODULE, TLoadedModule>& LoadedModules() {
  static std::map<HMODULE, TLoadedModule> m;
  return m;
}

struct TClassEntry {
  HINSTANCE Instance;
  std::string Name;
  WNDCLASSA Class;
  ATOM Atom;
};

std::mutex& ClassLock() {
  static std::mutex m;
  return m;
}
std::vector<TClassEntry>& Classes() {
  static std::vector<TClassEntry> v;
  return v;
}

bool SameClassName(const std::string& a, const char* b) {
  size_t n = std::strlen(b);
  if (a.size() != n) return false;
  for (size_t i = 0; i < n; ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x = char(x - 32);
    if (y >= 'a' && y <= 'z') y = char(y - 32);
    if (x != y) return false;
  }
  return true;
}

HMODULE ModuleOfDlHandle(void* dl) {
  link_map* lm = nullptr;
  if (dlinfo(dl, RTLD_DI_LINKMAP, &lm) != 0 || !lm) return nullptr;
  // l_ld points at the dynamic section, which lies inside the module, so the lookup finds its load
  // address; l_addr is only an offset and can be 0.
  return GetModuleHandleOfAddress(lm->l_ld);
}

HMODULE ExecutableModule() {
  // The kernel reports where the program headers are mapped, an address inside the executable
  // itself.
  return GetModuleHandleOfAddress(reinterpret_cast<const void*>(getauxval(AT_PHDR)));
}

}  // namespace

HMODULE GetModuleHandleOfAddress(const void* Address) {
  Dl_info info{};
  if (!Address || dladdr(Address, &info) == 0) return nullptr;
  return info.dli_fbase;
}

std::string GetModuleFileName(HMODULE Module) {
  std::error_code ec;
  if (!Module || Module == ExecutableModule()) {
    auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : p.string();
  }
  Dl_info info{};
  if (dladdr(Module, &info) == 0 || !info.dli_fname) return {};
  auto p = std::filesystem::absolute(info.dli_fname, ec);
  return ec ? std::string(info.dli_fname) : p.lexically_normal().string();
}

extern "C" {

HMODULE LoadLibraryA(const char* FileName) {
  if (!FileName || !*FileName) return nullptr;
  // Opened before the lock is taken, because the library's initialisers run in here and may load
  // others.
  void* dl = dlopen(FileName, RTLD_NOW | RTLD_LOCAL);
  if (!dl) return nullptr;
  HMODULE m = ModuleOfDlHandle(dl);
  if (!m) {
    dlclose(dl);
    return nullptr;
  }
  std::lock_guard g(LoaderLock());
  auto& e = LoadedModules()[m];
  if (e.Loads > 0)
    dlclose(dl);  // the loader keeps one handle per module and counts the rest
  else
    e.DlHandle = dl;
  ++e.Loads;
  return m;
}

BOOL FreeLibrary(HMODULE Module) {
  void* dl = nullptr;
  {
    std::lock_guard g(LoaderLock());
    auto it = LoadedModules().find(Module);
    if (it == LoadedModules().end()) return FALSE;
    if (--it->second.Loads == 0) {
      dl = it->second.DlHandle;
      LoadedModules().erase(it);
    }
  }
  // Unloading runs the library's finalisation, which may call back into the registry.
  if (dl) dlclose(dl);
  return TRUE;
}

FARPROC GetProcAddress(HMODULE Module, const char* ProcName) {
  std::lock_guard g(LoaderLock());
  auto it = LoadedModules().find(Module);
  if (it == LoadedModules().end() || !ProcName) return nullptr;
  return reinterpret_cast<FARPROC>(dlsym(it->second.DlHandle, ProcName));
}

DWORD GetModuleFileNameA(HMODULE Module, char* Buffer, DWORD Size) {
  if (!Buffer || Size == 0) return 0;
  std::string s = GetModuleFileName(Module);
  if (s.empty()) {
    Buffer[0] = 0;
    return 0;
  }
  // Keeps a byte for the terminator: with Size 10 a 20-byte path is cut to 9, and 9 is returned.
  size_t n = std::min<size_t>(s.size(), Size - 1);
  std::memcpy(Buffer, s.data(), n);
  Buffer[n] = 0;
  return DWORD(n);
}

DWORD GetCurrentProcessId() { return DWORD(getpid()); }

ATOM RegisterClassA(const WNDCLASSA* WndClass) {
  if (!WndClass || !WndClass->lpszClassName || !*WndClass->lpszClassName) return 0;
  std::lock_guard g(ClassLock());
  static ATOM nextAtom = 0xC000;
  for (auto& e : Classes())
    if (e.Instance == WndClass->hInstance && SameClassName(e.Name, WndClass->lpszClassName)) return 0;
  TClassEntry e{WndClass->hInstance, WndClass->lpszClassName, *WndClass, nextAtom++};
  // After 0xFFFF the 16-bit counter wraps to 0, which means failure, so it restarts.
  if (nextAtom == 0) nextAtom = 0xC000;
  Classes().push_back(std::move(e));
  return Classes().back().Atom;
}

BOOL GetClassInfoA(HINSTANCE Instance, const char* ClassName, WNDCLASSA* WndClass) {
  if (!ClassName || !WndClass) return FALSE;
  std::lock_guard g(ClassLock());
  for (auto& e : Classes())
    if (e.Instance == Instance && SameClassName(e.Name, ClassName)) {
      *WndClass = e.Class;
      // The stored copy still holds the registrant's pointer, which may no longer be valid; the
      // caller's own name replaces it.
      WndClass->lpszClassName = ClassName;
      return TRUE;
    }
  return FALSE;
}

BOOL UnregisterClassA(const char* ClassName, HINSTANCE Instance) {
  if (!ClassName) return FALSE;
  std::lock_guard g(ClassLock());
  auto& v = Classes();
  for (auto it = v.begin(); it != v.end(); ++it)
    if (it->Instance == Instance && SameClassName(it->Name, ClassName)) {
      // Erasing invalidates the iterator, so the loop must end here.
      v.erase(it);
      return TRUE;
    }
  return FALSE;
}

}  // extern "C"
