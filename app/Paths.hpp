#pragma once

#include <filesystem>

namespace glumo::app {

// Where the log file goes (the saved data's folder comes from the platform): $XDG_STATE_HOME/glumo/glumo.log,
// else ~/.local/state/glumo/glumo.log.
std::filesystem::path DefaultLogFile();

}  // namespace glumo::app
