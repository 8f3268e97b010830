// What tells one file from another at a path: a file replaced, rewritten or touched
// behind our back has another identity (device, inode, size, modification and change
// times to the nanosecond).
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <string>

struct TFileIdentity {
  uint64_t Device = 0, Inode = 0;
  int64_t Size = 0;
  int64_t ModifiedNs = 0, ChangedNs = 0;
  bool Regular = false;  // a regular file (not a folder or device)
  bool operator==(const TFileIdentity&) const = default;
  bool SameFile(const TFileIdentity& o) const { return Device == o.Device && Inode == o.Inode; }

  // The identity of the file Path names (links followed); false when there is none.
  static bool Of(const std::string& Path, TFileIdentity& Identity) {
    struct stat st {};
    if (::stat(Path.c_str(), &st) != 0) return false;
    Identity.Device = uint64_t(st.st_dev);
    Identity.Inode = uint64_t(st.st_ino);
    Identity.Size = int64_t(st.st_size);
    Identity.ModifiedNs = int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    Identity.ChangedNs = int64_t(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    Identity.Regular = S_ISREG(st.st_mode);
    return true;
  }
};
