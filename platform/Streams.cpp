/*
 * Byte streams over a memory buffer and over a POSIX file descriptor, used through one interface.
 * The base class builds sizing, exact-length transfers and reading the remainder on the Read,
 * Write and Seek of the derived class. Read and Write report how many bytes they moved, and
 * ReadBuffer and WriteBuffer turn a short count into EStreamError. Reading and writing share one
 * position, so a transfer starts where the previous one or a Seek left it.
 */
#include "Streams.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

EStreamError::~EStreamError() = default;
EFOpenError::~EFOpenError() = default;
EFCreateError::~EFCreateError() = default;

TStream::~TStream() = default;

// Measured by seeking to the end and back, so the caller's position is restored.
int64_t TStream::GetSize() {
  int64_t pos = Seek(0, TSeekOrigin::soCurrent);
  int64_t size = Seek(0, TSeekOrigin::soEnd);
  Seek(pos, TSeekOrigin::soBeginning);
  return size;
}

// A short read throws only after the position has moved past the bytes that were there.
void TStream::ReadBuffer(void* Buffer, int64_t Count) {
  if (Count > 0 && Read(Buffer, Count) != Count) throw EStreamError("Stream read error");
}

void TStream::WriteBuffer(const void* Buffer, int64_t Count) {
  if (Count > 0 && Write(Buffer, Count) != Count) throw EStreamError("Stream write error");
}

std::string TStream::ReadRest() {
  // With size 10 and position 4 this reads 6 bytes; at or past the end the result is empty.
  int64_t n = GetSize() - GetPosition();
  std::string s;
  if (n <= 0) return s;
  s.resize(size_t(n));
  ReadBuffer(s.data(), n);
  return s;
}

int64_t TMemoryStream::Read(void* Buffer, int64_t Count) {
  // Signed, because Seek may have put FPos past the end, which makes this negative.
  int64_t avail = int64_t(FData.size()) - FPos;
  if (Count <= 0 || avail <= 0) return 0;
  int64_t n = Count < avail ? Count : avail;
  std::memcpy(Buffer, FData.data() + FPos, size_t(n));
  FPos += n;
  return n;
}

int64_t TMemoryStream::Write(const void* Buffer, int64_t Count) {
  if (Count <= 0) return 0;
  // Grows but never shrinks: writing 5 bytes at position 8 of 10 gives size 13, while a write
  // inside the data keeps what follows it.
  if (FPos + Count > int64_t(FData.size())) FData.resize(size_t(FPos + Count));
  std::memcpy(FData.data() + FPos, Buffer, size_t(Count));
  FPos += Count;
  return Count;
}

int64_t TMemoryStream::Seek(int64_t Offset, TSeekOrigin Origin) {
  int64_t base = Origin == TSeekOrigin::soBeginning ? 0
                 : Origin == TSeekOrigin::soCurrent ? FPos
                                                    : int64_t(FData.size());
  int64_t p = base + Offset;
  if (p < 0) throw EStreamError("Stream seek error");
  FPos = p;  // past the end is allowed; a write there fills the gap with zero bytes
  return FPos;
}

void TMemoryStream::SetSize(int64_t NewSize) {
  if (NewSize < 0) throw EStreamError("Stream size error");
  FData.resize(size_t(NewSize));
  if (FPos > NewSize) FPos = NewSize;
}

TFileStream::TFileStream(const std::string& FileName, uint16_t Mode) : FFileName(FileName) {
  // Tested before the access bits: creating opens for both reading and writing and empties an
  // existing file.
  if (Mode == fmCreate || (Mode & 0xFF00) == fmCreate) {
    FHandle = ::open(FileName.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (FHandle < 0)
      throw EFCreateError(Format("Cannot create file \"%s\". %s", FileName, std::strerror(errno)));
    return;
  }
  int access = Mode & 0x03;
  int flags = access == fmOpenWrite ? O_WRONLY : access == fmOpenReadWrite ? O_RDWR : O_RDONLY;
  FHandle = ::open(FileName.c_str(), flags | O_CLOEXEC);
  if (FHandle >= 0) {
    struct stat st {};
    // A read-only open succeeds on a directory, so it is refused here.
    if (::fstat(FHandle, &st) == 0 && S_ISDIR(st.st_mode)) {
      ::close(FHandle);
      FHandle = -1;
      // Set after close, which may change errno; the message below is built from it.
      errno = EISDIR;
    }
  }
  if (FHandle < 0) throw EFOpenError(Format("Cannot open file \"%s\". %s", FileName, std::strerror(errno)));
}

TFileStream::~TFileStream() {
  if (FHandle >= 0) ::close(FHandle);
}

int64_t TFileStream::Read(void* Buffer, int64_t Count) {
  int64_t done = 0;
  auto* p = static_cast<char*>(Buffer);
  while (done < Count) {
    ssize_t r = ::read(FHandle, p + done, size_t(Count - done));
    // A signal before any byte moved is retried; end of file or another error ends the loop with
    // the count so far.
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) break;
    done += r;
  }
  return done;
}

int64_t TFileStream::Write(const void* Buffer, int64_t Count) {
  int64_t done = 0;
  auto* p = static_cast<const char*>(Buffer);
  while (done < Count) {
    ssize_t r = ::write(FHandle, p + done, size_t(Count - done));
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) break;
    done += r;
  }
  return done;
}

int64_t TFileStream::Seek(int64_t Offset, TSeekOrigin Origin) {
  int whence = Origin == TSeekOrigin::soBeginning ? SEEK_SET
               : Origin == TSeekOrigin::soCurrent ? SEEK_CUR
                                                  : SEEK_END;
  off_t r = ::lseek(FHandle, off_t(Offset), whence);
  if (r < 0) throw EStreamError(Format("Stream seek error: %s", std::strerror(errno)));
  return int64_t(r);
}

void TFileStream::SetSize(int64_t NewSize) {
  if (::ftruncate(FHandle, off_t(NewSize)) != 0)
    throw EStreamError(Format("Stream size error: %s", std::strerror(errno)));
  // ftruncate leaves the file offset alone, so a position beyond the new end is pulled back to it.
  if (GetPosition() > NewSize) SetPosition(NewSize);
}
