#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <vector>

#include "game/common/SceneNames.hpp"

namespace glumo::app {

// What the command line asked for: one field for each option, in the order --help lists them.
struct Options {
    // Where the screenshot of --screenshot-after goes, and when.
    struct Screenshot {
        double after = 0.0;  // real seconds
        std::string file;    // a .png file
        friend bool operator==(const Screenshot&, const Screenshot&) = default;
    };

    bool headless = false;
    std::string dataDir;  // empty: the user's data directory
    std::uint64_t seed = 1;
    std::optional<double> seconds;         // seconds to run, then quit (simulated headless, real in a window)
    std::string scene = game::kMenuScene;  // the first scene to load
    std::string script;                    // automation script to play
    bool autoplay = false;                 // a bot plays the game
    std::string skill;                     // the bot's level (BotSkill); empty: flawless
    std::string events;                    // where to write the session's events, one JSON object a line
    std::string dumpState;                 // where to write the state dump at the end
    std::string record;                    // where to write this session's replay too
    std::string replay;                    // a replay to play instead of a session
    bool replayLast = false;               // play the newest replay in the data folder
    std::optional<glm::ivec2> window;      // windowed: the window's size at start; else the remembered one
    std::optional<int> benchFrames;        // windowed: frames to run and time, then print the figures
    bool showFps = false;                  // show the frame-rate text (F3 in the window toggles it)
    std::optional<Screenshot> screenshot;  // windowed: one screenshot of the frame
    std::optional<int> musicVolume;        // windowed: 0..100, remembered for later runs
    std::optional<int> effectsVolume;      // windowed: 0..100, remembered for later runs
    bool verbose = false;                  // the log's debugging lines too
    bool quiet = false;                    // errors only

    friend bool operator==(const Options&, const Options&) = default;
};

// Either options to run with, or an exit code after --help, --version or an error
// (2, with a one-line message naming the option on stderr).
struct ParseResult {
    Options options;
    std::optional<int> exitCode;
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);

}  // namespace glumo::app
