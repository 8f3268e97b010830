// GoogleTest entry with a QApplication, so widget tests run on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "UnitInit.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  RunUnitInitializations();  // the units linked into this suite, as at library load
  int rc = RUN_ALL_TESTS();
  RunUnitFinalizations();
  return rc;
}
