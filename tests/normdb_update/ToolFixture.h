// Fixture of the tool's tests: a scratch folder that stands for the host executable's
// folder (DirConfig.ini with the release root inside it, the Template folder with the six
// templates), a fake host, and helpers to read the log and the release tree as text.
#pragma once

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "FakeHost.h"
#include "MirelFileUtils.h"
#include "TestTempDir.h"
#include "VantorNormDBUpdateConsts.h"

class ToolFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    SetExePathForTesting(Tmp.Dir());
    WriteConfig("[directory]\npath=" + Release() + "\n");
    std::filesystem::create_directories(Tmp / "Template");
    for (const char* t : {VantorConsts::BQBaseDBFileName, VantorConsts::BQTradeDBFileName,
                          VantorConsts::GuideModelFileName, VantorConsts::NormBaseDBFileName,
                          VantorConsts::StandardConvFileName, VantorConsts::NormTradeDBFileName})
      if (IsBQTemplate(t))  // the bill-of-quantities builders open them: the real templates
        std::filesystem::copy_file(std::string(NORMDB_TEMPLATE_DIR) + "/" + t, Tmp / "Template" / t);
      else
        Tmp.Write(std::string("Template/") + t, std::string("template ") + t);
#ifdef NORMDB_TEMPLATE_DIR
    // The norm base builder works on real files: the database template and the two
    // calculation models of the build.
    for (const char* t : {VantorConsts::NormBaseDBFileName, "NormItemCalc.ORMIX", "江苏(综合子目).ORMIX"})
      std::filesystem::copy_file(std::filesystem::path(NORMDB_TEMPLATE_DIR) / t, Tmp / "Template" / t,
                                 std::filesystem::copy_options::overwrite_existing);
#endif
  }
  void TearDown() override { SetExePathForTesting(""); }

  static bool IsBQTemplate(const std::string& Name) {
    return Name == VantorConsts::BQBaseDBFileName || Name == VantorConsts::BQTradeDBFileName ||
           Name == VantorConsts::GuideModelFileName;
  }
  void WriteConfig(const std::string& Text) { Tmp.Write("DirConfig.ini", Text); }
  std::string Release() const { return (Tmp / "release").string(); }

  // The folders and files below Root, relative, folders with a trailing '/', sorted.
  static std::vector<std::string> Tree(const std::filesystem::path& Root) {
    std::vector<std::string> r;
    if (!std::filesystem::exists(Root)) return r;
    for (auto& e : std::filesystem::recursive_directory_iterator(Root)) {
      std::string rel = std::filesystem::relative(e.path(), Root).string();
      r.push_back(e.is_directory() && !e.is_symlink() ? rel + "/" : rel);
    }
    std::sort(r.begin(), r.end());
    return r;
  }

  static std::vector<std::string> LogLines(QPlainTextEdit* Log) {
    std::vector<std::string> r;
    const QString text = Log->toPlainText();
    if (text.isEmpty()) return r;
    for (const QString& l : text.split('\n')) r.push_back(l.toStdString());
    return r;
  }

  TTempDir Tmp;
  Ref<fake::TService> Service{new fake::TService};
};
