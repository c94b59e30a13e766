#pragma once

#include <sqlite3.h>

#include <array>
#include <map>
#include <string>

namespace glumo::testing {

// An SQLite VFS over the system's default one that fails chosen operations the way a full or
// failing disk does: the Nth open, write, sync or shared-memory map from now, or every one of a
// kind until healed, with SQLITE_FULL or SQLITE_IOERR. Everything else goes through untouched,
// so the files on disk are real. Register one for a test's lifetime and open the store on it:
//
//     testing::FaultVfs disk;
//     auto store = SettingsStore::Open(dir, log, {.vfs = disk.name()});
//     disk.ResetCounts();  run the operation once;  const int writes = disk.count(FaultVfs::Op::Write);
//     then, on a fresh save each time, for n in 1..writes: disk.FailFrom(FaultVfs::Op::Write, n), run it
//     again and look at testing::DiskImage::Of(dir): what a crash at that write would leave;
//     disk.Heal() and the next write shows the game catching up.
class FaultVfs {
public:
    enum class Op { Open, Write, Sync, ShmMap };
    static constexpr std::size_t kOps = 4;

    // Registers the VFS under that name (never as the default); unregistered when destroyed.
    explicit FaultVfs(std::string name = "glumo-fault");
    ~FaultVfs();
    FaultVfs(const FaultVfs&) = delete;
    FaultVfs& operator=(const FaultVfs&) = delete;

    [[nodiscard]] const std::string& name() const { return name_; }

    // The nth operation of that kind from now (1 = the next) fails with `code`, once; ResetCounts
    // does not move it.
    void FailNth(Op op, int n, int code = SQLITE_FULL);
    // From the nth operation of that kind on, every write and sync fails with `code` until
    // Heal(): the disk takes nothing more, as if the program died at that moment, so the files
    // then show what a crash there would leave.
    void FailFrom(Op op, int n, int code = SQLITE_FULL);
    // Every operation of that kind fails with `code` until Heal(): a full disk.
    void FailAll(Op op, int code = SQLITE_FULL);
    // A disk of that many bytes for the files opened through this VFS: a write that would make
    // them larger in all fails with SQLITE_FULL (files shrink when truncated or deleted).
    void LimitSpace(sqlite3_int64 bytes) { limit_ = bytes; }
    // The bytes those files take now.
    [[nodiscard]] sqlite3_int64 used() const;
    // Nothing fails any more, and there is no limit: space has come back.
    void Heal();

    // Operations of that kind seen since the last ResetCounts (or since registering).
    [[nodiscard]] int count(Op op) const { return counts_[Index(op)]; }
    // Operations made to fail so far.
    [[nodiscard]] int failures() const { return failures_; }
    void ResetCounts() { counts_.fill(0); }

    // Counts one operation; the code to fail it with, or SQLITE_OK. For the VFS's own methods.
    int Hit(Op op);
    // The space a write, truncation, opening or deletion of a named file leaves; for the VFS's own
    // methods. Grow returns SQLITE_FULL when the write would go past the limit.
    int Grow(const char* file, sqlite3_int64 end);
    void Resize(const char* file, sqlite3_int64 size);
    void Forget(const char* file);

private:
    static std::size_t Index(Op op) { return static_cast<std::size_t>(op); }

    std::string name_;
    sqlite3_vfs vfs_{};
    std::array<int, kOps> counts_{};
    std::array<int, kOps> failIn_{};    // operations until the one failure, counting it; 0: none
    std::array<int, kOps> failCode_{};  // its code
    std::array<bool, kOps> thenAll_{};  // after it, every write and sync fails
    std::array<int, kOps> failAll_{};   // the code every operation fails with; 0: none
    int failures_ = 0;
    sqlite3_int64 limit_ = 0;  // 0: no limit
    std::map<std::string, sqlite3_int64> sizes_;
};

}  // namespace glumo::testing
