/*
 * Writes and copies whole files through the replaceable object behind gCurrent. WriteWholeFile and
 * CopyWholeFile share one path: OpenTemporary makes a file beside the target, WriteAll fills it,
 * and Finish closes it and renames it into place or removes it. OverwriteWholeFile writes to the
 * target directly. Failures travel as errno until Reason turns them into text, so errno has to be
 * read before another call can change it.
 */
#include "FileSystem.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>
#include <utility>

namespace {

TFileSystem gReal;
TFileSystem* gCurrent = &gReal;

std::string Reason(const std::string& Path, int Err) { return "[" + Path + "]" + std::strerror(Err); }

// A name beside Path that nothing else uses, opened for writing (O_EXCL: never a link
// or a file already there).
int OpenTemporary(const std::string& Path, mode_t Mode, std::string& Name) {
  // Seeded once per process; later calls continue the same sequence.
  static std::mt19937_64 random(std::random_device{}() ^ uint64_t(getpid()));
  for (int attempt = 0; attempt < 100; ++attempt) {
    char suffix[24];
    std::snprintf(suffix, sizeof suffix, ".tmp-%08llx", (unsigned long long)(random() & 0xFFFFFFFFull));
    Name = Path + suffix;
    const int fd = TFileSystem::Current().Open(AT_FDCWD, Name,
                                               O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, Mode);
    // Only a name already taken is worth another try. Other errors, such as a missing folder, go
    // straight back with errno intact.
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

bool WriteAll(int Fd, const char* Data, size_t Size) {
  while (Size > 0) {
    const ssize_t n = TFileSystem::Current().Write(Fd, Data, Size);
    // Interrupted before a byte was taken, so the same range is tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write of 0 bytes sets no errno. EIO gives the caller a reason, and returning keeps the
      // loop from spinning.
      if (n == 0) errno = EIO;
      return false;
    }
    // A short write goes on from where it stopped: if 4 of 10 bytes were taken, the next call
    // offers the last 6.
    Data += n;
    Size -= size_t(n);
  }
  return true;
}

// The temporary file Temp, written and closed, becomes Path; on failure it goes.
std::string Finish(TFd& Out, const std::string& Temp, const std::string& Path, bool Written, int Err) {
  // Closing comes before the rename because close can still report a write error, and Path must
  // not be replaced then. Release empties Out first, so its destructor does not close the same
  // number again.
  if (Written && close(Out.Release()) != 0) Written = false, Err = errno;
  if (Written && TFileSystem::Current().Rename(AT_FDCWD, Temp, AT_FDCWD, Path, 0) != 0)
    Written = false, Err = errno;
  if (Written) return "";
  // Err was saved beforehand, as unlink may change errno.
  unlink(Temp.c_str());
  return Reason(Path, Err);
}

}  // namespace

TFd::~TFd() {
  if (FFd >= 0) close(FFd);
}

TFileSystem::~TFileSystem() = default;

int TFileSystem::Open(int DirFd, const std::string& Path, int Flags, mode_t Mode) {
  return openat(DirFd, Path.c_str(), Flags, Mode);
}
ssize_t TFileSystem::Write(int Fd, const void* Data, size_t Size) { return write(Fd, Data, Size); }
int TFileSystem::Sync(int Fd) { return fsync(Fd); }
int TFileSystem::Rename(int FromDirFd, const std::string& From, int ToDirFd, const std::string& To,
                        unsigned Flags) {
  if (Flags == 0) return renameat(FromDirFd, From.c_str(), ToDirFd, To.c_str());
  return renameat2(FromDirFd, From.c_str(), ToDirFd, To.c_str(), Flags);
}
int TFileSystem::Lock(int Fd, int Operation) { return flock(Fd, Operation); }

TFileSystem& TFileSystem::Current() { return *gCurrent; }
void TFileSystem::SetForTesting(TFileSystem* Fs) { gCurrent = Fs ? Fs : &gReal; }

std::string WriteWholeFile(const std::string& Path, const char* Data, size_t Size) {
  std::string temp;
  TFd out{OpenTemporary(Path, 0666, temp)};
  if (out.Get() < 0) return Reason(Path, errno);
  const bool written = WriteAll(out.Get(), Data, Size);
  return Finish(out, temp, Path, written, errno);
}

std::string OverwriteWholeFile(const std::string& Path, const char* Data, size_t Size) {
  TFd out{TFileSystem::Current().Open(AT_FDCWD, Path, O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666)};
  if (out.Get() < 0) return Reason(Path, errno);
  // The file is opened without O_TRUNC, so old content longer than Data would leave a tail: 4
  // bytes written over 10 need the cut to 4.
  if (!WriteAll(out.Get(), Data, Size) || ftruncate(out.Get(), off_t(Size)) != 0) return Reason(Path, errno);
  if (close(out.Release()) != 0) return Reason(Path, errno);
  return "";
}

std::string CopyWholeFile(const std::string& Source, const std::string& Target) {
  TFd in{TFileSystem::Current().Open(AT_FDCWD, Source, O_RDONLY | O_CLOEXEC)};
  struct stat st;
  if (in.Get() < 0 || fstat(in.Get(), &st) != 0) return Reason(Source, errno);
  // fstat succeeded here, so errno says nothing useful and the reason is chosen by hand.
  if (!S_ISREG(st.st_mode)) return Reason(Source, S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
  std::string temp;
  // Mode 0600 keeps the half-made copy private to its owner until the source's bits are applied at
  // the end. A read-only mode set then does not disturb the descriptor already open.
  TFd out{OpenTemporary(Target, 0600, temp)};
  if (out.Get() < 0) return Reason(Target, errno);
  static constexpr size_t kChunk = 1 << 16;
  std::string buf(kChunk, '\0');
  for (;;) {
    const ssize_t n = read(in.Get(), buf.data(), kChunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int err = errno;
      unlink(temp.c_str());
      return Reason(Source, err);
    }
    if (n == 0) break;
    if (!WriteAll(out.Get(), buf.data(), size_t(n))) return Finish(out, temp, Target, false, errno);
  }
  // The copy keeps the source's permission bits (a read-only price file stays one).
  if (fchmod(out.Get(), st.st_mode & 07777) != 0) return Finish(out, temp, Target, false, errno);
  return Finish(out, temp, Target, true, 0);
}
