/*
 * Puts a SQLite VFS in front of the default one and takes its place, so databases opened without
 * naming a VFS go through it. Opens, writes and syncs of watched files share one count across all
 * files; the call whose number FailAt chose returns an error without reaching the real VFS, and
 * all others are forwarded. Each open file is a small wrapper with the real VFS's file behind it
 * in the same memory block. The TFaultVfs object must exist before the databases are opened and
 * outlive them, since SQLite and every open file point to it.
 */
#include "FaultVfs.h"

#include <strings.h>

#include <cstring>

namespace {

// One open file: the wrapper in front, the real VFS's file right behind it.
struct TFaultFile {
  // Must stay the first member: SQLite knows only this part, and W casts its address back to the
  // whole wrapper.
  sqlite3_file Base;
  TFaultVfs* Owner;
  // Points just past this wrapper into the same block, so it is never freed on its own.
  sqlite3_file* Real;
  const char* Name;  // SQLite keeps it alive until the file is closed
  // Decided once at open, so later calls need not search the name again.
  bool Watched;
};

TFaultFile* W(sqlite3_file* F) { return reinterpret_cast<TFaultFile*>(F); }
sqlite3_file* R(sqlite3_file* F) { return W(F)->Real; }
// An unwatched file stops at the first test and does not advance the count. A watched one has a
// name, as Watched rejects null.
bool Strike(sqlite3_file* F) { return W(F)->Watched && W(F)->Owner->Strike(W(F)->Name); }

int Close(sqlite3_file* F) { return R(F)->pMethods->xClose(R(F)); }
int Read(sqlite3_file* F, void* B, int N, sqlite3_int64 O) { return R(F)->pMethods->xRead(R(F), B, N, O); }
int Write(sqlite3_file* F, const void* B, int N, sqlite3_int64 O) {
  // On a hit nothing is written, and SQLite sees a full disk. Reads, truncations and locks are
  // forwarded uncounted.
  return Strike(F) ? SQLITE_FULL : R(F)->pMethods->xWrite(R(F), B, N, O);
}
int Truncate(sqlite3_file* F, sqlite3_int64 S) { return R(F)->pMethods->xTruncate(R(F), S); }
int Sync(sqlite3_file* F, int Flags) {
  return Strike(F) ? SQLITE_IOERR_FSYNC : R(F)->pMethods->xSync(R(F), Flags);
}
int FileSize(sqlite3_file* F, sqlite3_int64* S) { return R(F)->pMethods->xFileSize(R(F), S); }
int Lock(sqlite3_file* F, int L) { return R(F)->pMethods->xLock(R(F), L); }
int Unlock(sqlite3_file* F, int L) { return R(F)->pMethods->xUnlock(R(F), L); }
int CheckReservedLock(sqlite3_file* F, int* Out) { return R(F)->pMethods->xCheckReservedLock(R(F), Out); }
int FileControl(sqlite3_file* F, int Op, void* Arg) { return R(F)->pMethods->xFileControl(R(F), Op, Arg); }
int SectorSize(sqlite3_file* F) { return R(F)->pMethods->xSectorSize(R(F)); }
int DeviceCharacteristics(sqlite3_file* F) { return R(F)->pMethods->xDeviceCharacteristics(R(F)); }
int ShmMap(sqlite3_file* F, int Pg, int Sz, int Ext, void volatile** P) {
  return R(F)->pMethods->xShmMap(R(F), Pg, Sz, Ext, P);
}
int ShmLock(sqlite3_file* F, int Off, int N, int Flags) {
  return R(F)->pMethods->xShmLock(R(F), Off, N, Flags);
}
void ShmBarrier(sqlite3_file* F) { R(F)->pMethods->xShmBarrier(R(F)); }
int ShmUnmap(sqlite3_file* F, int Del) { return R(F)->pMethods->xShmUnmap(R(F), Del); }
int Fetch(sqlite3_file* F, sqlite3_int64 O, int N, void** P) {
  // The table below claims version 3, so SQLite may call this even when the real file's methods
  // are older and have no xFetch. A null page with SQLITE_OK means "not mapped", and SQLite then
  // reads through xRead.
  if (R(F)->pMethods->iVersion < 3) {
    *P = nullptr;
    return SQLITE_OK;
  }
  return R(F)->pMethods->xFetch(R(F), O, N, P);
}
int Unfetch(sqlite3_file* F, sqlite3_int64 O, void* P) {
  return R(F)->pMethods->iVersion < 3 ? SQLITE_OK : R(F)->pMethods->xUnfetch(R(F), O, P);
}

// The entries are positional and must follow the member order of sqlite3_io_methods.
const sqlite3_io_methods kMethods = {3,
                                     Close,
                                     Read,
                                     Write,
                                     Truncate,
                                     Sync,
                                     FileSize,
                                     Lock,
                                     Unlock,
                                     CheckReservedLock,
                                     FileControl,
                                     SectorSize,
                                     DeviceCharacteristics,
                                     ShmMap,
                                     ShmLock,
                                     ShmBarrier,
                                     ShmUnmap,
                                     Fetch,
                                     Unfetch};

TFaultVfs* Self(sqlite3_vfs* V) { return static_cast<TFaultVfs*>(V->pAppData); }

}  // namespace

