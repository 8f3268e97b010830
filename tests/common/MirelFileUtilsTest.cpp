/*
 * Builds real folder trees in a scratch folder, runs the delete and clear functions on them and
 * checks what is left on disk; the dot-entry and executable-path helpers are checked alongside.
 * Root is not held back by permission bits, so the permission tests hand the tree to an
 * unprivileged user and work in a child process running as that user. The child's findings come
 * back as one string, which the parent compares. Ownership must be handed over before the child
 * starts, and anything written after that stays root's.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>

#include "AsOtherUser.h"
#include "MirelFileUtils.h"
#include "TestTempDir.h"

namespace fs = std::filesystem;

namespace {

TEST(DeleteDirectory, AbsentAndEmptyFolders) {
  TTempDir tmp;
  // An absent folder counts as success, since the wanted state already holds.
  EXPECT_TRUE(DeleteDirectory((tmp / "absent").string()));
  EXPECT_FALSE(fs::exists(tmp / "absent"));
  // The folder is made anew each round, to try the path with and without a trailing slash.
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
  // The link has no target, so an existence test that follows links reports it missing, yet it
  // must be removed before its folder can go.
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

TEST(ClearDirectory, EmptiesTheFolderAndKeepsIt) {
  TTempDir tmp;
  tmp.Write("release/a/b.txt");
  tmp.Write("release/top.txt");
  EXPECT_TRUE(ClearDirectory((tmp / "release").string()));
  EXPECT_TRUE(fs::is_directory(tmp / "release"));
  EXPECT_TRUE(fs::is_empty(tmp / "release"));
  // Nothing to clear is success too, and the folder is not created on the way.
  EXPECT_TRUE(ClearDirectory((tmp / "absent").string()));
  EXPECT_FALSE(fs::exists(tmp / "absent"));
}

// As a user other than root a folder's permissions decide what can be deleted in it.
TEST(DeleteDirectory, FoldersWithoutPermissionsAreOpenedFirst) {
  if (!CanDropPrivileges()) GTEST_SKIP() << "runs as root only: the child drops to nobody (65534)";
  TTempDir tmp;
  GiveToNobody(tmp.Path());
  const std::string report = RunAsNobody([&] {
    std::string r;
    // Each round rebuilds the same tree, so it needs the round before to have deleted its own.
    for (mode_t mode : {0555, 0500, 0444, 0111, 0000}) {
      tmp.Write("release/sub/inner/f.txt");
      tmp.Write("release/sub/g.txt");
      // Innermost first: once an outer folder loses its search bit, the paths below it can no
      // longer be reached.
      chmod((tmp / "release/sub/inner").c_str(), mode);
      chmod((tmp / "release/sub").c_str(), mode);
      chmod((tmp / "release").c_str(), mode);
      const bool ok = DeleteDirectory((tmp / "release").string());
      char octal[8];
      std::snprintf(octal, sizeof(octal), "%04o", unsigned(mode));
      // Both the return value and the disk must agree before a mode counts as deleted.
      r += octal + std::string(ok && !fs::exists(tmp / "release") ? " deleted\n" : " left\n");
    }
    return r;
  });
  EXPECT_EQ(report, "0555 deleted\n0500 deleted\n0444 deleted\n0111 deleted\n0000 deleted\n");
}

TEST(DeleteDirectory, AnEntryInAnotherUsersFolderStaysAndFailsTheDelete) {
  if (!CanDropPrivileges()) GTEST_SKIP() << "runs as root only: the child drops to nobody (65534)";
  TTempDir tmp;
  tmp.Write("release/mine/a.txt");
  tmp.Write("release/b.txt");
  GiveToNobody(tmp.Path());
  // Written after the handover, so the child can neither empty this folder nor change its mode.
  tmp.Write("release/foreign/held.txt");  // root's folder and file
  const std::string report = RunAsNobody([&] {
    const bool ok = DeleteDirectory((tmp / "release").string());
    std::string r = ok ? "true" : "false";
    for (const char* p : {"release/mine", "release/b.txt", "release/foreign/held.txt"})
      r += std::string(" ") + p + (fs::exists(tmp / p) ? " there" : " gone");
    return r;
  });
  // The failure does not stop the work: everything else is still deleted, and the result is false.
  EXPECT_EQ(report, "false release/mine gone release/b.txt gone release/foreign/held.txt there");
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
  // An empty path brings back the real folder, so later tests do not see the override.
  SetExePathForTesting("");
  EXPECT_EQ(GetExePath(), p);
}

}  // namespace
