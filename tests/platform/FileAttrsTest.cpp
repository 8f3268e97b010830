/*
 * Builds one directory holding an entry of each kind and checks the Windows-style attributes
 * derived from its Unix type and mode. The same tree then serves the listing and the existence
 * checks, so the expected names depend on the entries made at the start.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "FileAttrs.h"
#include "TestTempDir.h"

namespace fs = std::filesystem;

namespace {

TEST(FileAttrs, DerivedBits) {
  TTempDir tmp;
  fs::path d = tmp.Path();
  fs::create_directories(d / "sub");
  std::ofstream(d / "file") << "x";
  std::ofstream(d / "ro") << "x";
  chmod((d / "ro").c_str(), 0444);
  fs::create_symlink(d / "sub", d / "dirlink");
  fs::create_symlink(d / "nowhere", d / "dangling");
  mkfifo((d / "fifo").c_str(), 0644);

  EXPECT_EQ(FileGetAttr((d / "sub").string()), faDirectory);
  EXPECT_EQ(FileGetAttr((d / "file").string()), faArchive);
  EXPECT_EQ(FileGetAttr((d / "ro").string()), faArchive | faReadOnly);
  EXPECT_EQ(FileGetAttr((d / "dirlink").string()), faSymLink);  // never a directory
  EXPECT_EQ(FileGetAttr((d / "dangling").string()), faSymLink);
  EXPECT_EQ(FileGetAttr((d / "fifo").string()), faDevice);
  EXPECT_EQ(FileGetAttr((d / "missing").string()), faInvalid);

  // Clearing the flag makes the file writable again, which leaves the archive bit alone.
  EXPECT_TRUE(FileSetReadOnly((d / "ro").string(), false));
  EXPECT_EQ(FileGetAttr((d / "ro").string()), faArchive);
  EXPECT_FALSE(FileSetReadOnly((d / "dirlink").string(), true));

  bool ok = false;
  auto list = ListDirectory(d.string(), &ok);
  EXPECT_TRUE(ok);
  std::vector<std::string> names;
  for (auto& e : list) names.push_back(e.Name);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{".", "..", "dangling", "dirlink", "fifo", "file", "ro", "sub"}));
  // The flag is still true from the listing above, so false here proves that a failed call writes
  // it.
  ListDirectory((d / "missing").string(), &ok);
  EXPECT_FALSE(ok);

  EXPECT_TRUE(DirectoryExists((d / "dirlink").string()));
  EXPECT_FALSE(DirectoryExists((d / "file").string()));
  // A dangling link counts as an existing file, although its target is missing, while the
  // directory check above follows the link to its target.
  EXPECT_TRUE(FileExists((d / "dangling").string()));
  EXPECT_FALSE(FileExists((d / "sub").string()));
  EXPECT_EQ(IncludeTrailingPathDelimiter("a"), "a/");
  EXPECT_EQ(IncludeTrailingPathDelimiter("a/"), "a/");
  EXPECT_EQ(IncludeTrailingPathDelimiter(""), "");
}

}  // namespace
