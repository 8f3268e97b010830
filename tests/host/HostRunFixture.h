// A scratch copy of the built host beside its libraries and templates, with a release root of
// its own, so a test runs normdb-host as the README's main command does.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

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

  // Runs the host on the sample data with Args (Env: assignments put before it); its
  // exit code, with its output in Out. A host that does not end is stopped after two
  // minutes (exit code 124).
  int Run(const std::string& Args, std::string& Out, const std::string& Env = "") {
    const std::string cmd = "cd '" + Tmp.Path().string() + "' && " + Env +
                            " timeout -k 5 120 ./normdb-host --data '" NORMDB_SAMPLE_DIR "' " + Args +
                            " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return -1;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof(buf), p)) > 0) Out.append(buf, n);
    int status = pclose(p);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // A path inside the release root.
  std::filesystem::path R(const std::string& Sub) const { return Tmp / "release" / Sub; }
  TTempDir Tmp;
};
