#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace glumo {

// The files of one save, side by side: the store file, the companions SQLite keeps beside it
// ("-wal", "-shm", "-journal"), the last good copy and the folder's lock file. Takes the folder's
// lock, moves a bad set aside whole, puts a file in place atomically and durably, and says which
// process holds the lock. Plain file operations: SQLite is not involved, so nothing here can
// rewrite the bytes it moves.
class SaveFolder {
public:
    static constexpr std::array<const char*, 3> kCompanions{"-wal", "-shm", "-journal"};
    static constexpr const char* kLastGoodSuffix = ".last-good";
    static constexpr const char* kLockSuffix = ".lock";

    enum class Lock {
        Held,      // this process has the folder until it closes the lock file
        InUse,     // another process has it
        ReadOnly,  // the folder takes no lock file: nothing in it can be changed by anyone
        Failed,    // the lock file could not be made or locked for another reason (said in `error`)
    };
    // How a file was put in place.
    enum class Placed {
        No,            // it was not (said in `error`); the old file, if any, is where it was
        Durable,       // renamed, and the disk has the bytes and the new name
        NotConfirmed,  // renamed, but the disk did not confirm the new name is kept (said in `error`)
    };

    // Which of the files existed at one moment.
    struct Present {
        bool file = false;
        std::array<bool, kCompanions.size()> companions{};
        [[nodiscard]] bool anyCompanion() const;
    };
    // Where each file kept aside went.
    using Moves = std::vector<std::pair<std::filesystem::path, std::filesystem::path>>;

    explicit SaveFolder(std::filesystem::path file) : file_(std::move(file)) {}

    [[nodiscard]] std::filesystem::path Companion(std::size_t index) const;
    [[nodiscard]] std::filesystem::path lastGood() const { return Sibling(kLastGoodSuffix); }
    // The file's name with a suffix, in the same folder (temporary names, copies).
    [[nodiscard]] std::filesystem::path Sibling(const char* suffix) const;

    // A name of this process's own for a temporary file beside the store: the file's name, the
    // suffix and the process id, so that two processes never share one.
    [[nodiscard]] std::filesystem::path Temporary(const char* suffix) const;

    // Takes the folder's lock: an exclusive lock on "<file>.lock" (made when absent, never
    // removed), taken without waiting, before anything in the folder is looked at, and held
    // through `fd` for the whole session; the lock dies with the process. Writes this process's
    // id into the file for a second one to name.
    Lock TakeLock(int& fd, std::string& error) const;

    // What a link and everything else present are: a link to nothing counts as present.
    [[nodiscard]] Present Look() const;
    // Why what stands under the file's name is no file to open (a link to nothing, a folder, a
    // pipe); empty when it is a regular file or absent.
    [[nodiscard]] std::string NotAFile() const;

    // Renames the files that were present (and still are) to "<file>.corrupt-<UTC time>" plus
    // their own suffixes, so the set stays together; a companion that was absent then and is an
    // empty file now (SQLite made it while reading) is removed. Stops at the first file that
    // cannot be moved and says so in `error`; `moves` lists what went where either way.
    bool KeepAside(const Present& present, Moves& moves, std::string& error) const;

    // Renames `from` over `to` and makes both the bytes and the rename durable.
    static Placed PlaceAtomically(const std::filesystem::path& from, const std::filesystem::path& to,
                                  std::string& error);
    // Removes the companions that were absent then and are empty files now: SQLite made them
    // while it read the file, and they are no part of the save.
    void RemoveLeftovers(const Present& present) const;

    // Flushes a file's bytes, or a folder's entries, to the disk.
    static bool Sync(const std::filesystem::path& path, std::string& error);

    // The process that holds SQLite's lock on the file, when another process holds it and says who.
    [[nodiscard]] std::optional<long> LockHolder() const;
    // The process id the folder's lock file names: the holder's while the lock is held by another
    // process (a copy writes it as soon as it has the lock), a stale one otherwise.
    [[nodiscard]] std::optional<long> FolderLockHolder() const;

private:
    std::filesystem::path file_;
};

}  // namespace glumo
