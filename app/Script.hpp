#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace glumo::app {

// The commands of an automation script, each with its values already parsed and checked: a
// runner only carries them out and never reads text again.
namespace command {

// Waits this many seconds of real time, 0 to kMaxWaitSeconds.
struct Wait {
    double seconds = 0.0;
};
// A quick flick of the script's finger across the screen.
struct Swipe {
    enum class Direction { Left, Right, Up, Down };
    Direction direction = Direction::Left;
};
// Clicks the active button on the object of that name.
struct Tap {
    std::string object;
};
// Puts the script's finger down, moves it or lifts it, at a point in pixels (y up).
struct Touch {
    enum class Phase { Down, Move, Up };
    Phase phase = Phase::Down;
    glm::vec2 at{0.0f};
};
// The window gains or loses focus.
struct Focus {
    bool gained = false;
};
// Answers the simulated advert on the screen.
struct Advert {
    enum class Answer { Reward, Close, Fail };
    Answer answer = Answer::Reward;
};
// The simulated push client receives a registration token.
struct PushToken {
    std::string token;
};
// The simulated push client receives a message from that sender.
struct PushMessage {
    std::string sender;
};
// Writes one saved setting.
struct SetInt {
    std::string key;
    std::int32_t value = 0;
};
struct SetFloat {
    std::string key;
    float value = 0.0f;
};
struct SetString {
    std::string key;
    std::string value;
};
// Writes the state dump, or a screenshot (windowed only), to that file.
struct Dump {
    std::string file;
};
struct Screenshot {
    std::string file;
};
// Ends the program.
struct Quit {};

}  // namespace command

// One line of a script: what to do, and where it was written.
struct ScriptCommand {
    using Action = std::variant<command::Wait, command::Swipe, command::Tap, command::Touch, command::Focus,
                                command::Advert, command::PushToken, command::PushMessage, command::SetInt,
                                command::SetFloat, command::SetString, command::Dump, command::Screenshot,
                                command::Quit>;
    int line = 0;
    Action action;
};

struct Script {
    std::string file;
    std::vector<ScriptCommand> commands;
};

// The longest wait a script may ask for: a day of real time.
inline constexpr double kMaxWaitSeconds = 86400.0;
// How far outside the window a touch may be put, in pixels (the platform clamps it to the window).
inline constexpr double kMaxTouchPixels = 1.0e6;
// The longest line a script may hold, in bytes.
inline constexpr std::size_t kMaxLineBytes = 4096;

// Parses a script: one command a line, '#' starts a comment. Every value is checked here (numbers
// finite and in range, text valid UTF-8, lines of at most kMaxLineBytes). On the first bad line
// returns nullopt and sets error to "FILE:LINE: message".
std::optional<Script> ParseScript(std::string_view text, const std::string& file, std::string& error);
// Reads and parses a script file; a missing file is an error of the same form.
std::optional<Script> LoadScript(const std::string& file, std::string& error);

}  // namespace glumo::app
