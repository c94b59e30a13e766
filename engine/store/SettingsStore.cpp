#include "engine/store/SettingsStore.hpp"

#include <sqlite3.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>
#include <mutex>
#include <system_error>

#include "engine/log/Log.hpp"
#include "engine/store/SaveFolder.hpp"
#include "engine/store/Statement.hpp"

namespace glumo {

namespace fs = std::filesystem;

namespace {

constexpr const char* kUpsert =
    "INSERT INTO settings (key, type, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";
// A copy that is just closing lets go of the lock within this; a copy that plays on does not.
constexpr int kBusyMilliseconds = 500;
// The temporary names, each followed by the process id.
constexpr const char* kLastGoodTemporary = ".last-good-new";
constexpr const char* kFreshTemporary = ".new";
constexpr const char* kRestoringTemporary = ".restoring";

using store::Statement;

// The saves this process has open: a second store on one of them would fight the first over
// the file, and asking the system who holds the lock would drop this process's own lock.
std::mutex& OpenSavesMutex() {
    static std::mutex mutex;
    return mutex;
}
std::set<std::string>& OpenSaves() {
    static std::set<std::string> saves;
    return saves;
}

const char* TypeName(std::size_t index) {
    switch (index) {
        case 0:
            return "int";
        case 1:
            return "float";
        default:
            return "string";
    }
}

std::string Describe(const SettingsStore::Value& value) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) return "the int " + std::to_string(*i);
    if (const auto* f = std::get_if<float>(&value)) return fmt::format("the float {}", *f);
    return fmt::format("the string \"{}\"", std::get<std::string>(value));
}

// "file:" URI of a path, for SQLite's read-only, lock-free look at a copy.
std::string ImmutableUri(const fs::path& path) {
    std::string uri = "file:";
    for (const char ch : path.string()) {
        const auto c = static_cast<unsigned char>(ch);
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += fmt::format("%{:02X}", c);
        }
    }
    return uri + "?immutable=1";
}

std::string LocalDate(const fs::path& file) {
    std::error_code error;
    const auto written = fs::last_write_time(file, error);
    if (error) return "an unknown date";
    // The file clock's distance from now, on the system clock: every standard library has both
    // clocks' now(), not all have file_clock::to_sys.
    const auto age = std::chrono::file_clock::now() - written;
    const std::time_t when = std::chrono::system_clock::to_time_t(
        std::chrono::system_clock::now() -
        std::chrono::duration_cast<std::chrono::system_clock::duration>(age));
    std::tm local{};
    localtime_r(&when, &local);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M", &local);
    return buffer;
}

std::string Where(const SaveFolder::Moves& moves) {
    std::string where;
    for (const auto& [from, to] : moves) {
        if (!where.empty()) where += ", ";
        where += from.filename().string() + " as " + to.string();
    }
    return where;
}

}  // namespace

std::unique_ptr<SettingsStore> SettingsStore::Open(const fs::path& dir, Log& log,
                                                   const OpenOptions& options) {
    std::unique_ptr<SettingsStore> store(new SettingsStore(dir / kFileName, log, options.vfs));
    std::error_code error;
    fs::create_directories(dir, error);
    if (error) {
        log.Error("settings cannot be kept in {} ({}); this session's values stay in memory only",
                  dir.string(), error.message());
        store->CannotSave(error == std::errc::no_space_on_device);
        return store;
    }
    // A folder that cannot be entered has no files to look at: nothing may fall back to a path
    // relative to the working folder.
    const fs::path canonical = fs::canonical(dir, error);
    if (error || ::access(dir.c_str(), X_OK) != 0) {
        log.Error(
            "settings cannot be kept in {}: the folder cannot be entered ({}); this session's values "
            "stay in memory only",
            dir.string(), error ? error.message() : std::string(std::strerror(errno)));
        store->CannotSave(false);
        return store;
    }
    store->path_ = canonical / kFileName;
    store->OpenFile();
    return store;
}

