/*
 * Turns script text into a list of typed commands, stopping at the first bad line. LoadScript
 * reads a file and passes it to ParseScript, which cuts it into lines, checks the raw bytes and
 * strips comments before ParseLine chooses a parser by the first word. The parsers answer with a
 * Parsed, holding either an action or a problem text, and ParseScript puts the file and line
 * number in front of a problem. Words are views into the text, but finished commands own their
 * strings, so a Script may outlive the text.
 */
#include "app/Script.hpp"

#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <type_traits>
#include <utility>

#include "engine/log/Log.hpp"

namespace glumo::app {

namespace {

using namespace command;

// A line's words, split at blanks.
std::vector<std::string_view> Words(std::string_view line) {
    // The views point into line's buffer and must not outlive it. A carriage return counts as a
    // blank, so files with CRLF line ends parse the same.
    std::vector<std::string_view> words;
    std::size_t pos = 0;
    while ((pos = line.find_first_not_of(" \t\r", pos)) != std::string_view::npos) {
        // The last word has no blank after it; min turns npos into the end of the line.
        const std::size_t end = std::min(line.find_first_of(" \t\r", pos), line.size());
        words.push_back(line.substr(pos, end - pos));
        pos = end;
    }
    return words;
}

// The text after the first n words, without the blanks around it (for values that hold spaces).
std::string RestAfter(std::string_view line, std::size_t n) {
    // Works on the raw line instead of joining words, so blanks inside the value survive: "set
    // string name a  b" with n = 3 gives "a  b". Each pass skips blanks, then one word; running
    // out of text gives an empty string.
    std::size_t pos = 0;
    for (std::size_t i = 0; i < n; ++i) {
        pos = line.find_first_not_of(" \t", pos);
        pos = line.find_first_of(" \t", pos);
        if (pos == std::string_view::npos) return {};
    }
    pos = line.find_first_not_of(" \t", pos);
    if (pos == std::string_view::npos) return {};
    std::string rest(line.substr(pos));
    while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t' || rest.back() == '\r'))
        rest.pop_back();
    return rest;
}

// A finite number, the whole word and nothing else.
std::optional<double> Number(std::string_view text) {
    double out = 0.0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // from_chars stops at the first character it cannot use, so "2x" is caught by ptr != end. It
    // also accepts "inf" and "nan", which isfinite turns away.
    if (ec != std::errc() || ptr != end || !std::isfinite(out)) return std::nullopt;
    return out;
}

// Whether the bytes are well-formed UTF-8 (no overlong forms, no surrogates, nothing past U+10FFFF).
bool IsUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        std::uint32_t code = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // C0 and C1 could only start overlong two-byte forms, and F5 and above would pass
        // U+10FFFF, so these ranges leave them out.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            code = lead & 0x1Fu;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            code = lead & 0x0Fu;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07u;
        } else {
            return false;
        }
        // Must precede the inner loop, which would otherwise read past the end on a cut-off
        // sequence.
        if (i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0u) != 0x80u) return false;
            // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
            code = (code << 6) | (next & 0x3Fu);
        }
        // The smallest code that needs this length. E0 80 80 decodes to 0, below 0x800, and is
        // refused as overlong. Two-byte forms need no such test, as their lead starts at C2.
        const std::uint32_t least = length == 3 ? 0x800u : 0x10000u;
        if ((length > 2 && code < least) || code > 0x10FFFFu || (code >= 0xD800u && code <= 0xDFFFu))
            return false;
        i += length;
    }
    return true;
}

// The choice whose word this is, or none.
template <class T, std::size_t N>
std::optional<T> Choice(std::string_view word, const std::pair<const char*, T> (&choices)[N]) {
    // The match is exact and case-sensitive.
    for (const auto& [name, value] : choices) {
        if (word == name) return value;
    }
    return std::nullopt;
}

