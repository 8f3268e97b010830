// A scratch copy of the built host beside its libraries and templates, with a release root of
// its own, so a test runs normdb-host as the README's main command does.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Process.h"
#include "TestTempDir.h"

class THostRunFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::filesystem::path bin = NORMDB_BIN_DIR;
    for (auto& e : std::filesystem::directory_iterator(bin)) {
      const std::string name = e.path().filename().string();
      if (name == "normdb-host" || name.rfind("lib", 0) == 0) std::filesystem::copy(e.path(), Tmp / name);
    }
    std::filesystem::copy(bin / "Template", Tmp / "Template");
    Tmp.Write("DirConfig.ini", "[directory]\npath=" + (Tmp / "release").string() + "\n");
  }

  // Runs the host on the sample data with Args (Env: variables set, or removed without a
  // value); its exit code, with what it wrote on both streams in Out. A host that does not
  // end is killed after two minutes.
  int Run(const std::vector<std::string>& Args, std::string& Out,
          const std::map<std::string, std::optional<std::string>>& Env = {}) {
    std::vector<std::string> argv = {"./normdb-host", "--data", NORMDB_SAMPLE_DIR};
    argv.insert(argv.end(), Args.begin(), Args.end());
    TProcessOptions options;
    options.WorkDir = Tmp.Path();
    options.Env = Env;
    const TProcessResult r = RunProcess(argv, options);
    Out += r.All();
    return r.ExitCode;
  }

  // A path inside the release root.
  std::filesystem::path R(const std::string& Sub) const { return Tmp / "release" / Sub; }
  TTempDir Tmp;
};
