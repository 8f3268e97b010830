// A fault-injecting SQLite VFS for the tests, in the spirit of SQLite's own test VFS: a
// wrapper of the default VFS, installed as the default while it lives, that counts the
// opens, writes and syncs of the files whose name holds ".mdb" (any case: the release
// databases and their journals), or ".ormix" below the release tree (the model files the
// engine writes there), and fails the Nth of them. Every other file passes through.
#pragma once

#include <sqlite3.h>

#include <string>

class TFaultVfs {
 public:
  // Installs the wrapper as the default VFS; counts, fails nothing.
  TFaultVfs();
  // Restores the VFS that was the default.
  ~TFaultVfs();
  TFaultVfs(const TFaultVfs&) = delete;
  TFaultVfs& operator=(const TFaultVfs&) = delete;

  // Fails the Nth counted operation from now (1 = the next one): a write with SQLITE_FULL,
  // a sync with SQLITE_IOERR_FSYNC, an open with SQLITE_IOERR. 0 fails none. Resets the
  // count and the record of the last fault.
  void FailAt(long N);
  // Operations counted since the last FailAt.
  long Count() const { return FCount; }
  // Whether the fault happened, and the file it hit (as SQLite named it).
  bool Fired() const { return FFired; }
  const std::string& FaultFile() const { return FFaultFile; }

  // For the file wrapper: counts one operation on Name; true when it is the one to fail.
  bool Strike(const char* Name);

 private:
  static bool Watched(const char* Name);

  static int Open(sqlite3_vfs*, sqlite3_filename, sqlite3_file*, int, int*);
  static int Delete(sqlite3_vfs*, const char*, int);
  static int Access(sqlite3_vfs*, const char*, int, int*);
  static int FullPathname(sqlite3_vfs*, const char*, int, char*);
  static void* DlOpen(sqlite3_vfs*, const char*);
  static void DlError(sqlite3_vfs*, int, char*);
  static void (*DlSym(sqlite3_vfs*, void*, const char*))(void);
  static void DlClose(sqlite3_vfs*, void*);
  static int Randomness(sqlite3_vfs*, int, char*);
  static int Sleep(sqlite3_vfs*, int);
  static int CurrentTime(sqlite3_vfs*, double*);
  static int GetLastError(sqlite3_vfs*, int, char*);
  static int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64*);

  sqlite3_vfs FVfs{};
  sqlite3_vfs* FReal = nullptr;
  long FFailAt = 0, FCount = 0;
  bool FFired = false;
  std::string FFaultFile;
};
