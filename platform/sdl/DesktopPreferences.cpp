#include "platform/sdl/DesktopPreferences.hpp"

#include <chrono>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <system_error>

#include "engine/log/Log.hpp"

namespace glumo {

namespace {

using nlohmann::json;

// The integer under `key` when it is one within [low, high]; otherwise the log names it.
std::optional<int> IntIn(const json& object, const char* key, int low, int high, Log& log) {
    const auto it = object.find(key);
    if (it == object.end()) return std::nullopt;
    if (it->is_number_integer()) {
        const auto value = it->get<long long>();
        if (value >= low && value <= high) return static_cast<int>(value);
    }
    log.Error("preferences: '{}' is {}, not a whole number from {} to {}; it is left at its default", key,
              it->dump(), low, high);
    return std::nullopt;
}

std::optional<bool> BoolOf(const json& object, const char* key, Log& log) {
    const auto it = object.find(key);
    if (it == object.end()) return std::nullopt;
    if (it->is_boolean()) return it->get<bool>();
    log.Error("preferences: '{}' is {}, not true or false; it is left at its default", key, it->dump());
    return std::nullopt;
}

// Moves an unreadable file out of the way under a name of its own, so nothing is lost.
void KeepAside(const std::filesystem::path& file, Log& log) {
    const auto stamp =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    std::filesystem::path aside = file;
    aside += ".unreadable-" + std::to_string(stamp);
    std::error_code error;
    std::filesystem::rename(file, aside, error);
    if (error) {
        log.Error("preferences: {} cannot be moved aside ({}); it is left as it is", file.string(),
                  error.message());
    } else {
        log.Error("preferences: {} was kept aside as {}; the defaults stand", file.string(), aside.string());
    }
}

}  // namespace

DesktopPreferences DesktopPreferences::Load(const std::filesystem::path& folder, Log& log) {
    DesktopPreferences prefs;
    prefs.file_ = folder / kFileName;
    std::ifstream in(prefs.file_);
    if (!in) {
        log.Debug("preferences: no {} yet; the defaults stand", prefs.file_.string());
        return prefs;  // a first run
    }
    log.Debug("preferences: reading {}", prefs.file_.string());
    const json root = json::parse(in, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        log.Error("preferences: {} is not a JSON object", prefs.file_.string());
        in.close();
        KeepAside(prefs.file_, log);
        return prefs;
    }
    constexpr int kSide = 16384;  // the largest window side the game opens
    constexpr int kReach = 1 << 20;
    if (const auto it = root.find("window"); it != root.end() && it->is_object()) {
        const json& placed = *it;
        const auto width = IntIn(placed, "width", 1, kSide, log);
        const auto height = IntIn(placed, "height", 1, kSide, log);
        if (width && height) prefs.window.size = glm::ivec2(*width, *height);
        const auto x = IntIn(placed, "x", -kReach, kReach, log);
        const auto y = IntIn(placed, "y", -kReach, kReach, log);
        if (x && y) prefs.window.position = glm::ivec2(*x, *y);
        prefs.window.fullscreen = BoolOf(placed, "fullscreen", log).value_or(false);
    } else if (it != root.end()) {
        log.Error("preferences: 'window' is {}, not an object; the window fits the screen", it->dump());
    }
    prefs.musicVolume = IntIn(root, "musicVolume", 0, kMaxVolume, log).value_or(kMaxVolume);
    prefs.effectsVolume = IntIn(root, "effectsVolume", 0, kMaxVolume, log).value_or(kMaxVolume);
    prefs.hintsShown = BoolOf(root, "hintsShown", log).value_or(false);
    prefs.reducedMotion = BoolOf(root, "reducedMotion", log).value_or(false);
    return prefs;
}

bool DesktopPreferences::Save(Log& log) const {
    if (file_.empty()) return false;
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
    std::filesystem::rename(temporary, file_, error);
    if (error) {
        log.Error("preferences: {} cannot be replaced ({})", file_.string(), error.message());
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

}  // namespace glumo