// A parsed line: the command, or what is wrong with it.
struct Parsed {
    // The constraint admits only what the variant can be built from, so problem texts go to the
    // constructors below.
    template <class T>
    requires std::is_constructible_v<ScriptCommand::Action, T> Parsed(T&& command)
        : action(std::forward<T>(command)) {}             // NOLINT: either may be returned
    Parsed(std::string why) : problem(std::move(why)) {}  // NOLINT
    // Needed besides the std::string one: returning a literal allows a single user-defined
    // conversion, not literal to string to Parsed.
    Parsed(const char* why) : problem(why) {}             // NOLINT

    // Empty exactly when the line was refused; problem then says why.
    std::optional<ScriptCommand::Action> action;
    std::string problem;
};

Parsed ParseWait(const std::vector<std::string_view>& words) {
    if (words.size() != 2) return "usage: wait SECONDS";
    const auto seconds = Number(words[1]);
    // Both ends are allowed, so "wait 0" is valid.
    if (!seconds || *seconds < 0.0 || *seconds > kMaxWaitSeconds) return "wait needs seconds from 0 to 86400";
    return Wait{*seconds};
}

Parsed ParseSwipe(const std::vector<std::string_view>& words) {
    static constexpr std::pair<const char*, Swipe::Direction> kDirections[] = {
        {"left", Swipe::Direction::Left},
        {"right", Swipe::Direction::Right},
        {"up", Swipe::Direction::Up},
        {"down", Swipe::Direction::Down}};
    // The count is tested first, so words[1] is read only when it exists; a wrong count and an
    // unknown word give the same usage text.
    const auto direction = words.size() == 2 ? Choice(words[1], kDirections) : std::nullopt;
    if (!direction) return "usage: swipe left|right|up|down";
    return Swipe{*direction};
}

Parsed ParseTouch(const std::vector<std::string_view>& words) {
    static constexpr std::pair<const char*, Touch::Phase> kPhases[] = {
        {"down", Touch::Phase::Down}, {"move", Touch::Phase::Move}, {"up", Touch::Phase::Up}};
    const auto phase = words.size() == 4 ? Choice(words[1], kPhases) : std::nullopt;
    const auto x = words.size() == 4 ? Number(words[2]) : std::nullopt;
    const auto y = words.size() == 4 ? Number(words[3]) : std::nullopt;
    if (!phase || !x || !y) return "usage: touch down|move|up X Y (pixels, y up)";
    // Checked as doubles, before narrowing to float. Negative coordinates are allowed down to the
    // same limit.
    if (std::abs(*x) > kMaxTouchPixels || std::abs(*y) > kMaxTouchPixels) {
        return "touch needs pixel coordinates within 1000000 of the window's corner";
    }
    return Touch{*phase, {static_cast<float>(*x), static_cast<float>(*y)}};
}

Parsed ParseSet(std::string_view raw, const std::vector<std::string_view>& words) {
    // Three words are enough here because a string value may be empty; the int and float branches
    // refuse an empty value themselves.
    if (words.size() < 3 || (words[1] != "int" && words[1] != "float" && words[1] != "string")) {
        return "usage: set int|float|string KEY VALUE";
    }
    std::string key(words[2]);
    std::string value = RestAfter(raw, 3);
    if (words[1] == "int") {
        std::int32_t v = 0;
        const char* end = value.data() + value.size();
        const auto [ptr, ec] = std::from_chars(value.data(), end, v);
        // The whole rest of the line must be the number: "1 2" leaves ptr at the blank, and
        // 2147483648 sets ec as out of range.
        if (value.empty() || ec != std::errc() || ptr != end) return "set int needs a 32-bit integer";
        return SetInt{std::move(key), v};
    }
    if (words[1] == "float") {
        const auto v = Number(value);
        // Comes before the cast, since converting a double beyond the float range is undefined.
        // 1e39 is refused here although Number accepts it.
        if (!v || std::abs(*v) > static_cast<double>(std::numeric_limits<float>::max())) {
            return "set float needs a finite number within the 32-bit float range";
        }
        return SetFloat{std::move(key), static_cast<float>(*v)};
    }
    return SetString{std::move(key), std::move(value)};
}

