#include "engine/store/SettingsStore.hpp"

#include <cmath>
#include <ctime>
#include <limits>

#include <sqlite3.h>

#include "engine/log/Log.hpp"

namespace glumo {

namespace {

constexpr const char* kSchema = R"sql(
CREATE TABLE settings (
    key   TEXT PRIMARY KEY NOT NULL,
    type  TEXT NOT NULL CHECK (type IN ('int', 'float', 'string')),
    value ANY NOT NULL
) STRICT;
)sql";

constexpr const char* kUpsert =
    "INSERT INTO settings (key, type, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";

enum class OpenResult { Ok, NotAStore, Newer, CannotOpen };

// A prepared statement that finalises itself.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    [[nodiscard]] sqlite3_stmt* get() const { return stmt_; }
    explicit operator bool() const { return stmt_ != nullptr; }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

bool IsNotADatabase(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%dT%H%M%SZ", &utc);
    return buffer;
}

const char* TypeName(const SettingsStore::Value& value) {
    switch (value.index()) {
        case 0: return "int";
        case 1: return "float";
        default: return "string";
    }
}

}  // namespace

std::unique_ptr<SettingsStore> SettingsStore::Open(const std::filesystem::path& dir, Log& log) {
    std::unique_ptr<SettingsStore> store(new SettingsStore(dir / kFileName, log));
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error) {
        log.Error("settings cannot be kept in {} ({}); this session's values stay in memory only",
                  dir.string(), error.message());
        return store;
    }
    store->OpenFile();
    return store;
}

std::unique_ptr<SettingsStore> SettingsStore::InMemory(Log& log) {
    return std::unique_ptr<SettingsStore>(new SettingsStore({}, log));
}

SettingsStore::~SettingsStore() {
    if (db_ != nullptr) sqlite3_close_v2(db_);
}

bool SettingsStore::OpenFile() {
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::string problem;
        bool notOurs = false;
        if (OpenDatabase(problem, notOurs)) return true;
        if (db_ != nullptr) {
            sqlite3_close_v2(db_);
            db_ = nullptr;
        }
        if (!notOurs) {
            log_.Error("settings cannot be written to {} ({}); this session's values stay in memory only",
                       path_.string(), problem);
            return false;
        }
        values_.clear();
        log_.Error("{} is not a valid settings store ({})", path_.string(), problem);
        SetAside();
        if (std::filesystem::exists(path_)) return false;  // could not be moved: never overwrite it
    }
    return false;
}

// Opens path_ into db_ and loads every value. On failure says why, and whether the file is
// something other than our store (to be kept aside) rather than merely unwritable.
bool SettingsStore::OpenDatabase(std::string& problem, bool& notOurs) {
    const int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        problem = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        return false;
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, 2000);

    auto pragmaInt = [this, &problem, &notOurs](const char* sql, long long& out) {
        Statement stmt(db_, sql);
        const int step = stmt ? sqlite3_step(stmt.get()) : sqlite3_errcode(db_);
        if (step != SQLITE_ROW) {
            problem = sqlite3_errmsg(db_);
            notOurs = IsNotADatabase(step) || IsNotADatabase(sqlite3_errcode(db_));
            return false;
        }
        out = sqlite3_column_int64(stmt.get(), 0);
        return true;
    };

    long long applicationId = 0;
    long long version = 0;
    long long objects = 0;
    if (!pragmaInt("PRAGMA application_id", applicationId) || !pragmaInt("PRAGMA user_version", version) ||
        !pragmaInt("SELECT count(*) FROM sqlite_schema", objects)) {
        return false;
    }

    if (applicationId == 0 && objects == 0) {
        const std::string create = std::string("BEGIN;") + kSchema + "PRAGMA application_id = " +
                                   std::to_string(kApplicationId) + "; PRAGMA user_version = " +
                                   std::to_string(kSchemaVersion) + "; COMMIT;";
        if (sqlite3_exec(db_, create.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
            problem = sqlite3_errmsg(db_);
            notOurs = IsNotADatabase(sqlite3_errcode(db_));
            return false;
        }
    } else if (applicationId != kApplicationId) {
        problem = "it belongs to another program";
        notOurs = true;
        return false;
    } else if (version > kSchemaVersion) {
        problem = "it was written by a newer version of the game and is left untouched";
        return false;
    } else if (version < 1) {
        problem = "it has no settings table";
        notOurs = true;
        return false;
    }

    {
        Statement check(db_, "PRAGMA quick_check");
        const int step = check ? sqlite3_step(check.get()) : sqlite3_errcode(db_);
        const auto* answer = step == SQLITE_ROW ? sqlite3_column_text(check.get(), 0) : nullptr;
        if (answer == nullptr || std::string_view(reinterpret_cast<const char*>(answer)) != "ok") {
            problem = answer != nullptr ? reinterpret_cast<const char*>(answer) : sqlite3_errmsg(db_);
            notOurs = true;
            return false;
        }
    }
    if (!LoadValues()) {
        problem = sqlite3_errmsg(db_);
        notOurs = true;
        return false;
    }
    // Each write is its own durable commit; the WAL keeps that cheap.
    if (sqlite3_exec(db_, "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL", nullptr, nullptr,
                     nullptr) != SQLITE_OK) {
        problem = sqlite3_errmsg(db_);
        return false;
    }
    return true;
}

