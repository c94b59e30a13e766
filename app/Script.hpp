#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glumo::app {

// One line of an automation script.
struct ScriptCommand {
    enum class Kind { Wait, Swipe, Tap, Touch, Focus, Advert, PushToken, PushMessage, Set, Dump, Screenshot, Quit };
    Kind kind = Kind::Quit;
    int line = 0;
    double seconds = 0.0;  // Wait
    std::string word;      // Swipe/Touch/Focus/Advert/Set: the sub-command or type
    std::string name;      // Tap object, Set key, Dump/Screenshot file, push text
    std::string value;     // Set value
    float x = 0.0f;        // Touch
    float y = 0.0f;
};

struct Script {
    std::string file;
    std::vector<ScriptCommand> commands;
};

// Parses a script: one command a line, '#' starts a comment. On the first bad line returns
// nullopt and sets error to "FILE:LINE: message".
std::optional<Script> ParseScript(std::string_view text, const std::string& file, std::string& error);
// Reads and parses a script file; a missing file is an error of the same form.
std::optional<Script> LoadScript(const std::string& file, std::string& error);

}  // namespace glumo::app