std::unique_ptr<SettingsStore> SettingsStore::InMemory(Log& log) {
    return std::unique_ptr<SettingsStore>(new SettingsStore({}, log, {}));
}

SettingsStore::~SettingsStore() {
    if (db_ != nullptr) {
        Flush();
        if (!unsaved_.empty()) {
            std::string keys;
            for (const std::string& key : unsaved_) keys += (keys.empty() ? "\"" : ", \"") + key + "\"";
            log_.Error("{} writes to {} failed in all; these settings were not saved: {}", failedWrites_,
                       path_.string(), keys);
        }
        Close(true);
    }
    if (lockFd_ >= 0) ::close(lockFd_);  // the folder is free for the next copy
    if (registered_) {
        std::lock_guard lock(OpenSavesMutex());
        OpenSaves().erase(path_.string());
    }
}

void SettingsStore::OpenFile() {
    {
        std::lock_guard lock(OpenSavesMutex());
        if (!OpenSaves().insert(path_.string()).second) {
            inUse_ = true;
            log_.Error("the saved progress in {} is already open in this program",
                       path_.parent_path().string());
            return;
        }
        registered_ = true;
    }
    const SaveFolder folder(path_);
    if (!PathFits()) return;
    // The folder is this process's before anything in it is looked at, renamed or made.
    std::string lockError;
    switch (folder.TakeLock(lockFd_, lockError)) {
        case SaveFolder::Lock::Held:
            break;
        case SaveFolder::Lock::InUse:
            ReportInUse(folder.FolderLockHolder());
            return;
        case SaveFolder::Lock::ReadOnly:
            OpenReadOnly();
            return;
        case SaveFolder::Lock::Failed:
            log_.Error("settings cannot be kept at {}: {}; this session's values stay in memory only",
                       path_.string(), lockError);
            CannotSave(false);
            return;
    }
    // A file the player may not read is theirs still: it is left where it is, and said.
    if (folder.Look().file && folder.NotAFile().empty() && ::access(path_.c_str(), R_OK) != 0 &&
        errno == EACCES) {
        log_.Error(
            "settings cannot be read from {} ({}); it is left as it is, and this session's values stay in "
            "memory only",
            path_.string(), std::strerror(EACCES));
        CannotSave(false);
        return;
    }
    const auto readOnly = [](const fs::path& path) {
        return ::access(path.c_str(), W_OK) != 0 && errno != ENOENT;
    };
    if (readOnly(path_.parent_path()) || readOnly(path_)) {
        OpenReadOnly();
        return;
    }
    bool triedLastGood = false;
    const auto keepAside = [&](const SaveFolder::Present& present, const std::string& problem) {
        SaveFolder::Moves moves;
        std::string error;
        if (folder.KeepAside(present, moves, error)) {
            log_.Error("{} is not a sound settings store ({}); kept it aside: {}", path_.string(), problem,
                       Where(moves));
            return true;
        }
        log_.Error(
            "{} is not a sound settings store ({}), and {}{}{}; it is left as it is and this session's "
            "values stay in memory only",
            path_.string(), problem, error, moves.empty() ? "" : "; moved so far: ", Where(moves));
        CannotSave(false);
        return false;
    };

    // The last good copy stands in only for a save found bad: a folder without any save (a new
    // player, or one who deleted it) starts fresh.
    bool keptAside = false;
    for (int attempt = 0; attempt < 3; ++attempt) {
        SaveFolder::Present present = folder.Look();
        // Only a regular file can be a store: a link to nothing (or a folder) is kept, not replaced.
        if (const std::string odd = folder.NotAFile(); !odd.empty()) {
            if (!keepAside(present, odd)) return;
            keptAside = true;
            continue;
        }
        std::error_code error;
        const bool empty = present.file && fs::file_size(path_, error) == 0 && !error;
        if (!present.file || empty) {
            // SQLite would take an empty file for a new one and delete a WAL without its file,
            // so what is there is kept before anything opens it.
            if (present.file || present.anyCompanion()) {
                const std::string problem =
                    empty ? "it is empty" : "its -wal or -shm lies there without the file itself";
                if (!keepAside(present, problem)) return;
                keptAside = true;
            }
            const bool restored = keptAside && !triedLastGood && RestoreLastGood();
            triedLastGood = triedLastGood || keptAside;
            if (!restored && !CreateFresh()) return;
            present = folder.Look();
        }
        std::string problem;
        switch (OpenDatabase(present, problem)) {
            case Opened::Ok:
            case Opened::Stop:
                return;
            case Opened::Bad:
                if (!keepAside(present, problem)) return;
                keptAside = true;
                break;
        }
    }
    log_.Error(
        "settings cannot be kept at {}: every try gave a bad file; this session's values stay in memory only",
        path_.string());
    CannotSave(false);
}