bool SettingsStore::LoadValues() {
    Statement stmt(db_, "SELECT key, type, value FROM settings");
    if (!stmt) return false;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        const auto* rawKey = reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 0));
        const std::string_view type(reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 1)));
        const int stored = sqlite3_column_type(stmt.get(), 2);
        std::string key(rawKey, static_cast<std::size_t>(sqlite3_column_bytes(stmt.get(), 0)));
        if (type == "int" && stored == SQLITE_INTEGER) {
            const sqlite3_int64 v = sqlite3_column_int64(stmt.get(), 2);
            if (v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max()) {
                values_[std::move(key)] = static_cast<std::int32_t>(v);
                continue;
            }
        } else if (type == "float" && (stored == SQLITE_FLOAT || stored == SQLITE_INTEGER)) {
            values_[std::move(key)] = static_cast<float>(sqlite3_column_double(stmt.get(), 2));
            continue;
        } else if (type == "string" && stored == SQLITE_TEXT) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 2));
            values_[std::move(key)] =
                std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt.get(), 2)));
            continue;
        }
        log_.Error("the setting \"{}\" holds a value the game cannot read; it reads as absent", key);
    }
    return step == SQLITE_DONE;
}

void SettingsStore::SetAside() {
    const std::string target = path_.string() + ".corrupt-" + UtcStamp();
    std::string aside = target;
    for (int n = 2; std::filesystem::exists(aside); ++n) aside = target + "-" + std::to_string(n);
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const std::filesystem::path from = path_.string() + suffix;
        std::error_code error;
        if (!std::filesystem::exists(from, error)) continue;
        std::filesystem::rename(from, aside + suffix, error);
        if (error) {
            log_.Error("{} could not be moved aside ({}); it is left as it is", from.string(), error.message());
            return;
        }
    }
    log_.Error("kept the unreadable settings file aside as {}; starting with fresh settings at {}", aside,
               path_.string());
}

std::int32_t SettingsStore::GetInt(std::string_view key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return 0;
    const auto* v = std::get_if<std::int32_t>(&it->second);
    return v != nullptr ? *v : 0;
}

float SettingsStore::GetFloat(std::string_view key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return 0.0f;
    const auto* v = std::get_if<float>(&it->second);
    return v != nullptr ? *v : 0.0f;
}

std::string SettingsStore::GetString(std::string_view key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return {};
    const auto* v = std::get_if<std::string>(&it->second);
    return v != nullptr ? *v : std::string();
}

bool SettingsStore::HasKey(std::string_view key) const { return values_.contains(key); }

void SettingsStore::SetInt(std::string_view key, std::int32_t value) { Write(key, value); }

void SettingsStore::SetFloat(std::string_view key, float value) {
    if (std::isnan(value)) {
        log_.Error("refused to store NaN under \"{}\"; the old value stays", key);
        return;
    }
    Write(key, value);
}

void SettingsStore::SetString(std::string_view key, std::string_view value) { Write(key, std::string(value)); }

void SettingsStore::Write(std::string_view key, const Value& value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), value);
    } else {
        it->second = value;
    }
    if (db_ == nullptr) return;
    // A transaction that already lost a write commits nothing: the rest stays in memory only.
    if (transactionDepth_ > 0 && transactionFailed_) return;

    Statement stmt(db_, kUpsert);
    if (!stmt) return FailWrite();
    sqlite3_bind_text(stmt.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(stmt.get(), 2, TypeName(value), -1, SQLITE_STATIC);
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
        sqlite3_bind_int64(stmt.get(), 3, *i);
    } else if (const auto* f = std::get_if<float>(&value)) {
        sqlite3_bind_double(stmt.get(), 3, static_cast<double>(*f));
    } else {
        const auto& s = std::get<std::string>(value);
        sqlite3_bind_text(stmt.get(), 3, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
    }
    if (sqlite3_step(stmt.get()) != SQLITE_DONE) FailWrite();
}

void SettingsStore::FailWrite() {
    if (transactionDepth_ > 0) transactionFailed_ = true;
    FailWrites(sqlite3_errmsg(db_));
}

void SettingsStore::Save() {
    if (db_ != nullptr && transactionDepth_ == 0) Exec("PRAGMA wal_checkpoint(TRUNCATE)");
}

bool SettingsStore::Exec(const char* sql) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    FailWrites(sqlite3_errmsg(db_));
    return false;
}

void SettingsStore::FailWrites(std::string_view what) {
    if (writeFailureLogged_) return;
    writeFailureLogged_ = true;
    log_.Error("settings could not be written to {} ({}); the values stay in memory", path_.string(), what);
}

SettingsStore::Transaction::Transaction(SettingsStore& store) : store_(store) {
    if (store_.transactionDepth_++ > 0 || store_.db_ == nullptr) return;
    store_.transactionFailed_ = false;
    // Without the transaction every write would commit on its own: write none of them instead.
    if (!store_.Exec("BEGIN IMMEDIATE")) store_.transactionFailed_ = true;
}

SettingsStore::Transaction::~Transaction() {
    if (--store_.transactionDepth_ > 0 || store_.db_ == nullptr) return;
    const bool failed = store_.transactionFailed_;
    store_.transactionFailed_ = false;
    if (sqlite3_get_autocommit(store_.db_)) return;  // never begun, or SQLite already rolled it back
    // All or nothing: a scope that lost one write keeps none of them on disk.
    if (failed || !store_.Exec("COMMIT")) sqlite3_exec(store_.db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

}  // namespace glumo
