#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "IniFiles.h"
#include "TestTempDir.h"

namespace {


TEST(TIniFile, ReadsSectionsAndKeysIgnoringCase) {
  TTempDir tmp;
  std::string f = tmp.Write("DirConfig.ini",
                            "\xEF\xBB\xBF; comment\n[Directory]\nPath = /srv/发布\nCount=12\nPath=second\n"
                            "Quoted=\"a b\"\n[empty]\n").string();
  TIniFile ini(f);
  EXPECT_EQ(ini.ReadString("directory", "path", "dflt"), "/srv/发布");
  EXPECT_EQ(ini.ReadString("DIRECTORY", "missing", "dflt"), "dflt");
  EXPECT_EQ(ini.ReadString("other", "path", "dflt"), "dflt");
  EXPECT_EQ(ini.ReadString("directory", "quoted", ""), "a b");
  EXPECT_EQ(ini.ReadInteger("directory", "count", -1), 12);
  EXPECT_EQ(ini.ReadInteger("directory", "path", -1), -1);
  EXPECT_TRUE(ini.SectionExists("Directory"));
  EXPECT_FALSE(ini.SectionExists("EMPTY"));  // a section without keys, as the class library sees it
  EXPECT_TRUE(ini.ValueExists("directory", "COUNT"));
  EXPECT_FALSE(ini.ValueExists("empty", "count"));
}

TEST(TIniFile, MissingFileAnswersDefaults) {
  TIniFile ini("/nonexistent/folder/DirConfig.ini");
  EXPECT_EQ(ini.ReadString("directory", "path", "D"), "D");
  EXPECT_FALSE(ini.SectionExists("directory"));
}

}  // namespace
