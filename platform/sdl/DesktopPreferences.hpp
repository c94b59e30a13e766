#pragma once

#include <filesystem>

#include "platform/sdl/WindowPlacement.hpp"

namespace glumo {

class Log;

// What the desktop remembers beside the saved game, in a file of its own next to it (never among
// the game's keys): the window's size, position and full-screen state, the music and effects
// volumes, reduced motion, and whether the first-run hints were shown. A file that cannot be read, or a value
// out of range, is named in the log and stands at its default; an unreadable file is kept aside under a new
// name, never overwritten. Saving writes a new file and renames it over the old one, so a crash leaves one or
// the other whole.
class DesktopPreferences {
public:
    static constexpr const char* kFileName = "desktop.json";
    static constexpr int kMaxVolume = 100;

    WindowPlacement window;          // size and position none until a window has closed once
    int musicVolume = kMaxVolume;    // 0..100
    int effectsVolume = kMaxVolume;  // 0..100
    bool hintsShown = false;
    bool reducedMotion = false;  // no camera shake, no pulsing buttons

    // Reads kFileName in that folder; a missing file is a first run.
    [[nodiscard]] static DesktopPreferences Load(const std::filesystem::path& folder, Log& log);
    // Writes them back to the folder they came from; false (logged) when it cannot.
    bool Save(Log& log) const;

private:
    std::filesystem::path file_;
};

}  // namespace glumo
