// A fault-injecting file-system seam for the tests, the seam's counterpart of TFaultVfs:
// installed while it lives, it counts every open, write, fsync, rename or exchange and
// lock of the tool, fails the Nth (EIO, ENOSPC for a write) and records the file it hit.
// Every call also notes its file, so a test can see what was flushed.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "FileSystem.h"

class TFaultFs : public TFileSystem {
 public:
  TFaultFs() { TFileSystem::SetForTesting(this); }
  ~TFaultFs() override { TFileSystem::SetForTesting(nullptr); }

  // Fails the Nth call from now (1 = the next); 0 fails none. Resets the count, the
  // record of the fault and the files flushed.
  void FailAt(long N) {
    FFailAt = N;
    FCount = 0;
    FFired = false;
    FFaultFile.clear();
    FFaultCall.clear();
    Synced.clear();
  }
  long Count() const { return FCount; }
  bool Fired() const { return FFired; }
  const std::string& FaultFile() const { return FFaultFile; }
  const std::string& FaultCall() const { return FFaultCall; }
  std::set<std::string> Synced;  // the files and folders fsync'd since FailAt

  int Open(int DirFd, const std::string& Path, int Flags, mode_t Mode) override {
    const std::string file = PathAt(DirFd, Path);
    if (Strike("open", file)) return Fail(EIO);
    const int fd = TFileSystem::Open(DirFd, Path, Flags, Mode);
    if (fd >= 0) FFiles[fd] = file;
    return fd;
  }
  ssize_t Write(int Fd, const void* Data, size_t Size) override {
    if (Strike("write", FileOf(Fd))) return Fail(ENOSPC);
    return TFileSystem::Write(Fd, Data, Size);
  }
  int Sync(int Fd) override {
    const std::string file = FileOf(Fd);
    if (Strike("fsync", file)) return Fail(EIO);
    Synced.insert(file);
    return TFileSystem::Sync(Fd);
  }
  int Rename(int FromDirFd, const std::string& From, int ToDirFd, const std::string& To,
             unsigned Flags) override {
    if (Strike("rename", PathAt(FromDirFd, From))) return Fail(EIO);
    return TFileSystem::Rename(FromDirFd, From, ToDirFd, To, Flags);
  }
  int Lock(int Fd, int Operation) override {
    if (Strike("lock", FileOf(Fd))) return Fail(EIO);
    return TFileSystem::Lock(Fd, Operation);
  }

 private:
  static int Fail(int Err) {
    errno = Err;
    return -1;
  }
  // The folder a descriptor names, as the system tells it.
  static std::string FolderOf(int Fd) {
    std::error_code ec;
    return std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(Fd), ec).string();
  }
  static std::string PathAt(int DirFd, const std::string& Path) {
    if (DirFd == AT_FDCWD || (!Path.empty() && Path[0] == '/')) return Path;
    return FolderOf(DirFd) + "/" + Path;
  }
  // Descriptors opened elsewhere (the lock's) are named by the system.
  std::string FileOf(int Fd) const {
    const std::string now = FolderOf(Fd);
    auto it = FFiles.find(Fd);
    return it != FFiles.end() && !now.empty() && now.find(" (deleted)") == std::string::npos ? now
           : it != FFiles.end()                                                              ? it->second
                                                                                             : now;
  }
  bool Strike(const char* Call, const std::string& File) {
    if (FFired || ++FCount != FFailAt) return false;
    FFired = true;
    FFaultCall = Call;
    FFaultFile = File;
    return true;
  }

  long FFailAt = 0, FCount = 0;
  bool FFired = false;
  std::string FFaultFile, FFaultCall;
  std::map<int, std::string> FFiles;
};
