// The release tree on disk: what a release tree may hold, checking and deleting one by
// handle (never following a link, never leaving its mount), and building the new tree in
// a working folder beside the root that is published whole by an atomic exchange, so a
// failed command keeps the previous tree.
#pragma once

#include <string>

// Whether Name may stand at Level of a release tree (0: in the root, 1: in a region
// folder): the region folders and their kind folders the tool writes (Dir), and the files
// a desktop leaves by itself ("Thumbs.db", "desktop.ini").
bool IsReleaseTreeName(int Level, const std::string& Name, bool Dir);

// Checks the folder Root (resolved, link-free) before anything is deleted: missing or
// empty is fine; its top two levels may hold only release-tree names; no folder below it
// lies on another mount (a mount or bind mount inside the tree). Raises Exception naming
// Shown (the root as configured) and the first foreign entry or mount.
void CheckReleaseTree(const std::string& Root, const std::string& Shown);

// Deletes everything below the folder Dir (resolved, link-free), and Dir itself unless
// KeepDir. The walk goes by handle (openat O_NOFOLLOW | O_DIRECTORY, fdopendir, unlinkat):
// a link is removed itself, never followed, even one swapped in during the walk, and
// nothing on another mount is entered. Folders of the owner without read, write or search
// permission get them first. Every entry that can go, goes; the first entry left (the
// innermost on the way down), or "" when everything went. A missing Dir is no failure.
std::string RemoveTree(const std::string& Dir, bool KeepDir);

// Fsyncs every file and folder of the tree Dir, Dir itself and its parent, through the
// file-system seam. Raises Exception naming the file that cannot be flushed.
void FlushReleaseTree(const std::string& Dir);

// The new tree of one command. Where the root can be exchanged, a working folder
// ".<root's name>.normdb-new-XXXXXX" beside the root (same file system) receives the
// tree and is locked by this command for its life; Publish flushes it and exchanges it
// with the root (renameat2 RENAME_EXCHANGE, or two renames where the file system lacks
// it), then deletes the old tree. Where it cannot (the root is a mount point, or its
// parent cannot take the working folder), the tree is built in the root itself.
class TReleaseBuild {
 public:
  // Root: the resolved root, which exists (the run lock made it).
  explicit TReleaseBuild(const std::string& Root);
  // Unpublished: the working folder goes with what was built in it.
  ~TReleaseBuild();
  TReleaseBuild(const TReleaseBuild&) = delete;
  TReleaseBuild& operator=(const TReleaseBuild&) = delete;

  // The folder the walks write into: the working folder, or the root in place.
  const std::string& Dir() const { return FDir; }
  // True when the tree is built in place; Why says why (the system's reason).
  bool InPlace() const { return FInPlace; }
  const std::string& Why() const { return FWhy; }

  // Flushes the new tree and makes it the root's. Raises Exception, with the previous
  // tree still the root's, when either fails. Returns "" or the first entry of the old
  // tree that could not be deleted afterwards (the new tree is in place all the same).
  std::string Publish();

 private:
  std::string FRoot, FDir, FWhy;
  bool FInPlace = false, FPublished = false;
  int FLockFd = -1;
};

// Deletes the working folders that killed commands left beside Root: only folders of the
// tool's own naming for this root, not held by a running command, each through
// RemoveTree. Answers the first entry that could not go, or "".
std::string RemoveStaleWorkDirs(const std::string& Root);
