/*
 * Decides whether an open SQLite file is the game's store, loads its settings, and makes the table
 * in a new one. Inspect goes from the header numbers to the table's shape, then quick_check, then
 * the rows, and the first step that fails ends it with a verdict and a reason. The helpers return
 * false after filling the caller's Result, and FromError maps SQLite's codes to verdicts, so
 * damage, a held lock and other errors stay apart wherever they surface.
 */
#include "engine/store/StoreSchema.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

#include "engine/log/Log.hpp"
#include "engine/store/Statement.hpp"

namespace glumo {

namespace {

// ANY in a STRICT table keeps a value as it was given: the text "12" stays text, and ReadValue can
// tell it from the integer 12. A kind added to the CHECK must also be added to ReadValue and
// LoadRows.
constexpr const char* kTable = R"sql(
CREATE TABLE settings (
    key   TEXT PRIMARY KEY NOT NULL,
    type  TEXT NOT NULL CHECK (type IN ('int', 'float', 'string')),
    value ANY NOT NULL
) STRICT;
)sql";
// TableIsOurs compares this as one string, so it must list kTable's columns in their declared
// order, joined by bare commas.
constexpr const char* kColumns = "key,type,value";
// How much of a stored text the log quotes.
constexpr std::size_t kQuotedBytes = 200;

using store::Statement;

using Result = StoreSchema::Result;
using Verdict = StoreSchema::Verdict;

// What an SQLite error says about the file.
Result FromError(sqlite3* db, int rc) {
    // Extended codes carry the primary one in their low byte: SQLITE_CORRUPT_INDEX is 779, and 779
    // & 0xff is 11, SQLITE_CORRUPT. Without the mask such a code would stay Failed.
    const int primary = rc & 0xff;
    Result result{Verdict::Failed, sqlite3_errmsg(db)};
    if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) result.verdict = Verdict::Bad;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) result.verdict = Verdict::Busy;
    return result;
}

// The view points into SQLite's own buffer and ends with the next step or the statement's
// finalising, so copy what must last. The text is fetched before its size because fetching may
// convert the value, and the size has to be that of the converted text.
std::string_view TextOf(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    if (text == nullptr) return {};
    return {text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, column))};
}

// The stored value in words, for a log line.
std::string Describe(sqlite3_stmt* stmt, int column) {
    switch (sqlite3_column_type(stmt, column)) {
        case SQLITE_INTEGER:
            return "the integer " + std::to_string(sqlite3_column_int64(stmt, column));
        case SQLITE_FLOAT:
            return fmt::format("the number {}", sqlite3_column_double(stmt, column));
        case SQLITE_TEXT: {
            const std::string_view text = TextOf(stmt, column);
            return fmt::format("the text \"{}\"{}", text.substr(0, kQuotedBytes),
                               text.size() > kQuotedBytes ? "..." : "");
        }
        case SQLITE_BLOB:
            return "binary data of " + std::to_string(sqlite3_column_bytes(stmt, column)) + " bytes";
        default:
            return "nothing (NULL)";
    }
}

// One row's value as the game reads it; nullopt (logged) when it cannot be read.
std::optional<StoreSchema::Value> ReadValue(sqlite3_stmt* stmt, std::string_view key, std::string_view type,
                                            Log& log) {
    const int stored = sqlite3_column_type(stmt, 2);
    if (type == "int" && stored == SQLITE_INTEGER) {
        const sqlite3_int64 v = sqlite3_column_int64(stmt, 2);
        // An integer outside 32 bits, such as 3000000000, falls through to the log at the end and
        // reads as absent instead of wrapping.
        if (v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max())
            return static_cast<std::int32_t>(v);
    } else if (type == "float" && (stored == SQLITE_FLOAT || stored == SQLITE_INTEGER)) {
        // A stored integer is accepted as a float, so 3 reads as 3.0.
        const double v = sqlite3_column_double(stmt, 2);
        constexpr double kMax = std::numeric_limits<float>::max();
        // The range is tested before the cast, since converting a double beyond float's range is
        // undefined. A stored 1e39 fails here and reads as about 3.4e38; an infinity is clamped
        // the same way, keeping its sign.
        if (std::isfinite(v) && std::fabs(v) <= kMax) return static_cast<float>(v);
        // A float that no score can pass would stand for ever: the largest finite one can be beaten.
        const float clamped = static_cast<float>(std::signbit(v) ? -kMax : kMax);
        log.Error("the setting \"{}\" holds {}, beyond the range of a float; it reads as {}", key,
                  Describe(stmt, 2), clamped);
        return clamped;
    } else if (type == "string" && stored == SQLITE_TEXT) {
        return std::string(TextOf(stmt, 2));
    }
    log.Error(
        "the setting \"{}\" should hold {} {} but holds {}; it reads as absent until it is written again",
        key, type == "int" ? "an" : "a", type, Describe(stmt, 2));
    return std::nullopt;
}

