// The tool library as the host meets it: loaded at run time, exporting NormDBUpdate and
// nothing of its inner units.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "HostData.h"
#include "SysUtils.h"

namespace {

TEST(ToolLibrary, ExportsNormDBUpdateWhichReturnsTheModalResult) {
  void* lib = dlopen(NORMDB_BIN_DIR "/libNormDBUpdate.so", RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(lib, nullptr) << dlerror();
  using TNormDBUpdate = int32_t (*)(IVantorContextService*);
  auto entry = reinterpret_cast<TNormDBUpdate>(dlsym(lib, "NormDBUpdate"));
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(dlsym(lib, "_Z15DeleteDirectoryRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE"), nullptr);

  try {
    entry(nullptr);
    ADD_FAILURE() << "no assertion";
  } catch (const EAssertionFailed& e) {
    EXPECT_NE(std::string(e.what()).find("VantorDeUpdateMainFrm.cpp"), std::string::npos);
  }

  Ref<THostContextService> service = LoadHostData(NORMDB_SAMPLE_DIR);
  QTimer::singleShot(0, [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "TVantorDeUpdateMainFrom" && w->isVisible()) w->close();
  });
  EXPECT_EQ(entry(service.get()), 2);
  EXPECT_EQ(service->RefCount(), 1);  // the window's reference is gone with it
  dlclose(lib);
  // Really unloaded (its finalisations ran while this program's application object lives).
  EXPECT_EQ(dlopen(NORMDB_BIN_DIR "/libNormDBUpdate.so", RTLD_NOW | RTLD_NOLOAD), nullptr);
}

}  // namespace
