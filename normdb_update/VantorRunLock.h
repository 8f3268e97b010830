// What keeps a command's release tree its own: one command at a time per installation
// (the hand-off workbook's folder) and per release tree, across processes and
// installations, where two trees overlap when they are the same folder under any
// spelling or one lies inside the other.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "FileSystem.h"

// A lock (flock, through the file-system seam) on a folder's own handle, held until
// destruction. The folder is opened read-only without following a link, so the lock needs
// no write permission, makes no file and truncates nothing; it belongs to the open file,
// so it dies with its process however that ends (kill -9 included).
class TFolderLock {
 public:
  // Opens the folder Fd names (taken over) and locks it, Exclusive or shared. Raises
  // Exception naming Shown when another command holds it (with the holder's process id
  // where the system tells it) or when it cannot be locked.
  TFolderLock(TFd Fd, bool Exclusive, const std::string& Shown);

 private:
  TFd FFd;
};

class TVantorRunLock {
 public:
  // Locks the template folder TemplateDir exclusively, then the release root ReleaseDir:
  // the root (made, with its missing parents, when missing) exclusively and each folder
  // above it shared, up to "/". A command whose root lies inside this one meets the
  // exclusive lock among its ancestors; one whose root holds this one wants exclusive
  // what this one holds shared; the same folder under another spelling is the same
  // handle's inode. The path is resolved first and walked by handle (O_NOFOLLOW), so a
  // link swapped in is refused rather than followed. An ancestor the user may not read
  // cannot be locked and is skipped (a root above it is then not seen from below).
  // Raises Exception before anything is changed when another command holds any of them;
  // then none is held and the folders made here are gone again.
  TVantorRunLock(const std::string& TemplateDir, const std::string& ReleaseDir);

 private:
  std::vector<std::unique_ptr<TFolderLock>> FLocks;  // outermost first
};
