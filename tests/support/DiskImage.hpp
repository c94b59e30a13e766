#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/store/SettingsStore.hpp"

namespace glumo::testing {

// What a crash at this moment would leave of the save in a folder: its store file, WAL and journal,
// copied as they are on disk into a folder of their own, checked with PRAGMA integrity_check and
// opened the way the next start would open them. The save's own store may stay open meanwhile
// (the copy reads the files, so the system forgets this process's lock on them; SQLite's own
// bookkeeping still keeps a second store of this process out).
struct DiskImage {
    bool intact = false;     // integrity_check said "ok"
    bool keptAside = false;  // the next start would find the file bad and keep it aside
    std::map<std::string, SettingsStore::Value, std::less<>> values;

    static DiskImage Of(const std::filesystem::path& dir);
};

}  // namespace glumo::testing
