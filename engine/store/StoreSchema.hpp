#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

struct sqlite3;

namespace glumo {

class Log;

// What makes an SQLite file the game's store, and how one is made: an application id, a schema
// version and one STRICT table of typed rows. The checks run on an open connection and read only.
class StoreSchema {
public:
    using Value = std::variant<std::int32_t, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    static constexpr std::int32_t kApplicationId = 0x474c4d4f;  // "GLMO"
    static constexpr int kSchemaVersion = 1;

    enum class Verdict {
        Ok,      // the game's store; its values are loaded
        Bad,     // not a store of the game, or damaged: to be kept aside
        Newer,   // written by a newer version of the game: to be left alone
        Busy,    // another connection holds the lock
        Failed,  // could not be read for another reason (the disk, memory): left alone
    };
    struct Result {
        Verdict verdict = Verdict::Failed;
        std::string reason;  // in words, for the log
    };

    // Checks the file behind `db` (application id, version, the table, PRAGMA quick_check, every
    // row) and loads its values. A value the game cannot read (a number out of range, a mismatch
    // of type and value) is logged with its key and what was found, once, and reads as absent; a
    // float beyond the 32-bit range reads as the largest finite float, logged.
    static Result Inspect(sqlite3* db, Values& values, Log& log);
    // Makes the table and stamps the application id and version, in one transaction.
    static bool Create(sqlite3* db, std::string& error);
};

}  // namespace glumo
