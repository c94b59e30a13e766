#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace glumo {

// The files of one save, side by side: the store file, the companions SQLite keeps beside it
// ("-wal", "-shm", "-journal") and the last good copy. Moves a bad set aside whole, puts a file
// in place atomically and durably, and says which process holds the store's lock. Plain file
// operations: SQLite is not involved, so nothing here can rewrite the bytes it moves.
class SaveFolder {
public:
    static constexpr std::array<const char*, 3> kCompanions{"-wal", "-shm", "-journal"};
    static constexpr const char* kLastGoodSuffix = ".last-good";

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

    [[nodiscard]] Present Look() const;

    // Renames the files that were present (and still are) to "<file>.corrupt-<UTC time>" plus
    // their own suffixes, so the set stays together; a companion that was absent then and is an
    // empty file now (SQLite made it while reading) is removed. Stops at the first file that
    // cannot be moved and says so in `error`; `moves` lists what went where either way.
    bool KeepAside(const Present& present, Moves& moves, std::string& error) const;

    // Renames `from` over `to` and makes both the bytes and the rename durable.
    static bool PlaceAtomically(const std::filesystem::path& from, const std::filesystem::path& to,
                                std::string& error);
    // Removes the companions that were absent then and are empty files now: SQLite made them
    // while it read the file, and they are no part of the save.
    void RemoveLeftovers(const Present& present) const;

    // Flushes a file's bytes, or a folder's entries, to the disk.
    static bool Sync(const std::filesystem::path& path, std::string& error);

    // The process that holds the store's lock, when another process holds it and says who.
    [[nodiscard]] std::optional<long> LockHolder() const;

private:
    std::filesystem::path file_;
};

}  // namespace glumo
