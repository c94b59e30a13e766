/*
 * Puts a SQLite VFS in front of the default one so that tests can make storage fail on demand.
 * SQLite calls the free functions through the two method tables, and they forward to the default
 * VFS or to its file object. Opens, writes, syncs and shared-memory mappings first ask Hit whether
 * to return an injected code. Writes then pass Grow, which keeps a size per file name and answers
 * SQLITE_FULL once the total would exceed a limit. The FaultVfs object must outlive every
 * connection opened through it, since each open file points back to it.
 */
#include "tests/support/FaultVfs.hpp"

#include <stdexcept>

namespace glumo::testing {

namespace {

// A file of the fault VFS: our methods first, the default VFS's file right behind.
struct FaultFile {
    sqlite3_file base;
    FaultVfs* vfs;
    const char* name;  // SQLite keeps it until the file is closed; null for a temporary file
    // SQLite allocates szOsFile bytes per file, which the constructor sets to this struct plus the
    // default VFS's own size, so the memory just past this object belongs to the real file.
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

// The cast holds only while base stays the first member of FaultFile.
FaultFile* Of(sqlite3_file* file) {
    return reinterpret_cast<FaultFile*>(file);
}
sqlite3_file* Real(sqlite3_file* file) {
    return Of(file)->real();
}
const sqlite3_io_methods& RealMethods(sqlite3_file* file) {
    return *Real(file)->pMethods;
}

// The recorded size stays after closing, so a closed file still counts towards the limit until it
// is deleted.
int Close(sqlite3_file* f) {
    return RealMethods(f).xClose(Real(f));
}
int Read(sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
    return RealMethods(f).xRead(Real(f), data, amount, offset);
}
int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
    // Both checks come before the real write, so a refused write leaves the file on disk
    // untouched.
    if (const int code = Of(f)->vfs->Hit(FaultVfs::Op::Write)) return code;
    if (const int code = Of(f)->vfs->Grow(Of(f)->name, offset + amount)) return code;
    return RealMethods(f).xWrite(Real(f), data, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    const int rc = RealMethods(f).xTruncate(Real(f), size);
    // Recorded only once the real file has shrunk, which gives the freed bytes back to the limit.
    if (rc == SQLITE_OK) Of(f)->vfs->Resize(Of(f)->name, size);
    return rc;
}
int Sync(sqlite3_file* f, int flags) {
    if (const int code = Of(f)->vfs->Hit(FaultVfs::Op::Sync)) return code;
    return RealMethods(f).xSync(Real(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
    return RealMethods(f).xFileSize(Real(f), size);
}
int Lock(sqlite3_file* f, int level) {
    return RealMethods(f).xLock(Real(f), level);
}
int Unlock(sqlite3_file* f, int level) {
    return RealMethods(f).xUnlock(Real(f), level);
}
int CheckReservedLock(sqlite3_file* f, int* out) {
    return RealMethods(f).xCheckReservedLock(Real(f), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
    return RealMethods(f).xFileControl(Real(f), op, arg);
}
int SectorSize(sqlite3_file* f) {
    return RealMethods(f).xSectorSize(Real(f));
}
int DeviceCharacteristics(sqlite3_file* f) {
    return RealMethods(f).xDeviceCharacteristics(Real(f));
}
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    // SQLite maps shared memory for the index of a WAL database, so a failure here hits WAL use
    // without touching reads or writes.
    if (const int code = Of(f)->vfs->Hit(FaultVfs::Op::ShmMap)) return code;
    return RealMethods(f).xShmMap(Real(f), region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return RealMethods(f).xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) {
    RealMethods(f).xShmBarrier(Real(f));
}
int ShmUnmap(sqlite3_file* f, int deleteFlag) {
    return RealMethods(f).xShmUnmap(Real(f), deleteFlag);
}
int Fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
    return RealMethods(f).xFetch(Real(f), offset, amount, out);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) {
    return RealMethods(f).xUnfetch(Real(f), offset, page);
}

// The default VFS's files are of version 3 on every platform the game builds for.
const sqlite3_io_methods kMethods = {
    3,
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
    Unfetch,
};

FaultVfs* Self(sqlite3_vfs* vfs) {
    return static_cast<FaultVfs*>(vfs->pAppData);
}
// Finds the real VFS only because ours is registered as a non-default one; otherwise every
// forwarded call would come back here.
sqlite3_vfs* Default() {
    return sqlite3_vfs_find(nullptr);
}

int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    FaultFile* f = Of(file);
    // SQLite calls xClose after a failed open unless pMethods is null, so this must be cleared
    // before an injected failure can return.
    f->base.pMethods = nullptr;
    f->vfs = Self(vfs);
    if (const int code = f->vfs->Hit(FaultVfs::Op::Open)) return code;
    const int rc = Default()->xOpen(Default(), name, f->real(), flags, outFlags);
    f->name = name;
    // Follows the real file even when its open failed: if that one set its methods, SQLite has to
    // reach its xClose through ours.
    if (f->real()->pMethods != nullptr) f->base.pMethods = &kMethods;
    // A file that already has content enters the count at its present size, so only growth beyond
    // it uses up more of the limit.
    sqlite3_int64 size = 0;
    if (rc == SQLITE_OK && f->real()->pMethods->xFileSize(f->real(), &size) == SQLITE_OK)
        f->vfs->Resize(name, size);
    return rc;
}
int Delete(sqlite3_vfs* vfs, const char* name, int syncDir) {
    Self(vfs)->Forget(name);
    return Default()->xDelete(Default(), name, syncDir);
}
int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
    return Default()->xAccess(Default(), name, flags, out);
}
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return Default()->xFullPathname(Default(), name, size, out);
}
void* DlOpen(sqlite3_vfs*, const char* name) {
    return Default()->xDlOpen(Default(), name);
}
void DlError(sqlite3_vfs*, int size, char* out) {
    Default()->xDlError(Default(), size, out);
}
void (*DlSym(sqlite3_vfs*, void* handle, const char* symbol))(void) {
    return Default()->xDlSym(Default(), handle, symbol);
}
void DlClose(sqlite3_vfs*, void* handle) {
    Default()->xDlClose(Default(), handle);
}
int Randomness(sqlite3_vfs*, int size, char* out) {
    return Default()->xRandomness(Default(), size, out);
}
int Sleep(sqlite3_vfs*, int micros) {
    return Default()->xSleep(Default(), micros);
}
int CurrentTime(sqlite3_vfs*, double* out) {
    return Default()->xCurrentTime(Default(), out);
}
int GetLastError(sqlite3_vfs*, int size, char* out) {
    return Default()->xGetLastError(Default(), size, out);
}
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) {
    return Default()->xCurrentTimeInt64(Default(), out);
}

}  // namespace

