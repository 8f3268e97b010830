// The seam between the tool and the file system, in the manner of LevelDB's Env: the
// tool's own file-system calls (open, write, fsync, rename and exchange, lock) go through
// one object that a test can replace, to fail the Nth call, say. Each call answers as its
// POSIX namesake: -1 with errno set on failure. The copy and whole-file write below are
// made of these calls, so a replaced object sees them too.
#pragma once

#include <sys/types.h>

#include <string>
#include <utility>

#include "PlatformExport.h"

// A file descriptor, closed when its owner goes; -1 is none. Move-only.
class MIREL_EXPORT TFd {
 public:
  explicit TFd(int Fd = -1) : FFd(Fd) {}
  ~TFd();
  TFd(TFd&& O) noexcept : FFd(O.Release()) {}
  TFd& operator=(TFd&& O) noexcept {
    std::swap(FFd, O.FFd);
    return *this;
  }
  int Get() const { return FFd; }
  // Gives the descriptor up without closing it.
  int Release() { return std::exchange(FFd, -1); }

 private:
  int FFd;
};

class MIREL_EXPORT TFileSystem {
 public:
  virtual ~TFileSystem();

  // openat(DirFd, Path, Flags, Mode); DirFd AT_FDCWD for a path as it stands.
  virtual int Open(int DirFd, const std::string& Path, int Flags, mode_t Mode = 0);
  // write(Fd, Data, Size): may write less than Size.
  virtual ssize_t Write(int Fd, const void* Data, size_t Size);
  // fsync(Fd).
  virtual int Sync(int Fd);
  // renameat2 with Flags (0, RENAME_NOREPLACE or RENAME_EXCHANGE); Flags 0 is renameat.
  virtual int Rename(int FromDirFd, const std::string& From, int ToDirFd, const std::string& To,
                     unsigned Flags);
  // flock(Fd, Operation).
  virtual int Lock(int Fd, int Operation);

  // The object in use; never null.
  static TFileSystem& Current();
  // Puts Fs in place of the real one (nullptr: the real one again); the caller keeps it
  // and removes it before it goes.
  static void SetForTesting(TFileSystem* Fs);
};

// Writes Data as the whole file Path: into a temporary name beside it, then renamed over
// it, so that a write cut short never lies under Path. Empty, or the reason it failed
// (the system's text); nothing is left under the temporary name then.
MIREL_EXPORT std::string WriteWholeFile(const std::string& Path, const char* Data, size_t Size);
inline std::string WriteWholeFile(const std::string& Path, const std::string& Data) {
  return WriteWholeFile(Path, Data.data(), Data.size());
}

// Writes Data over the file Path in place (made when missing, cut to Size after), for a
// scratch file that is made anew before each use: no temporary name, no rename. Empty, or
// the reason it failed; the file may then hold part of Data.
MIREL_EXPORT std::string OverwriteWholeFile(const std::string& Path, const char* Data, size_t Size);

// Copies the regular file Source to Target the same way, with Source's permission bits;
// an existing Target is replaced. Empty, or the reason ("文件[...]: " and the system's text
// of the file that failed).
MIREL_EXPORT std::string CopyWholeFile(const std::string& Source, const std::string& Target);
