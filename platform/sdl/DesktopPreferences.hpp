#pragma once

#include <cstddef>
#include <filesystem>

#include "platform/sdl/WindowPlacement.hpp"

namespace glumo {

class Log;

// What the desktop remembers beside the saved game, in a file of its own next to it (never among
// the game's keys): the window's size, position and full-screen state, the music and effects
// volumes, reduced motion, and whether the first-run hints were shown. A file that cannot be read, or a value
// out of range, is named in the log and stands at its default; neither is ever written over. Only a regular
// file of at most kMaxFileBytes is read: anything else in its place (a folder, a pipe, a link to nothing, a
// file the player cannot read) is kept aside under a new name, or left where it is and not written at exit
// when it cannot be moved; a file with a bad value is kept aside when the good values are saved. Saving
// writes a new file and renames it over the old one, so a crash leaves one or the other whole.
class DesktopPreferences {
public:
    static constexpr const char* kFileName = "desktop.json";
    static constexpr int kMaxVolume = 100;
    static constexpr std::size_t kMaxFileBytes = 1 << 20;
    // What a file kept aside is called: its name, this, a dash and the time in seconds.
    static constexpr const char* kUnreadableSuffix = ".unreadable";
    static constexpr const char* kBadValuesSuffix = ".bad-values";

    WindowPlacement window;          // size and position none until a window has closed once
    int musicVolume = kMaxVolume;    // 0..100
    int effectsVolume = kMaxVolume;  // 0..100
    bool hintsShown = false;
    bool reducedMotion = false;  // no camera shake, no pulsing buttons

    // Reads kFileName in that folder; a missing file is a first run.
    [[nodiscard]] static DesktopPreferences Load(const std::filesystem::path& folder, Log& log);
    // Writes them back to the folder they came from; false (logged) when it cannot, or when the
    // file found there could be neither read nor moved aside.
    bool Save(Log& log) const;

private:
    std::filesystem::path file_;
    bool keep_ = false;               // the file found could not be moved aside: never written over
    mutable bool badValues_ = false;  // the file found holds a bad value: kept aside at the next save
};

}  // namespace glumo
