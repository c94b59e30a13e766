#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/store/Key.hpp"
#include "engine/store/SaveFolder.hpp"
#include "engine/store/StoreSchema.hpp"

struct sqlite3;

namespace glumo {

class Log;

// The game's only save file: typed values by key, durable as soon as they are written.
// Reads take no default: an absent key (or one stored as another type) reads 0, 0.0f or "".
// Nothing is ever deleted. Every failure is logged and play goes on with the values in memory;
// what the player should know (a damaged file restored, progress that cannot be saved) is also
// raised as a notice, which the engine shows on screen.
//
// One process owns a save at a time: the store holds SQLite's exclusive lock from opening to
// closing (so the WAL needs no shared-memory file), and the lock dies with the process.
// At every start whose file is sound, a last good copy is made beside it; a file that is not a
// sound store is kept aside whole (with its -wal and -shm, byte for byte) and the last good copy
// takes its place, or a fresh store when there is none.
class SettingsStore {
public:
    using Value = StoreSchema::Value;
    static constexpr const char* kFileName = "settings.db";
    static constexpr std::int32_t kApplicationId = StoreSchema::kApplicationId;
    static constexpr int kSchemaVersion = StoreSchema::kSchemaVersion;
    // The notices, as the player reads them; the restore notice ends with the copy's date.
    static constexpr const char* kCannotSaveNotice = "progress cannot be saved";
    static constexpr const char* kDiskFullReason = ": the disk is full";
    static constexpr const char* kReadOnlyReason = ": the saved game is read-only";
    static constexpr const char* kSavedAgainNotice = "progress saved again";
    // The WAL is folded into the file once it holds this many pages, and cut back to this size
    // after a fold, so the game's own log cannot fill a nearly full disk.
    static constexpr int kWalPages = 16;
    static constexpr int kWalBytesKept = 64 * 1024;
    static constexpr const char* kRestoredNotice = "your saved game was damaged; restored the copy from ";

    struct OpenOptions {
        std::string vfs;  // an SQLite VFS registered by that name (tests inject faults); empty: the default
    };

    // Opens dir/settings.db, making it (or the folder) when absent; see the class comment for a
    // bad file. When the place cannot be written the store keeps values in memory only; when
    // another process (or another store of this one) has the save, inUse() says so and nothing
    // on disk is touched.
    static std::unique_ptr<SettingsStore> Open(const std::filesystem::path& dir, Log& log,
                                               const OpenOptions& options = {});
    // A store that never touches the disk.
    static std::unique_ptr<SettingsStore> InMemory(Log& log);
    // Writes what is still unsaved one last time, folds the WAL into the file and lets go of the lock.
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // A key stored with another type reads as absent, logged once per key with what it holds.
    [[nodiscard]] std::int32_t GetInt(std::string_view key) const;
    [[nodiscard]] float GetFloat(std::string_view key) const;
    [[nodiscard]] std::string GetString(std::string_view key) const;
    [[nodiscard]] bool HasKey(std::string_view key) const;

    // Each write commits at once, together with any earlier write that failed, so when space
    // returns the file catches up with memory in one commit. A commit that fails for space folds
    // the WAL into the file, cuts it to nothing and is tried once more. A failed write is logged
    // (the first at once, then at every doubling of the count); the first of a run of failures
    // raises the "cannot be saved" notice, and the first commit after the run raises "progress
    // saved again" and ends that notice. A commit whose bytes were written but whose flush failed
    // is logged as such (written, not confirmed) and raises no notice by itself.
    void SetInt(std::string_view key, std::int32_t value);
    // NaN is refused with an error line and nothing is written.
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    // The same through a typed key: the value's type is the key's, exactly.
    [[nodiscard]] std::int32_t Get(const Key<std::int32_t>& key) const { return GetInt(key.name()); }
    [[nodiscard]] float Get(const Key<float>& key) const { return GetFloat(key.name()); }
    [[nodiscard]] std::string Get(const Key<std::string>& key) const { return GetString(key.name()); }
    template <class T>
    [[nodiscard]] bool Has(const Key<T>& key) const {
        return HasKey(key.name());
    }
    void Set(const Key<std::int32_t>& key, std::same_as<std::int32_t> auto value) {
        SetInt(key.name(), value);
    }
    void Set(const Key<float>& key, std::same_as<float> auto value) { SetFloat(key.name(), value); }
    void Set(const Key<std::string>& key, std::string_view value) { SetString(key.name(), value); }