TFaultVfs::TFaultVfs() {
  // Has to come before the registration at the end, or it would find this VFS and forward to
  // itself.
  FReal = sqlite3_vfs_find(nullptr);
  FVfs.iVersion = 2;
  // SQLite allocates this many bytes per file: if the wrapper takes 40 and the real file 120, it
  // asks for 160 and the real file starts at offset 40.
  FVfs.szOsFile = int(sizeof(TFaultFile)) + FReal->szOsFile;
  FVfs.mxPathname = FReal->mxPathname;
  FVfs.zName = "normdb-fault";
  FVfs.pAppData = this;
  FVfs.xOpen = Open;
  FVfs.xDelete = Delete;
  FVfs.xAccess = Access;
  FVfs.xFullPathname = FullPathname;
  FVfs.xDlOpen = DlOpen;
  FVfs.xDlError = DlError;
  FVfs.xDlSym = DlSym;
  FVfs.xDlClose = DlClose;
  FVfs.xRandomness = Randomness;
  FVfs.xSleep = Sleep;
  FVfs.xCurrentTime = CurrentTime;
  FVfs.xGetLastError = GetLastError;
  FVfs.xCurrentTimeInt64 = CurrentTimeInt64;
  sqlite3_vfs_register(&FVfs, 1);
}

TFaultVfs::~TFaultVfs() {
  sqlite3_vfs_unregister(&FVfs);
  // Registering again with 1 makes the earlier default the default once more, instead of leaving
  // the choice to SQLite.
  sqlite3_vfs_register(FReal, 1);
}

// With 0 nothing fails but the count still runs, so a first run yields the total from which later
// values of N can be picked.
void TFaultVfs::FailAt(long N) {
  FFailAt = N;
  FCount = 0;
  FFired = false;
  FFaultFile.clear();
}

bool TFaultVfs::Watched(const char* Name) {
  if (!Name) return false;
  // The model files the engine writes into the release tree (or the command's working
  // folder beside it); the host's own model files and the templates are left alone.
  const bool inTree = strstr(Name, "/release/") || strstr(Name, "/.release.normdb-new-");
  for (const char* p = Name; *p; ++p)
    if (strncasecmp(p, ".mdb", 4) == 0 || (inTree && strncasecmp(p, ".ormix", 6) == 0)) return true;
  return false;
}

bool TFaultVfs::Strike(const char* Name) {
  // Counts on after the fault, but only one call fails per FailAt: with 3, the first two pass, the
  // third fails and the fourth passes again.
  ++FCount;
  if (FFired || FFailAt == 0 || FCount != FFailAt) return false;
  FFired = true;
  FFaultFile = Name;
  return true;
}

int TFaultVfs::Open(sqlite3_vfs* V, sqlite3_filename Name, sqlite3_file* F, int Flags, int* OutFlags) {
  TFaultVfs* self = Self(V);
  TFaultFile* w = W(F);
  // Cleared before anything can fail: SQLite calls xClose after a failed open only if this is set,
  // and on the early return below there is no real file to close.
  w->Base.pMethods = nullptr;
  w->Owner = self;
  w->Real = reinterpret_cast<sqlite3_file*>(w + 1);
  w->Real->pMethods = nullptr;
  w->Name = Name;
  w->Watched = Watched(Name);
  // Strikes before the real open, so a failed open neither creates nor touches the file.
  if (w->Watched && self->Strike(Name)) return SQLITE_IOERR;
  const int rc = self->FReal->xOpen(self->FReal, Name, w->Real, Flags, OutFlags);
  // Follows the real file, not rc: a real open may fail and still set its methods, and then
  // SQLite's xClose has to reach it.
  if (w->Real->pMethods) w->Base.pMethods = &kMethods;
  return rc;
}

int TFaultVfs::Delete(sqlite3_vfs* V, const char* Name, int Sync) {
  return Self(V)->FReal->xDelete(Self(V)->FReal, Name, Sync);
}
int TFaultVfs::Access(sqlite3_vfs* V, const char* Name, int Flags, int* Out) {
  return Self(V)->FReal->xAccess(Self(V)->FReal, Name, Flags, Out);
}
int TFaultVfs::FullPathname(sqlite3_vfs* V, const char* Name, int N, char* Out) {
  return Self(V)->FReal->xFullPathname(Self(V)->FReal, Name, N, Out);
}
void* TFaultVfs::DlOpen(sqlite3_vfs* V, const char* Name) {
  return Self(V)->FReal->xDlOpen(Self(V)->FReal, Name);
}
void TFaultVfs::DlError(sqlite3_vfs* V, int N, char* Out) {
  Self(V)->FReal->xDlError(Self(V)->FReal, N, Out);
}
void (*TFaultVfs::DlSym(sqlite3_vfs* V, void* H, const char* Sym))(void) {
  return Self(V)->FReal->xDlSym(Self(V)->FReal, H, Sym);
}
void TFaultVfs::DlClose(sqlite3_vfs* V, void* H) { Self(V)->FReal->xDlClose(Self(V)->FReal, H); }
int TFaultVfs::Randomness(sqlite3_vfs* V, int N, char* Out) {
  return Self(V)->FReal->xRandomness(Self(V)->FReal, N, Out);
}
int TFaultVfs::Sleep(sqlite3_vfs* V, int Us) { return Self(V)->FReal->xSleep(Self(V)->FReal, Us); }
int TFaultVfs::CurrentTime(sqlite3_vfs* V, double* T) {
  return Self(V)->FReal->xCurrentTime(Self(V)->FReal, T);
}
int TFaultVfs::GetLastError(sqlite3_vfs* V, int N, char* Out) {
  // The real VFS may leave this method out; 0 then reports no system error.
  return Self(V)->FReal->xGetLastError ? Self(V)->FReal->xGetLastError(Self(V)->FReal, N, Out) : 0;
}
int TFaultVfs::CurrentTimeInt64(sqlite3_vfs* V, sqlite3_int64* T) {
  return Self(V)->FReal->xCurrentTimeInt64(Self(V)->FReal, T);
}
