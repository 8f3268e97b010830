// The platform pieces of the engine rendezvous: library loading, module handles and the
// process-wide window-class registry.
#include <gtest/gtest.h>

#include <filesystem>

#include "OrmixRendezvous.h"
#include "Windows.h"

namespace {

LRESULT Proc(HWND, UINT, WPARAM, LPARAM) { return 0; }

TEST(RendezvousTest, ClassRegistry) {
  int a = 0, b = 0;
  WNDCLASSA wc;
  wc.lpfnWndProc = &Proc;
  wc.hInstance = &a;
  wc.lpszClassName = "net.test.Class.1";
  EXPECT_NE(RegisterClassA(&wc), 0);
  EXPECT_EQ(RegisterClassA(&wc), 0);  // already registered by that instance
  wc.hInstance = &b;
  EXPECT_NE(RegisterClassA(&wc), 0);  // another instance may use the name
  WNDCLASSA out;
  EXPECT_TRUE(GetClassInfoA(&a, "NET.TEST.CLASS.1", &out));  // names ignore case
  EXPECT_EQ(out.lpfnWndProc, &Proc);
  EXPECT_EQ(out.hInstance, &a);
  EXPECT_FALSE(GetClassInfoA(&a, "net.test.Class.2", &out));
  EXPECT_TRUE(UnregisterClassA("net.test.class.1", &a));
  EXPECT_FALSE(UnregisterClassA("net.test.class.1", &a));
  EXPECT_FALSE(GetClassInfoA(&a, "net.test.Class.1", &out));
  EXPECT_TRUE(GetClassInfoA(&b, "net.test.Class.1", &out));
  EXPECT_TRUE(UnregisterClassA("net.test.Class.1", &b));
}

TEST(RendezvousTest, ClassNameCarriesHandleAndProcessInHex) {
  EXPECT_EQ(OrmixEngineClassName("zavizuzedodozuvorer", reinterpret_cast<HMODULE>(0xAB0000), 0x1F),
            "net.vantor.ormix.zavizuzedodozuvorer.00AB00000000001F");
  EXPECT_EQ(OrmixEngineClassName("w", reinterpret_cast<HMODULE>(0x7F12AB340000), 0x12345678),
            "net.vantor.ormix.w.7F12AB34000012345678");
}

TEST(RendezvousTest, LoadedLibraryAnswersItsLoadAddress) {
  std::string file =
      (std::filesystem::path(GetModuleFileName(nullptr)).parent_path() / "libOrmixEngine.so").string();
  HMODULE m = LoadLibraryA(file.c_str());
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(GetModuleFileName(m), file);
  char buf[8];
  EXPECT_EQ(GetModuleFileNameA(m, buf, sizeof buf), 7u);  // cut to fit
  // The library registered its class under the agreed name for its own handle.
  std::string name = OrmixEngineClassName(OrmixEngineWord, m, GetCurrentProcessId());
  WNDCLASSA wc;
  EXPECT_TRUE(GetClassInfoA(m, name.c_str(), &wc));
  EXPECT_EQ(LoadLibraryA(file.c_str()), m);  // a second load counts
  EXPECT_TRUE(FreeLibrary(m));
  EXPECT_TRUE(GetClassInfoA(m, name.c_str(), &wc));
  EXPECT_TRUE(FreeLibrary(m));
  EXPECT_FALSE(GetClassInfoA(m, name.c_str(), &wc));  // unregistered at unload
  EXPECT_FALSE(FreeLibrary(m));
  EXPECT_EQ(LoadLibraryA("/no/such/library.so"), nullptr);
  EXPECT_EQ(GetModuleHandleOfAddress(&file), nullptr);  // the stack is no module
  EXPECT_EQ(GetModuleFileName(GetModuleHandleOfAddress(reinterpret_cast<const void*>(&Proc))),
            GetModuleFileName(nullptr));
}

}  // namespace