// Reads the first column of the first row. A statement that did not prepare cannot be stepped, so
// its error comes from the connection, and a query without rows is reported as Failed.
bool ReadInt(sqlite3* db, const char* sql, long long& out, Result& failure) {
    Statement stmt(db, sql);
    const int rc = stmt ? sqlite3_step(stmt.get()) : sqlite3_errcode(db);
    if (rc != SQLITE_ROW) {
        failure = FromError(db, rc == SQLITE_DONE ? SQLITE_ERROR : rc);
        return false;
    }
    out = sqlite3_column_int64(stmt.get(), 0);
    return true;
}

// The one table, STRICT, with exactly the game's columns.
bool TableIsOurs(sqlite3* db, Result& failure) {
    Statement strict(db,
                     "SELECT strict FROM pragma_table_list WHERE schema = 'main' AND name = 'settings' "
                     "AND type = 'table'");
    int rc = strict ? sqlite3_step(strict.get()) : sqlite3_errcode(db);
    // Finding no row is an answer rather than an SQLite error: the file is readable but lacks the
    // table, which makes it Bad. Any other code goes through FromError, so a lock is not mistaken
    // for a foreign file.
    if (rc == SQLITE_DONE) {
        failure = {Verdict::Bad, "it has no settings table"};
        return false;
    }
    if (rc != SQLITE_ROW) {
        failure = FromError(db, rc);
        return false;
    }
    if (sqlite3_column_int(strict.get(), 0) != 1) {
        failure = {Verdict::Bad, "its settings table is not the game's (it is not STRICT)"};
        return false;
    }
    Statement columns(db,
                      "SELECT group_concat(name, ',') FROM (SELECT name FROM pragma_table_info('settings') "
                      "ORDER BY cid)");
    rc = columns ? sqlite3_step(columns.get()) : sqlite3_errcode(db);
    if (rc != SQLITE_ROW) {
        failure = FromError(db, rc);
        return false;
    }
    // Names and order are compared, not the declared column types; LoadRows checks what each row
    // really holds.
    if (TextOf(columns.get(), 0) != kColumns) {
        failure = {Verdict::Bad, "its settings table has other columns than the game's"};
        return false;
    }
    return true;
}

// A sound database yields the single row "ok". Otherwise the rows describe the damage, and one row
// may hold several lines.
bool QuickCheck(sqlite3* db, Result& failure) {
    Statement check(db, "PRAGMA quick_check");
    const int rc = check ? sqlite3_step(check.get()) : sqlite3_errcode(db);
    if (rc != SQLITE_ROW) {
        failure = FromError(db, rc);
        return false;
    }
    if (TextOf(check.get(), 0) == "ok") return true;
    // The first few findings, on one line.
    std::string findings;
    int found = 0;
    // Starts from the row already fetched above, so the first finding is not lost.
    for (int step = rc; step == SQLITE_ROW; step = sqlite3_step(check.get())) {
        std::string_view rest = TextOf(check.get(), 0);
        while (!rest.empty()) {
            const std::string_view line = rest.substr(0, rest.find('\n'));
            // Drops the line and its newline. The last line may have no newline, and min keeps the
            // removal within what is left.
            rest.remove_prefix(std::min(line.size() + 1, rest.size()));
            if (line.empty() || line.starts_with("*** in database")) continue;
            if (found++ < 3) findings += (findings.empty() ? "" : "; ") + std::string(line);
        }
    }
    // With five findings the reason quotes three and ends in "and 2 more".
    if (found > 3) findings += fmt::format(" and {} more", found - 3);
    failure = {Verdict::Bad, "it is damaged: " + findings};
    return false;
}

