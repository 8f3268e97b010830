// What keeps a command's release tree its own and whole: one command at a time per
// installation (the hand-off workbook's folder) and per release root, across processes,
// and the tree flushed to disk before the command reports success.
#pragma once

#include <string>

// An exclusive lock (flock) on a lock file, held until destruction. The lock belongs to
// the open file, so it dies with its process however that ends (kill -9 included); the
// file itself stays and holds the holder's process id for the next one's message.
class TFileLock {
 public:
  // Takes the lock on LockFile (made when missing), for the folder Folder that the
  // messages name. Raises Exception when another open file holds it (naming Folder and
  // the holder's process id) or when the file cannot be made.
  TFileLock(const std::string& LockFile, const std::string& Folder);
  ~TFileLock();
  TFileLock(const TFileLock&) = delete;
  TFileLock& operator=(const TFileLock&) = delete;

 private:
  int FFd = -1;
};

class TVantorRunLock {
 public:
  // Locks the template folder TemplateDir (the lock file beside Template.xls) and then
  // the release root ReleaseDir (a lock file ".<root>.lock" in the root's parent, which
  // clearing the root leaves alone; the root is resolved first, so every spelling of it
  // meets the same lock). Raises Exception before anything is changed when another
  // command holds either; then neither is held.
  TVantorRunLock(const std::string& TemplateDir, const std::string& ReleaseDir);

  // The lock files of the two folders.
  static std::string TemplateLockFile(const std::string& TemplateDir);
  static std::string ReleaseLockFile(const std::string& ReleaseDir);

 private:
  TFileLock FTemplate, FRelease;
};

// Flushes every file and folder of the release tree ReleaseDir, and the root's entry in
// its parent, to disk (fsync). Raises Exception naming the file that cannot be flushed.
void FlushReleaseTree(const std::string& ReleaseDir);