// SQLite keeps the pointers to vfs_, name_ and this object, so it must stay at the same address
// until the destructor unregisters it. Version 2 is required of the default VFS because
// xCurrentTimeInt64 is forwarded.
FaultVfs::FaultVfs(std::string name) : name_(std::move(name)) {
    const sqlite3_vfs* real = Default();
    if (real == nullptr || real->iVersion < 2) throw std::runtime_error("no default SQLite VFS to wrap");
    vfs_.iVersion = 2;
    vfs_.szOsFile = static_cast<int>(sizeof(FaultFile)) + real->szOsFile;
    vfs_.mxPathname = real->mxPathname;
    vfs_.zName = name_.c_str();
    vfs_.pAppData = this;
    vfs_.xOpen = Open;
    vfs_.xDelete = Delete;
    vfs_.xAccess = Access;
    vfs_.xFullPathname = FullPathname;
    vfs_.xDlOpen = DlOpen;
    vfs_.xDlError = DlError;
    vfs_.xDlSym = DlSym;
    vfs_.xDlClose = DlClose;
    vfs_.xRandomness = Randomness;
    vfs_.xSleep = Sleep;
    vfs_.xCurrentTime = CurrentTime;
    vfs_.xGetLastError = GetLastError;
    vfs_.xCurrentTimeInt64 = CurrentTimeInt64;
    if (sqlite3_vfs_register(&vfs_, 0) != SQLITE_OK) throw std::runtime_error("cannot register " + name_);
}

FaultVfs::~FaultVfs() {
    sqlite3_vfs_unregister(&vfs_);
}

// Arms a countdown that Hit lowers on each call of this kind. With n = 3 two calls pass, the third
// returns the code, and the countdown rests at 0, which means unarmed.
void FaultVfs::FailNth(Op op, int n, int code) {
    failIn_[Index(op)] = n;
    failCode_[Index(op)] = code;
}

// Once the nth call fails, Hit makes all writes and syncs fail with the same code, whichever
// operation was counted.
void FaultVfs::FailFrom(Op op, int n, int code) {
    FailNth(op, n, code);
    thenAll_[Index(op)] = true;
}

void FaultVfs::FailAll(Op op, int code) {
    failAll_[Index(op)] = code;
}

// Lifts the limit and disarms the failures, but keeps the call counts, the failure count and the
// recorded sizes.
void FaultVfs::Heal() {
    limit_ = 0;
    failIn_.fill(0);
    thenAll_.fill(false);
    failAll_.fill(0);
}

sqlite3_int64 FaultVfs::used() const {
    sqlite3_int64 total = 0;
    for (const auto& [file, size] : sizes_) total += size;
    return total;
}

// Only growth past the recorded end costs space, so overwriting always fits. With a limit of 100
// and files of 60 and 30, extending the second to 40 is accepted at exactly 100, while 45 would
// make 105 and is refused with its size left at 30. A limit of 0 means none, and temporary files,
// which have no name, are not counted.
int FaultVfs::Grow(const char* file, sqlite3_int64 end) {
    if (file == nullptr) return SQLITE_OK;
    sqlite3_int64& size = sizes_[file];
    if (end <= size) return SQLITE_OK;
    if (limit_ > 0 && used() + (end - size) > limit_) {
        ++failures_;
        return SQLITE_FULL;
    }
    size = end;
    return SQLITE_OK;
}

void FaultVfs::Resize(const char* file, sqlite3_int64 size) {
    if (file != nullptr) sizes_[file] = size;
}

void FaultVfs::Forget(const char* file) {
    if (file != nullptr) sizes_.erase(file);
}

// Every call is counted, failed or not. A countdown reaching zero overrides the standing code for
// that one call.
int FaultVfs::Hit(Op op) {
    const std::size_t i = Index(op);
    ++counts_[i];
    int code = failAll_[i];
    if (failIn_[i] > 0 && --failIn_[i] == 0) {
        code = failCode_[i];
        if (thenAll_[i]) {
            failAll_[Index(Op::Write)] = code;
            failAll_[Index(Op::Sync)] = code;
        }
    }
    if (code != SQLITE_OK) ++failures_;
    return code;
}

}  // namespace glumo::testing
