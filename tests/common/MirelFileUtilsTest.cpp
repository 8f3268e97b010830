#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "MirelFileUtils.h"
#include "TestTempDir.h"

namespace fs = std::filesystem;

namespace {

TEST(DeleteDirectory, AbsentAndEmptyFolders) {
  TTempDir tmp;
  EXPECT_TRUE(DeleteDirectory((tmp / "absent").string()));
  EXPECT_FALSE(fs::exists(tmp / "absent"));
  for (const char* suffix : {"", "/"}) {
    fs::create_directory(tmp / "empty");
    EXPECT_TRUE(DeleteDirectory((tmp / "empty").string() + suffix)) << suffix;
    EXPECT_FALSE(fs::exists(tmp / "empty"));
  }
}

TEST(DeleteDirectory, RemovesDeepTreeWithReadOnlyAndHiddenFiles) {
  TTempDir tmp;
  auto root = tmp / "release";
  tmp.Write("release/a/b/c/deep.txt");
  tmp.Write("release/a/.hidden");
  auto ro = tmp.Write("release/a/b/readonly.mdb");
  chmod(ro.c_str(), 0444);
  tmp.Write("release/...");  // three dots: an ordinary name
  tmp.Write("release/top.txt");
  EXPECT_TRUE(DeleteDirectory(root.string()));
  EXPECT_FALSE(fs::exists(root));
}

TEST(DeleteDirectory, NeverFollowsSymbolicLinks) {
  TTempDir tmp;
  auto keep = tmp.Write("outside/keep.txt");
  tmp.Write("outside/sub/keep2.txt");
  fs::create_directories(tmp / "release/x");
  fs::create_directory_symlink(tmp / "outside", tmp / "release/linkdir");
  fs::create_symlink(keep, tmp / "release/x/linkfile");
  fs::create_symlink(tmp / "nowhere", tmp / "release/dangling");
  EXPECT_TRUE(DeleteDirectory((tmp / "release").string()));
  EXPECT_FALSE(fs::exists(tmp / "release"));
  EXPECT_TRUE(fs::exists(keep));
  EXPECT_TRUE(fs::exists(tmp / "outside/sub/keep2.txt"));
}

TEST(DeleteDirectory, AFileIsNoFolder) {
  TTempDir tmp;
  auto f = tmp.Write("plainfile");
  EXPECT_TRUE(DeleteDirectory(f.string()));  // no such folder: nothing touched
  EXPECT_TRUE(fs::exists(f));
}

TEST(IsDotEntry, OnlyTheTwoDotEntries) {
  struct TCase {
    const char* Name;
    bool Dot;
  } cases[] = {{".", true}, {"..", true}, {"...", false}, {".hidden", false}, {"", false}, {"a.", false}};
  for (const auto& c : cases) EXPECT_EQ(IsDotEntry(c.Name), c.Dot) << c.Name;
}

TEST(GetExePath, FolderOfTheExecutableWithDelimiter) {
  std::string p = GetExePath();
  ASSERT_FALSE(p.empty());
  EXPECT_EQ(p.back(), '/');
  EXPECT_TRUE(fs::exists(p + "MirelCommonTests"));
  SetExePathForTesting("/srv/host");
  EXPECT_EQ(GetExePath(), "/srv/host/");
  SetExePathForTesting("");
  EXPECT_EQ(GetExePath(), p);
}

}  // namespace