    // Makes everything written so far durable in the main file (retries unsaved writes, then a
    // WAL checkpoint, made whether or not the retry worked). The engine also calls it at every
    // scene change.
    void Save();

    // Groups the writes made while it lives into one commit, made when the outermost scope ends.
    // If that commit fails, none of them reaches the file (they stay in memory, unsaved, and go
    // with the next commit that succeeds), so the file holds all of them or none.
    class [[nodiscard]] Transaction {
    public:
        explicit Transaction(SettingsStore& store);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

    private:
        SettingsStore& store_;
    };
    Transaction BeginTransaction() { return Transaction(*this); }

    // Every value, by key (for the state dump).
    [[nodiscard]] const std::map<std::string, Value, std::less<>>& values() const { return values_; }
    // True while writes reach the file.
    [[nodiscard]] bool persistent() const { return db_ != nullptr; }
    // True when the save was held by another process (or store) at opening: the program stops.
    [[nodiscard]] bool inUse() const { return inUse_; }
    [[nodiscard]] const std::filesystem::path& path() const { return path_; }
    // Messages for the player about their saved progress, oldest first.
    [[nodiscard]] const std::vector<std::string>& notices() const { return notices_; }
    // True for a notice whose condition is over: a "cannot be saved" raised by failed writes,
    // once a commit has reached the file again. It is not shown any longer.
    [[nodiscard]] bool noticeOver(std::size_t index) const { return over_.contains(index); }
    // Keys whose value in memory has not reached the file yet.
    [[nodiscard]] const std::set<std::string, std::less<>>& unsaved() const { return unsaved_; }

private:
    SettingsStore(std::filesystem::path path, Log& log, std::string vfs)
        : path_(std::move(path)), log_(log), vfs_(std::move(vfs)) {}
    void OpenFile();
    enum class Opened { Ok, Bad, Stop };
    Opened OpenDatabase(const SaveFolder::Present& before, std::string& problem);
    void Close(bool checkpoint);
    bool RestoreLastGood();
    bool CreateFresh();
    void RefreshLastGood();
    // Says the save is in use, naming the holder when known.
    void ReportInUse(std::optional<long> holder);
    // Logs that a file was renamed into place but its folder could not be flushed.
    void NotConfirmed(const std::filesystem::path& file, const std::string& error) const;
    // False (logged, memory only) when the path is too long for SQLite to keep a store there.
    bool PathFits();
    void OpenReadOnly();
    // Raises the "cannot be saved" notice (with the reason when the disk is full, or the one given).
    void CannotSave(bool diskFull, const char* reason = "");
    // Folds the WAL into the file and cuts it to nothing; false when that failed (logged once).
    bool Fold();

    void Write(std::string_view key, Value value);
    // One commit of every unsaved value, tried once more after a fold when the disk was full;
    // false when it failed (they stay unsaved).
    bool Flush();
    // One try at that commit; the SQLite error code, SQLITE_OK when it was made.
    int Commit(std::string& what);
    bool Upsert(const std::string& key, const Value& value);
    void WriteFailed(int code, std::string_view what);
    void ReportMismatch(std::string_view key, std::size_t wanted) const;

    std::filesystem::path path_;
    Log& log_;
    std::string vfs_;
    sqlite3* db_ = nullptr;
    bool inUse_ = false;
    bool registered_ = false;  // among this process's open saves
    bool restored_ = false;    // this start put the last good copy in place
    std::map<std::string, Value, std::less<>> values_;
    std::set<std::string, std::less<>> unsaved_;
    int transactionDepth_ = 0;
    long long failedWrites_ = 0;  // in the current run of failures
    bool checkpointFailed_ = false;
    bool lastGoodKept_ = true;  // false when the path leaves no room for the copy's temporary name
    int lockFd_ = -1;           // the folder's lock file, held while the store is open
    std::vector<std::string> notices_;
    std::optional<std::size_t> failureNotice_;  // the notice raised by the current run of failures
    std::set<std::size_t> over_;
    mutable std::set<std::string, std::less<>> mismatchReported_;
};

}  // namespace glumo
