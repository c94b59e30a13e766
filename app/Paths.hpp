#pragma once

#include <filesystem>

namespace glumo::app {

// Whether HOME names a folder; without it the defaults below fall back to the working folder.
bool HomeIsSet();
// Where saved data lives: $XDG_DATA_HOME/glumo, else ~/.local/share/glumo.
std::filesystem::path DefaultDataDir();
// Where the log file goes: $XDG_STATE_HOME/glumo/glumo.log, else ~/.local/state/glumo/glumo.log.
std::filesystem::path DefaultLogFile();

}  // namespace glumo::app
