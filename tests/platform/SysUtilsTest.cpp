/*
 * Checks that a failed assertion throws an exception naming its source file, and that Format fills
 * placeholders inside UTF-8 text.
 */
#include <gtest/gtest.h>

#include "SysUtils.h"

TEST(SysUtils, AssertionNamesFileAndLine) {
  try {
    MIREL_ASSERT(1 + 1 == 3);
    FAIL();
  } catch (const EAssertionFailed& e) {
    std::string m = e.what();
    // Stops before the number, so moving the assertion breaks nothing.
    EXPECT_NE(m.find("Assertion failure (SysUtilsTest.cpp, line "), std::string::npos) << m;
  }
}

TEST(SysUtils, FormatKeepsThePattern) {
  EXPECT_EQ(Format("键[%s]对应的节点已存在", std::string("abc")), "键[abc]对应的节点已存在");
  EXPECT_EQ(Format("ResID = %d", 305), "ResID = 305");
}
