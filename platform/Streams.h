// Byte streams as the run-time library had them: a positioned stream of bytes with read,
// write, seek and size, over memory or over a file.
#pragma once

#include <cstdint>
#include <string>

#include "PlatformExport.h"
#include "SysUtils.h"

enum class TSeekOrigin { soBeginning, soCurrent, soEnd };

// A stream that cannot do what was asked (short read or write, seek outside the data).
class MIREL_EXPORT EStreamError : public Exception {
 public:
  using Exception::Exception;
  ~EStreamError() override;
};
// A file that cannot be opened ("Cannot open file ...") or created ("Cannot create file ...").
class MIREL_EXPORT EFOpenError : public EStreamError {
 public:
  using EStreamError::EStreamError;
  ~EFOpenError() override;
};
class MIREL_EXPORT EFCreateError : public EStreamError {
 public:
  using EStreamError::EStreamError;
  ~EFCreateError() override;
};

class MIREL_EXPORT TStream {
 public:
  virtual ~TStream();
  // Reads up to Count bytes at the position; returns how many were read (0 at the end).
  virtual int64_t Read(void* Buffer, int64_t Count) = 0;
  // Writes Count bytes at the position; returns how many were written.
  virtual int64_t Write(const void* Buffer, int64_t Count) = 0;
  // Moves the position; returns the new position.
  virtual int64_t Seek(int64_t Offset, TSeekOrigin Origin) = 0;
  virtual void SetSize(int64_t NewSize) = 0;

  int64_t GetPosition() { return Seek(0, TSeekOrigin::soCurrent); }
  void SetPosition(int64_t Pos) { Seek(Pos, TSeekOrigin::soBeginning); }
  int64_t GetSize();
  // Like Read and Write, but anything short of Count raises EStreamError.
  void ReadBuffer(void* Buffer, int64_t Count);
  void WriteBuffer(const void* Buffer, int64_t Count);
  // The bytes from the position to the end, as one string; the position moves to the end.
  std::string ReadRest();
};

// A stream over bytes held in memory; grows as it is written.
class MIREL_EXPORT TMemoryStream : public TStream {
 public:
  TMemoryStream() = default;
  explicit TMemoryStream(std::string Data) : FData(std::move(Data)) {}
  int64_t Read(void* Buffer, int64_t Count) override;
  int64_t Write(const void* Buffer, int64_t Count) override;
  int64_t Seek(int64_t Offset, TSeekOrigin Origin) override;
  void SetSize(int64_t NewSize) override;
  // The whole content, whatever the position.
  const std::string& DataString() const { return FData; }
  void Clear() {
    FData.clear();
    FPos = 0;
  }

 private:
  std::string FData;
  int64_t FPos = 0;
};

// File modes: one access mode, optionally or'ed with a sharing mode. POSIX has no
// mandatory sharing, so the sharing bits are accepted and not enforced.
constexpr uint16_t fmCreate = 0xFF00;  // create or truncate, then read and write
constexpr uint16_t fmOpenRead = 0x0000;
constexpr uint16_t fmOpenWrite = 0x0001;
constexpr uint16_t fmOpenReadWrite = 0x0002;
constexpr uint16_t fmShareExclusive = 0x0010;
constexpr uint16_t fmShareDenyWrite = 0x0020;
constexpr uint16_t fmShareDenyNone = 0x0040;

// A stream over a file; the descriptor is closed with the object.
class MIREL_EXPORT TFileStream : public TStream {
 public:
  TFileStream(const std::string& FileName, uint16_t Mode);
  ~TFileStream() override;
  TFileStream(const TFileStream&) = delete;
  TFileStream& operator=(const TFileStream&) = delete;
  int64_t Read(void* Buffer, int64_t Count) override;
  int64_t Write(const void* Buffer, int64_t Count) override;
  int64_t Seek(int64_t Offset, TSeekOrigin Origin) override;
  void SetSize(int64_t NewSize) override;
  const std::string& FileName() const { return FFileName; }

 private:
  std::string FFileName;
  int FHandle = -1;
};
