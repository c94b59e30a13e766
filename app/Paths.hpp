#pragma once

#include <filesystem>

namespace glumo::app {

// Where the game keeps what it saves on this desktop.
struct DataFolder {
    std::filesystem::path folder;
    // True when the desktop names no home at all, so the folder sits under the working folder.
    bool underWorkingFolder = false;
};

// The data folder, as SDL's preference path names it on Linux, worked out here so the headless
// game needs no window library: $XDG_DATA_HOME/glumo, else ~/.local/share/glumo, made (owner
// only) if missing. A relative or empty $XDG_DATA_HOME is not a base directory and is passed
// over; with neither it nor HOME the folder is .local/share/glumo under the working folder.
// Always absolute.
DataFolder FindDataFolder();

// Where the log file goes: $XDG_STATE_HOME/glumo/glumo.log, else ~/.local/state/glumo/glumo.log.
std::filesystem::path DefaultLogFile();

}  // namespace glumo::app