// Parses one line that holds a command.
Parsed ParseLine(std::string_view raw) {
    const auto words = Words(raw);
    // Needs at least one word; ParseScript skips blank lines before calling.
    const std::string_view verb = words[0];
    if (verb == "wait") return ParseWait(words);
    if (verb == "swipe") return ParseSwipe(words);
    if (verb == "tap") {
        if (words.size() < 2) return "usage: tap OBJECT_NAME";
        // Takes the rest of the line, so an object name may hold spaces: "tap Play Button" looks
        // for "Play Button".
        return Tap{RestAfter(raw, 1)};
    }
    if (verb == "touch") return ParseTouch(words);
    if (verb == "focus") {
        if (words.size() != 2 || (words[1] != "lost" && words[1] != "gained"))
            return "usage: focus lost|gained";
        return Focus{words[1] == "gained"};
    }
    if (verb == "advert") {
        static constexpr std::pair<const char*, Advert::Answer> kAnswers[] = {
            {"reward", Advert::Answer::Reward},
            {"close", Advert::Answer::Close},
            {"fail", Advert::Answer::Fail}};
        const auto answer = words.size() == 2 ? Choice(words[1], kAnswers) : std::nullopt;
        if (!answer) return "usage: advert reward|close|fail";
        return Advert{*answer};
    }
    if (verb == "push") {
        if (words.size() < 3 || (words[1] != "token" && words[1] != "message")) {
            return "usage: push token TEXT | push message SENDER";
        }
        if (words[1] == "token") return PushToken{RestAfter(raw, 2)};
        return PushMessage{RestAfter(raw, 2)};
    }
    if (verb == "set") return ParseSet(raw, words);
    if (verb == "dump" || verb == "screenshot") {
        if (words.size() < 2) return "usage: " + std::string(verb) + " FILE";
        if (verb == "dump") return Dump{RestAfter(raw, 1)};
        return Screenshot{RestAfter(raw, 1)};
    }
    if (verb == "quit") {
        if (words.size() != 1) return "usage: quit";
        return Quit{};
    }
    return "unknown command \"" + std::string(verb) + "\"";
}

}  // namespace

std::optional<Script> ParseScript(std::string_view text, const std::string& file, std::string& error) {
    Script script{file, {}};
    int lineNumber = 0;
    std::size_t start = 0;
    // Captures lineNumber by reference, so it reports the line being read at the time of the call.
    // The whole message is escaped because it can quote the script's own text, such as an unknown
    // verb.
    const auto fail = [&](const std::string& problem) {
        error = Log::EscapeControlBytes(file + ":" + std::to_string(lineNumber) + ": " + problem);
        return std::nullopt;
    };
    // The last line ends at text.size(), with or without a newline before it, so an empty text is
    // one blank line and yields a script without commands.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        // These three checks see the line before its comment is cut, so comments must obey them
        // too. NUL needs its own test because it is valid UTF-8.
        if (line.size() > kMaxLineBytes) return fail("the line is longer than 4096 bytes");
        if (!IsUtf8(line)) return fail("the line is not valid UTF-8");
        if (line.find('\0') != std::string_view::npos) return fail("the line holds a NUL byte");
        // Any '#' starts a comment, even inside a value: "set string k a#b" stores "a".
        if (const auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        if (line.find_first_not_of(" \t\r") == std::string_view::npos) {
            if (end == text.size()) break;
            continue;
        }
        Parsed parsed = ParseLine(line);
        if (!parsed.action) return fail(parsed.problem);
        script.commands.push_back(ScriptCommand{lineNumber, std::move(*parsed.action)});
        if (end == text.size()) break;
    }
    return script;
}

std::optional<Script> LoadScript(const std::string& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = Log::EscapeControlBytes(file + ":0: cannot read the script file");
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return ParseScript(text.str(), file, error);
}

}  // namespace glumo::app
