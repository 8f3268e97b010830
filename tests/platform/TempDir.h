// A scratch folder for one test, removed afterwards.
#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

class TTempDir {
 public:
  TTempDir() {
    // Shared by all instances in the process; the pid in the name separates concurrent test
    // processes.
    static std::atomic<int> n{0};
    FPath = std::filesystem::temp_directory_path() /
            ("normdb-test-" + std::to_string(getpid()) + "-" + std::to_string(n++));
    // A reused pid could otherwise inherit files from an earlier run.
    std::filesystem::remove_all(FPath);
    std::filesystem::create_directories(FPath);
  }
  ~TTempDir() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(FPath, ec);
  }
  std::string File(const std::string& Name) const { return (FPath / Name).string(); }

 private:
  std::filesystem::path FPath;
};
