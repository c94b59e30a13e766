#include "app/Script.hpp"

#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

namespace glumo::app {

namespace {

using Kind = ScriptCommand::Kind;

std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words;
    std::istringstream in{std::string(line)};
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// The text after the first n words, leading blanks removed (for values that may hold spaces).
std::string RestAfter(std::string_view line, std::size_t n) {
    std::size_t pos = 0;
    for (std::size_t i = 0; i < n; ++i) {
        pos = line.find_first_not_of(" \t", pos);
        pos = line.find_first_of(" \t", pos);
        if (pos == std::string_view::npos) return {};
    }
    pos = line.find_first_not_of(" \t", pos);
    if (pos == std::string_view::npos) return {};
    std::string rest(line.substr(pos));
    while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t' || rest.back() == '\r')) rest.pop_back();
    return rest;
}

bool ParseNumber(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

bool OneOf(const std::string& word, std::initializer_list<const char*> choices) {
    for (const char* c : choices) {
        if (word == c) return true;
    }
    return false;
}

// Parses one non-empty line; returns an error message or empty.
std::string ParseLine(std::string_view raw, ScriptCommand& cmd) {
    const auto words = Words(raw);
    const std::string& verb = words[0];
    auto arity = [&](std::size_t n, const char* usage) -> std::string {
        return words.size() == n ? std::string() : std::string("usage: ") + usage;
    };

    if (verb == "wait") {
        cmd.kind = Kind::Wait;
        if (auto e = arity(2, "wait SECONDS"); !e.empty()) return e;
        if (!ParseNumber(words[1], cmd.seconds) || cmd.seconds < 0.0) return "wait needs seconds (0 or more)";
        return {};
    }
    if (verb == "swipe") {
        cmd.kind = Kind::Swipe;
        if (words.size() != 2 || !OneOf(words[1], {"left", "right", "up", "down"})) {
            return "usage: swipe left|right|up|down";
        }
        cmd.word = words[1];
        return {};
    }
    if (verb == "tap") {
        cmd.kind = Kind::Tap;
        if (words.size() < 2) return "usage: tap OBJECT_NAME";
        cmd.name = RestAfter(raw, 1);
        return {};
    }
    if (verb == "touch") {
        cmd.kind = Kind::Touch;
        double x = 0.0;
        double y = 0.0;
        if (words.size() != 4 || !OneOf(words[1], {"down", "move", "up"}) || !ParseNumber(words[2], x) ||
            !ParseNumber(words[3], y)) {
            return "usage: touch down|move|up X Y (pixels, y up)";
        }
        cmd.word = words[1];
        cmd.x = static_cast<float>(x);
        cmd.y = static_cast<float>(y);
        return {};
    }
    if (verb == "focus") {
        cmd.kind = Kind::Focus;
        if (words.size() != 2 || !OneOf(words[1], {"lost", "gained"})) return "usage: focus lost|gained";
        cmd.word = words[1];
        return {};
    }
    if (verb == "advert") {
        cmd.kind = Kind::Advert;
        if (words.size() != 2 || !OneOf(words[1], {"reward", "close", "fail"})) {
            return "usage: advert reward|close|fail";
        }
        cmd.word = words[1];
        return {};
    }
    if (verb == "push") {
        if (words.size() < 3 || !OneOf(words[1], {"token", "message"})) {
            return "usage: push token TEXT | push message SENDER";
        }
        cmd.kind = words[1] == "token" ? Kind::PushToken : Kind::PushMessage;
        cmd.name = RestAfter(raw, 2);
        return {};
    }
    if (verb == "set") {
        cmd.kind = Kind::Set;
        if (words.size() < 3 || !OneOf(words[1], {"int", "float", "string"})) {
            return "usage: set int|float|string KEY VALUE";
        }
        cmd.word = words[1];
        cmd.name = words[2];
        cmd.value = RestAfter(raw, 3);
        if (cmd.word == "int") {
            int v = 0;
            const char* end = cmd.value.data() + cmd.value.size();
            auto [ptr, ec] = std::from_chars(cmd.value.data(), end, v);
            if (cmd.value.empty() || ec != std::errc() || ptr != end) return "set int needs a 32-bit integer";
        } else if (cmd.word == "float") {
            double v = 0.0;
            if (!ParseNumber(cmd.value, v)) return "set float needs a finite number";
        }
        return {};
    }
    if (verb == "dump" || verb == "screenshot") {
        cmd.kind = verb == "dump" ? Kind::Dump : Kind::Screenshot;
        if (words.size() < 2) return "usage: " + verb + " FILE";
        cmd.name = RestAfter(raw, 1);
        return {};
    }
    if (verb == "quit") {
        cmd.kind = Kind::Quit;
        return arity(1, "quit");
    }
    return "unknown command \"" + verb + "\"";
}

}  // namespace

std::optional<Script> ParseScript(std::string_view text, const std::string& file, std::string& error) {
    Script script{file, {}};
    int lineNumber = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (const auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        if (line.find_first_not_of(" \t\r") == std::string_view::npos) {
            if (end == text.size()) break;
            continue;
        }
        ScriptCommand cmd;
        cmd.line = lineNumber;
        if (const std::string problem = ParseLine(line, cmd); !problem.empty()) {
            error = file + ":" + std::to_string(lineNumber) + ": " + problem;
            return std::nullopt;
        }
        script.commands.push_back(std::move(cmd));
        if (end == text.size()) break;
    }
    return script;
}

std::optional<Script> LoadScript(const std::string& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file + ":0: cannot read the script file";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return ParseScript(text.str(), file, error);
}

}  // namespace glumo::app
