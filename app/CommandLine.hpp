#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/common/SceneNames.hpp"

namespace glumo::app {

// What the command line asked for.
struct Options {
    bool headless = false;
    std::string dataDir;  // empty: the user's data directory
    std::uint64_t seed = 1;
    std::optional<double> seconds;         // seconds to run, then quit (simulated headless, real in a window)
    std::string scene = game::kMenuScene;  // the first scene to load
    std::string script;                    // automation script to play
    std::string dumpState;                 // where to write the state dump at the end
    bool autoplay = false;                 // a bot plays the game
    int windowWidth = 540;                 // windowed: the window's size at start
    int windowHeight = 960;
    bool windowSizeGiven = false;           // --window was given; otherwise the window is the remembered one
    std::optional<int> musicVolume;         // windowed: 0..100, remembered for later runs
    std::optional<int> effectsVolume;       // windowed: 0..100, remembered for later runs
    bool verbose = false;                   // the log's debugging lines too
    bool quiet = false;                     // errors only
    std::optional<double> screenshotAfter;  // windowed: real seconds after which to save a screenshot
    std::string screenshotFile;             // where that screenshot goes (a .png file)
    std::optional<int> benchFrames;         // windowed: frames to run and time, then print the figures
    bool showFps = false;                   // show the frame-rate text (F3 in the window toggles it)
};

// Either options to run with, or an exit code after --help, --version or an error
// (2, with a one-line message naming the option on stderr).
struct ParseResult {
    Options options;
    std::optional<int> exitCode;
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);

}  // namespace glumo::app
