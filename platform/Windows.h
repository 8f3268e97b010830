// The few Windows services the system calls, over the POSIX loader: loading and freeing
// libraries, module handles (a module's load address), module file names, the process
// identifier, and the process-wide window-class registry through which the engine library
// hands its entry to the client.
#pragma once

#include <cstdint>
#include <string>

#include "PlatformExport.h"

using BOOL = int;
using UINT = uint32_t;
using DWORD = uint32_t;
using ATOM = uint16_t;
using LRESULT = intptr_t;
using WPARAM = uintptr_t;
using LPARAM = intptr_t;
using HWND = void*;
// A module handle is the load address of the module (the address of its ELF header), so
// the same module computes the same handle from inside and from outside.
using HMODULE = void*;
using HINSTANCE = void*;
using FARPROC = void (*)();
using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

struct WNDCLASSA {
  UINT style = 0;
  WNDPROC lpfnWndProc = nullptr;
  int cbClsExtra = 0;
  int cbWndExtra = 0;
  HINSTANCE hInstance = nullptr;
  const char* lpszClassName = nullptr;
};

extern "C" {
// Loads the library (dlopen, symbols resolved at once, kept local) and answers its module
// handle, or nil on failure. Every successful call must be matched by one FreeLibrary.
MIREL_EXPORT HMODULE LoadLibraryA(const char* FileName);
// Drops one load of the module; the library is unmapped with its last load.
MIREL_EXPORT BOOL FreeLibrary(HMODULE Module);
// The address of an exported symbol of a module loaded by LoadLibraryA, or nil.
MIREL_EXPORT FARPROC GetProcAddress(HMODULE Module, const char* ProcName);
// Full path of the module into Buffer (cut to Size - 1 bytes, zero-terminated); nil
// means the executable. Answers the length written, 0 on failure.
MIREL_EXPORT DWORD GetModuleFileNameA(HMODULE Module, char* Buffer, DWORD Size);
MIREL_EXPORT DWORD GetCurrentProcessId();

// Window classes, registered per module instance and compared ignoring ASCII case.
// RegisterClassA answers a non-zero atom, or 0 when the instance already registered the
// name; GetClassInfoA fills *WndClass and answers TRUE when the instance registered it;
// UnregisterClassA answers TRUE when it removed the class.
MIREL_EXPORT ATOM RegisterClassA(const WNDCLASSA* WndClass);
MIREL_EXPORT BOOL GetClassInfoA(HINSTANCE Instance, const char* ClassName, WNDCLASSA* WndClass);
MIREL_EXPORT BOOL UnregisterClassA(const char* ClassName, HINSTANCE Instance);
}

// The handle of the module that contains Address (for code inside a library: the address
// of one of its own symbols gives its own handle), nil when no module holds it.
MIREL_EXPORT HMODULE GetModuleHandleOfAddress(const void* Address);
// Full path of the module (nil: the executable), empty when unknown.
MIREL_EXPORT std::string GetModuleFileName(HMODULE Module);
