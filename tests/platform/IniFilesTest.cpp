/*
 * Checks the ini reader against real files written to a temporary directory: lookup without regard
 * to case, defaults, the trimming and unquoting of values, and the refusal of malformed text.
 * Reading happens in the constructor, so errors are expected there and the later calls only look
 * up what was read. A missing file gives defaults, whereas one that exists but cannot be read or
 * parsed throws.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "IniFiles.h"
#include "SysUtils.h"
#include "TestTempDir.h"

using namespace std::string_literals;

namespace {

TEST(TIniFile, ReadsSectionsAndKeysIgnoringCase) {
  TTempDir tmp;
  // The text starts with a UTF-8 byte order mark, which must not spoil the first line. Path
  // appears twice, and the first value wins.
  std::string f = tmp.Write("DirConfig.ini",
                            "\xEF\xBB\xBF; comment\n[Directory]\nPath = /srv/发布\nCount=12\nPath=second\n"
                            "Quoted=\"a b\"\n[empty]\n")
                      .string();
  TIniFile ini(f);
  EXPECT_EQ(ini.ReadString("directory", "path", "dflt"), "/srv/发布");
  EXPECT_EQ(ini.ReadString("DIRECTORY", "missing", "dflt"), "dflt");
  EXPECT_EQ(ini.ReadString("other", "path", "dflt"), "dflt");
  EXPECT_EQ(ini.ReadString("directory", "quoted", ""), "a b");
  EXPECT_EQ(ini.ReadInteger("directory", "count", -1), 12);
  // The value is a path and not a number, so the caller's default comes back instead of an error.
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

// Values as the Windows profile routines give them: everything after the first "=",
// outer blanks trimmed, no inline comment, no length limit.
TEST(TIniFile, ReadsTheWholeValue) {
  const std::string longRoot = "/srv/" + std::string(300, 'r');
  // Blanks are trimmed before quotes are removed, so those inside the quotes survive. Quotes go
  // only as a matching pair: '/srv/q' loses them, while a value that opens with one kind and ends
  // with the other keeps both, as does a single quote mark on its own.
  struct TCase {
    std::string Line, Value;
  } cases[] = {
      {"path=/srv/release ;old", "/srv/release ;old"},
      {"path=/srv/a;b#c", "/srv/a;b#c"},
      {"path=" + longRoot, longRoot},
      {"path=  \t /srv/lead  \t", "/srv/lead"},
      {"  PATH  =  /srv/x=y  ", "/srv/x=y"},
      {"path='/srv/q'", "/srv/q"},
      {"path=\" /srv/q \"", " /srv/q "},
      {"path=\"/srv/q'", "\"/srv/q'"},
      {"path=\"", "\""},
      {"path=/srv/crlf\r", "/srv/crlf"},
      {"path=", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Line);
    TTempDir tmp;
    TIniFile ini(tmp.Write("DirConfig.ini", "[directory]\n" + c.Line + "\n").string());
    EXPECT_EQ(ini.ReadString("directory", "path", "dflt"), c.Value);
  }
}

// A line the reader cannot take stops the read, naming the file and the line; nothing is
// half-read.
TEST(TIniFile, RefusesALineItCannotTake) {
  struct TCase {
    std::string Text;
    int Line;
  } cases[] = {
      {"[directory\npath=/srv/r\n", 1},
      {"; note\n\n[directory]\npath /srv/r\n", 4},
      {"path=/srv/r\n[directory]\n", 1},
      {"[directory]\r\npath=/srv/\0r\r\n"s, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    TTempDir tmp;
    const std::string f = tmp.Write("DirConfig.ini", c.Text).string();
    try {
      TIniFile ini(f);
      ADD_FAILURE() << "read without an error";
    } catch (const Exception& e) {
      const std::string m = e.what();
      EXPECT_NE(m.find(f), std::string::npos) << m;
      EXPECT_NE(m.find("第" + std::to_string(c.Line) + "行"), std::string::npos) << m;
    }
  }
}

TEST(TIniFile, AFileThatCannotBeReadIsAnError) {
  TTempDir tmp;
  // A directory under the file's name exists but cannot be read as a file.
  std::filesystem::create_directories(tmp / "DirConfig.ini");
  EXPECT_THROW(TIniFile((tmp / "DirConfig.ini").string()), Exception);
}

}  // namespace
