// Version texts and the data-type name tables.
#include <gtest/gtest.h>

#include "OrmixUtils.h"

namespace {

TEST(OrmixUtilsTest, VersionTexts) {
  // The parts are packed one byte apiece with the last part lowest: "1.11.21" is 1 * 65536 + 11 *
  // 256 + 21 = 68373, and "1.2" is 256 + 2 = 258. Spaces around a part are dropped. An empty part
  // ends the reading and does not count as 0, so "1..2" gives 2.
  const std::pair<const char*, int32_t> good[] = {
      {"1.11.21", 68373},        {"2.1.0", 131328},      {"1.2", 258}, {"7", 7},  {"", 0},
      {"255.255.255", 16777215}, {" 1 . 2 . 3 ", 66051}, {"1..2", 2},  {".5", 5}, {"0.0.0", 0},
  };
  for (const auto& [text, value] : good) EXPECT_EQ(VersionStrToInt(text), value) << text;
  // Too large, negative, not a number and a fourth part are refused alike, with code -1 and the
  // whole text in the message.
  for (const char* text : {"256.0.0", "1.-1.0", "1.x.0", "1.2.3.4", "1.2.300"}) {
    try {
      VersionStrToInt(text);
      ADD_FAILURE() << text << " accepted";
    } catch (const EOrmixException& e) {
      EXPECT_EQ(e.ErrorCode, -1);
      EXPECT_EQ(e.Message(),
                std::string("非法版本号[") + text + "]，版本号范围必须为[0,255]，且不允许带Build号");
    }
  }
}

TEST(OrmixUtilsTest, SplitLastDotPart) {
  std::string t = " 1.2 . 3 ";
  EXPECT_EQ(SplitLastDotPart(t), "3");
  EXPECT_EQ(t, "1.2");
  // A text without a dot is itself the last part and leaves the string empty, which can end a loop
  // over the parts.
  EXPECT_EQ(SplitLastDotPart(t), "2");
  EXPECT_EQ(t, "1");
  EXPECT_EQ(SplitLastDotPart(t), "1");
  EXPECT_EQ(t, "");
}

TEST(OrmixUtilsTest, RaiseCarriesCodeAndFormattedMessage) {
  try {
    RaiseOrmixException("表 %s 第 %d 行", 42, "NormItem", 3);
  } catch (const EOrmixException& e) {
    EXPECT_EQ(e.ErrorCode, 42);
    EXPECT_EQ(e.Message(), "表 NormItem 第 3 行");
  }
}

TEST(OrmixUtilsTest, DataTypeNameTables) {
  ASSERT_TRUE(EngineDataTypeCodes && EngineDataTypeNames);
  EXPECT_EQ(EngineDataTypeCodes->Count, 23);
  EXPECT_EQ(EngineDataTypeNames->Count, 23);
  EXPECT_EQ(EngineDataTypeCodes->GetBucketCount(), 33u);
  ASSERT_TRUE(EngineDataTypeCodes->Find("EDTBOOLEAN"));
  // The key is stored as "edtBoolean"; the lookup by name ignores case.
  EXPECT_EQ(EngineDataTypeCodes->Find("EDTBOOLEAN")->Value, 13);
  EXPECT_EQ(EngineDataTypeCodes->Find("edtRecordDynArray")->Value, 62);
  EXPECT_EQ(EngineDataTypeCodes->Find("edtNothing"), nullptr);
  ASSERT_TRUE(EngineDataTypeNames->Find(13));
  EXPECT_EQ(EngineDataTypeNames->Find(13)->Value, "edtBoolean");
  EXPECT_EQ(EngineDataTypeNames->Find(0)->Value, "edtUnknown");
  EXPECT_EQ(EngineDataTypeNames->Find(3), nullptr);
  OrmixUtilsFini();  // unload frees both; start-up makes them again
  EXPECT_EQ(EngineDataTypeCodes, nullptr);
  EXPECT_EQ(EngineDataTypeNames, nullptr);
  // Both pointers are null here, so the tables must be made again before the next Find.
  OrmixUtilsInit();
  EXPECT_EQ(EngineDataTypeNames->Find(24)->Value, "edtDatetimeList");
}

}  // namespace
