/*
 * Shows what a settings directory would give if it were opened as it stands on disk. The files are
 * copied to a temporary directory, SQLite checks the copy, and SettingsStore then opens it to read
 * the values. The check comes before the store, which may change the copy.
 */
#include "tests/support/DiskImage.hpp"

#include <sqlite3.h>
#include <stdlib.h>

#include <stdexcept>
#include <string>

#include "engine/log/Log.hpp"
#include "tests/support/TempDir.hpp"

namespace glumo::testing {

namespace fs = std::filesystem;

DiskImage DiskImage::Of(const fs::path& dir) {
    const TempDir temp;
    const fs::path& copy = temp.path();
    const fs::path file = dir / SettingsStore::kFileName;
    // SQLite finds these side files by the database's name plus the suffix, and they can hold
    // changes or rollback data the main file lacks.
    for (const char* suffix : {"", "-wal", "-journal"}) {
        if (fs::exists(file.string() + suffix))
            fs::copy_file(file.string() + suffix, copy / (std::string(SettingsStore::kFileName) + suffix));
    }

    DiskImage image;
    if (!fs::exists(file)) {  // nothing written yet: nothing to be damaged
        image.intact = true;
        return image;
    }
    sqlite3* db = nullptr;
    if (sqlite3_open_v2((copy / SettingsStore::kFileName).c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) ==
        SQLITE_OK) {
        sqlite3_stmt* check = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
        // A sound database gives the single row "ok"; a failed prepare leaves check null and
        // counts as damage.
        image.intact = check != nullptr && sqlite3_step(check) == SQLITE_ROW &&
                       std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
        sqlite3_finalize(check);
    }
    sqlite3_close_v2(db);

    Log quiet(Log::Options{.toStderr = false, .filePath = {}, .capture = false});
    {
        auto store = SettingsStore::Open(copy, quiet);
        image.values = store->values();
    }
    // Listed after the store has opened the copy, so files it set aside are seen.
    for (const auto& entry : fs::directory_iterator(copy)) {
        image.keptAside =
            image.keptAside || entry.path().filename().string().find(".corrupt-") != std::string::npos;
    }
    return image;
}

}  // namespace glumo::testing
