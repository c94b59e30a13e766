#include "platform/sdl/DesktopPreferences.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <system_error>

#include "engine/log/Log.hpp"

namespace glumo {

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// How much of a bad value a log line quotes.
constexpr std::size_t kQuotedBytes = 60;
// A flat array or object this small is quoted whole (cut like any value).
constexpr std::size_t kQuotedMembers = 8;

// A value in words for a log line, never the whole of it: a nested one could be any size and
// any depth, so only a short, flat value is written out.
std::string Describe(const json& value) {
    const auto quoted = [&value] {
        std::string text = value.dump(-1, ' ', false, json::error_handler_t::replace);
        if (text.size() > kQuotedBytes) text = text.substr(0, kQuotedBytes) + "...";
        return text;
    };
    if (!value.is_structured()) return quoted();
    bool flat = value.size() <= kQuotedMembers;
    for (const json& member : value) flat = flat && !member.is_structured();
    if (flat) return quoted();
    return fmt::format("{} of {} {}", value.is_array() ? "an array" : "an object", value.size(),
                       value.is_array() ? "values" : "members");
}

// The integer under `key` when it is one within [low, high]; otherwise the log names it.
std::optional<int> IntIn(const json& object, const char* key, int low, int high, Log& log, bool& bad) {
    const auto it = object.find(key);
    if (it == object.end()) return std::nullopt;
    if (it->is_number_integer()) {
        const auto value = it->get<long long>();
        if (value >= low && value <= high) return static_cast<int>(value);
    }
    bad = true;
    log.Error("preferences: '{}' is {}, not a whole number from {} to {}; it is left at its default", key,
              Describe(*it), low, high);
    return std::nullopt;
}

std::optional<bool> BoolOf(const json& object, const char* key, Log& log, bool& bad) {
    const auto it = object.find(key);
    if (it == object.end()) return std::nullopt;
    if (it->is_boolean()) return it->get<bool>();
    bad = true;
    log.Error("preferences: '{}' is {}, not true or false; it is left at its default", key, Describe(*it));
    return std::nullopt;
}

// Moves a file out of the way under a name of its own, so nothing is lost; false when it stays.
bool KeepAside(const fs::path& file, const char* why, Log& log) {
    const auto stamp =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    fs::path aside = file;
    aside += std::string(why) + "-" + std::to_string(stamp);
    std::error_code error;
    fs::rename(file, aside, error);
    if (error) {
        log.Error("preferences: {} cannot be moved aside ({}); it is left as it is and not written over",
                  file.string(), error.message());
        return false;
    }
    log.Error("preferences: {} was kept aside as {}", file.string(), aside.string());
    return true;
}

// What stands in the file's place when it is not a regular file; empty when it is one (or absent).
std::string NotAFile(const fs::path& file) {
    std::error_code error;
    const fs::file_status link = fs::symlink_status(file, error);
    if (error || !fs::exists(link)) return {};
    const fs::file_status target = fs::status(file, error);
    if (fs::is_symlink(link) && !fs::exists(target)) return "it is a link to a file that does not exist";
    if (fs::is_regular_file(target)) return {};
    if (fs::is_directory(target)) return "it is a folder";
    if (fs::is_fifo(target)) return "it is a pipe";
    return "it is not a regular file";
}

// The file's text, read without blocking (a pipe put in its place cannot hang the start) and
// only up to the size a preferences file can have; false with the reason otherwise.
bool ReadText(const fs::path& file, std::string& text, std::string& problem) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        problem = fmt::format("it cannot be read ({})", std::strerror(errno));
        return false;
    }
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0;
    if (!ok) {
        problem = fmt::format("it cannot be read ({})", std::strerror(errno));
    } else if (!S_ISREG(info.st_mode)) {
        problem = "it is not a regular file";
        ok = false;
    } else if (info.st_size > static_cast<off_t>(DesktopPreferences::kMaxFileBytes)) {
        problem = fmt::format("it is {} bytes, more than a preferences file can be ({})", info.st_size,
                              DesktopPreferences::kMaxFileBytes);
        ok = false;
    }
    char buffer[16384];
    while (ok) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            problem = fmt::format("it cannot be read ({})", std::strerror(errno));
            ok = false;
        } else if (got == 0) {
            break;
        } else {
            text.append(buffer, static_cast<std::size_t>(got));
            if (text.size() > DesktopPreferences::kMaxFileBytes) {
                problem = "it grew past the size a preferences file can be while it was read";
                ok = false;
            }
        }
    }
    ::close(fd);
    return ok;
}

}  // namespace