// Opens path_ into db_, takes the lock and loads every value. Bad: the file is not a sound store
// (`problem` says why) and is closed untouched. Stop: nothing more to try (in use, newer, or an
// error of the place), logged.
SettingsStore::Opened SettingsStore::OpenDatabase(const SaveFolder::Present& before, std::string& problem) {
    const int rc =
        sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE, vfs_.empty() ? nullptr : vfs_.c_str());
    StoreSchema::Result result;
    if (rc != SQLITE_OK) {
        result = {StoreSchema::Verdict::Failed, db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(rc)};
    } else {
        sqlite3_extended_result_codes(db_, 1);
        sqlite3_busy_timeout(db_, kBusyMilliseconds);
        // While the file is only looked at, closing it must write nothing: no checkpoint.
        sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        // Exclusive before the first read: the lock stays until the store closes, and the WAL
        // index lives in memory, so no shared-memory file is needed (nor space for one).
        if (sqlite3_exec(db_, "PRAGMA locking_mode = EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK ||
            sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK) {
            result = {StoreSchema::Verdict::Failed, sqlite3_errmsg(db_)};
            const int primary = sqlite3_errcode(db_) & 0xff;
            if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
                result.verdict = StoreSchema::Verdict::Busy;
            if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT)
                result.verdict = StoreSchema::Verdict::Bad;
        } else {
            result = StoreSchema::Inspect(db_, values_, log_);
            sqlite3_exec(db_, result.verdict == StoreSchema::Verdict::Ok ? "COMMIT" : "ROLLBACK", nullptr,
                         nullptr, nullptr);
        }
    }

    const std::string dir = path_.parent_path().string();
    switch (result.verdict) {
        case StoreSchema::Verdict::Ok:
            break;
        case StoreSchema::Verdict::Bad:
            Close(false);
            problem = result.reason;
            return Opened::Bad;
        case StoreSchema::Verdict::Busy:
            Close(false);
            ReportInUse(SaveFolder(path_).LockHolder());  // a copy of an older game, without the folder lock
            return Opened::Stop;
        case StoreSchema::Verdict::Newer:
            Close(false);
            SaveFolder(path_).RemoveLeftovers(before);
            log_.Error("{} is left untouched: {}; this session's values stay in memory only", path_.string(),
                       result.reason);
            CannotSave(false);
            return Opened::Stop;
        case StoreSchema::Verdict::Failed:
            Close(false);
            SaveFolder(path_).RemoveLeftovers(before);
            log_.Error("settings cannot be read from {} ({}); this session's values stay in memory only",
                       path_.string(), result.reason);
            CannotSave(false);
            return Opened::Stop;
    }

    // Each write is its own durable commit; the WAL keeps that cheap.
    {
        Statement wal(db_, "PRAGMA journal_mode = WAL");
        const int step = wal ? sqlite3_step(wal.get()) : sqlite3_errcode(db_);
        const auto* mode = step == SQLITE_ROW ? sqlite3_column_text(wal.get(), 0) : nullptr;
        if (mode == nullptr || std::string_view(reinterpret_cast<const char*>(mode)) != "wal") {
            log_.Error("settings at {} are kept without a WAL ({}); every write still commits at once",
                       path_.string(), sqlite3_errmsg(db_));
        }
    }
    sqlite3_exec(db_, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
    // A WAL kept short: folded every few pages and cut back after each fold.
    const std::string bounds = fmt::format("PRAGMA wal_autocheckpoint = {}; PRAGMA journal_size_limit = {}",
                                           kWalPages, kWalBytesKept);
    sqlite3_exec(db_, bounds.c_str(), nullptr, nullptr, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    log_.Info("saved progress: {} ({} values)", path_.string(), values_.size());
    if (!restored_ && lastGoodKept_) RefreshLastGood();
    return Opened::Ok;
}

void SettingsStore::ReportInUse(std::optional<long> holder) {
    inUse_ = true;
    log_.Error(
        "the saved progress in {} is in use by another copy of the game{}; only one can play on it at a time",
        path_.parent_path().string(), holder ? fmt::format(" (process {})", *holder) : std::string());
}

bool SettingsStore::PathFits() {
    const sqlite3_vfs* vfs = sqlite3_vfs_find(vfs_.empty() ? nullptr : vfs_.c_str());
    const std::size_t limit = vfs != nullptr ? static_cast<std::size_t>(vfs->mxPathname) : 512;
    const std::size_t length = path_.string().size();
    // SQLite takes a path only shorter than its limit, and names a journal after each file.
    const std::size_t journal = std::strlen("-journal");
    const SaveFolder folder(path_);
    if (folder.Temporary(kFreshTemporary).string().size() + journal >= limit) {
        log_.Error(
            "settings cannot be kept at {}: the path is {} bytes long, and SQLite opens no path of "
            "{} bytes or more, the store's temporary and journal names included; this session's values "
            "stay in memory only (a shorter --data-dir works)",
            path_.string(), length, limit);
        CannotSave(false);
        return false;
    }
    const std::size_t longest = folder.Temporary(kLastGoodTemporary).string().size() + journal;
    if (longest >= limit) {
        lastGoodKept_ = false;
        log_.Error(
            "no last good copy is kept beside {}: the path is {} bytes long, too long by {} bytes for "
            "SQLite to write the copy under its temporary name; progress is still saved",
            path_.string(), length, longest - limit + 1);
    }
    return true;
}

// A save no one can change: every value is loaded through a look that takes no lock and writes
// nothing, and play goes on in memory.
void SettingsStore::OpenReadOnly() {
    const SaveFolder::Present present = SaveFolder(path_).Look();
    const std::string dir = path_.parent_path().string();
    if (!present.file) {
        log_.Error(
            "settings cannot be kept in {}: the folder is read-only; this session's values stay in "
            "memory only",
            dir);
        CannotSave(false, kReadOnlyReason);
        return;
    }
    std::error_code error;
    if (present.companions[0] && fs::file_size(SaveFolder(path_).Companion(0), error) > 0 && !error) {
        log_.Error(
            "{} cannot be read: it holds the last changes, and a read-only save cannot fold them in; "
            "the values from before them are loaded",
            SaveFolder(path_).Companion(0).string());
    }
    sqlite3* db = nullptr;
    StoreSchema::Result result{StoreSchema::Verdict::Failed, {}};
    if (sqlite3_open_v2(ImmutableUri(path_).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                        vfs_.empty() ? nullptr : vfs_.c_str()) == SQLITE_OK) {
        result = StoreSchema::Inspect(db, values_, log_);
    } else {
        result.reason = db != nullptr ? sqlite3_errmsg(db) : "cannot open it";
    }
    sqlite3_close_v2(db);
    if (result.verdict == StoreSchema::Verdict::Ok) {
        log_.Info("saved progress: {} ({} values), read-only: progress cannot be saved", path_.string(),
                  values_.size());
    } else {
        log_.Error(
            "settings cannot be read from {} ({}); it is read-only, so it is left as it is, and this "
            "session's values stay in memory only",
            path_.string(), result.reason);
    }
    CannotSave(false, kReadOnlyReason);
}

void SettingsStore::Close(bool checkpoint) {
    if (db_ == nullptr) return;
    if (!checkpoint) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

// Puts a copy of the last good copy in place of the missing file; false when there is none that
// is sound, or it could not be copied.
bool SettingsStore::RestoreLastGood() {
    const SaveFolder folder(path_);
    const fs::path lastGood = folder.lastGood();
    std::error_code error;
    if (!fs::exists(lastGood, error)) return false;

    // A look that changes nothing: the copy stays there to fall back on.
    sqlite3* copy = nullptr;
    StoreSchema::Result result{StoreSchema::Verdict::Failed, {}};
    if (sqlite3_open_v2(ImmutableUri(lastGood).c_str(), &copy, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                        vfs_.empty() ? nullptr : vfs_.c_str()) == SQLITE_OK) {
        Log quiet(Log::Options{.toStderr = false, .filePath = {}, .capture = false});
        StoreSchema::Values scratch;
        result = StoreSchema::Inspect(copy, scratch, quiet);
    } else {
        result.reason = copy != nullptr ? sqlite3_errmsg(copy) : "cannot open it";
    }
    sqlite3_close_v2(copy);
    if (result.verdict != StoreSchema::Verdict::Ok) {
        log_.Error("the last good copy {} cannot stand in for it ({}); starting with fresh settings",
                   lastGood.string(), result.reason);
        return false;
    }

    const fs::path temp = folder.Temporary(kRestoringTemporary);
    std::string failure;
    fs::copy_file(lastGood, temp, fs::copy_options::overwrite_existing, error);
    if (error) failure = "cannot copy it (" + error.message() + ")";
    const SaveFolder::Placed placed =
        failure.empty() ? SaveFolder::PlaceAtomically(temp, path_, failure) : SaveFolder::Placed::No;
    if (placed == SaveFolder::Placed::No) {
        fs::remove(temp, error);
        log_.Error("the last good copy {} could not be put in place: {}", lastGood.string(), failure);
        return false;
    }
    const std::string date = LocalDate(lastGood);
    log_.Error("restored {} from the last good copy, made {}", path_.string(), date);
    if (placed == SaveFolder::Placed::NotConfirmed) NotConfirmed(path_, failure);
    notices_.push_back(kRestoredNotice + date);
    restored_ = true;
    return true;
}

// A new, empty store made under a temporary name and renamed into place, so the file is never
// seen half made.
bool SettingsStore::CreateFresh() {
    const SaveFolder folder(path_);
    const fs::path temp = folder.Temporary(kFreshTemporary);
    const auto clear = [&temp] {
        std::error_code ignored;
        fs::remove(temp, ignored);
        fs::remove(temp.string() + "-journal", ignored);
    };
    clear();
    sqlite3* db = nullptr;
    std::string failure;
    if (sqlite3_open_v2(temp.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        vfs_.empty() ? nullptr : vfs_.c_str()) != SQLITE_OK) {
        failure = db != nullptr ? sqlite3_errmsg(db) : "cannot open it";
    } else if (sqlite3_exec(db, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr) == SQLITE_OK) {
        StoreSchema::Create(db, failure);
    } else {
        failure = sqlite3_errmsg(db);
    }
    const bool diskFull = db != nullptr && (sqlite3_errcode(db) & 0xff) == SQLITE_FULL;
    if (sqlite3_close_v2(db) != SQLITE_OK && failure.empty()) failure = "cannot close it";
    const SaveFolder::Placed placed =
        failure.empty() ? SaveFolder::PlaceAtomically(temp, path_, failure) : SaveFolder::Placed::No;
    if (placed == SaveFolder::Placed::NotConfirmed) NotConfirmed(path_, failure);
    if (placed == SaveFolder::Placed::No) {
        clear();
        log_.Error("settings cannot be created at {} ({}); this session's values stay in memory only",
                   path_.string(), failure);
        CannotSave(diskFull);
        return false;
    }
    return true;
}

// Copies the sound file to the last good copy: a snapshot under a temporary name, renamed over
// the old copy only once it is whole and on the disk.
void SettingsStore::RefreshLastGood() {
    const SaveFolder folder(path_);
    const fs::path temp = folder.Temporary(kLastGoodTemporary);
    std::error_code ignored;
    fs::remove(temp, ignored);
    fs::remove(temp.string() + "-journal", ignored);
    std::string failure;
    {
        Statement vacuum(db_, "VACUUM INTO ?1");
        if (vacuum) sqlite3_bind_text(vacuum.get(), 1, temp.c_str(), -1, SQLITE_TRANSIENT);
        if (!vacuum || sqlite3_step(vacuum.get()) != SQLITE_DONE) failure = sqlite3_errmsg(db_);
    }
    const SaveFolder::Placed placed = failure.empty()
                                          ? SaveFolder::PlaceAtomically(temp, folder.lastGood(), failure)
                                          : SaveFolder::Placed::No;
    // A journal the snapshot may leave is no part of it; the copy is checked before it is used.
    fs::remove(temp.string() + "-journal", ignored);
    if (placed == SaveFolder::Placed::NotConfirmed) NotConfirmed(folder.lastGood(), failure);
    if (placed == SaveFolder::Placed::No) {
        fs::remove(temp, ignored);
        log_.Error("the last good copy of {} could not be refreshed ({}); the one before stays",
                   path_.string(), failure);
    }
}

void SettingsStore::NotConfirmed(const fs::path& file, const std::string& error) const {
    log_.Error(
        "{} is in place and its bytes are on the disk, but the disk did not confirm that its folder "
        "keeps the new name ({}); it stays in use",
        file.string(), error);
}

void SettingsStore::CannotSave(bool diskFull, const char* reason) {
    notices_.push_back(std::string(kCannotSaveNotice) + (diskFull ? kDiskFullReason : reason));
}

std::int32_t SettingsStore::GetInt(std::string_view key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return 0;
    if (const auto* v = std::get_if<std::int32_t>(&it->second)) return *v;
    ReportMismatch(key, 0);
    return 0;
}

float SettingsStore::GetFloat(std::string_view key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return 0.0f;
    if (const auto* v = std::get_if<float>(&it->second)) return *v;
    ReportMismatch(key, 1);
    return 0.0f;
}

std::string SettingsStore::GetString(std::string_view key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return {};
    if (const auto* v = std::get_if<std::string>(&it->second)) return *v;
    ReportMismatch(key, 2);
    return {};
}

void SettingsStore::ReportMismatch(std::string_view key, std::size_t wanted) const {
    if (!mismatchReported_.emplace(key).second) return;
    static constexpr const char* kEmpty[] = {"0", "0", "\"\""};
    log_.Error("the setting \"{}\" holds {}, not {} {}; read as {} it is absent ({})", key,
               Describe(values_.find(key)->second), wanted == 0 ? "an" : "a", TypeName(wanted),
               TypeName(wanted), kEmpty[wanted]);
}

bool SettingsStore::HasKey(std::string_view key) const {
    return values_.contains(key);
}

void SettingsStore::SetInt(std::string_view key, std::int32_t value) {
    Write(key, value);
}

void SettingsStore::SetFloat(std::string_view key, float value) {
    if (std::isnan(value)) {
        log_.Error("refused to store NaN under \"{}\"; the old value stays", key);
        return;
    }
    Write(key, value);
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
    Write(key, std::string(value));
}

void SettingsStore::Write(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        it = values_.emplace(std::string(key), std::move(value)).first;
    } else {
        it->second = std::move(value);
    }
    if (db_ == nullptr) return;
    unsaved_.insert(it->first);
    if (transactionDepth_ == 0) Flush();
}

bool SettingsStore::Flush() {
    if (db_ == nullptr || unsaved_.empty()) return true;
    std::string what;
    int code = Commit(what);
    // The WAL may be what filled the disk: folded and cut to nothing, it gives its room back.
    if ((code & 0xff) == SQLITE_FULL && Fold()) code = Commit(what);
    if (code != SQLITE_OK) {
        WriteFailed(code, what);
        return false;
    }
    unsaved_.clear();
    if (failedWrites_ > 0) {
        log_.Info("settings reach {} again; {} writes had failed, and their values are saved now",
                  path_.string(), failedWrites_);
        failedWrites_ = 0;
        if (failureNotice_) {
            over_.insert(*failureNotice_);
            notices_.push_back(kSavedAgainNotice);
            failureNotice_.reset();
        }
    }
    return true;
}

int SettingsStore::Commit(std::string& what) {
    // Several values (a transaction, or writes that failed before) go in one commit.
    const bool batch = unsaved_.size() > 1;
    bool written = !batch || sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    for (auto key = unsaved_.begin(); written && key != unsaved_.end(); ++key) {
        written = Upsert(*key, values_.find(*key)->second);
    }
    if (written && batch) written = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (written) return SQLITE_OK;
    const int code = sqlite3_extended_errcode(db_);
    what = sqlite3_errmsg(db_);
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return code == SQLITE_OK ? SQLITE_ERROR : code;
}

bool SettingsStore::Fold() {
    const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (rc == SQLITE_OK) {
        checkpointFailed_ = false;
        return true;
    }
    if (!checkpointFailed_) {
        checkpointFailed_ = true;
        log_.Error("the WAL of {} could not be folded into it ({}); its values are safe in the WAL",
                   path_.string(), sqlite3_errmsg(db_));
    }
    return false;
}

bool SettingsStore::Upsert(const std::string& key, const Value& value) {
    Statement stmt(db_, kUpsert);
    if (!stmt) return false;
    sqlite3_bind_text(stmt.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_text(stmt.get(), 2, TypeName(value.index()), -1, SQLITE_STATIC);
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
        sqlite3_bind_int64(stmt.get(), 3, *i);
    } else if (const auto* f = std::get_if<float>(&value)) {
        sqlite3_bind_double(stmt.get(), 3, static_cast<double>(*f));
    } else {
        const auto& s = std::get<std::string>(value);
        sqlite3_bind_text(stmt.get(), 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
    }
    return sqlite3_step(stmt.get()) == SQLITE_DONE;
}

void SettingsStore::WriteFailed(int code, std::string_view what) {
    ++failedWrites_;
    // The first failure of a run at once, then at every doubling: a full disk during a long
    // session is a few lines, each with the count so far. A failed flush comes after the bytes
    // were written: they may well be on the disk, unconfirmed.
    const bool unconfirmed = code == SQLITE_IOERR_FSYNC || code == SQLITE_IOERR_DIR_FSYNC;
    if (failedWrites_ == 1 && unconfirmed) {
        log_.Error(
            "settings were written to {}, but the disk did not confirm that they are kept ({}); they are "
            "written again with the next change, and play goes on with the values in memory",
            path_.string(), what);
    } else if (failedWrites_ == 1) {
        log_.Error("settings could not be written to {} ({}); play goes on with the values in memory",
                   path_.string(), what);
    } else if ((failedWrites_ & (failedWrites_ - 1)) == 0) {
        log_.Error(
            "settings still cannot be written to {} ({}): {} writes have failed so far; the values stay "
            "in memory",
            path_.string(), what, failedWrites_);
    }
    // The player hears of the first write of a run that truly failed, not of an unconfirmed one.
    if (!unconfirmed && !failureNotice_) {
        failureNotice_ = notices_.size();
        CannotSave((code & 0xff) == SQLITE_FULL);
    }
}

void SettingsStore::Save() {
    if (db_ == nullptr || transactionDepth_ > 0) return;
    Flush();
    // Folded even when the retry failed: the room the WAL takes may be what the next write needs.
    Fold();
}

SettingsStore::Transaction::Transaction(SettingsStore& store) : store_(store) {
    ++store_.transactionDepth_;
}

SettingsStore::Transaction::~Transaction() {
    // All or nothing: the scope's writes go in one commit when the outermost scope ends.
    if (--store_.transactionDepth_ == 0) store_.Flush();
}

}  // namespace glumo
