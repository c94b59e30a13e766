#pragma once

#include <filesystem>

namespace glumo {

// Where the game keeps what it saves on this desktop.
struct PreferencePath {
    std::filesystem::path folder;
    // True when the desktop names no home at all, so the folder sits under the working folder.
    bool underWorkingFolder = false;
};

// SDL's preference path for the game: $XDG_DATA_HOME/glumo, else ~/.local/share/glumo, made if
// missing. A relative $XDG_DATA_HOME is not a base directory and is passed over, as before SDL
// chose the folder; with neither it nor HOME the folder is .local/share/glumo under the working
// folder. Always absolute.
PreferencePath FindPreferencePath();

}  // namespace glumo