DesktopPreferences DesktopPreferences::Load(const std::filesystem::path& folder, Log& log) {
    DesktopPreferences prefs;
    prefs.file_ = folder / kFileName;
    std::error_code error;
    if (!fs::exists(fs::symlink_status(prefs.file_, error))) {
        log.Debug("preferences: no {} yet; the defaults stand", prefs.file_.string());
        return prefs;  // a first run
    }
    log.Debug("preferences: reading {}", prefs.file_.string());
    // Whatever is wrong with the file, it is kept (aside, or where it is) and the defaults stand.
    const auto unusable = [&prefs, &log](const std::string& problem) {
        log.Error("preferences: {} cannot be used: {}; the defaults stand", prefs.file_.string(), problem);
        if (!KeepAside(prefs.file_, kUnreadableSuffix, log)) prefs.keep_ = true;
        return prefs;
    };
    std::string text;
    std::string problem = NotAFile(prefs.file_);
    if (!problem.empty() || !ReadText(prefs.file_, text, problem)) return unusable(problem);
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return unusable("it is not a JSON object");

    constexpr int kSide = 16384;  // the largest window side the game opens
    constexpr int kReach = 1 << 20;
    bool bad = false;
    if (const auto it = root.find("window"); it != root.end() && it->is_object()) {
        const json& placed = *it;
        const auto width = IntIn(placed, "width", 1, kSide, log, bad);
        const auto height = IntIn(placed, "height", 1, kSide, log, bad);
        if (width && height) prefs.window.size = glm::ivec2(*width, *height);
        const auto x = IntIn(placed, "x", -kReach, kReach, log, bad);
        const auto y = IntIn(placed, "y", -kReach, kReach, log, bad);
        if (x && y) prefs.window.position = glm::ivec2(*x, *y);
        prefs.window.fullscreen = BoolOf(placed, "fullscreen", log, bad).value_or(false);
    } else if (it != root.end()) {
        bad = true;
        log.Error("preferences: 'window' is {}, not an object; the window fits the screen", Describe(*it));
    }
    prefs.musicVolume = IntIn(root, "musicVolume", 0, kMaxVolume, log, bad).value_or(kMaxVolume);
    prefs.effectsVolume = IntIn(root, "effectsVolume", 0, kMaxVolume, log, bad).value_or(kMaxVolume);
    prefs.hintsShown = BoolOf(root, "hintsShown", log, bad).value_or(false);
    prefs.reducedMotion = BoolOf(root, "reducedMotion", log, bad).value_or(false);
    // The file stays where it is for this run; saving keeps it aside before writing the good values.
    prefs.badValues_ = bad;
    return prefs;
}

bool DesktopPreferences::Save(Log& log) const {
    if (file_.empty()) return false;
    if (keep_) {
        log.Error("preferences: {} is left as it was found; the window and volumes are not remembered",
                  file_.string());
        return false;
    }
    json root = {{"musicVolume", musicVolume},
                 {"effectsVolume", effectsVolume},
                 {"hintsShown", hintsShown},
                 {"reducedMotion", reducedMotion}};
    json placed = {{"fullscreen", window.fullscreen}};
    if (window.size) {
        placed["width"] = window.size->x;
        placed["height"] = window.size->y;
    }
    if (window.position) {
        placed["x"] = window.position->x;
        placed["y"] = window.position->y;
    }
    root["window"] = placed;

    std::filesystem::path temporary = file_;
    temporary += ".new";
    std::error_code error;
    std::filesystem::create_directories(file_.parent_path(), error);
    // A leftover under the temporary name (a pipe would block the write) goes first.
    std::filesystem::remove(temporary, error);
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << root.dump(2) << '\n';
        out.flush();
        if (!out) {
            log.Error("preferences: {} cannot be written; the window and volumes are not remembered",
                      temporary.string());
            return false;
        }
    }
    if (badValues_) {
        if (!KeepAside(file_, kBadValuesSuffix, log)) {
            std::filesystem::remove(temporary, error);
            return false;
        }
        badValues_ = false;
    }
    std::filesystem::rename(temporary, file_, error);
    if (error) {
        log.Error("preferences: {} cannot be replaced ({})", file_.string(), error.message());
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

}  // namespace glumo