// An unknown kind, or a key or kind that is not text, rejects the whole file, while a value that
// does not fit its known kind costs only its own row.
bool LoadRows(sqlite3* db, StoreSchema::Values& values, Log& log, Result& failure) {
    Statement stmt(db, "SELECT key, type, value FROM settings");
    if (!stmt) {
        failure = FromError(db, sqlite3_errcode(db));
        return false;
    }
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        const std::string_view key = TextOf(stmt.get(), 0);
        const std::string_view type = TextOf(stmt.get(), 1);
        if (sqlite3_column_type(stmt.get(), 0) != SQLITE_TEXT ||
            sqlite3_column_type(stmt.get(), 1) != SQLITE_TEXT ||
            (type != "int" && type != "float" && type != "string")) {
            failure = {Verdict::Bad,
                       fmt::format("it holds a setting of a kind the game does not know (\"{}\" of "
                                   "kind {})",
                                   key.substr(0, kQuotedBytes), Describe(stmt.get(), 1))};
            return false;
        }
        // The key is copied into the map because its view dies at the next step.
        if (auto value = ReadValue(stmt.get(), key, type, log))
            values.insert_or_assign(std::string(key), *value);
    }
    // The loop also stops on errors, and only SQLITE_DONE proves that every row was seen;
    // accepting another code would pass off a partial load as complete.
    if (rc != SQLITE_DONE) {
        failure = FromError(db, rc);
        return false;
    }
    return true;
}

}  // namespace

Result StoreSchema::Inspect(sqlite3* db, Values& values, Log& log) {
    Result failure;
    long long applicationId = 0;
    long long version = 0;
    long long objects = 0;
    if (!ReadInt(db, "PRAGMA application_id", applicationId, failure) ||
        !ReadInt(db, "PRAGMA user_version", version, failure) ||
        !ReadInt(db, "SELECT count(*) FROM sqlite_schema", objects, failure)) {
        return failure;
    }
    // The id is checked before the version, because another program's user_version says nothing
    // about this format. An empty database also ends here, and the object count only picks the
    // wording.
    if (applicationId != kApplicationId) {
        return {Verdict::Bad, objects == 0 ? "it is an empty database, not the game's"
                                           : "it is a database of another program"};
    }
    // Must come before the table check: a later format may have another table, and would then be
    // called Bad instead of Newer.
    if (version > kSchemaVersion) {
        return {Verdict::Newer, "it was written by a newer version of the game (format " +
                                    std::to_string(version) + ", this one reads up to " +
                                    std::to_string(kSchemaVersion) + ")"};
    }
    if (version < 1) return {Verdict::Bad, "it has no settings table"};
    if (!TableIsOurs(db, failure) || !QuickCheck(db, failure)) return failure;
    // Rows go into a local map first, so a failure halfway leaves the caller's values as they
    // were.
    Values loaded;
    if (!LoadRows(db, loaded, log, failure)) return failure;
    values = std::move(loaded);
    return {Verdict::Ok, {}};
}

// Call it outside a transaction, since BEGIN cannot nest. The id and version are written in the
// same transaction as the table, so a failure leaves no half-stamped file; an existing settings
// table makes it fail.
bool StoreSchema::Create(sqlite3* db, std::string& error) {
    const std::string create = std::string("BEGIN;") + kTable +
                               "PRAGMA application_id = " + std::to_string(kApplicationId) +
                               "; PRAGMA user_version = " + std::to_string(kSchemaVersion) + "; COMMIT;";
    if (sqlite3_exec(db, create.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    // The message is copied before the rollback, which would replace it with its own outcome.
    // Autocommit is off only while a transaction is open, so nothing is rolled back when BEGIN
    // itself failed.
    error = sqlite3_errmsg(db);
    if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

}  // namespace glumo
