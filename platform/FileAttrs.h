// File attributes and folder listing in the Windows manner over POSIX. The attribute bits
// are derived: 0x10 directory, 0x01 read-only (no write permission bit at all), 0x20
// archive for a regular file; a symbolic link carries 0x400 and a device, fifo or socket
// 0x40, both beyond the six classic bits, and neither ever carries the directory bit, so
// no walk over these listings follows a link.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "PlatformExport.h"

constexpr uint32_t faReadOnly = 0x01;
constexpr uint32_t faHidden = 0x02;
constexpr uint32_t faSysFile = 0x04;
constexpr uint32_t faVolumeID = 0x08;
constexpr uint32_t faDirectory = 0x10;
constexpr uint32_t faArchive = 0x20;
constexpr uint32_t faAnyFile = 0x3F;  // the six classic bits
constexpr uint32_t faDevice = 0x40;
constexpr uint32_t faSymLink = 0x400;
constexpr uint32_t faInvalid = 0xFFFFFFFFu;  // no such entry

// The attributes of Path itself (a link is not followed), or faInvalid.
MIREL_EXPORT uint32_t FileGetAttr(const std::string& Path);
// Sets or clears the read-only bit (all write permission bits; set gives the owner's).
// Other bits cannot be set here. Answers whether it worked.
MIREL_EXPORT bool FileSetReadOnly(const std::string& Path, bool ReadOnly);

struct TSearchRec {
  std::string Name;
  uint32_t Attr;
};

// The entries of a folder in the order the directory returns them, "." and ".." included
// as the Windows search has them. A folder that cannot be read gives an empty list and
// Ok = false.
MIREL_EXPORT std::vector<TSearchRec> ListDirectory(const std::string& Dir, bool* Ok = nullptr);

// Folder path with a trailing '/' added when missing (an empty path stays empty).
MIREL_EXPORT std::string IncludeTrailingPathDelimiter(const std::string& Path);
// Folder + name, with a '/' in between when the folder lacks one (an empty folder adds
// nothing).
MIREL_EXPORT std::string JoinPath(const std::string& Dir, const std::string& Name);
// Whether a folder Path exists (following a link, as the Windows test does).
MIREL_EXPORT bool DirectoryExists(const std::string& Path);
// Whether Path exists as anything but a folder (a dangling link counts).
MIREL_EXPORT bool FileExists(const std::string& Path);
